// Views of today follow today's day file while they are shown.
#include "file_bytes.h"
#include "full_folder.h"
#include "main_window_fixture.h"

#include "data/view_kind.h"
#include "views/live_view_watch.h"
#include "views/week_tab.h"

#include <QAction>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>

#include <cstdio>

using namespace telvo;
using namespace telvo::test;

namespace {

const QDate Today = QDate::currentDate();

QString Day_File_Path(const QString &dir, QDate date, const char *prefix = "DF") {
    return dir +
           QString::asprintf("/%s%02d%02d%02d.007", prefix, date.year() % 100, date.month(), date.day());
}

// The settings of the window fixture with week row 1 on the week of the date.
QByteArray Settings_For_Week(const QString &data_dir, QDate week_day, bool refresh) {
    QByteArray text = Settings_Text(data_dir);
    text.replace("[Week_Tab]\nDate_1=13-03-2024",
                 "[Week_Tab]\nDate_1=" + week_day.toString("dd-MM-yyyy").toUtf8());
    if (!refresh)
        text += "[View_Options]\nRefresh_Today=0\n";
    return text;
}

// Counts how often a window is shown.
struct Show_Counter : QObject {
    int Shown = 0;
    explicit Show_Counter(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override {
        Shown += event->type() == QEvent::Show;
        return false;
    }
};

// A window over a data folder, its settings at a path of the test's choice.
struct Live_Window {
    Day_File_Fixture Days;
    Model Data;
    QStringList Messages;
    Information_Recorder Recording{Messages};
    std::unique_ptr<Settings_Store> Store;
    std::unique_ptr<TMain_Form> Form;

    void Open(const QString &settings_path) {
        Store = std::make_unique<Settings_Store>(settings_path);
        Form = std::make_unique<TMain_Form>(Data, *Store);
    }

