/*
 * Checks how day files are named and read into Model's half-hour table. Each file has a header
 * line, six skipped lines, and then record lines: a time in columns 2-6 and comma-separated values
 * from column 9. Day_Bytes and Record build such files, and Only_Slot_Holds compares the whole
 * 1-based table, slot by slot and channel by channel. init resets m_model before each test.
 * Read_After_Data first reads a known good file, so each case also shows that the read under test
 * clears what came before. The single conversion, the reader's fast paths and a reference parser
 * are compared on generated lines. Directory checks, status dating, a file size limit and
 * Regular_File's size at open are tested too.
 */
#include "data/data_directory.h"
#include "data/day_file.h"
#include "data/regular_file.h"

#include "day_file_generator.h"
#include "day_file_reference.h"
#include "full_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

using namespace telvo;
using namespace telvo::test;

namespace {

// Header, the six lines the reader skips, then the given record lines, all
// with the given line end.
QByteArray Day_Bytes(const QList<QByteArray> &records, const QByteArray &header = "Telvo",
                     const QByteArray &line_end = "\r\n") {
    QByteArray bytes = header + line_end;
    for (int i = 2; i <= 7; ++i)
        bytes += "skipped " + QByteArray::number(i) + line_end;
    for (const QByteArray &record : records)
        bytes += record + line_end;
    return bytes;
}

// A record line with the time text in columns 2-6 and the values from column 9.
QByteArray Record(const QByteArray &time, const QByteArray &values) {
    // A five-character time fills columns 2-6 and two blanks fill 7-8, so the values start at
    // column 9.
    return " " + time + "  " + values;
}

// Every count of the table as channel -> value for one slot; the test checks
// that all other counts of the table are 0.
using Slot_Counts = QList<int>;

// Returns false at the first difference, after a warning naming the slot and channel, so a failed
// QVERIFY says where. Slot s must end at minute 30*s, so slot 48 ends at 1440.
bool Only_Slot_Holds(const Model &model, int slot, const Slot_Counts &expected) {
    for (int s = 1; s <= Half_Hour_Slots; ++s) {
        if (model.Half_Hour_Table[s].End_Minute != 30 * s) {
            qWarning("slot %d ends at minute %d", s, model.Half_Hour_Table[s].End_Minute);
            return false;
        }
        for (int c = 1; c <= Channel_Count; ++c) {
            // Channels past the end of expected, and every channel of any other slot, must be 0.
            const int want = s == slot && c <= expected.size() ? expected[c - 1] : 0;
            if (model.Half_Hour_Table[s].Counts[c] != want) {
                qWarning("slot %d channel %d: %d, expected %d", s, c, model.Half_Hour_Table[s].Counts[c],
                         want);
                return false;
            }
        }
    }
    return true;
}

bool Table_Is_Empty(const Model &model) {
    // With an empty list the slot argument does not matter: every count of every slot must be 0.
    return Only_Slot_Holds(model, 1, {});
}

class Test_Day_File : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Model m_model;

