#pragma once

#include "data/model.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QRandomGenerator>

#include <iterator>

namespace telvo::test {

// Generated day files for comparing readers: record lines as devices write
// them and hostile ones, in files of every shape a reader must take.

// A generated field of a record line. Digit fields (now and then runs long
// enough to wrap 16 and 32 bits) and padded ones, blanks before digits, are
// what devices write and the fast parsers take; padded ones may also carry
// blanks after the digits. Any other field mixes signs, hexadecimal
// prefixes, letters and other bytes, which send the line through the rule.
enum class Field_Kind { Digits, Padded, Any };

inline QByteArray Generated_Field(QRandomGenerator &random, Field_Kind kind) {
    static const QByteArray pieces[] = {"-",  "+",  "$", "x",     "X",     "0x",         "0X",
                                        " ",  "  ", "7", "65535", "65536", "4294967296", "fF",
                                        "Ag", "z",  ".", "\t",    ";",     "\x80",       QByteArray(1, '\0')};
    QByteArray field;
    switch (kind) {
    case Field_Kind::Digits:
        for (int i = random.bounded(8) == 0 ? random.bounded(40) : random.bounded(11); i > 0; --i)
            field += char('0' + random.bounded(10));
        break;
    case Field_Kind::Padded:
        field = QByteArray(random.bounded(5), ' ');
        for (int i = random.bounded(9); i > 0; --i)
            field += char('0' + random.bounded(10));
        field += QByteArray(random.bounded(3), ' ');
        break;
    case Field_Kind::Any:
        for (int i = random.bounded(5); i > 0; --i)
            field += pieces[random.bounded(int(std::size(pieces)))];
        break;
    }
    return field;
}

// A record line of one kind: the time of the slot's end (sometimes a
// generated time text instead) in columns 2-6, then up to most_fields fields
// from column 9.
inline QByteArray Generated_Record(QRandomGenerator &random, int slot, int most_fields = 70) {
    QByteArray time = QByteArray::number(slot / 2).rightJustified(2, '0') + (slot % 2 ? ":30" : ":00");
    if (random.bounded(10) == 0) {
        time.clear();
        for (int i = 0; i < 5; ++i)
            time += "0123456789:-+ $x"[random.bounded(16)];
    }
    const auto kind = static_cast<Field_Kind>(random.bounded(3));
    QByteArrayList fields;
    for (int i = random.bounded(most_fields + 1); i > 0; --i)
        fields.append(Generated_Field(
            random, kind == Field_Kind::Any && random.bounded(2) ? Field_Kind::Digits : kind));
    return " " + time + "  " + fields.join(',');
}

// A small whole file: a header, the lines a reader skips, a few record lines
// and short ones, each line with its own end (CR LF, lone LF, a stray CR),
// sometimes fewer lines than the header needs, sometimes a Ctrl-Z anywhere,
// sometimes no line end after the last line.
inline QByteArray Generated_Day_File(QRandomGenerator &random) {
    static const QByteArray line_ends[] = {"\r\n", "\r\n", "\n", "\n", "\r", "\n\r"};
    const auto line_end = [&] { return line_ends[random.bounded(int(std::size(line_ends)))]; };
    QByteArray bytes = "Head " + QByteArray::number(random.bounded(1000)) + line_end();
    const int skipped = random.bounded(16) == 0 ? random.bounded(6) : 6;
    for (int i = 0; i < skipped; ++i)
        bytes += line_end();
    for (int i = random.bounded(4); i > 0; --i) {
        if (random.bounded(6) == 0) {
            for (int n = random.bounded(12); n > 0; --n)
                bytes += "0123456789 ,:-"[random.bounded(14)];
        } else {
            // Mostly short lines, which keeps many files quick; a quarter of
            // them run past the 64 channels.
            bytes +=
                Generated_Record(random, 1 + random.bounded(Half_Hour_Slots), random.bounded(4) ? 16 : 70);
        }
        bytes += line_end();
    }
    if (random.bounded(4) == 0)
        bytes.chop(1);
    if (random.bounded(10) == 0)
        bytes.insert(random.bounded(int(bytes.size()) + 1), '\x1a');
    return bytes;
}

} // namespace telvo::test
