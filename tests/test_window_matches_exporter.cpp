/*
 * For each table page, shows the main window on fixture data, replaces its save dialog with a
 * fixed path, and double-clicks the page's table to export it. It then runs the export command
 * with matching arguments and compares the two files byte for byte. Both sides use the fixture's
 * settings path and day file directory.
 */
#include "main_window_fixture.h"

#include "app/export_command.h"

#include <QListWidget>

using namespace telvo;
using namespace telvo::test;

namespace {

// Returns an empty array when the file cannot be opened, which the check on the window's file
// turns into a failure.
QByteArray File_Bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The main window's export of a view and telvo-export's EXP file of the same
// rows, on the same settings and day files, are the same bytes.
class Test_Window_Matches_Exporter : public QObject {
    Q_OBJECT

private slots:
    void sameBytes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("arguments"); // the view and its rows, as the window restores them
        const QStringList week_rows = {"--row", "13-03-2024|Shop|0", "--row", "13-03-2024|Shop|"};
        QTest::newRow("day") << int(TMain_Form::Day_Page) << "DayTabelPaneel"
                             << QStringList{"day", "--row", "12-03-2024|Shop|0"};
        QTest::newRow("week") << int(TMain_Form::Week_Page) << "WeekTabelPaneel"
                              << QStringList{"week"} + week_rows;
        QTest::newRow("week QF") << int(TMain_Form::Week_QF_Page) << "WeekQFTabelPaneel"
                                 << QStringList{"weekqf"} + week_rows;
        QTest::newRow("month") << int(TMain_Form::Month_Page) << "MonthTabelPaneel"
                               << QStringList{"month", "--row", "3-2024|Shop|1"};
        QTest::newRow("quarter") << int(TMain_Form::Quarter_Page) << "QuartTabelPaneel"
                                 << QStringList{"quarter", "--row", "1-2024|Shop|0"};
        QTest::newRow("statistics") << int(TMain_Form::Statistics_Page) << "Statistics_Result_Box"
                                    << QStringList{"statistics", "--location", "1"};
    }

    void sameBytes() {
        QFETCH(int, page);
        QFETCH(QString, table);
        QFETCH(QStringList, arguments);
        Main_Window_Fixture f;
        QVERIFY(f.Show_Page(page));
        const QString window_file = f.Days.Dir() + QStringLiteral("/window.exp");
        // Replacing the save dialog lets the export run without a modal dialog and write to a
        // known path.
        f.Form->Save_Dialog = [&](QWidget *, const Save_Dialog_Request &) { return window_file; };
        QWidget *target = f.Find<QWidget>(table);
        // A list widget receives mouse events on its viewport, so the double click must go there.
        if (auto *list = qobject_cast<QListWidget *>(target))
            target = list->viewport();
        QTest::mouseDClick(target, Qt::LeftButton);
        // Any recorded message would mean the window's export reported a problem.
        QVERIFY(f.Messages.isEmpty());

        // The window takes the system date as today, for the statistics' years.
        const QDate today = QDate::currentDate();
        const QString exporter_file = f.Days.Dir() + QStringLiteral("/exporter.exp");
        const Export_Outcome outcome = Run_Export_Command(
            arguments + QStringList{"--settings", f.Settings_Path, "-o", exporter_file}, today);
        // The command's message is shown when it fails.
        QVERIFY2(outcome.Exit_Status == Export_Succeeded, qPrintable(outcome.Message));

        const QByteArray from_window = File_Bytes(window_file);
        QVERIFY(!from_window.isEmpty());
        // The exporter's file is compared only after the window's file is known to be non-empty,
        // so two empty files cannot pass.
        QCOMPARE(File_Bytes(exporter_file), from_window);
    }
};

QTEST_MAIN(Test_Window_Matches_Exporter)
#include "test_window_matches_exporter.moc"
