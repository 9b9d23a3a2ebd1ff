/*
 * Runs Run_Export_Command in-process with argument lists and a fixed "today", then checks the
 * Export_Outcome it returns: the exit status, the one-line message and the captured output, along
 * with the files it writes. initTestCase builds shared fixtures in one temporary directory, and
 * later tests reuse them by path: a settings file, a plain file that blocks folder creation, a
 * FIFO and an oversized file. The table-driven arguments test covers how command lines are parsed
 * and refused. The other tests read back what was written: EXP lines through Line, the
 * completeness CSV, the PDF report and charts. They also cover full file systems, pipes and
 * devices as outputs, and standard output.
 */
#include "export_fixture.h"
#include "file_bytes.h"

#include "app/export_command.h"
#include "telvo_version.h"

#include "fifo_reader.h"
#include "full_folder.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace telvo;
using namespace telvo::test;

class Test_Export_Command : public QObject {
    Q_OBJECT

private:
    // One temporary directory for the whole test case; every fixture and output below lives in it
    // and is removed when the test object is destroyed.
    QTemporaryDir Dir;
    // Written once in initTestCase and passed as --settings by most tests.
    QString Settings_Path;

    // The line of a written day or week export that holds a row (lines 1..).
    static QByteArray Line(const QString &path, int line) {
        // QList::value gives an empty QByteArray when the file has fewer lines, so asking past the
        // end compares as empty rather than failing.
        QByteArray text = Read(path).split('\n').value(line - 1);
        // Drops a trailing carriage return so expectations match whether the export ends its lines
        // with LF or CRLF.
        if (text.endsWith('\r'))
            text.chop(1);
        return text;
    }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        Settings_Path = Dir.filePath("settings.ini");
        // Later rows expect device names such as Shop and Gate|East to resolve through this
        // settings file.
        QVERIFY(Write_Export_Settings(Settings_Path, "ENGLISH", false));
        // A regular file, not a folder: any path below it, such as blocker/out.exp, cannot be
        // created, which drives the "cannot write" rows.
        QFile blocker(Dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // A FIFO used as --settings; the command must refuse it before opening it, or the test
        // would hang.
        QCOMPARE(mkfifo(QFile::encodeName(Dir.filePath("settings.fifo")).constData(), 0600), 0);
        QFile huge(Dir.filePath("huge.ini"));
        // One byte past 16 MiB, so it just crosses the size limit checked by the "settings over 16
        // MB" row.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(16 * 1024 * 1024 + 1));
    }

    // Each row gives a command line, the expected exit status and a fragment the error message
    // must contain; rows with status 0 expect success and an empty message.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        const QString settings = Settings_Path;
        const QString out = Dir.filePath("out.exp");
        const auto row = [](const char *text) { return QStringList{"--row", text}; };
        // Prefixes reused below; each already carries --settings and -o, so appending another -o
        // triggers the duplicate check.
        const QStringList day = {"day", "--settings", settings, "-o", out};
        const QStringList month = {"month", "--settings", settings, "-o", out};
        const QStringList quarter = {"quarter", "--settings", settings, "-o", out};
        const QStringList statistics = {"statistics", "--settings", settings, "-o", out};

        QTest::newRow("day") << day + row("04-03-2024|Shop|0") << 0 << "";
        QTest::newRow("one-digit day and month") << day + row("4-3-2024|Shop|0") << 0 << "";
        // Options may come before the view, and a week export with no --row still succeeds.
        QTest::newRow("options before the view")
            << QStringList{"-o", out, "--settings", settings, "week"} << 0 << "";
        // Five rows of empty fields are accepted; the sixth is refused by the "six rows" row
        // further down.
        QTest::newRow("five rows") << day + row("||") + row("||") + row("||") + row("||") + row("||") << 0
                                   << "";
        // 29-02-2024 checks that a leap day is taken as --today.
        QTest::newRow("statistics location")
            << statistics + QStringList{"--location", "5", "--today", "29-02-2024"} << 0 << "";

