/*
 * Parses a record line by the reference rule. Day_Value_By_Rule reads one field's number,
 * Record_Minutes turns the time columns into minutes, and Slot_Of_Time maps those minutes to a
 * half-hour slot. Add_Values_By_Rule splits the values at commas and adds each field's number to
 * its channel's count.
 */
#include "day_record_rule.h"

#include "model.h"

#include <cstring>

namespace telvo {

namespace {

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool Is_Decimal_Digit(char c) {
    // Subtracting '0' and casting to unsigned char makes characters below '0' wrap high, so one
    // comparison checks both bounds.
    return static_cast<unsigned char>(c - '0') < 10;
}

} // namespace

std::uint32_t Day_Value_By_Rule(const char *p, const char *end) {
    while (p != end && *p == ' ')
        ++p;
    // For " -12" the result is 0u - 12, whose low 16 bits are 65524; for "-12a" the sign is
    // dropped and the result is 12.
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint32_t value = 0;
    bool hex = false;
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        hex = true;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && p[1] == 'x') {
        hex = true;
        p += 2;
    }
    if (hex) {
        for (int digit; p != end && (digit = Hex_Digit(*p)) >= 0; ++p)
            value = value * 16u + static_cast<std::uint32_t>(digit);
    } else {
        for (; p != end && Is_Decimal_Digit(*p); ++p)
            value = value * 10u + static_cast<std::uint32_t>(*p - '0');
    }
    // A sign counts only when the number runs to the end of the field.
    return negative && p == end ? 0u - value : value;
}

std::int32_t Record_Minutes(const char *line) {
    // Devices write two digits each; any other time text takes the rule.
    if (Is_Decimal_Digit(line[1]) && Is_Decimal_Digit(line[2]) && Is_Decimal_Digit(line[4]) &&
        Is_Decimal_Digit(line[5]))
        return ((line[1] - '0') * 10 + (line[2] - '0')) * 60 + (line[4] - '0') * 10 + (line[5] - '0');
    // Each part gets exactly two characters, so " 9:05" reads its hours from " 9" after skipping
    // the blank.
    const auto hours = static_cast<std::int32_t>(Day_Value_By_Rule(line + 1, line + 3));
    const auto minutes = static_cast<std::int32_t>(Day_Value_By_Rule(line + 4, line + 6));
    return hours * 60 + minutes;
}

int Slot_Of_Time(std::int32_t minutes) {
    if (minutes <= 0)
        return 1;
    if (minutes > 30 * Half_Hour_Slots)
        return Half_Hour_Slots;
    // Rounds up to the half hour ending at or after the time: 30 gives slot 1, 31 gives 2, and
    // 1440 gives (1440+29)/30 = 48.
    return (minutes + 29) / 30;
}

void Add_Values_By_Rule(std::uint16_t *counts, const char *field, const char *end) {
    for (int channel = 0; channel < Channel_Count; ++channel) {
        const auto *comma =
            static_cast<const char *>(std::memchr(field, ',', static_cast<std::size_t>(end - field)));
        const char *field_end = comma != nullptr ? comma : end;
        counts[channel] = static_cast<std::uint16_t>(counts[channel] + Day_Value_By_Rule(field, field_end));
        if (comma == nullptr)
            return;
        field = comma + 1;
    }
}

} // namespace telvo
