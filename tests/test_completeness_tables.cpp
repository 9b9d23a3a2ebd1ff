/*
 * Checks that a View marks the cells whose days lack data: it greys them, gives each a tooltip
 * with the reason, and fills a Completeness_Label line under the view. Main_Window_Fixture
 * supplies the window and device 7's day files. View_Week_With_Gaps turns one week's Wednesday
 * into a missing file and its Thursday into an empty one, then runs the week View. The tests then
 * read the week, week QF, quarter and month pages, a language switch and Clear. The statistics
 * test instead builds a View_Result by hand and hands it to a bare TStatistics_Tab, so no file is
 * read there.
 */
#include "main_window_fixture.h"

#include "data/statistics_view.h"
#include "settings/language_tables.h"
#include "views/completeness_label.h"
#include "views/statistics_tab.h"
#include "views/week_marker_delegate.h"
#include "views/week_tab.h"

#include <QListWidget>
#include <QPushButton>

using namespace telvo;
using namespace telvo::test;

namespace {

using S = Day_Status;

// A cell in grey: its text colour differs from the panel's.
bool Greyed(const QLabel *cell) {
    // The cell needs a parent widget. It counts as grey only when its text colour differs from its
    // panel's, so a palette change that keeps that colour is not seen.
    return cell->palette().color(QPalette::WindowText) !=
           cell->parentWidget()->palette().color(QPalette::WindowText);
}

QString Day_File(const Main_Window_Fixture &f, QDate date) {
    // The quoted parts are literal text, so 13-03-2024 gives Dir() + "/DF240313.007"; the ".007"
    // suffix matches device 7, which the helpers below write to.
    return f.Days.Dir() + date.toString(QStringLiteral("'/DF'yyMMdd'.007'"));
}

// Week row 1 after a View with Wednesday 13-03-2024 missing and Thursday empty.
void View_Week_With_Gaps(Main_Window_Fixture &f) {
    // Week_Monday plus two days is the Wednesday; without its file the view must report "no day
    // file".
    QVERIFY(QFile::remove(Day_File(f, Week_Monday.addDays(2))));
    // A header with no record lines makes Thursday an empty day file rather than a missing one.
    f.Days.Write_Day(7, Week_Monday.addDays(3), "Telvo", {});
    QVERIFY(f.Show_Page(TMain_Form::Week_Page));
    QTest::mouseClick(f.Find<QPushButton>(QStringLiteral("Week_View_Button")), Qt::LeftButton);
    // The View runs until Wait_For_View returns, so the cells are only checked after the read has
    // finished.
    QVERIFY(f.Wait_For_View());
}

} // namespace