    void Open_Week(QDate week_day, bool refresh = true) {
        const QString path = Days.Dir() + QStringLiteral("/Telvo_View.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Settings_For_Week(Days.Dir(), week_day, refresh));
        file.close();
        Open(path);
        Show_View(Week_View_Kind);
    }

    void Show_View(int kind) const {
        Form->Request_View(kind);
        QVERIFY(
            QTest::qWaitFor([this] { return !Find<QTimer>(QStringLiteral("Timer1"))->isActive(); }, 5000));
    }

    template <typename T> T *Find(const QString &name) const { return Form->findChild<T *>(name); }

    // Week row 1's cell of today (Monday weeks).
    QString Today_Cell() const {
        return Find<QLabel>(QStringLiteral("Week_ID1_") +
                            QLatin1String(Week_Day_Suffixes[Today.dayOfWeek() - 1]))
            ->text();
    }

    bool Midnight_Set() const {
        const auto *midnight = Find<QTimer>(QStringLiteral("Live_View_Midnight"));
        return midnight->isActive() && midnight->remainingTime() <= 24 * 3600 * 1000 + 1000;
    }

    const Live_Paths &Watched() const {
        return Find<Live_View_Watch>(QStringLiteral("Live_View_Watch"))->Watched();
    }

    QAction *Refresh_Action() const { return Find<QAction>(QStringLiteral("Refresh_Today1")); }

    void Write_Today(int in, const char *prefix = "DF") {
        Write_Day_File(Day_File_Path(Days.Dir(), Today, prefix), "Telvo",
                       {Record_Line(12, 0, {in, 0, 1000})});
    }
};

} // namespace

class Test_Live_View : public QObject {
    Q_OBJECT
private slots:
    void pathsOfRowsIncludingToday_data();
    void pathsOfRowsIncludingToday();
    void todayFileChangeUpdatesTheView_data();
    void todayFileChangeUpdatesTheView();
    void quickWritesGiveOneRecomputation();
    void watchesOnlyAShownViewOfToday();
    void settingTurnsFollowingOnAndOff();
    void failedSaveOfTheSettingKeepsTheFile();
    void statisticsKeepScrollSelectionAndFocus();
};

// Only a collected row whose days include today and whose folder can be
// used is watched; a device named by two rows is watched once.
void Test_Live_View::pathsOfRowsIncludingToday_data() {
    QTest::addColumn<bool>("collected");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("watched");
    const int none = static_cast<int>(Directory_Problem::None);
    QTest::newRow("week of today") << true << none << -6 << 7 << true;
    QTest::newRow("today alone") << true << none << 0 << 1 << true;
    QTest::newRow("ends yesterday") << true << none << -7 << 7 << false;
    QTest::newRow("starts tomorrow") << true << none << 1 << 7 << false;
    QTest::newRow("not collected") << false << none << -3 << 7 << false;
    QTest::newRow("missing folder") << true << static_cast<int>(Directory_Problem::Missing) << -3 << 7
                                    << false;
}

void Test_Live_View::pathsOfRowsIncludingToday() {
    QFETCH(bool, collected);
    QFETCH(int, problem);
    QFETCH(int, first);
    QFETCH(int, days);
    QFETCH(bool, watched);
    Model model;
    Set_Device(model, 2, 7, QStringLiteral("Shop"), QStringLiteral("/data/shop"));
    Row_Completeness row;
    row.Collected = collected;
    row.Device = QStringLiteral("Shop");
    row.Directory = QStringLiteral("/data/shop");
    row.Problem = static_cast<Directory_Problem>(problem);
    row.First = Today.addDays(first);
    row.Days = QList<Day_Status>(days, Day_Status::Present);
    View_Completeness completeness;
    completeness[2] = row;
    completeness[4] = row;

    const Live_Paths paths = Live_Paths_Of_View(model, completeness, Today);
    QCOMPARE(paths.Directories, watched ? QStringList{QStringLiteral("/data/shop")} : QStringList());
    QCOMPARE(paths.Files, watched ? (QStringList{Day_File_Path(QStringLiteral("/data/shop"), Today),
                                                 Day_File_Path(QStringLiteral("/data/shop"), Today, "df")})
                                  : QStringList());
}

// Every way a device puts today's counts down reaches the table: a file that
// appears after the view was shown (under either spelling), one replaced by a
// rename, and a write into the file watched since.
void Test_Live_View::todayFileChangeUpdatesTheView_data() {
    QTest::addColumn<bool>("exists_before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("write_again");
    QTest::newRow("appears later") << false << "rewrite" << true;
    QTest::newRow("replaced by a rename") << true << "rename" << true;
    QTest::newRow("lower-case file appears") << false << "lower" << false;
}

void Test_Live_View::todayFileChangeUpdatesTheView() {
    QFETCH(bool, exists_before);
    QFETCH(QString, change);
    QFETCH(bool, write_again);
    Live_Window window;
    if (exists_before)
        window.Write_Today(10);
    window.Open_Week(Today);
    QCOMPARE(window.Today_Cell(), exists_before ? QStringLiteral("10") : QStringLiteral("0"));
    QCOMPARE(window.Watched().Directories, QStringList{window.Days.Dir()});
    QCOMPARE(window.Watched().Files, (QStringList{Day_File_Path(window.Days.Dir(), Today),
                                                  Day_File_Path(window.Days.Dir(), Today, "df")}));
    QSignalSpy refreshed(window.Form.get(), &TMain_Form::liveViewRefreshed);
    Show_Counter wait_form(window.Find<QWidget>(QStringLiteral("Wait_Form")));

    if (change == QLatin1String("rename")) {
        const QString temporary = window.Days.Dir() + QStringLiteral("/incoming.tmp");
        Write_Day_File(temporary, "Telvo", {Record_Line(12, 0, {77, 0, 1000})});
        QCOMPARE(std::rename(QFile::encodeName(temporary).constData(),
                             QFile::encodeName(Day_File_Path(window.Days.Dir(), Today)).constData()),
                 0);
    } else {
        window.Write_Today(77, change == QLatin1String("lower") ? "df" : "DF");
    }
    QTRY_COMPARE(window.Today_Cell(), QStringLiteral("77"));
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(wait_form.Shown, 0);

    if (!write_again)
        return;
    // The file now in place is watched itself: a write into it shows too,
    // which the folder alone would not tell.
    window.Write_Today(1234);
    QTRY_COMPARE(window.Today_Cell(), QStringLiteral("1234"));
}

void Test_Live_View::quickWritesGiveOneRecomputation() {
    Live_Window window;
    window.Write_Today(10);
    window.Open_Week(Today);
    QSignalSpy refreshed(window.Form.get(), &TMain_Form::liveViewRefreshed);
    for (int in = 21; in <= 25; ++in)
        window.Write_Today(in);
    QTRY_COMPARE(window.Today_Cell(), QStringLiteral("25"));
    // Reading the file for the view touches it too; that is no change.
    QCoreApplication::processEvents();
    QVERIFY(!window.Find<QTimer>(QStringLiteral("Live_View_Gather"))->isActive());
    QCOMPARE(refreshed.count(), 1);
}

// Nothing is watched that is not a shown view of today: a past week, another
// page shown, a cleared page.
void Test_Live_View::watchesOnlyAShownViewOfToday() {
    {
        Live_Window past;
        past.Write_Today(10);
        past.Open_Week(Week_Monday);
        QVERIFY(past.Watched().Empty());
        QVERIFY(!past.Midnight_Set());
    }
    Live_Window window;
    window.Write_Today(10);
    window.Open_Week(Today);
    QVERIFY(!window.Watched().Empty());
    QVERIFY(window.Midnight_Set()); // today moves on at midnight without a file changing
    window.Find<QTabWidget>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(TMain_Form::Quarter_Page);
    QVERIFY(
        QTest::qWaitFor([&] { return !window.Find<QTimer>(QStringLiteral("Timer1"))->isActive(); }, 5000));
    QVERIFY(window.Watched().Empty()); // the quarter row is the first quarter of 2024

    window.Find<QTabWidget>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(TMain_Form::Week_Page);
    QVERIFY(
        QTest::qWaitFor([&] { return !window.Find<QTimer>(QStringLiteral("Timer1"))->isActive(); }, 5000));
    QVERIFY(!window.Watched().Empty());
    window.Form->Clear_Current_Tab();
    QVERIFY(window.Watched().Empty());
    QVERIFY(!window.Midnight_Set());
}

// Off, nothing is watched; the menu's switch turns it on and stores it.
void Test_Live_View::settingTurnsFollowingOnAndOff() {
    Live_Window window;
    window.Write_Today(10);
    window.Open_Week(Today, false);
    QVERIFY(!window.Refresh_Action()->isChecked());
    QVERIFY(window.Watched().Empty());

    window.Refresh_Action()->trigger();
    QVERIFY(window.Data.Refresh_Today);
    QCOMPARE(Settings_Store(window.Store->Path())
                 .Values()
                 .Read_String(QStringLiteral("View_Options"), QStringLiteral("Refresh_Today"), {}),
             QStringLiteral("1"));
    window.Write_Today(55);
    QTRY_COMPARE(window.Today_Cell(), QStringLiteral("55"));

    window.Refresh_Action()->trigger();
    QVERIFY(window.Watched().Empty());
    QCOMPARE(Settings_Store(window.Store->Path())
                 .Values()
                 .Read_String(QStringLiteral("View_Options"), QStringLiteral("Refresh_Today"), {}),
             QStringLiteral("0"));
    QVERIFY(window.Messages.isEmpty());
}

void Test_Live_View::failedSaveOfTheSettingKeepsTheFile() {
    Full_Folder full;
    Live_Window window;
    const QByteArray before = Settings_For_Week(window.Days.Dir(), Today, true);
    QVERIFY(full.Put(QStringLiteral("Telvo_View.ini"), before));
    window.Open(full.File(QStringLiteral("Telvo_View.ini")));
    full.Fill();
    window.Refresh_Action()->trigger();
    QCOMPARE(window.Messages.size(), 1);
    QVERIFY2(window.Messages.first().contains(full.File(QStringLiteral("Telvo_View.ini"))),
             qPrintable(window.Messages.first()));
    QCOMPARE(Read(full.File(QStringLiteral("Telvo_View.ini"))), before);
    QVERIFY(!window.Data.Refresh_Today); // this run keeps the choice
}

// The statistics of this year include today: a refresh keeps the list where
// the user scrolled it, the line chosen and the focus.
void Test_Live_View::statisticsKeepScrollSelectionAndFocus() {
    // A week belongs to the year that holds its Thursday: in the last days of
    // December that may be the coming year, whose statistics are not shown yet.
    int week_year = 0;
    Today.weekNumber(&week_year);
    if (week_year > Today.year())
        QSKIP("today's week belongs to the statistics of the other year");
    Live_Window window;
    window.Write_Today(10);
    window.Open_Week(Today);
    window.Form->show();
    window.Find<QTabWidget>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(TMain_Form::Statistics_Page);
    QVERIFY(
        QTest::qWaitFor([&] { return !window.Find<QTimer>(QStringLiteral("Timer1"))->isActive(); }, 5000));
    // The test platform activates the wait window while a view is computed.
    QTest::qWait(0);
    window.Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
    QVERIFY(!window.Watched().Empty());

    auto *list = window.Find<QListWidget>(QStringLiteral("Statistics_Result_Box"));
    QTRY_VERIFY(list->verticalScrollBar()->maximum() >= 5);
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    list->setCurrentRow(7);
    list->verticalScrollBar()->setValue(4);
    const QStringList before = [list] {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }();

    QSignalSpy refreshed(window.Form.get(), &TMain_Form::liveViewRefreshed);
    window.Write_Today(5000);
    QTRY_COMPARE(refreshed.count(), 1);
    QStringList after;
    for (int i = 0; i < list->count(); ++i)
        after.append(list->item(i)->text());
    QVERIFY(after != before);
    QCOMPARE(list->verticalScrollBar()->value(), 4);
    QCOMPARE(list->currentRow(), 7);
    QVERIFY(list->item(7)->isSelected());
    QCOMPARE(QApplication::focusWidget(), list);
}

QTEST_MAIN(Test_Live_View)
#include "test_live_view.moc"