    QString Write(const QString &name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A short write stops the whole run, so no test reads a partial file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Reads a good file first so that every test also shows the table is
    // cleared by the read under test.
    Day_Status Read_After_Data(const QString &path) {
        // "12:00" is minute 720, and 720/30 = 24, so the 9s land in slot 24; qFatal stops here if
        // that read failed.
        Read_Day_File(m_model, Write("previous.txt", Day_Bytes({Record("12:00", "9,9,9")}, "previous")));
        if (m_model.Half_Hour_Table[24].Counts[1] != 9)
            qFatal("the previous file was not read");
        return Read_Day_File(m_model, path);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // A fresh Model for each test function and data row, so no table or header carries over.
    void init() { m_model = Model{}; }

    void File_Name_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<int>("id");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");

        // The id is padded with zeros to three digits; longer ids are kept whole, up to 65535.
        QTest::newRow("three digits") << "/data" << 7 << QDate(2000, 2, 23) << "/data/DF000223.007";
        QTest::newRow("two-digit id") << "/data" << 45 << QDate(2001, 1, 5) << "/data/DF010105.045";
        QTest::newRow("full id") << "/data" << 123 << QDate(1999, 12, 31) << "/data/DF991231.123";
        QTest::newRow("four-digit id whole") << "/data" << 1234 << QDate(2017, 6, 9) << "/data/DF170609.1234";
        QTest::newRow("largest id") << "/data" << 65535 << QDate(2017, 6, 9) << "/data/DF170609.65535";
        QTest::newRow("slot never set") << "/data" << 0 << QDate(2017, 6, 9) << "/data/DF170609.000";
        // A slash is always put between directory and name, even after a trailing slash; an empty
        // directory gives "/DF...".
        QTest::newRow("separator always added")
            << "/data/" << 7 << QDate(2000, 2, 23) << "/data//DF000223.007";
        QTest::newRow("no directory") << "" << 7 << QDate(2000, 2, 23) << "/DF000223.007";
    }

    void File_Name() {
        QFETCH(QString, dir);
        QFETCH(int, id);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        ID_Record record;
        record.Data_Dir = dir;
        // The id is passed as uint16, which is why the largest id is 65535.
        QCOMPARE(Day_File_Name(static_cast<std::uint16_t>(id), record, date), expected);
    }

    void Convert_Value_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");

        QTest::newRow("decimal") << QByteArray("12") << 12;
        // Text without digits converts to 0.
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("leading blank") << QByteArray(" 12") << 12;
        QTest::newRow("trailing blank") << QByteArray("12 ") << 12;
        QTest::newRow("trailing letter") << QByteArray("12a") << 12;
        QTest::newRow("only blanks") << QByteArray("   ") << 0;
        QTest::newRow("plus") << QByteArray("+12") << 12;
        // The result is kept to 16 bits, so -1 becomes 65536 - 1 = 65535, and -2 becomes 65534.
        QTest::newRow("minus wraps") << QByteArray("-1") << 65535;
        QTest::newRow("minus after blanks") << QByteArray("  -2") << 65534;
        // A minus sign counts only when the digits run to the end of the text: "-1 " gives 1 and
        // "-5x" gives 5.
        QTest::newRow("minus ignored before blank") << QByteArray("-1 ") << 1;
        QTest::newRow("minus ignored before letter") << QByteArray("-5x") << 5;
        QTest::newRow("lone sign") << QByteArray("-") << 0;
        // A blank after the sign ends the number before any digit, giving 0.
        QTest::newRow("blank after sign stops") << QByteArray("- 5") << 0;
        QTest::newRow("dollar hex") << QByteArray("$1F") << 31;
        // "$", "x", "X" and "0x" start hex; after "0X" the X stops a decimal 0.
        QTest::newRow("x hex") << QByteArray("x1f") << 31;
        QTest::newRow("X hex") << QByteArray("X10") << 16;
        QTest::newRow("0x hex") << QByteArray("0x10") << 16;
        QTest::newRow("0X is decimal 0") << QByteArray("0X10") << 0;
        QTest::newRow("hex stops at non-digit") << QByteArray("$1G") << 1;
        QTest::newRow("hex prefix alone") << QByteArray("$") << 0;
        // "-$10" is the negated hex 16: 65536 - 16 = 65520.
        QTest::newRow("negative hex") << QByteArray("-$10") << 65520;
        QTest::newRow("16-bit wrap") << QByteArray("65536") << 0;
        // Only the low 16 bits are kept: 70000 - 65536 = 4464.
        QTest::newRow("wrap keeps low bits") << QByteArray("70000") << 4464;
        // 10^17 is a multiple of 2^16, so 10^17 - 1 keeps 65535 as its low 16 bits.
        QTest::newRow("beyond 32 bits") << QByteArray("99999999999999999") << 65535;
        // The hex value keeps its last four hex digits, 0x0012 = 18.
        QTest::newRow("long hex") << QByteArray("$FFFFFFFFFFFF0012") << 18;
        // The explicit size of 3 puts a NUL in the text; the NUL ends the number at 7.
        QTest::newRow("NUL stops") << QByteArray("7\0"
                                                 "8",
                                                 3)
                                   << 7;
        QTest::newRow("high byte stops") << QByteArray("7\xff") << 7;
    }