class Test_Completeness_Tables : public QObject {
    Q_OBJECT

private slots:
    // Exactly the lacking days' cells turn grey, with their reasons; the texts
    // stay as they were; the week total names both days; Clear resets it all.
    void week_cells_and_line() {
        Main_Window_Fixture f;
        View_Week_With_Gaps(f);
        // Wednesday and Thursday show 0 but keep their text; the week total is 10+20+0+0+50+60+70
        // = 210.
        const QStringList expected_texts = {"10", "20", "0", "0", "50", "60", "70"};
        for (int k = 1; k <= 7; ++k) {
            // Cell names are built from Week_Day_Suffixes, so k = 3 and k = 4 are the "Wo" and
            // "Do" cells checked by their tooltips below.
            const QString name = QStringLiteral("Week_ID1_") + QLatin1String(Week_Day_Suffixes[k - 1]);
            const QLabel *cell = f.Find<QLabel>(name);
            QVERIFY2(cell, qPrintable(name));
            QCOMPARE(cell->text(), expected_texts[k - 1]);
            QCOMPARE(Greyed(cell), k == 3 || k == 4);
        }
        QCOMPARE(f.Find<QLabel>(QStringLiteral("Week_ID1_Wo"))->toolTip(),
                 QStringLiteral("no day file for 13-03-2024"));
        QCOMPARE(f.Find<QLabel>(QStringLiteral("Week_ID1_Do"))->toolTip(),
                 QStringLiteral("empty day file for 14-03-2024"));
        const QLabel *total = f.Find<QLabel>(QStringLiteral("Week_ID1_WT"));
        QCOMPARE(total->text(), QStringLiteral("210"));
        QVERIFY(Greyed(total));
        // The total is grey when any of its days lacks data, and it lists every reason, one line
        // per day in date order.
        QCOMPARE(total->toolTip(),
                 QStringLiteral("no day file for 13-03-2024\nempty day file for 14-03-2024"));
        QVERIFY(!Greyed(f.Find<QLabel>(QStringLiteral("Week_ID2_wo")))); // row 2 has no zone: not read

        const auto *line = f.Find<Completeness_Label>(QStringLiteral("Week_Completeness_Line"));
        QCOMPARE(
            line->toolTip(),
            QStringLiteral("Row 1: 2 of 7 days without data (13-03: no day file; 14-03: empty day file)"));
        // The window is wide enough at start for the full note, so the shown text equals the
        // tooltip.
        QCOMPARE(line->text(), line->toolTip()); // it fits the window as it opens

        // Another language words it all anew.
        f.Data.Language = QStringLiteral("DUTCH");
        // Apply_Main_Texts rewords the stored marks in the new language without a new View.
        f.Form->Apply_Main_Texts();
        QCOMPARE(f.Find<QLabel>(QStringLiteral("Week_ID1_Wo"))->toolTip(),
                 QStringLiteral("geen dagbestand voor 13-03-2024"));
        QVERIFY(line->toolTip().startsWith(QStringLiteral("Rij 1: 2 van 7 dagen zonder gegevens")));
        // English is restored so that the rest of the test can compare English texts.
        f.Data.Language = QStringLiteral("ENGLISH");
        f.Form->Apply_Main_Texts();

        // The week QF page reads the same days.
        QVERIFY(f.Show_Page(TMain_Form::Week_QF_Page));
        QCOMPARE(f.Find<QLabel>(QStringLiteral("WeekQF_ID1_Wo"))->toolTip(),
                 QStringLiteral("no day file for 13-03-2024"));
        // The Monday had data, so it stays unmarked on the QF page as well.
        QVERIFY(!Greyed(f.Find<QLabel>(QStringLiteral("WeekQF_ID1_Ma"))));

        QVERIFY(f.Show_Page(TMain_Form::Week_Page));
        QTest::mouseClick(f.Find<QPushButton>(QStringLiteral("Clear_Button")), Qt::LeftButton);
        // Clear is pressed on the week page, yet the QF page's cell is in the list, so one Clear
        // resets the marks on both pages.
        for (const char *name : {"Week_ID1_Wo", "Week_ID1_Do", "Week_ID1_WT", "WeekQF_ID1_Wo"}) {
            const QLabel *cell = f.Find<QLabel>(name);
            QVERIFY2(!Greyed(cell), qPrintable(name));
            QVERIFY2(cell->toolTip().isEmpty(), qPrintable(name));
        }
        QVERIFY(line->text().isEmpty());
        QVERIFY(line->toolTip().isEmpty());
    }

    // The files come back: the next View shows every cell as usual, and the
    // line under the view keeps its height empty or not.
    void complete_data_resets_the_marks() {
        Main_Window_Fixture f;
        auto *line = f.Find<Completeness_Label>(QStringLiteral("Week_Completeness_Line"));
        // The height is taken before any View, so the checks show that filling and emptying the
        // line never changes its height.
        const int height = line->height();
        View_Week_With_Gaps(f);
        QVERIFY(!line->text().isEmpty());
        QCOMPARE(line->height(), height);
        // Writing Wednesday's and Thursday's files back makes both days present for the next View.
        f.Days.Write_In_Out(7, Week_Monday.addDays(2), 30, 15);
        f.Days.Write_In_Out(7, Week_Monday.addDays(3), 40, 20);
        QTest::mouseClick(f.Find<QPushButton>(QStringLiteral("Week_View_Button")), Qt::LeftButton);
        QVERIFY(f.Wait_For_View());
        QVERIFY(!Greyed(f.Find<QLabel>(QStringLiteral("Week_ID1_Wo"))));
        QVERIFY(f.Find<QLabel>(QStringLiteral("Week_ID1_WT"))->toolTip().isEmpty());
        QVERIFY(line->text().isEmpty());
        QCOMPARE(line->height(), height);
    }

