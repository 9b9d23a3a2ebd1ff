#pragma once

#include "data/model.h"

#include <QString>

#include <cstdint>
#include <string_view>

namespace telvo::test {

// A slow reader of day files written straight from the rules, one character
// at a time: the oracle for the fast reader in tests and fuzzing.

// A field's value: blanks skipped, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X" or "0x", up to the first character
// that is not one; the sign counts only when the digits run to the field's
// end. Kept modulo 2^32, whose low 16 bits are what a count stores.
inline std::uint32_t Reference_Value(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && field[at] == ' ')
        ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-'))
        negative = field[at++] == '-';
    unsigned base = 10;
    if (at < field.size() && (field[at] == '$' || field[at] == 'x' || field[at] == 'X')) {
        base = 16;
        ++at;
    } else if (field.substr(at).starts_with("0x")) {
        base = 16;
        at += 2;
    }
    std::uint32_t value = 0;
    for (; at < field.size(); ++at) {
        const char c = field[at];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        value = value * base + digit;
    }
    return negative && at == field.size() ? 0u - value : value;
}

// The half hour that ends at or after a record time; 00:00 and earlier go to
// the first, times past 24:00 to the last.
inline int Reference_Slot(std::int32_t minutes) {
    for (int slot = 1; slot <= Half_Hour_Slots; ++slot) {
        if (minutes <= 30 * slot)
            return slot;
    }
    return Half_Hour_Slots;
}

struct Reference_Day {
    QString Header;
    Half_Hour_Table_Type Table{};
};

// Adds one record line's values to the table; lines shorter than 9
// characters add nothing, values after the 64th are ignored.
inline void Reference_Record(std::string_view line, Half_Hour_Table_Type &table) {
    if (line.size() < 9)
        return;
    const auto hours = static_cast<std::int32_t>(Reference_Value(line.substr(1, 2)));
    const auto minutes = static_cast<std::int32_t>(Reference_Value(line.substr(4, 2)));
    Half_Hour_Slot &slot = table[Reference_Slot(hours * 60 + minutes)];
    std::string_view values = line.substr(8);
    for (int channel = 1; channel <= Channel_Count; ++channel) {
        const std::size_t comma = values.find(',');
        slot.Counts[channel] =
            static_cast<std::uint16_t>(slot.Counts[channel] + Reference_Value(values.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        values.remove_prefix(comma + 1);
    }
}

// The whole file: data up to a Ctrl-Z, lines ending at LF with one CR before
// the end dropped, the header, six lines skipped, then record lines.
inline Reference_Day Reference_Read(std::string_view bytes) {
    Reference_Day day;
    for (int slot = 1; slot <= Half_Hour_Slots; ++slot)
        day.Table[slot].End_Minute = 30 * slot;
    bytes = bytes.substr(0, bytes.find('\x1a'));
    for (int number = 1; !bytes.empty(); ++number) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (number == 1)
            day.Header = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
        else if (number > 7)
            Reference_Record(line, day.Table);
    }
    return day;
}

} // namespace telvo::test