    void Convert_Value() {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QCOMPARE(Convert_Day_File_Value(text.constData(), text.constData() + text.size()), expected);
    }

    void Record_Slot_data() {
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<int>("slot");

        // The slot is the time in minutes divided by 30, rounded up, then clamped to 1..48. For
        // example 08:15 is 495 minutes, giving 16.5 and so slot 17; 00:31 gives slot 2.
        QTest::newRow("00:30 ends slot 1") << QByteArray("00:30") << 1;
        QTest::newRow("00:01") << QByteArray("00:01") << 1;
        QTest::newRow("00:31") << QByteArray("00:31") << 2;
        QTest::newRow("08:15") << QByteArray("08:15") << 17;
        QTest::newRow("08:30") << QByteArray("08:30") << 17;
        QTest::newRow("23:59") << QByteArray("23:59") << 48;
        QTest::newRow("24:00") << QByteArray("24:00") << 48;
        // 25:10 is 1510 minutes, slot 51, which is clamped to 48.
        QTest::newRow("past midnight") << QByteArray("25:10") << 48;
        QTest::newRow("largest time") << QByteArray("99:99") << 48;
        // Minute 0 would be slot 0 and is clamped to slot 1, as are a time with no digits and a
        // negative hour.
        QTest::newRow("00:00 joins slot 1") << QByteArray("00:00") << 1;
        QTest::newRow("negative time") << QByteArray("-1:00") << 1;
        QTest::newRow("blank-padded hours") << QByteArray(" 8:15") << 17;
        // Hours go through the value conversion, so "$A" is 10 hours, 600 minutes, slot 20.
        QTest::newRow("hex hours") << QByteArray("$A:00") << 20;
        QTest::newRow("no digits") << QByteArray("ab:cd") << 1;
    }

    void Record_Slot() {
        QFETCH(QByteArray, time);
        QFETCH(int, slot);
        Read_Day_File(m_model, Write("slot.txt", Day_Bytes({Record(time, "5,7")})));
        QVERIFY(Only_Slot_Holds(m_model, slot, {5, 7}));
    }