        QTest::newRow("values after =")
            << QStringList{"day", "--settings=" + settings, "-o=" + out, "--row=04-03-2024|Shop|0"} << 0
            << "";
        QTest::newRow("today after =")
            << statistics + QStringList{"--location=5", "--today=29-02-2024"} << 0 << "";
        // "--x" is consumed as the value of --comment and is not reported as an unknown option;
        // the refusal comes from --comment lacking --pdf.
        QTest::newRow("a value that looks like an option")
            << day + QStringList{"--comment", "--x"} << 2 << "--comment applies to the report of --pdf only";

        QTest::newRow("no arguments") << QStringList{} << 2 << "missing VIEW";
        QTest::newRow("unknown view") << QStringList{"year", "-o", out} << 2 << "unknown view 'year'";
        QTest::newRow("view in capitals") << QStringList{"DAY", "-o", out} << 2 << "unknown view 'DAY'";
        QTest::newRow("two views") << day + QStringList{"week"} << 2 << "unexpected argument 'week'";
        QTest::newRow("unknown option")
            << day + QStringList{"--verbose"} << 2 << "unknown option '--verbose'";
        QTest::newRow("missing -o") << QStringList{"day", "--settings", settings} << 2 << "missing -o FILE";
        QTest::newRow("unknown option after one dash")
            << day + QStringList{"-verbose"} << 2 << "unknown option '-verbose'";
        QTest::newRow("unknown option with a value")
            << day + QStringList{"--colour=red"} << 2 << "unknown option '--colour'";
        QTest::newRow("value of a flag")
            << day + QStringList{"--version=2"} << 2 << "--version takes no value";
        QTest::newRow("empty value after =") << day + QStringList{"--pdf="} << 2 << "--pdf needs a file name";
        // After "--" every argument is positional, so "-o" counts as a second view and not as an
        // option.
        QTest::newRow("-- ends the options")
            << day + QStringList{"--", "-o"} << 2 << "unexpected argument '-o' (the view is 'day')";
        QTest::newRow("--row without value") << day + QStringList{"--row"} << 2 << "--row needs a value";

