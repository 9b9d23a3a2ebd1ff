#pragma once

#include <cstdint>
#include <vector>

namespace telvo {

// The vector parser of record values, built for every instruction set that
// Highway offers on this architecture; the best one the processor runs is
// chosen at run time.

// Adds the values of a record line, from column 9 to its end, to the 64
// counts of its half hour exactly as the rule does, when the values are of
// the kind devices write: decimal digits and commas, with blanks only before
// a field's digits. Any other line adds nothing and gives false, for the rule
// to take. At least 16 bytes after end must be readable.
bool Add_Values_Vector(std::uint16_t *counts, const char *values, const char *end);

// An instruction set of the vector parser: Highway's target bit and its name.
struct Vector_Target {
    std::int64_t Bit = 0;
    const char *Name = "";
};

// The instruction sets compiled in that this processor runs, best first.
std::vector<Vector_Target> Vector_Targets();

// Makes Add_Values_Vector use the given instruction set (one of
// Vector_Targets), or the best one for 0.
void Choose_Vector_Target(std::int64_t bit);

// The instruction set Add_Values_Vector uses now; bit 0 when it leaves every
// line to the rule (a processor without 128-bit vectors).
Vector_Target Vector_Target_In_Use();

} // namespace telvo