    void Record_Values_data() {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<Slot_Counts>("expected");

        const Slot_Counts ones(64, 1);
        QByteArray eighty_values = "01"; // so that the 64th comma shares a word with later ones
        for (int i = 2; i <= 80; ++i)
            eighty_values += i <= 64 ? ",1" : ",9";

        QTest::newRow("two values") << QByteArray("5,7") << Slot_Counts{5, 7};
        QTest::newRow("comma at column 9") << QByteArray(",4") << Slot_Counts{0, 4};
        QTest::newRow("empty in between") << QByteArray("1,,3") << Slot_Counts{1, 0, 3};
        QTest::newRow("comma at line end") << QByteArray("1,2,") << Slot_Counts{1, 2};
        // 12345678 = 188 × 65536 + 24910, so the table holds 24910.
        QTest::newRow("eight digits") << QByteArray("12345678,9") << Slot_Counts{12345678 % 65536, 9};
        QTest::newRow("nine digits") << QByteArray("123456789,9") << Slot_Counts{123456789 % 65536, 9};
        QTest::newRow("wrapping value") << QByteArray("65537,0") << Slot_Counts{1, 0};
        QTest::newRow("blanks and letters") << QByteArray(" 12,12 ,12a") << Slot_Counts{12, 12, 12};
        // " 1 2" ends at its inner blank and gives 1; a field of blanks gives 0.
        QTest::newRow("right-aligned in blanks")
            << QByteArray("  12,   3, 1 2,    ,7") << Slot_Counts{12, 3, 1, 0, 7};
        QTest::newRow("wide blank padding")
            << QByteArray("         5,12345678,  65537") << Slot_Counts{5, 24910, 1};
        // "-1 " has a trailing blank, so its minus sign is dropped and it gives 1.
        QTest::newRow("signs") << QByteArray("-1,-1 ,+3") << Slot_Counts{65535, 1, 3};
        QTest::newRow("hex forms") << QByteArray("$1F,x10,X1f,0x10,0X10") << Slot_Counts{31, 16, 31, 16, 0};
        QTest::newRow("all 64 channels")
            << QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
                          "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1")
            << ones;
        // Values 65 to 80 are 9s; they must not reach any channel.
        QTest::newRow("values after the 64th ignored") << eighty_values << ones;
        // The explicit size of 5 keeps the NUL; "4\0" + "4" gives 4 and the next field gives 5.
        QTest::newRow("NUL inside a value") << QByteArray("4\0"
                                                          "4,5",
                                                          5)
                                            << Slot_Counts{4, 5};
        // A tab is not skipped like a blank, so the first field converts to 0.
        QTest::newRow("tab is no blank") << QByteArray("\t4,5") << Slot_Counts{0, 5};
    }

    void Record_Values() {
        QFETCH(QByteArray, values);
        QFETCH(Slot_Counts, expected);
        Read_Day_File(m_model, Write("values.txt", Day_Bytes({Record("00:30", values)})));
        QVERIFY(Only_Slot_Holds(m_model, 1, expected));
    }

    // Both records fall in slot 17, so their counts add: 1 + 2 = 3, and 65535 + 2 wraps to 1.
    void Records_Of_One_Slot_Add_Up() {
        Read_Day_File(m_model,
                      Write("add.txt", Day_Bytes({Record("08:10", "1,65535"), Record("08:30", "2,2")})));
        QVERIFY(Only_Slot_Holds(m_model, 17, {3, 1}));
    }

    void Header_Kept_Whole() {
        // Bytes above 127 and control bytes stay in the header, read as Latin-1.
        const QByteArray header = "Telvo 3.2,ID=007,Qf=95,Name=Caf\xe9 \x01 end";
        Read_Day_File(m_model, Write("header.txt", Day_Bytes({Record("12:00", "1")}, header)));
        QCOMPARE(m_model.Day_File_Header, QString::fromLatin1(header));
        QVERIFY(Only_Slot_Holds(m_model, 24, {1}));
    }

    void Short_Files_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("header");

        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("header without line end") << QByteArray("Head") << "Head";
        QTest::newRow("header only") << QByteArray("Head\r\n") << "Head";
        QTest::newRow("seven lines") << Day_Bytes({}, "Head") << "Head";
        // The seventh line is skipped even when it looks like a record.
        QTest::newRow("record in line 7 is skipped")
            << QByteArray("Head\r\n2\r\n3\r\n4\r\n5\r\n6\r\n 00:30  5,7\r\n") << "Head";
        // Lines shorter than nine characters have no value column, so they add nothing.
        QTest::newRow("lines shorter than 9") << Day_Bytes({"", " 00:30 ", " 00:30  "}, "Head") << "Head";
        // A Ctrl-Z ends the data before the record on the same line.
        QTest::newRow("record after Ctrl-Z") << Day_Bytes({"\x1a 00:30  5"}, "Head") << "Head";
    }

    // A file without a record line is there but empty: the device wrote no period.
    void Short_Files() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, header);
        QCOMPARE(Read_After_Data(Write("short.txt", bytes)), Day_Status::Empty);
        QCOMPARE(m_model.Day_File_Header, header);
        QVERIFY(Table_Is_Empty(m_model));
    }

    void Line_Ends_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Slot_Counts>("expected");

        QTest::newRow("CR LF") << Day_Bytes({Record("00:30", "5,7")}, "Head") << Slot_Counts{5, 7};
        QTest::newRow("lone LF") << Day_Bytes({Record("00:30", "5,7")}, "Head", "\n") << Slot_Counts{5, 7};
        QTest::newRow("no line end at the end")
            << Day_Bytes({}, "Head") + Record("00:30", "5,7") << Slot_Counts{5, 7};
        // Everything after the Ctrl-Z is ignored, including the second record for the same slot.
        QTest::newRow("Ctrl-Z ends the data")
            << Day_Bytes({Record("00:30", "5,7"), "\x1a" + Record("00:30", "1,1")}, "Head")
            << Slot_Counts{5, 7};
        QTest::newRow("Ctrl-Z inside a line")
            << Day_Bytes({Record("00:30", "5,7\x1a,9"), Record("00:30", "1,1")}, "Head") << Slot_Counts{5, 7};
        QTest::newRow("Ctrl-Z right after a value") << Day_Bytes({Record("00:30", "  5,  7\x1a"
                                                                                  "99,9")},
                                                                 "Head")
                                                    << Slot_Counts{5, 7};
        // A Ctrl-Z right after the final CR ends the file without touching the record before it.
        QTest::newRow("Ctrl-Z right after CR")
            << Day_Bytes({}, "Head") + Record("00:30", "5,7") + "\r\x1a" << Slot_Counts{5, 7};
    }

    void Line_Ends() {
        QFETCH(QByteArray, bytes);
        QFETCH(Slot_Counts, expected);
        Read_Day_File(m_model, Write("line_ends.txt", bytes));
        QCOMPARE(m_model.Day_File_Header, QStringLiteral("Head"));
        QVERIFY(Only_Slot_Holds(m_model, 1, expected));
    }

    // A Ctrl-Z in the header ends the file there: the header is cut to "He" and no record is read.
    void Ctrl_Z_In_Header() {
        Read_After_Data(Write("ctrl_z_header.txt", Day_Bytes({Record("00:30", "5")}, "He\x1a"
                                                                                     "d")));
        QCOMPARE(m_model.Day_File_Header, QStringLiteral("He"));
        QVERIFY(Table_Is_Empty(m_model));
    }

    void Missing_File_After_Existing() {
        ID_Record record;
        record.Data_Dir = m_dir.path();
        const QDate day(2000, 2, 23);
        Write("DF000223.007", Day_Bytes({Record("00:30", "5,7")}, "Head"));
        QCOMPARE(Read_Day_File(m_model, Day_File_Name(7, record, day)), Day_Status::Present);
        QVERIFY(Only_Slot_Holds(m_model, 1, {5, 7}));

        // A missing file clears counts and header but keeps the slots' end minutes.
        QCOMPARE(Read_Day_File(m_model, Day_File_Name(7, record, day.addDays(1))), Day_Status::Missing);
        QVERIFY(Table_Is_Empty(m_model));
        QVERIFY(m_model.Day_File_Header.isEmpty());
        QCOMPARE(m_model.Half_Hour_Table[48].End_Minute, 1440);
    }

    // With only the lower-case "df" name on disk, the upper-case name given still finds it.
    void Lower_Case_Prefix() {
        ID_Record record;
        record.Data_Dir = m_dir.path();
        Write("df170609.012", Day_Bytes({Record("00:30", "3")}, "lower"));
        QCOMPARE(Read_Day_File(m_model, Day_File_Name(12, record, QDate(2017, 6, 9))), Day_Status::Present);
        QCOMPARE(m_model.Day_File_Header, QStringLiteral("lower"));
        QVERIFY(Only_Slot_Holds(m_model, 1, {3}));

        // The name as given wins when both exist.
        Write("DF170609.012", Day_Bytes({}, "upper"));
        // The "upper" file has no records, so the status shows which of the two files was read.
        QCOMPARE(Read_Day_File(m_model, Day_File_Name(12, record, QDate(2017, 6, 9))), Day_Status::Empty);
        QCOMPARE(m_model.Day_File_Header, QStringLiteral("upper"));
    }

    // Only a missing file of a date after today is a day still to come; a
    // file that is there keeps what its read found, whatever its date.
    void Dated_Status_data() {
        QTest::addColumn<Day_Status>("read");
        QTest::addColumn<int>("days_after_today");
        QTest::addColumn<Day_Status>("status");
        QTest::newRow("missing yesterday") << Day_Status::Missing << -1 << Day_Status::Missing;
        QTest::newRow("missing today") << Day_Status::Missing << 0 << Day_Status::Missing;
        // Only Missing changes with the date: after today it becomes Future, while today and
        // earlier it stays Missing.
        QTest::newRow("missing tomorrow") << Day_Status::Missing << 1 << Day_Status::Future;
        QTest::newRow("file dated tomorrow") << Day_Status::Present << 1 << Day_Status::Present;
        QTest::newRow("empty file tomorrow") << Day_Status::Empty << 1 << Day_Status::Empty;
        QTest::newRow("unreadable tomorrow") << Day_Status::Unreadable << 1 << Day_Status::Unreadable;
    }

    void Dated_Status() {
        QFETCH(Day_Status, read);
        QFETCH(int, days_after_today);
        QFETCH(Day_Status, status);
        const QDate today(2026, 3, 14);
        QCOMPARE(telvo::Dated_Status(read, today.addDays(days_after_today), today), status);
    }

    void Unusable_Paths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Day_Status>("status");

        // A directory and a FIFO take day-file names, so the path exists but cannot be read as a
        // file.
        QVERIFY(QDir(m_dir.path()).mkpath("DF000101.001"));
        const QString fifo = m_dir.filePath("DF000102.001");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        const QString file = Write("a_file", "not a directory");
        const auto missing = Day_Status::Missing;
        const auto unreadable = Day_Status::Unreadable;
        QTest::newRow("missing file") << m_dir.filePath("DF990101.001") << missing;
        QTest::newRow("missing directory") << m_dir.filePath("nowhere/DF990101.001") << missing;
        // A path whose directory part is a regular file counts as missing, not unreadable.
        QTest::newRow("directory is a file") << file + "/DF990101.001" << missing;
        QTest::newRow("directory named like a day file") << m_dir.filePath("DF000101.001") << unreadable;
        QTest::newRow("FIFO named like a day file") << fifo << unreadable;
        QTest::newRow("empty path") << QString() << missing;
        // The part before the NUL names previous.txt, which Read_After_Data writes; the result is
        // still Missing, so the path is not cut at the NUL.
        QTest::newRow("NUL in the path")
            << m_dir.filePath(QStringLiteral("previous.txt") + QChar(0) + "x") << missing;
    }

    // Announcing a path first changes nothing; it opens no FIFO, which
    // would block it.
    void Unusable_Paths() {
        QFETCH(QString, path);
        QFETCH(Day_Status, status);
        // The path is announced before the read, and the read's result must not change.
        Announce_Day_Files({path});
        QCOMPARE(Read_After_Data(path), status);
        QVERIFY(Table_Is_Empty(m_model));
        QVERIFY(m_model.Day_File_Header.isEmpty());
    }

    void Data_Directory_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<Directory_Problem>("problem");
        const QString file = Write("plain_file", "a file");
        QTest::newRow("directory") << m_dir.path() << Directory_Problem::None;
        // A trailing slash is accepted as the same directory.
        QTest::newRow("with a slash") << m_dir.path() + "/" << Directory_Problem::None;
        QTest::newRow("not set") << QString() << Directory_Problem::Not_Set;
        QTest::newRow("missing") << m_dir.filePath("nowhere") << Directory_Problem::Missing;
        QTest::newRow("typo") << m_dir.path() + "x" << Directory_Problem::Missing;
        QTest::newRow("a file") << file << Directory_Problem::Not_A_Directory;
        QTest::newRow("below a file") << file + "/data" << Directory_Problem::Missing;
        // A NUL at the end makes an existing directory count as Missing.
        QTest::newRow("NUL") << m_dir.path() + QChar(0) << Directory_Problem::Missing;
    }

    void Data_Directory() {
        QFETCH(QString, directory);
        QFETCH(Directory_Problem, problem);
        QCOMPARE(Check_Data_Directory(directory), problem);
    }

    void Data_Directory_Without_Search_Permission() {
        const QString directory = m_dir.filePath("locked");
        QVERIFY(QDir().mkpath(directory));
        QVERIFY(QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // Whether execute permission is enforced is found out before the check runs.
        const bool searchable = ::access(QFile::encodeName(directory).constData(), X_OK) == 0;
        const Directory_Problem problem = Check_Data_Directory(directory);
        // Execute permission is restored before any skip or compare, so the temporary directory
        // can still be removed.
        QVERIFY(QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner));
        if (searchable)
            QSKIP("directory permissions do not apply to this user");
        QCOMPARE(problem, Directory_Problem::No_Access);
    }

    void Unreadable_File() {
        const QString path = Write("DF000103.001", Day_Bytes({Record("00:30", "5")}, "Head"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions{}));
        // Where permissions do not bind this user, the file stays readable and the case cannot be
        // tested.
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("file permissions do not apply to this user");
        QCOMPARE(Read_After_Data(path), Day_Status::Unreadable);
        QVERIFY(Table_Is_Empty(m_model));
        QVERIFY(m_model.Day_File_Header.isEmpty());
    }

    // The fast conversions against the scalar rule, field by field: generated
    // record lines of each kind the fast paths tell apart (only digits,
    // digits in blanks, anything else), each line in a half hour of its own.
    void Fast_Path_Matches_The_Scalar_Rule() {
        // A fixed seed makes every run generate the same 300 files.
        QRandomGenerator random(20170609);
        for (int round = 0; round < 300; ++round) {
            QList<QByteArray> lines;
            for (int slot = 1; slot <= Half_Hour_Slots; ++slot)
                lines.append(Generated_Record(random, slot));
            // Line ends switch between CR LF and LF, and one round in four drops the last one.
            QByteArray bytes = Day_Bytes(lines, "Telvo", random.bounded(2) ? "\r\n" : "\n");
            if (random.bounded(4) == 0)
                bytes.chop(bytes.endsWith("\r\n") ? 2 : 1); // the last line without a line end
            Read_Day_File(m_model, Write("generated.txt", bytes));
            const Reference_Day expected = Reference_Read(std::string_view(bytes.constData(), bytes.size()));
            QCOMPARE(m_model.Day_File_Header, expected.Header);
            for (int slot = 1; slot <= Half_Hour_Slots; ++slot) {
                const QByteArray &line = lines[slot - 1];
                // Column 9 is index 8, so the fields are the bytes after it split at commas.
                const QByteArrayList fields = line.mid(8).split(',');
                for (int channel = 1; channel <= Channel_Count; ++channel) {
                    // The 64th field ends at the 64th comma; channels past the last field get nothing.
                    const QByteArray field = fields.value(channel - 1);
                    const std::uint16_t scalar =
                        Convert_Day_File_Value(field.constData(), field.constData() + field.size());
                    const auto rule = static_cast<std::uint16_t>(
                        Reference_Value(std::string_view(field.constData(), std::size_t(field.size()))));
                    const std::uint16_t read = m_model.Half_Hour_Table[slot].Counts[channel];
                    const std::uint16_t want = expected.Table[slot].Counts[channel];
                    // One field must agree on both: the single conversion with the reference rule,
                    // and the fast read with the reference reader.
                    if (scalar != rule || read != want)
                        QFAIL(qPrintable(
                            QStringLiteral("channel %1 of the line \"%2\": field \"%3\" converts to "
                                           "%4 (rule %5); read %6, expected %7")
                                .arg(channel)
                                .arg(QString::fromLatin1(line), QString::fromLatin1(field))
                                .arg(scalar)
                                .arg(rule)
                                .arg(read)
                                .arg(want)));
                }
            }
        }
    }

    // A day file holds a few hundred KB at most. A larger one, sparse files
    // claiming exabytes included, is not read: no hang, no abort, no large
    // allocation. A file system that takes such sizes is a tmpfs (as root).
    void Size_Limit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        // Day_File_Size_Limit itself is read; one byte more makes the file Unreadable.
        QTest::newRow("16 MB exactly") << qint64(Day_File_Size_Limit) << true;
        QTest::newRow("one byte more") << qint64(Day_File_Size_Limit) + 1 << false;
        QTest::newRow("2 GB") << (qint64(1) << 31) << false;
        QTest::newRow("2^62 bytes") << (qint64(1) << 62) << false;
        QTest::newRow("2^63 - 1 bytes") << std::numeric_limits<qint64>::max() << false;
    }

    void Size_Limit() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        // truncate grows the file sparsely to the given size; a file system that refuses it skips
        // the row.
        Full_Folder folder; // not filled: a tmpfs takes sparse files of any size
        QVERIFY(folder.Put("DF000101.001", Day_Bytes({Record("00:30", "5")}, "Head")));
        const QString path = folder.File("DF000101.001");
        if (truncate(QFile::encodeName(path).constData(), size) != 0)
            QSKIP(qPrintable("this file system takes no file of " + QString::number(size) + " bytes"));
        QCOMPARE(Read_After_Data(path), read ? Day_Status::Present : Day_Status::Unreadable);
        QCOMPARE(m_model.Day_File_Header, read ? QStringLiteral("Head") : QString());
        // Over the limit the table stays empty, so slot 1 must hold 0.
        QVERIFY(Only_Slot_Holds(m_model, 1, {read ? 5 : 0}));
    }

    // A file that grows while it is read is read to the size it had when opened.
    void Growing_File_Is_Read_To_Its_Size_At_Open() {
        const QString path = Write("growing.txt", "first part");
        // The file is opened before it grows; Read must return only the 10 bytes of "first part".
        Regular_File file(QFile::encodeName(path), Day_File_Size_Limit);
        QCOMPARE(file.State(), Regular_File::Status::Open);
        QFile more(path);
        QVERIFY(more.open(QIODevice::Append));
        QCOMPARE(more.write(" and more"), 9);
        more.close();
        QByteArray bytes(64, '\0');
        std::size_t count = 0;
        QVERIFY(file.Read(bytes.data(), count));
        // count is the number of bytes Read reports; the last nine appended bytes are not among
        // them.
        QCOMPARE(bytes.first(static_cast<qsizetype>(count)), QByteArray("first part"));
    }

    void Megabyte_Lines() {
        QByteArray long_values;
        // A million "1," values reach channel 64 with 1; the rest are ignored without harm.
        for (int i = 0; i < 1'000'000; ++i)
            long_values += "1,";
        const QByteArray long_digits(3'000'000, '7');
        const QByteArray long_header(2'000'000, 'H');
        Read_Day_File(
            m_model, Write("long.txt", Day_Bytes({Record("00:30", long_values), Record("01:00", long_digits)},
                                                 long_header)));
        // A header of two million bytes is kept whole.
        QCOMPARE(m_model.Day_File_Header.size(), long_header.size());
        QCOMPARE(m_model.Half_Hour_Table[1].Counts[64], 1);
        // A run of 3 million sevens wraps like any other value: its low 16 bits.
        QCOMPARE(m_model.Half_Hour_Table[2].Counts[1], 7281);
    }
};

} // namespace

// No widgets are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(Test_Day_File)
#include "test_day_file.moc"