    // The line shows the rows whole when they fit, else their counts, else
    // what fits of those; one row keeps as much of its list as fits.
    void line_fits_the_width() {
        Completeness_Label line(QStringLiteral("line"));
        // The label is shown on its own so that resize and fontMetrics act on a real widget.
        line.show();
        const QList<Row_Note> notes = {
            {QStringLiteral("Row 1: 2 of 7 days without data (14-03, 15-03: no day file)"),
             QStringLiteral("Row 1: 2 of 7 days without data")},
            {QStringLiteral("Row 3: 1 of 7 days without data (16-03: empty day file)"),
             QStringLiteral("Row 3: 1 of 7 days without data")}};
        line.Show_Notes(notes);
        // The separator must match the one the label joins notes with, or the width sums below
        // would miss by its width.
        const QString separator = QStringLiteral("   \u2022   ");
        const QString whole = notes[0].Line + separator + notes[1].Line;
        const QString counts = notes[0].Summary + separator + notes[1].Summary;
        const int whole_width = line.fontMetrics().horizontalAdvance(whole);
        const int counts_width = line.fontMetrics().horizontalAdvance(counts);
        // Twenty pixels more than the full text lets both notes show whole.
        line.resize(whole_width + 20, line.height());
        QCOMPARE(line.text(), whole);
        line.resize(counts_width + 20, line.height());
        QCOMPARE(line.text(), counts);
        // At half the summaries' width even those do not fit, so the label cuts the text and ends
        // it with an ellipsis, staying within the width.
        line.resize(counts_width / 2, line.height());
        QVERIFY(line.text().endsWith(QStringLiteral("\u2026")));
        QVERIFY(line.fontMetrics().horizontalAdvance(line.text()) <= counts_width / 2);
        // Whatever is shown, the tooltip holds every full note, one per line.
        QCOMPARE(line.toolTip(), notes[0].Line + u'\n' + notes[1].Line);

        // With a single note slightly too wide, the label keeps the start of the date list, cut
        // with an ellipsis, instead of falling back to the summary.
        line.resize(line.fontMetrics().horizontalAdvance(notes[0].Line) - 10, line.height());
        line.Show_Notes({notes[0]});
        QVERIFY(line.text().startsWith(QStringLiteral("Row 1: 2 of 7 days without data (14-03")));
        QVERIFY(line.text().endsWith(QStringLiteral("\u2026")));
        // An empty note list clears both the text and the tooltip.
        line.Show_Notes({});
        QVERIFY(line.text().isEmpty());
        QVERIFY(line.toolTip().isEmpty());
    }

    // A quarter week cell covers seven days: grey when any of them lacks data.
    void quarter_week_cells() {
        Main_Window_Fixture f;
        View_Week_With_Gaps(f); // period 1 of 2024: only 11-03 .. 17-03 has files
        QVERIFY(f.Show_Page(TMain_Form::Quarter_Page));
        const QLabel *week_10 = f.Find<QLabel>(QStringLiteral("ID_Quart_Wk10"));
        const QLabel *week_11 = f.Find<QLabel>(QStringLiteral("ID_Quart_Wk11"));
        QCOMPARE(week_10->text(), QStringLiteral("0"));
        // Week 10 has no files at all, so it shows 0, is grey, and its reason is given as one date
        // range joined by an en dash.
        QVERIFY(Greyed(week_10));
        QCOMPARE(week_10->toolTip(), QStringLiteral("no day file for 04-03-2024 \u2013 10-03-2024"));
        QCOMPARE(week_11->text(), QStringLiteral("210"));
        QVERIFY(Greyed(week_11));
        QCOMPARE(week_11->toolTip(),
                 QStringLiteral("no day file for 13-03-2024\nempty day file for 14-03-2024"));
        QVERIFY(!Greyed(f.Find<QLabel>(QStringLiteral("ID2_Quart_Wk11")))); // row 2 is not read
        const QLabel *total = f.Find<QLabel>(QStringLiteral("ID_Quart_QT1"));
        QVERIFY(Greyed(total));
        // Period 1 of 2024 runs from Monday 01-01 to Sunday 31-03. The missing days before and
        // after the one week with files merge into two ranges around that week's two single days.
        QCOMPARE(total->toolTip(), QStringLiteral("no day file for 01-01-2024 \u2013 10-03-2024\n"
                                                  "no day file for 13-03-2024\n"
                                                  "empty day file for 14-03-2024\n"
                                                  "no day file for 18-03-2024 \u2013 31-03-2024"));
        // Only row 1 is read, so the line holds one note.
        QCOMPARE(f.Find<Completeness_Label>(QStringLiteral("Quart_Completeness_Line"))->Notes().size(), 1);
    }

