// Every parser of record values against the scalar rule: the vector parser of
// each instruction set this processor runs reads every file to the same
// status, header and table as the rule, and the rule to those of the slow
// reference reader.
#include "data/day_file.h"
#include "data/day_file_parser.h"
#include "data/day_record_rule.h"
#include "data/day_record_vector.h"
#include "tools/demo_data.h"

#include "day_file_generator.h"
#include "day_file_reference.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

using namespace telvo;
using namespace telvo::test;

namespace {

struct Day_Read {
    Day_Status Status = Day_Status::Missing;
    QString Header;
    Half_Hour_Table_Type Table{};
};

Day_Read Read_With(const QString &parser, const QString &path) {
    if (!Use_Day_File_Parser(parser))
        qFatal("no parser %s", qPrintable(parser));
    static Model model;
    Day_Read read;
    read.Status = Read_Day_File(model, path);
    read.Header = model.Day_File_Header;
    read.Table = model.Half_Hour_Table;
    return read;
}

// The first difference between two reads of a file, or an empty text.
QString Difference(const Day_Read &read, const Day_Read &expected) {
    if (read.Status != expected.Status)
        return QStringLiteral("status %1, expected %2")
            .arg(Day_Status_Name(read.Status), Day_Status_Name(expected.Status));
    if (read.Header != expected.Header)
        return QStringLiteral("header \"%1\", expected \"%2\"").arg(read.Header, expected.Header);
    // Slots are plain numbers without padding: one comparison finds most
    // tables equal, quickly even in the sanitizer build.
    if (std::memcmp(read.Table.Items.data(), expected.Table.Items.data(), sizeof read.Table.Items) == 0)
        return {};
    for (int slot = 1; slot <= Half_Hour_Slots; ++slot) {
        for (int channel = 1; channel <= Channel_Count; ++channel) {
            const std::uint16_t count = read.Table[slot].Counts[channel];
            const std::uint16_t want = expected.Table[slot].Counts[channel];
            if (count != want || read.Table[slot].End_Minute != expected.Table[slot].End_Minute)
                return QStringLiteral("slot %1 channel %2: %3, expected %4")
                    .arg(slot)
                    .arg(channel)
                    .arg(count)
                    .arg(want);
        }
    }
    return {};
}

// The 64 counts of one record line's values as a parser adds them to counts
// that already hold something; the values are followed by the readable bytes
// the parsers may load past the end.
struct Line_Counts {
    std::array<std::uint16_t, Channel_Count> Counts{};
    bool Taken = true;
};

Line_Counts Start_Counts() {
    Line_Counts counts;
    for (std::size_t i = 0; i < counts.Counts.size(); ++i)
        counts.Counts[i] = static_cast<std::uint16_t>(65530 + i);
    return counts;
}

Line_Counts Counts_By_Rule(const QByteArray &values) {
    Line_Counts counts = Start_Counts();
    const QByteArray padded = values + QByteArray(16, '\0');
    Add_Values_By_Rule(counts.Counts.data(), padded.constData(), padded.constData() + values.size());
    return counts;
}

Line_Counts Counts_By_Vector(const QByteArray &values) {
    Line_Counts counts = Start_Counts();
    const QByteArray padded = values + QByteArray(16, '\0');
    counts.Taken =
        Add_Values_Vector(counts.Counts.data(), padded.constData(), padded.constData() + values.size());
    return counts;
}

QByteArray Fields(int count, const QByteArray &field) {
    QByteArrayList fields;
    for (int i = 0; i < count; ++i)
        fields.append(field + QByteArray::number(i));
    return fields.join(',');
}

} // namespace

class Test_Day_File_Parsers : public QObject {
    Q_OBJECT

    QStringList m_vector_parsers;

