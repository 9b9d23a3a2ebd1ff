#pragma once

#include "data/series.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace telvo {

// The two forms of a series file, both UTF-8 without a byte-order mark with
// LF line ends: CSV with a header line and RFC 4180 quoting, or a JSON array
// of objects with the same fields, one object a line.
enum class Series_Format { Csv, Json };

// The format's name on the command line, in the settings and as the file
// extension: "csv" or "json".
QString Series_Format_Name(Series_Format format);
std::optional<Series_Format> Series_Format_Of_Name(const QString &name);
QStringList Series_Format_Names();

// The CSV header line (without its line end), the field names in order.
QByteArray Series_Csv_Header();

// The text of a series in pieces: what comes before the first line, each
// line, and what comes after the last. Appends to the bytes given.
class Series_Text {
public:
    explicit Series_Text(Series_Format format) : m_format(format) {}

    void Append_Opening(QByteArray &bytes) const;
    void Append_Line(QByteArray &bytes, const Series_Line &line);
    void Append_Closing(QByteArray &bytes) const;

private:
    // A series writes the same device and the same day many times over: their
    // texts are made once and kept while they stay the same.
    struct Kept_Date {
        QDate Date;
        std::array<char, 10> Text{}; // "2026-03-14"
    };

    Series_Format m_format;
    bool m_first_line = true;
    QString m_device;
    QByteArray m_device_field;        // quoted as the format quotes it
    std::array<Kept_Date, 2> m_dates; // of start and end

    void Append_Time(QByteArray &bytes, Kept_Date &kept, const Series_Time &time);
};

} // namespace telvo