        // An empty separate value is refused just like the empty "--pdf=" above.
        QTest::newRow("empty --pdf") << day + QStringList{"--pdf", ""} << 2 << "--pdf needs a file name";
        QTest::newRow("empty --bmp") << day + QStringList{"--bmp", ""} << 2 << "--bmp needs a file name";
        QTest::newRow("empty --completeness")
            << day + QStringList{"--completeness", ""} << 2 << "--completeness needs a file name";
        QTest::newRow("--bmp on statistics") << statistics + QStringList{"--bmp", Dir.filePath("s.bmp")} << 2
                                             << "--bmp does not apply to the statistics view";
        QTest::newRow("--comment without --pdf")
            << day + QStringList{"--comment", "x"} << 2 << "--comment applies to the report of --pdf only";
        QTest::newRow("--comment on statistics")
            << statistics + QStringList{"--pdf", Dir.filePath("s.pdf"), "--comment", "x"} << 2
            << "--comment does not apply to the statistics view";
        QTest::newRow("--pdf twice") << day + QStringList{"--pdf", "a.pdf", "--pdf", "b.pdf"} << 2
                                     << "--pdf is given more than once";
        // An empty -o value counts as no output at all.
        QTest::newRow("empty -o") << QStringList{"day", "-o", ""} << 2 << "missing -o FILE";
        QTest::newRow("-o without value") << QStringList{"day", "-o"} << 2 << "-o needs a value";
        QTest::newRow("-o twice") << day + QStringList{"-o", out} << 2 << "-o is given more than once";
        QTest::newRow("row without separators")
            << day + row("04-03-2024") << 2 << "'04-03-2024' is not PERIOD|DEVICE|ZONE";
        // A single separator is not enough; a row needs at least two "|" to split period, device
        // and zone.
        QTest::newRow("row with one separator")
            << day + row("04-03-2024|0") << 2 << "is not PERIOD|DEVICE|ZONE";
        QTest::newRow("date not in the calendar")
            << day + row("30-02-2024|Shop|0") << 2 << "date '30-02-2024'";
        QTest::newRow("date year first") << day + row("2024-03-04|Shop|0") << 2 << "date '2024-03-04'";
        QTest::newRow("date before 1900") << day + row("31-12-1899|Shop|0") << 2 << "date '31-12-1899'";
        QTest::newRow("date with two-digit year") << day + row("04-03-24|Shop|0") << 2 << "date '04-03-24'";
        // Week rows take a full DD-MM-YYYY date, like day rows.
        QTest::newRow("week date") << QStringList{"week", "-o", out, "--row", "x|Shop|0"} << 2 << "date 'x'";
        QTest::newRow("month 13") << month + row("13-2024|Shop|0") << 2 << "month '13-2024'";
        QTest::newRow("month 0") << month + row("0-2024|Shop|0") << 2 << "month '0-2024'";
        // Month rows take MM-YYYY; a full date is refused.
        QTest::newRow("month as a date") << month + row("01-03-2024|Shop|0") << 2 << "month '01-03-2024'";
        QTest::newRow("period 5") << quarter + row("5-2024|Shop|0") << 2 << "period '5-2024'";
        // Quarter periods need the "-YYYY" year part.
        QTest::newRow("period without year") << quarter + row("1|Shop|0") << 2 << "period '1'";
        QTest::newRow("zone 6") << day + row("04-03-2024|Shop|6") << 2 << "zone '6' is not 0..5";
        QTest::newRow("zone -1") << day + row("04-03-2024|Shop|-1") << 2 << "zone '-1'";
        // Zone must be one digit: "00" is refused even though its value is 0.
        QTest::newRow("zone 00") << day + row("04-03-2024|Shop|00") << 2 << "zone '00'";
        QTest::newRow("six rows") << day + row("||") + row("||") + row("||") + row("||") + row("||") +
                                         row("||")
                                  << 2 << "more than 5 --row";
        // --location accepts only 1 to 5.
        QTest::newRow("location 0") << statistics + QStringList{"--location", "0"} << 2
                                    << "--location '0' is not 1..5";
        QTest::newRow("location 6") << statistics + QStringList{"--location", "6"} << 2 << "--location '6'";
        QTest::newRow("location word")
            << statistics + QStringList{"--location", "one"} << 2 << "--location 'one'";
        QTest::newRow("location on a day export")
            << day + QStringList{"--location", "1"} << 2 << "--location applies to the statistics view only";
        QTest::newRow("rows on statistics") << statistics + row("||") << 2 << "--row does not apply";
        QTest::newRow("today malformed")
            << statistics + QStringList{"--today", "2024"} << 2 << "--today '2024'";
        // The expected fragment ends "no such file"; the leading quote ties it to the quoted path
        // in the message.
        QTest::newRow("settings missing")
            << QStringList{"day", "-o", out, "--settings", Dir.filePath("none.ini")} << 2
            << "none.ini': no such file";
        QTest::newRow("settings is a directory")
            << QStringList{"day", "-o", out, "--settings", Dir.path()} << 2 << "Not a regular file";
        QTest::newRow("settings empty")
            << QStringList{"day", "-o", out, "--settings", ""} << 2 << "--settings needs a file name";
        // Refused before they are opened: a FIFO would block, a device read without end.
        QTest::newRow("settings is a FIFO")
            << QStringList{"day", "-o", out, "--settings", Dir.filePath("settings.fifo")} << 2
            << "settings.fifo': Not a regular file";
        QTest::newRow("settings is a device") << QStringList{"day", "-o", out, "--settings", "/dev/zero"} << 2
                                              << "--settings '/dev/zero': Not a regular file";
        // huge.ini was sized in initTestCase to exceed the limit by one byte.
        QTest::newRow("settings over 16 MB")
            << QStringList{"day", "-o", out, "--settings", Dir.filePath("huge.ini")} << 2
            << "huge.ini': Larger than 16 MB";
        // Control characters of an argument are shown escaped: the message stays one line.
        QTest::newRow("line end in an option") << QStringList{"day", "--locatio\n\x1b[31m", "-o", out} << 2
                                               << "unknown option '--locatio\\n\\x1b[31m'";
        // Standard output can receive only one of the outputs.
        QTest::newRow("two outputs on standard output")
            << QStringList{"day", "--settings", settings, "-o", "-", "--bmp", "-"} << 2
            << "only one of -o, --pdf, --bmp and --completeness can be -";
        // Refused before anything is written: only the file written last would be left.
        QTest::newRow("completeness over the EXP")
            << QStringList{"week", "--settings", settings, "-o", out, "--completeness", out} << 2
            << "--completeness '" + out + "' names the same file as -o";
        // The directory "x" never exists in Dir, so the two names match only once "x/.." is
        // resolved away.
        QTest::newRow("report over the EXP under another name")
            << QStringList{"week", "--settings", settings, "-o", out, "--pdf", Dir.filePath("x/../out.exp")}
            << 2 << "--pdf '" + Dir.filePath("x/../out.exp") + "' names the same file as -o";
        // -o equal to the settings path would overwrite the input it reads.
        QTest::newRow("EXP over the settings")
            << QStringList{"week", "--settings", settings, "-o", settings} << 2
            << "-o '" + settings + "' names the same file as --settings";

