/*
 * Runs the export command's scan action over a temporary folder of day files and checks its CSV
 * summary, its one-line errors for bad arguments, and its refusal to list a folder it may not
 * read. initTestCase builds the shared data folder once, so the csv case and the argument cases
 * all read the same five files. unreadable_folder adds a locked folder beside it and starts the
 * built program as a separate process, switching to another user when the test runs as root.
 */
#include "day_file_fixture.h"

#include "app/export_command.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace telvo;
using telvo::test::Record_Line;
using telvo::test::Write_Day_File;

class Test_Scan_Command : public QObject {
    Q_OBJECT

private:
    // Holds the shared data folder and, once unreadable_folder runs, the locked folder; both go
    // when the test object is destroyed.
    QTemporaryDir Dir;
    QString Data;

    // Every day file gets a single record at 08:30 holding the given values in order.
    void Write(const QString &path, const QList<int> &values) {
        Write_Day_File(path, "Telvo", {Record_Line(8, 30, values)});
    }

    static Export_Outcome Scan(const QStringList &arguments) {
        // A fixed date is passed, so the output does not depend on the day the test runs.
        return Run_Export_Command(QStringList{"scan"} + arguments, QDate(2026, 3, 15));
    }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        // Another user has to reach the folders below when the test drops its privileges.
        QVERIFY(QFile::setPermissions(Dir.path(), QFile::permissions(Dir.path()) | QFile::ReadOther |
                                                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        Data = Dir.filePath("data");
        QVERIFY(QDir(Dir.path()).mkdir("data"));
        // Device 7 gets days 01 and 03, which leaves 02 as its one missing day; this file has
        // nonzero values at positions 1, 2 and 5.
        Write(Data + "/DF260301.007", {3, 9, 0, 0, 2});
        // The same day as the next file under a lowercase name; the expected output counts two
        // files for device 7, so this one must not add a third.
        Write(Data + "/df260303.007", {100});
        Write(Data + "/DF260303.007", {4});
        Write(Data + "/DF260301.012", {0, 0, 0});
        // Day 99 is no date; device 12 is still reported from 01-03 to 01-03 with one file, so
        // this name is not counted.
        Write(Data + "/DF260399.012", {1});
    }

    void csv() {
        const Export_Outcome outcome = Scan({Data});
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QCOMPARE(outcome.Message, QString());
        // Position 2 of the first file holds 9 yet channels_in lists only 1;5, so not every
        // nonzero position is listed. Device 12's only record is all zeros, which leaves its
        // channels_in field empty.
        QCOMPARE(outcome.Output, QByteArray("device,first_day,last_day,files,missing_days,channels_in\n"
                                            "7,2026-03-01,2026-03-03,2,1,1;5\n"
                                            "12,2026-03-01,2026-03-01,1,0,\n"));
    }

    void empty_folder() {
        QTemporaryDir empty;
        // A folder without day files still yields the header line rather than an empty output.
        QCOMPARE(Scan({empty.path()}).Output,
                 QByteArray("device,first_day,last_day,files,missing_days,channels_in\n"));
    }

    void bad_arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("no folder") << QStringList{} << "missing DIR";
        QTest::newRow("two folders") << QStringList{Data, "x"} << "unexpected argument 'x'";
        QTest::newRow("an option") << QStringList{Data, "-o", Dir.filePath("x.csv")}
                                   << "-o does not apply to scan";
        QTest::newRow("missing folder")
            << QStringList{Dir.filePath("none")}
            << "cannot scan '" + Dir.filePath("none") + "': No such file or directory";
        // Only the reason is matched here, since the whole message also holds the file path.
        QTest::newRow("a file") << QStringList{Data + "/DF260301.007"} << "Not a directory";
    }

    void bad_arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Export_Outcome outcome = Scan(arguments);
        QCOMPARE(outcome.Exit_Status, Export_Bad_Arguments);
        // The actual message is printed on failure, because only its prefix and a part of it are
        // checked.
        QVERIFY2(outcome.Message.startsWith("telvo-export: ") && outcome.Message.contains(message),
                 qPrintable(outcome.Message));
        // Each error message is a single line.
        QVERIFY(!outcome.Message.contains('\n'));
        QVERIFY(outcome.Output.isEmpty());
    }

    // The program on a folder it may not list. Root reads every folder, so as
    // root the program runs as the unprivileged user "nobody"; first on a
    // folder it can read, which shows that the user reaches the program and
    // the folders, then on one it cannot.
    void unreadable_folder() {
        const QString locked = Dir.filePath("locked");
        QVERIFY(QDir(Dir.path()).mkdir("locked"));
        Write(locked + "/DF260301.007", {1});
        // No permission bits at all, so not even the owner may list it; root ignores these bits,
        // hence the switch of user below.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));

        QString program = QStringLiteral(TELVO_EXPORT_PROGRAM);
        QStringList prefix;
        if (::geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to run the program as another user");
            // User and group 65534 stand for nobody here; supplementary groups are cleared so that
            // none of root's groups grants access.
            prefix = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program};
            program = setpriv;
        }
        const auto run = [&](const QString &folder, QByteArray &out, QByteArray &err) {
            QProcess process;
            process.start(program, prefix + QStringList{"scan", folder});
            process.waitForFinished();
            out = process.readAllStandardOutput();
            err = process.readAllStandardError();
            // A crash or a kill gives -1, which matches neither expected exit code.
            return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        };

        QByteArray out;
        QByteArray err;
        // If this run fails, the other user cannot reach the program or the folders, and err says
        // why.
        QCOMPARE(run(Data, out, err), Export_Succeeded);
        QVERIFY2(out.contains("\n7,2026-03-01,"), err.constData());

        QCOMPARE(run(locked, out, err), Export_Bad_Arguments);
        QCOMPARE(out, QByteArray());
        // The path appears in the file system's encoding and the message ends in one newline.
        QCOMPARE(err, "telvo-export: cannot scan '" + QFile::encodeName(locked) + "': Permission denied\n");
        // Owner rights are restored so QTemporaryDir can delete the folder and its file.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

QTEST_GUILESS_MAIN(Test_Scan_Command)
#include "test_scan_command.moc"
