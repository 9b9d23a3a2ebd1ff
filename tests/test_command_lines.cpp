/*
 * Runs the export and view programs as child processes without any display variables, and checks
 * their exit status, standard output and standard error. Run starts a program and gathers what it
 * printed. The data-driven help and version rows each pair an argument list with the expected
 * output. Separate tests cover an unknown option and a standard output that cannot be written.
 */
#include "telvo_version.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// The programs as a user starts them: what they print on standard output and
// standard error, and their exit status. Neither needs a display for its
// help and version.
class Test_Command_Lines : public QObject {
    Q_OBJECT

private:
    // Run returns this default, Status -1 with empty output, when the program cannot start, times
    // out or ends abnormally, so every status check below fails in that case.
    struct Run_Result {
        int Status = -1;
        QByteArray Out;
        QByteArray Err;
    };

    static Run_Result Run(const QString &program, const QStringList &arguments,
                          const QString &output_file = QString()) {
        QProcess process;
        // The display variables are removed so the programs start with no display; help and
        // version output must still appear without one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        // With a file given, standard output goes to that file and Out stays empty; only the
        // full-output test uses this.
        if (!output_file.isEmpty())
            process.setStandardOutputFile(output_file);
        process.start(program, arguments);
        // waitForFinished uses Qt's default timeout of thirty seconds.
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

private slots:
    void help_and_version_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output"); // the whole output, or its start for the help

        const QString exporter = QStringLiteral(TELVO_EXPORT_PROGRAM);
        const QString viewer = QStringLiteral(TELVO_VIEW_PROGRAM);
        const QByteArray version = telvo::Telvo_Version;
        QTest::newRow("telvo-export --version")
            << exporter << QStringList{"--version"} << "telvo-export " + version + '\n';
        QTest::newRow("telvo-export --help")
            << exporter << QStringList{"--help"} << QByteArray("Usage: telvo-export VIEW");
        QTest::newRow("telvo-view --version")
            << viewer << QStringList{"--version"} << "telvo-view " + version + '\n';
        QTest::newRow("telvo-view -v") << viewer << QStringList{"-v"} << "telvo-view " + version + '\n';
        QTest::newRow("telvo-view --help")
            << viewer << QStringList{"--help"} << QByteArray("Usage: telvo-view");
        QTest::newRow("telvo-view -h")
            << viewer << QStringList{"-h", "--settings", "x.ini"} << QByteArray("Usage: telvo-view");
    }

    void help_and_version() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        const Run_Result result = Run(program, arguments);
        QCOMPARE(result.Status, 0);
        QCOMPARE(result.Err, QByteArray());
        // An expected text that ends in a newline is a whole version line and must match exactly;
        // the help rows give only the start of the usage text, checked as a prefix, with the
        // actual output as the failure message.
        if (output.endsWith('\n'))
            QCOMPARE(result.Out, output);
        else
            QVERIFY2(result.Out.startsWith(output), result.Out.constData());
    }

    void bad_argument_on_standard_error() {
        const Run_Result result = Run(QStringLiteral(TELVO_EXPORT_PROGRAM), {"day", "--verbose"});
        // An unknown option must give status 2, nothing on standard output, and one line on
        // standard error naming the program and the option.
        QCOMPARE(result.Status, 2);
        QCOMPARE(result.Out, QByteArray());
        QCOMPARE(result.Err, QByteArray("telvo-export: unknown option '--verbose'\n"));
    }

    // A full standard output is an output not written, never a success.
    void full_standard_output() {
        if (!QFile::exists("/dev/full"))
            QSKIP("this system has no /dev/full");
        // Every write to /dev/full fails with ENOSPC, so the help text cannot be written, and the
        // program must report that on standard error and exit with 1.
        const Run_Result result = Run(QStringLiteral(TELVO_EXPORT_PROGRAM), {"--help"}, "/dev/full");
        QCOMPARE(result.Status, 1);
        QVERIFY2(
            result.Err.startsWith("telvo-export: cannot write the standard output: No space left on device"),
            result.Err.constData());
    }
};

QTEST_GUILESS_MAIN(Test_Command_Lines)
#include "test_command_lines.moc"