        const QString unwritable = Dir.filePath("blocker/out.exp");
        // Exit status 1 is expected here; the fragment ends with ": " because the system's reason
        // follows it.
        QTest::newRow("output below a file") << QStringList{"day", "--settings", settings, "-o", unwritable}
                                             << 1 << "cannot write " + unwritable + ": ";
        // Writing to an existing directory fails at output time, not during argument checks.
        QTest::newRow("output is a directory")
            << QStringList{"month", "--settings", settings, "-o", Dir.path()} << 1
            << "cannot write " + Dir.path();
        const QString unwritable_pdf = Dir.filePath("blocker/out.pdf");
        QTest::newRow("report below a file")
            << QStringList{"day", "--settings", settings, "--pdf", unwritable_pdf} << 1
            << "cannot write " + unwritable_pdf + ": ";
        // Writes to /dev/full fail with ENOSPC, so the message must carry that exact system text.
        QTest::newRow("output device full")
            << QStringList{"day", "--settings", settings, "-o", "/dev/full"} << 1
            << "cannot write /dev/full: " + QString::fromLocal8Bit(strerror(ENOSPC));
        const QString unwritable_bmp = Dir.filePath("blocker/out.bmp");
        QTest::newRow("bitmap below a file")
            << QStringList{"day", "--settings", settings, "--bmp", unwritable_bmp} << 1
            << "cannot write " + unwritable_bmp + ": ";
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);

        // Removes the output left by an earlier row, so the final check proves that a refused
        // command wrote nothing.
        QFile::remove(Dir.filePath("out.exp"));
        // Today is fixed at 15-03-2024 so the results do not depend on the date the test runs.
        const Export_Outcome outcome = Run_Export_Command(arguments, QDate(2024, 3, 15));
        QCOMPARE(outcome.Exit_Status, status);
        if (status == Export_Succeeded) {
            QCOMPARE(outcome.Message, QString());
            // Every successful row must have produced an EXP beginning with this header.
            QVERIFY(Read(Dir.filePath("out.exp")).startsWith("Kesmar,Customer,Counting,,"));
            return;
        }
        // Errors carry the program name prefix and the row's fragment; the whole message is
        // printed if the check fails.
        QVERIFY2(outcome.Message.startsWith("telvo-export: ") && outcome.Message.contains(message),
                 qPrintable(outcome.Message));
        QVERIFY(!outcome.Message.contains('\n'));
        QVERIFY(!QFile::exists(Dir.filePath("out.exp")));
    }

    void help_and_version_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output"); // the whole output, or its start for the help

        // --version is compared whole, including its trailing newline.
        QTest::newRow("--version") << QStringList{"--version"}
                                   << "telvo-export " + QByteArray(Telvo_Version) + '\n';
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage: telvo-export VIEW");
        QTest::newRow("-h") << QStringList{"-h"} << QByteArray("Usage: telvo-export VIEW");
        // --help wins even with a view and a row that would otherwise be refused ("x" is not a
        // date).
        QTest::newRow("--help with a view")
            << QStringList{"week", "--row", "x", "--help"} << QByteArray("Usage: telvo-export VIEW");
    }

    void help_and_version() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        const Export_Outcome outcome = Run_Export_Command(arguments, QDate(2024, 3, 15));
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QCOMPARE(outcome.Message, QString());
        // A trailing newline marks an expected value as the whole output; otherwise only its start
        // is checked.
        if (output.endsWith('\n'))
            QCOMPARE(outcome.Output, output);
        else
            QVERIFY(outcome.Output.startsWith(output));
    }

    // The help names every view, option and command with its meaning, and fits
    // a terminal of 80 columns (help2man makes the manual page from it).
    void help_lists_everything() {
        // The help text is taken from Output, the captured standard output of the command.
        const QString help = QString::fromUtf8(Run_Export_Command({"--help"}, QDate(2024, 3, 15)).Output);
        for (const char *item : {"day",
                                 "week",
                                 "weekqf",
                                 "month",
                                 "quarter",
                                 "statistics",
                                 "-o FILE",
                                 "--pdf FILE",
                                 "--bmp FILE",
                                 "--comment TEXT",
                                 "--row PERIOD|DEVICE|ZONE",
                                 "--location K",
                                 "--today DD-MM-YYYY",
                                 "--settings FILE",
                                 "-h, --help",
                                 "--version",
                                 "scan DIR",
                                 "--chart FILE",
                                 "--from DD-MM-YYYY",
                                 "--to DD-MM-YYYY",
                                 "--device NAME",
                                 "--zone K",
                                 "--step STEP",
                                 "--format FORMAT",
                                 "series",
                                 "days_without_data"}) {
            // Matches a line made of two spaces, the item, at least two more spaces and then text,
            // i.e. an entry with its description in a column; for example "  -o FILE    ..."
            // passes.
            const QRegularExpression listed("^  " + QRegularExpression::escape(item) + "  +\\S",
                                            QRegularExpression::MultilineOption);
            QVERIFY2(help.contains(listed), item);
        }
        // Each heading must stand alone on its own line.
        for (const char *heading : {"Views:", "Series:", "Options:", "Exit status:", "Examples:"})
            QVERIFY2(help.contains(QLatin1Char('\n') + heading + QLatin1Char('\n')), heading);
        // Fewer than 80 characters, so each line fits the 80 columns with room to spare.
        for (const QString &line : help.split('\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    void device_between_first_and_last_separator() {
        const QString out = Dir.filePath("gate.exp");
        // The period ends at the first "|" and the zone starts after the last, so the device here
        // is "Gate|East"; "||4" has an empty period and device with zone 4.
        const Export_Outcome outcome = Run_Export_Command({"day", "--settings", Settings_Path, "-o", out,
                                                           "--row", "04-03-2024|Gate|East|0", "--row", "||4"},
                                                          QDate(2024, 3, 15));
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QCOMPARE(Line(out, 4), "04-03-2024, Gate|East, Totals in" + QByteArray(",0").repeated(25));
        // No device names the slots without a name: their zones, no data.
        QCOMPARE(Line(out, 5), ", , Zone 4" + QByteArray(",0").repeated(25));
    }

    void today_sets_the_statistics_year() {
        const QString out = Dir.filePath("statistics.exp");
        const QStringList arguments = {"statistics", "--settings", Settings_Path, "-o", out,
                                       "--location", "1"};
        // --today overrides the date passed in, so the 2030 date has no effect here.
        QCOMPARE(Run_Export_Command(arguments + QStringList{"--today", "01-06-2024"}, QDate(2030, 1, 1))
                     .Exit_Status,
                 Export_Succeeded);
        QCOMPARE(Line(out, 6), "Week 01,15,15,10,10,+50,+50,");
        // A year later those weeks are last year's; 31-12-2024 lies in week 1 of 2025.
        QCOMPARE(Run_Export_Command(arguments, QDate(2025, 6, 1)).Exit_Status, Export_Succeeded);
        // Without --today the passed date, 01-06-2025, decides the year, and the Week 01 figures
        // change.
        QCOMPARE(Line(out, 6), "Week 01,2,2,15,15,-86,-86,");
    }

    // The days without data of each row go to their own file, the EXP stays as
    // it is, and a row whose data directory is gone is named on stderr while
    // the export still succeeds.
    void completeness_file() {
        const QString settings = Dir.filePath("completeness.ini");
        QString text = QString::fromUtf8(Read(Settings_Path));
        // Points ID3_Data_Dir at a folder that does not exist; the message checked below shows
        // that row 2, Gate|East, reads from it.
        text.replace(QStringLiteral("ID3_Data_Dir=" TELVO_TEST_DATA "/fixtures/export"),
                     QStringLiteral("ID3_Data_Dir=") + Dir.filePath("nowhere"));
        QFile file(settings);
        // Writes the modified copy; the original settings file stays untouched for the other
        // tests.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0);
        file.close();
        const QStringList arguments = {"week",
                                       "--settings",
                                       settings,
                                       "--row",
                                       "05-03-2024|Shop|0",
                                       "--row",
                                       "05-03-2024|Gate|East|0",
                                       "--row",
                                       "05-03-2024||0",
                                       "--today",
                                       "07-03-2024"};
        // A run without --completeness, used as the reference EXP.
        const QString plain = Dir.filePath("plain-week.exp");
        // Today comes from --today (07-03-2024), not from the 2030 date.
        QCOMPARE(Run_Export_Command(arguments + QStringList{"-o", plain}, QDate(2030, 1, 1)).Exit_Status,
                 Export_Succeeded);

        const QString exp = Dir.filePath("completeness-week.exp");
        const QString csv = Dir.filePath("completeness.csv");
        const Export_Outcome outcome =
            Run_Export_Command(arguments + QStringList{"-o", exp, "--completeness", csv}, QDate(2030, 1, 1));
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QVERIFY2(outcome.Message.contains(
                     QStringLiteral("row 2, Gate|East: data directory '%1'").arg(Dir.filePath("nowhere"))),
                 qPrintable(outcome.Message));
        // Row 3 has an empty device, so it has no directory at all; its note comes last, joined by
        // "; ".
        QVERIFY2(outcome.Message.endsWith(QStringLiteral("; row 3: no data directory is set")),
                 qPrintable(outcome.Message));
        // Adding --completeness must not change a byte of the EXP.
        QCOMPARE(Read(exp), Read(plain));
        // Dates are written as YYYY-MM-DD; 06 and 07 March are on or before today and marked
        // missing, 08 and 09 are after it and marked future; rows without a directory get
        // no_directory and an empty date.
        QCOMPARE(Read(csv), QByteArray("row,device,date,status\n"
                                       "1,Shop,2024-03-06,missing\n"
                                       "1,Shop,2024-03-07,missing\n"
                                       "1,Shop,2024-03-08,future\n"
                                       "1,Shop,2024-03-09,future\n"
                                       "2,Gate|East,,no_directory\n"
                                       "3,,,no_directory\n"));
    }

    // -o is not needed with --pdf or --bmp; the report carries the rows and the
    // comment, the bitmap is the view's chart.
    void report_and_chart_bitmap() {
        const QString pdf = Dir.filePath("week.pdf");
        const QString bmp = Dir.filePath("week.bmp");
        // No -o is given; the report and the bitmap are the only outputs.
        const Export_Outcome outcome =
            Run_Export_Command({"week", "--settings", Settings_Path, "--row", "05-03-2024|Shop|0", "--pdf",
                                pdf, "--bmp", bmp, "--comment", "Door 3 closed on Tuesday"},
                               QDate(2024, 3, 15));
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        // The checks use each format's signature: "%PDF" for the report, "BM" for the bitmap.
        QVERIFY(Read(pdf).startsWith("%PDF"));
        QVERIFY(Read(bmp).startsWith("BM"));
        // Loading the bitmap proves it decodes, not just that it starts right.
        QImage chart(bmp);
        QVERIFY(!chart.isNull());
        QVERIFY(chart.width() > 0 && chart.height() > 0);

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // The test is skipped here, after the file checks above have already passed.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess text;
        // "-" sends the text to standard output; -layout keeps each line of the report on one text
        // line, so the header can be matched whole.
        text.start(pdftotext, {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        // 05-03-2024 lies in week 10, and zone 0 shows as "Totals in".
        QVERIFY2(content.contains("Week: 10, 2024, Shop, Totals in"), qPrintable(content));
        QVERIFY2(content.contains("Door 3 closed on Tuesday"), qPrintable(content));
    }

    // --chart writes the chart in the format its extension names.
    void chart_by_extension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PNG") << "week.png" << QByteArray("\x89PNG");
        // The upper-case extension checks that the format is chosen regardless of case.
        QTest::newRow("SVG") << "week.SVG" << QByteArray("<?xml");
        QTest::newRow("bitmap") << "week.bmp" << QByteArray("BM");
    }

    void chart_by_extension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString path = Dir.filePath(name);
        const Export_Outcome outcome = Run_Export_Command(
            {"week", "--settings", Settings_Path, "--row", "05-03-2024|Shop|0", "--chart", path},
            QDate(2024, 3, 15));
        // Only an empty message is checked here, along with the file's start.
        QCOMPARE(outcome.Message, QString());
        QVERIFY(Read(path).startsWith(start));
    }

    void statistics_report_without_exp() {
        const QString pdf = Dir.filePath("statistics.pdf");
        // The statistics view writes a PDF report with no -o.
        QCOMPARE(Run_Export_Command(
                     {"statistics", "--settings", Settings_Path, "--today", "01-06-2024", "--pdf", pdf},
                     QDate(2024, 3, 15))
                     .Exit_Status,
                 Export_Succeeded);
        QVERIFY(Read(pdf).startsWith("%PDF"));
    }

    // On a full file system every output fails with the system's reason and
    // the earlier file stays whole.
    void full_disk_keeps_earlier_outputs_data() {
        // Each row names an option and the file it writes inside the full folder.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        const QStringList week = {"week", "--settings", Settings_Path, "--row", "05-03-2024|Shop|0"};
        QTest::newRow("EXP") << week << "-o"
                             << "week.exp";
        QTest::newRow("PDF") << week << "--pdf"
                             << "week.pdf";
        QTest::newRow("bitmap") << week << "--bmp"
                                << "week.bmp";
        QTest::newRow("PNG chart") << week << "--chart"
                                   << "week.png";
        QTest::newRow("SVG chart") << week << "--chart"
                                   << "week.svg";
        QTest::newRow("completeness") << week << "--completeness"
                                      << "week.csv";
        // A whole year at half-hour steps, written with -o as a CSV.
        QTest::newRow("series") << QStringList{"series", "--settings", Settings_Path, "--from",  "01-01-2024",
                                               "--to",   "31-12-2024", "--step",      "halfhour"}
                                << "-o"
                                << "year.csv";
    }

    void full_disk_keeps_earlier_outputs() {
        QFETCH(QStringList, command);
        QFETCH(QString, option);
        QFETCH(QString, name);
        const QByteArray earlier = "an earlier, good file";
        Full_Folder full;
        // The earlier content is placed before the folder is filled, so it must survive the failed
        // write.
        QVERIFY(full.Put(name, earlier));
        full.Fill();
        const Export_Outcome outcome =
            Run_Export_Command(command + QStringList{option, full.File(name)}, QDate(2024, 3, 15));
        QCOMPARE(outcome.Exit_Status, Export_Not_Written);
        // The expected reason depends on Is_Tmpfs: ENOSPC on a tmpfs, EFBIG otherwise.
        const QString reason = QString::fromLocal8Bit(strerror(full.Is_Tmpfs() ? ENOSPC : EFBIG));
        QCOMPARE(outcome.Message, "telvo-export: cannot write " + full.File(name) + ": " + reason);
        // The failed write left the earlier bytes unchanged.
        QCOMPARE(Read(full.File(name)), earlier);
    }

    // A named pipe or a device stays what it is and receives the output.
    void special_outputs_are_streams_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("start");
        // Each row pairs an output option with the start its stream must show.
        QTest::newRow("EXP") << "-o" << QByteArray("Kesmar,Customer,Counting,,");
        QTest::newRow("PDF") << "--pdf" << QByteArray("%PDF");
        QTest::newRow("bitmap") << "--bmp" << QByteArray("BM");
        QTest::newRow("completeness") << "--completeness" << QByteArray("row,device,date,status\n");
    }

    void special_outputs_are_streams() {
        QFETCH(QString, option);
        QFETCH(QByteArray, start);
        const QStringList week = {"week", "--settings", Settings_Path, "--row", "05-03-2024|Shop|0", option};
        // The pipe is named after what follows the option's last dash: "-o" gives pipe-o and
        // "--completeness" gives pipe-completeness.
        const QString pipe = Dir.filePath("pipe-" + option.mid(option.lastIndexOf('-') + 1));
        Fifo_Reader reader(pipe);
        // Made must be true, or the FIFO was not created and the run below would test nothing.
        QVERIFY(reader.Made);
        const Export_Outcome to_pipe = Run_Export_Command(week + QStringList{pipe}, QDate(2024, 3, 15));
        // Received returns what was read from the pipe during the run.
        QVERIFY(reader.Received().startsWith(start));
        QCOMPARE(to_pipe.Exit_Status, Export_Succeeded);
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(pipe).constData(), &status), 0);
        // After the run the path is still a FIFO, not a regular file put in its place.
        QVERIFY(S_ISFIFO(status.st_mode));

        // Root writes to a null device of its own: a fault must never replace /dev/null.
        QString null = QStringLiteral("/dev/null");
        if (geteuid() == 0) {
            null = Dir.filePath("null-" + option.mid(option.lastIndexOf('-') + 1));
            // The node gets the same device numbers that are checked after the run.
            QCOMPARE(mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        }
        QCOMPARE(Run_Export_Command(week + QStringList{null}, QDate(2024, 3, 15)).Exit_Status,
                 Export_Succeeded);
        QCOMPARE(stat(QFile::encodeName(null).constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        // The device numbers are unchanged, so the node was written through and never replaced.
        QCOMPARE(status.st_rdev, makedev(1, 3));
    }

    void dash_writes_to_standard_output() {
        const QString captured = Dir.filePath("stdout.exp");
        QFile capture(captured);
        QVERIFY(capture.open(QIODevice::WriteOnly));
        // Pending stdio output is flushed first, so earlier text does not end up in the capture.
        std::fflush(stdout);
        // A copy of the real stdout descriptor, restored once the command has run.
        const int saved = dup(STDOUT_FILENO);
        // The command's writes to standard output now land in the capture file.
        dup2(capture.handle(), STDOUT_FILENO);
        const Export_Outcome outcome =
            Run_Export_Command({"week", "--settings", Settings_Path, "--row", "05-03-2024|Shop|0", "-o", "-"},
                               QDate(2024, 3, 15));
        dup2(saved, STDOUT_FILENO);
        close(saved);
        capture.close();
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QVERIFY(Read(captured).startsWith("Kesmar,Customer,Counting,,"));
        // "-" means standard output and is never created as a file in the working directory.
        QVERIFY(!QFile::exists("-"));
    }

    void default_settings_location() {
        // The test's private configuration directory holds no settings file:
        // every setting takes its default and no device has a name.
        const QString out = Dir.filePath("default.exp");
        // Without --settings the default settings location is used.
        const Export_Outcome outcome = Run_Export_Command({"statistics", "-o", out}, QDate(2024, 3, 15));
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QCOMPARE(Line(out, 3), QByteArray());
        // Only the first 21 bytes of the column header are compared.
        QCOMPARE(Line(out, 5).left(21), "Week,This Year Week t");

        // A default settings file that cannot be read stops the export.
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        // Points the default settings location into Dir.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Dir.path()));
        // A folder named like the settings file: the default path exists but is not a regular
        // file.
        QVERIFY(QDir(Dir.path()).mkpath("Telvo_View.ini"));
        const Export_Outcome unreadable = Run_Export_Command({"statistics", "-o", out}, QDate(2024, 3, 15));
        // The environment is restored before the checks, so a failing QCOMPARE cannot leave it
        // changed for later tests.
        qputenv("XDG_CONFIG_HOME", config);
        // An unreadable default settings file gives Export_Bad_Arguments, the status of a bad
        // --settings argument.
        QCOMPARE(unreadable.Exit_Status, Export_Bad_Arguments);
        QCOMPARE(unreadable.Message, "telvo-export: cannot read settings " + Dir.filePath("Telvo_View.ini") +
                                         ": Not a regular file");
    }
};

QTEST_MAIN(Test_Export_Command)
#include "test_export_command.moc"
