/*
 * Turns series lines into CSV or JSON text appended to a buffer the caller owns. A Series_Text is
 * used in order: Append_Opening once, Append_Line for each line, then Append_Closing once;
 * m_first_line tells the JSON writer whether a separator is due. The quoted device field and the
 * formatted start and end dates are kept and reused while they stay the same. Numbers go through
 * std::to_chars and times are built by hand, so no QString is made for each line.
 */
#include "series_text.h"

#include "csv_text.h"

#include "data/name_table.h"

#include <array>
#include <charconv>
#include <utility>

namespace telvo {

namespace {

// The fields of a line, in order: the CSV header and the JSON keys.
constexpr std::array<const char *, 10> Field_Names = {
    "device", "device_id", "zone", "start", "end", "week", "in", "out", "days", "days_without_data"};

const Name_Table<Series_Format, 2> Format_Names = {{
    {Series_Format::Csv, "csv"},
    {Series_Format::Json, "json"},
}};

void Append_Number(QByteArray &bytes, long long value) {
    // Twenty-four characters hold any long long, sign included, so to_chars cannot run out of
    // room.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    bytes.append(digits.data(), result.ptr - digits.data());
}

// The digits of value, zero-padded to the width, into text.
void Put_Digits(char *text, int value, int width) {
    // Fills from the right and expects a non-negative value: month 3 at width 2 gives "03"; digits
    // beyond the width are dropped.
    for (int i = width - 1; i >= 0; --i) {
        text[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

void Append_Json_Text(QByteArray &bytes, const QByteArray &text) {
    bytes += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            bytes += '\\';
            bytes += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            bytes += "\\u00";
            bytes += hex[(c >> 4) & 0xf];
            bytes += hex[c & 0xf];
        } else {
            bytes += c;
        }
    }
    bytes += '"';
}

} // namespace

QString Series_Format_Name(Series_Format format) {
    return Name_In(Format_Names, format);
}

std::optional<Series_Format> Series_Format_Of_Name(const QString &name) {
    return Value_Named(Format_Names, name);
}

QStringList Series_Format_Names() {
    return Names_In(Format_Names);
}

QByteArray Series_Csv_Header() {
    QByteArray header;
    for (const char *name : Field_Names) {
        if (!header.isEmpty())
            header += ',';
        header += name;
    }
    return header;
}

void Series_Text::Append_Opening(QByteArray &bytes) const {
    if (m_format == Series_Format::Json)
        bytes += '[';
    else
        bytes += Series_Csv_Header() + '\n';
}

// "2026-03-14T08:30": the local time, as the day files count it.
void Series_Text::Append_Time(QByteArray &bytes, Kept_Date &kept, const Series_Time &time) {
    // The date text is rebuilt only when the day changes; the null date kept at first never equals
    // a valid date, so the first such call builds it.
    if (kept.Date != time.Date) {
        int year = 0;
        int month = 0;
        int day = 0;
        time.Date.getDate(&year, &month, &day);
        Put_Digits(kept.Text.data(), year, 4);
        kept.Text[4] = '-';
        Put_Digits(kept.Text.data() + 5, month, 2);
        kept.Text[7] = '-';
        Put_Digits(kept.Text.data() + 8, day, 2);
        kept.Date = time.Date;
    }
    // Minute counts from midnight: 510 gives "T08:30".
    std::array<char, 6> clock{'T'};
    Put_Digits(clock.data() + 1, time.Minute / 60, 2);
    clock[3] = ':';
    Put_Digits(clock.data() + 4, time.Minute % 60, 2);
    const bool json = m_format == Series_Format::Json;
    if (json)
        bytes += '"';
    bytes.append(kept.Text.data(), static_cast<qsizetype>(kept.Text.size()));
    bytes.append(clock.data(), static_cast<qsizetype>(clock.size()));
    if (json)
        bytes += '"';
}

void Series_Text::Append_Line(QByteArray &bytes, const Series_Line &line) {
    const bool json = m_format == Series_Format::Json;
    // m_device_field is empty before the first line, which forces the first build even for an
    // empty device name.
    if (m_device_field.isEmpty() || line.Device != m_device) {
        m_device = line.Device;
        m_device_field.clear();
        if (json)
            Append_Json_Text(m_device_field, m_device.toUtf8());
        else
            Append_Csv_Text(m_device_field, m_device.toUtf8());
    }
    std::size_t field = 0;
    // Field_Names is indexed by call order, so the fields below must be written in that order; in
    // JSON the first key also opens the object.
    const auto begin_field = [&] {
        if (json) {
            bytes += field == 0 ? "{\"" : ",\"";
            bytes += Field_Names[field];
            bytes += "\":";
        } else if (field > 0) {
            bytes += ',';
        }
        ++field;
    };
    const auto number = [&](long long value) {
        begin_field();
        Append_Number(bytes, value);
    };

    // Objects after the first are separated by a comma, each on its own line after the opening
    // bracket.
    if (json)
        bytes += m_first_line ? "\n" : ",\n";
    m_first_line = false;
    begin_field();
    // Already quoted for the format, so appended as it is.
    bytes += m_device_field;
    number(line.Device_ID);
    number(line.Zone);
    begin_field();
    // Start and end keep separate dates, so both kept texts hold while a series runs through one
    // day.
    Append_Time(bytes, m_dates[0], line.Start);
    begin_field();
    Append_Time(bytes, m_dates[1], line.End);
    number(line.Week);
    number(line.In);
    number(line.Out);
    number(line.Days);
    number(line.Days_Without_Data);
    bytes += json ? "}" : "\n";
}

void Series_Text::Append_Closing(QByteArray &bytes) const {
    // A series without lines closes as "]\n", giving "[]".
    if (m_format == Series_Format::Json)
        bytes += m_first_line ? "]\n" : "\n]\n";
}

} // namespace telvo