    // Reads the file with the rule and with each vector parser.
    void Compare_Parsers(const QString &path) {
        const Day_Read expected = Read_With(QStringLiteral("scalar"), path);
        for (const QString &parser : m_vector_parsers) {
            const QString difference = Difference(Read_With(parser, path), expected);
            if (!difference.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1, parser %2: %3").arg(path, parser, difference)));
        }
    }

private slots:
    void initTestCase() {
        QStringList parsers = Day_File_Parsers();
        QCOMPARE(parsers.value(0), QStringLiteral("scalar"));
        m_vector_parsers = parsers.mid(1);
        qInfo("vector parsers: %s", qPrintable(m_vector_parsers.join(u' ')));
        // The program's choice is the best vector parser, when there is one.
        QCOMPARE(Day_File_Parser(), m_vector_parsers.value(0, QStringLiteral("scalar")));
        QVERIFY(!Use_Day_File_Parser(QStringLiteral("no such parser")));
    }

    void cleanupTestCase() { Use_Day_File_Parser(Day_File_Parsers().value(1, QStringLiteral("scalar"))); }

    // Lines the vector parsers take give the rule's counts; the others are
    // left to the rule untouched.
    void Lines_data() {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<bool>("taken");

        QTest::newRow("one value") << QByteArray("5") << true;
        QTest::newRow("no value") << QByteArray("") << true;
        QTest::newRow("empty fields") << QByteArray(",,3,,") << true;
        QTest::newRow("blanks before digits") << QByteArray("  12,   7, 0,  ") << true;
        QTest::newRow("largest count and the first that wraps") << QByteArray("65535,65536,65537") << true;
        QTest::newRow("32-bit wrap") << QByteArray("4294967296,4294967297,99999999999") << true;
        QTest::newRow("16 digits and more")
            << QByteArray("1234567890123456,12345678901234567,000000000000000000000000000000000007") << true;
        QTest::newRow("a field over two blocks") << QByteArray("1,2," + QByteArray(40, '9') + ",3") << true;
        QTest::newRow("64 values") << Fields(64, "1") << true;
        QTest::newRow("64 values and a comma") << Fields(64, "1") + ',' << true;
        QTest::newRow("80 values") << Fields(80, "2") << true;
        QTest::newRow("80 padded values") << Fields(80, "  ") << true;
        QTest::newRow("16 bytes") << QByteArray("1,22,333,4444,55") << true;
        QTest::newRow("32 bytes") << QByteArray("1,22,333,4444,55,1,22,333,4444,5") << true;
        QTest::newRow("commas at block ends") << QByteArray("111111111111111,222222222222222,3") << true;
        QTest::newRow("blank after digits") << QByteArray("12 ,3") << false;
        QTest::newRow("blank between digits") << QByteArray("1 2,3") << false;
        QTest::newRow("minus") << QByteArray("-5,3") << false;
        QTest::newRow("plus") << QByteArray("+5,3") << false;
        QTest::newRow("dollar hex") << QByteArray("$fF,3") << false;
        QTest::newRow("0x hex") << QByteArray("0x10,3") << false;
        QTest::newRow("x hex") << QByteArray("x10,X10") << false;
        QTest::newRow("letter") << QByteArray("12a,3") << false;
        QTest::newRow("tab") << QByteArray("\t1,3") << false;
        QTest::newRow("NUL") << QByteArray("1\0,3", 4) << false;
        QTest::newRow("high byte") << QByteArray("1\x80,3") << false;
        QTest::newRow("CR inside") << QByteArray("1\r,3") << false;
    }

    void Lines() {
        QFETCH(QByteArray, values);
        QFETCH(bool, taken);
        const Line_Counts expected = Counts_By_Rule(values);
        for (const Vector_Target &target : Vector_Targets()) {
            Choose_Vector_Target(target.Bit);
            const Line_Counts read = Counts_By_Vector(values);
            QVERIFY2(read.Taken == taken, target.Name);
            // A line left to the rule must not have added anything yet.
            QVERIFY2(read.Counts == (taken ? expected.Counts : Start_Counts().Counts), target.Name);
        }
        Choose_Vector_Target(0);
    }

    void Fixtures() {
        QDirIterator files(QStringLiteral(TELVO_TEST_DATA "/fixtures/export"), {QStringLiteral("DF*")},
                           QDir::Files);
        int count = 0;
        while (files.hasNext()) {
            Compare_Parsers(files.next());
            ++count;
        }
        QVERIFY(count > 0);
    }

    void Demo_Data() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Demo_Summary summary;
        QString error;
        QVERIFY2(
            Write_Demo_Data_Set({dir.path(), 1, QDate(2025, 7, 1), QDate(2025, 12, 31)}, summary, &error),
            qPrintable(error));
        QDirIterator files(dir.path(), {QStringLiteral("DF*")}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            Compare_Parsers(files.next());
            ++count;
        }
        QCOMPARE(count, summary.Files);
    }

    // Small generated files of every shape, each read through its path as any
    // day file is, from a file in memory; the rule's read must also be the
    // reference reader's.
    void Generated_Files() {
        const int fd = memfd_create("day-file", MFD_CLOEXEC);
        QVERIFY(fd >= 0);
        const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
        QRandomGenerator random(13);
        for (int file = 0; file < 100'000; ++file) {
            const QByteArray bytes = Generated_Day_File(random);
            QVERIFY(ftruncate(fd, 0) == 0);
            QCOMPARE(pwrite(fd, bytes.constData(), std::size_t(bytes.size()), 0), ssize_t(bytes.size()));
            const Reference_Day reference =
                Reference_Read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            const Day_Read rule = Read_With(QStringLiteral("scalar"), path);
            const QString difference = Difference(rule, {rule.Status, reference.Header, reference.Table});
            if (!difference.isEmpty())
                QFAIL(qPrintable(QStringLiteral("file %1 by the rule: %2").arg(file).arg(difference)));
            for (const QString &parser : m_vector_parsers) {
                const QString vector_difference = Difference(Read_With(parser, path), rule);
                if (!vector_difference.isEmpty())
                    QFAIL(qPrintable(
                        QStringLiteral("file %1, parser %2: %3").arg(file).arg(parser, vector_difference)));
            }
        }
        ::close(fd);
    }
};

QTEST_GUILESS_MAIN(Test_Day_File_Parsers)
#include "test_day_file_parsers.moc"