    // A row whose data directory is gone: all its cells grey, the reason the directory.
    void unusable_directory() {
        Main_Window_Fixture f;
        // Row 1's folder is a subfolder that does not exist, so every day of the month fails on
        // the directory itself.
        f.Data.ID_Records[1].Data_Dir = f.Days.Dir() + QStringLiteral("/gone");
        QVERIFY(f.Show_Page(TMain_Form::Month_Page));
        QTest::mouseClick(f.Find<QPushButton>(QStringLiteral("Month_View_Button")), Qt::LeftButton);
        QVERIFY(f.Wait_For_View());
        const QLabel *total = f.Find<QLabel>(QStringLiteral("ID1_month_Total"));
        QCOMPARE(total->text(), QStringLiteral("0"));
        QVERIFY(Greyed(total));
        // The cell's tooltip names the device ("Shop"), while the line under the view names the
        // row ("Row 1"); both give the full path.
        QCOMPARE(total->toolTip(),
                 QStringLiteral("Shop: the data directory %1/gone does not exist").arg(f.Days.Dir()));
        QCOMPARE(f.Find<Completeness_Label>(QStringLiteral("Month_Completeness_Line"))->toolTip(),
                 QStringLiteral("Row 1: the data directory %1/gone does not exist").arg(f.Days.Dir()));
    }

    // The marker column marks the weeks whose days lack data this year or last
    // year, and names them; the week texts stay as they are.
    void statistics_marker() {
        Model model;
        model.Language = QStringLiteral("ENGLISH");
        // The language texts are filled before the tab is built, so the tooltips come out in
        // English.
        Set_Language_Texts(model);
        TStatistics_Tab tab(model);
        Statistics_Texts texts;
        texts.Title = QStringLiteral("Year: 2025 - 2026, Shop");
        for (int w = 1; w <= 53; ++w)
            texts.Lines.append(QStringLiteral("Week %1 \u00a6 line").arg(w, 2, 10, QLatin1Char('0')));
        // The completeness entries start empty and are filled in below; only the two statistics
        // rows are set.
        View_Result result{texts, {}};
        Row_Completeness &this_year = result.Completeness[Statistics_This_Year_Row];
        this_year.Collected = true;
        this_year.First = QDate(2025, 12, 29);
        // This year starts on Monday 29-12-2025 and spans 53 weeks, 371 days. Index 8 is
        // 06-01-2026 in week 2, and index 370 is 03-01-2027, the last day of week 53.
        this_year.Days = QList<Day_Status>(53 * 7, S::Present);
        this_year.Days[8] = S::Missing;  // week 2
        this_year.Days[370] = S::Future; // week 53
        Row_Completeness &last_year = result.Completeness[Statistics_Last_Year_Row];
        last_year.Collected = true;
        last_year.First = QDate(2024, 12, 30);
        // Last year starts on 30-12-2024 and spans 52 weeks, 364 days; index 9 is 08-01-2025, also
        // in week 2.
        last_year.Days = QList<Day_Status>(52 * 7, S::Present);
        last_year.Days[9] = S::Empty; // week 2
        tab.Show_Result(result);

        const auto *list = tab.findChild<QListWidget *>(QStringLiteral("Statistics_Result_Box"));
        QCOMPARE(list->count(), 53);
        for (int w = 1; w <= 53; ++w) {
            const QListWidgetItem *item = list->item(w - 1);
            QCOMPARE(item->text(), texts.Lines[w - 1]);
            // The item texts are unchanged; only the marker role flags weeks 2 and 53.
            QCOMPARE(item->data(Week_Marker_Delegate::Lacks_Data_Role).toBool(), w == 2 || w == 53);
        }
        // A week's tooltip puts this year's reasons before last year's, each with its row's
        // prefix.
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("This Year: no day file for 06-01-2026\n"
                                                          "Last Year: empty day file for 08-01-2025"));
        QCOMPARE(list->item(52)->toolTip(), QStringLiteral("This Year: no day file yet for 03-01-2027"));
        const auto *line = tab.findChild<Completeness_Label *>(QStringLiteral("Stat_Completeness_Line"));
        QCOMPARE(line->Notes().size(), 2);
        // The future day counts among the days without data: 2 of 371.
        QVERIFY(line->Notes()[0].Line.startsWith(QStringLiteral("This Year: 2 of 371 days without data")));
        QVERIFY(line->Notes()[1].Line.startsWith(QStringLiteral("Last Year: 1 of 364 days without data")));
    }
};

// QTEST_MAIN creates a full application, which the widgets need.
QTEST_MAIN(Test_Completeness_Tables)
#include "test_completeness_tables.moc"
