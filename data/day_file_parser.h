#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace telvo {

// The parsers of record values that Read_Day_File can use: "scalar", the rule
// field by field, and the vector parser of each instruction set that this
// build has and this processor runs, best first. The program uses the best
// vector parser, which hands the lines it does not take to the rule; tests and
// the benchmark compare the parsers.
QStringList Day_File_Parsers();

// Makes Read_Day_File use the named parser from now on, in every thread;
// false (and no change) for a name not offered.
bool Use_Day_File_Parser(const QString &name);

// The name of the parser Read_Day_File uses now.
QString Day_File_Parser();

// Adds the values of a record line, from column 9 to its end, to the 64
// counts of its half hour with the parser in use. At least 16 bytes after end
// must be readable.
void Add_Record_Values(std::uint16_t *counts, const char *values, const char *end);

} // namespace telvo
