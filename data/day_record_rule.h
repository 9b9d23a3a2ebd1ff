#pragma once

#include <cstdint>

namespace telvo {

// The rule of a record line, field by field: the reference every faster
// parser of record lines must match, and the parser of the lines they do not
// take.

// The value of a field as a 32-bit two's complement number: blanks, sign,
// decimal or hexadecimal ("$", "x", "X", "0x"), stopping at the first
// character that is not a digit. Digit runs too long for 32 bits wrap, which
// leaves the low 16 bits that the counts keep exactly as a wider number would.
std::uint32_t Day_Value_By_Rule(const char *begin, const char *end);

// Minutes of a record line's time: hours in columns 2-3, minutes in 5-6. The
// line has at least 9 characters.
std::int32_t Record_Minutes(const char *line);

// The half hour 1..48 that ends at or after a record time; 00:00 and earlier
// go to the first, times past 24:00 to the last.
int Slot_Of_Time(std::int32_t minutes);

// Adds the values of a record line, from column 9 to its end, to the 64
// counts of its half hour: the first value to channel 1, the second to
// channel 2 and so on; values after the 64th are ignored.
void Add_Values_By_Rule(std::uint16_t *counts, const char *values, const char *end);

} // namespace telvo
