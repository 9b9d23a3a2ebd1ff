/*
 * Tests how print requests from the main window are routed: which page's report is built, when the
 * comment window comes first, which printer and copy count are used, and the PDF fallback when no
 * printer is installed. init builds a fresh Main_Window_Fixture and Print_Wiring for each test. It
 * replaces the dispatch's printer list, default printer, printer output, question box and PDF
 * dialog with lambdas, so pages end up in Printed and questions in Questions instead of reaching
 * real devices. cleanup tears the wiring down before the fixture it was built on.
 */
#include "main_window_fixture.h"

#include "views/print_wiring.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace telvo;
using namespace telvo::test;

namespace {

// What a print sent to the printer.
struct Printed_Report {
    // Taken from Chosen_Printer() at the moment of sending, not from the QPrinter.
    QString Printer;
    int Copies = 0;
    QPrinter::ColorMode Colour = QPrinter::GrayScale;
    Report_Page Page;
};

} // namespace

class Test_Print_Dispatch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Main_Window_Fixture> F;
    std::unique_ptr<Print_Wiring> Wiring;
    QList<Printed_Report> Printed;
    QStringList Questions;
    // The answer Ask gives to every question; init resets it to yes.
    bool Answer_Yes = true;
    // Returned by the PDF save dialog; init clears it, and the PDF test sets it before each print.
    QString Pdf_Path;
    // One temporary directory serves every test of this object and is removed along with it.
    QTemporaryDir Dir;

    TPrint_Dispatch &Dispatch() { return Wiring->Dispatch(); }
    TComments_Form &Comments_Form() { return Wiring->Comments_Form(); }

    QPushButton *Comment_Button(const char *name) { return Comments_Form().findChild<QPushButton *>(name); }

    void Show_Page_Without_View(int page) {
        F->Tabs()->setCurrentIndex(page);
        // A print computes the view itself; the request of the page change is not waited for.
    }

    void Type_Comment(const QString &text) {
        auto *editor = Comments_Form().findChild<QTextEdit *>("Comments");
        // QVERIFY returns from this helper only; the calling test goes on after a failure here.
        QVERIFY(editor);
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

    QString Comment_Of(const Report_Page &page) {
        for (const Report_Text_Box &box : page.Text_Boxes) {
            // The comment box is matched by name regardless of case; a page without one gives an
            // empty string.
            if (box.Name.compare("CommentBox", Qt::CaseInsensitive) == 0)
                return box.Text;
        }
        return {};
    }

private slots:
    void init() {
        F = std::make_unique<Main_Window_Fixture>();
        Wiring = std::make_unique<Print_Wiring>(*F->Form, F->Data);
        Printed.clear();
        Questions.clear();
        Answer_Yes = true;
        Pdf_Path.clear();
        TPrint_Dispatch &dispatch = Dispatch();
        dispatch.Installed_Printers = [] { return QStringList{"office", "hall"}; };
        dispatch.Default_Printer = [] { return QString("office"); };
        dispatch.Send_To_Printer = [this](QPrinter &printer, const Report_Page &page, QString *) {
            // Each send records the printer, copy count and colour mode at that moment and always
            // reports success.
            Printed.append({Dispatch().Chosen_Printer(), printer.copyCount(), printer.colorMode(), page});
            return true;
        };
        dispatch.Ask = [this](QWidget *, const QString &question) {
            Questions.append(question);
            return Answer_Yes;
        };
        dispatch.Pdf_Save_Dialog = [this](QWidget *) { return Pdf_Path; };
    }

    void cleanup() {
        // Wiring was constructed on F's form and data, so it is destroyed first.
        Wiring.reset();
        F.reset();
    }

    void statistics_print_at_once() {
        QVERIFY(F->Show_Page(TMain_Form::Statistics_Page));
        // The statistics page prints at once through the menu action and the page button alike,
        // without the comment window.
        F->Find<QAction>("Print1")->trigger();
        QCOMPARE(Printed.size(), 1);
        QVERIFY(!Comments_Form().isVisible());
        const Report_Page &page = Printed[0].Page;
        QCOMPARE(page.Label_Text("QRLabel11"), F->Text("Stat_Location_Name_Lab"));
        const auto *list = F->Find<QListWidget>("Statistics_Result_Box");
        // The rich text holds one line per list item, and its first line matches the first item.
        QCOMPARE(page.Text_Box("QRRichText1")->Text.split('\n').size(), list->count());
        QCOMPARE(page.Text_Box("QRRichText1")->Text.split('\n').value(0), list->item(0)->text());

        F->Find<QPushButton>("Stat_Print_Button")->click();
        QCOMPARE(Printed.size(), 2);
        QVERIFY(!Comments_Form().isVisible());
    }

    // The comment window prints the page that is shown when Print is pressed,
    // recomputed: the day view was never computed with its rows before.
    void comment_window_prints_the_page_shown() {
        // The week view is not computed; the menu print has to open the comment window first.
        Show_Page_Without_View(TMain_Form::Week_Page);
        F->Find<QAction>("Print1")->trigger();
        QVERIFY(Comments_Form().isVisible());
        QCOMPARE(Comments_Form().findChild<QLabel *>("Comment_Lab")->text(), QString("Comments:"));
        QCOMPARE(Comment_Button("Print_Button")->text(), QString("&Print"));
        QCOMPARE(Comments_Form().windowTitle(), QString());

        // The page is changed while the comment window is open, and Print must build the month
        // report that is showing now.
        Show_Page_Without_View(TMain_Form::Month_Page);
        Comment_Button("Print_Button")->click();
        QCOMPARE(Printed.size(), 1);
        QVERIFY(!Comments_Form().isVisible());
        QCOMPARE(Printed[0].Page.Paper, QPageSize::Letter);
        QCOMPARE(Printed[0].Page.Label_Text("QRLabel55"), QString("Month 3, 2024, Shop, Entrance"));

        Show_Page_Without_View(TMain_Form::Day_Page);
        // The day page's own print button also goes through the comment window.
        F->Find<QPushButton>("Print_Day_Button")->click();
        QVERIFY(Comments_Form().isVisible());
        Comment_Button("Print_Button")->click();
        const Report_Page &day = Printed.last().Page;
        QCOMPARE(day.Orientation, QPageLayout::Landscape);
        QCOMPARE(day.Label_Text("QRLabel1"), QString("12-03-2024, Shop, Totals in"));
        // 12-03-2024 is day 2 of the fixture's week: 20 visitors at noon (hour 12).
        QCOMPARE(day.Label_Text("QRLabel77"), QString("20"));
        QCOMPARE(day.Label_Text("QRLabel56"), QString("20"));
    }

    void cancelled_comment_is_printed_later() {
        Show_Page_Without_View(TMain_Form::Week_Page);
        F->Find<QAction>("Print1")->trigger();
        Type_Comment("Door 3 closed");
        // Cancel hides the window without printing, but the typed comment stays for the next
        // print.
        Comment_Button("Cancel_Button")->click();
        QVERIFY(!Comments_Form().isVisible());
        QVERIFY(Printed.isEmpty());

        F->Find<QAction>("Print1")->trigger();
        Comment_Button("Print_Button")->click();
        QCOMPARE(Printed.size(), 1);
        QVERIFY2(Comment_Of(Printed[0].Page).contains("Door 3 closed"),
                 qPrintable(Comment_Of(Printed[0].Page)));
        // The comment stays for the next report too.
        F->Find<QAction>("Print1")->trigger();
        Comment_Button("Print_Button")->click();
        QVERIFY(Comment_Of(Printed[1].Page).contains("Door 3 closed"));
    }

    void printer_setup_chooses_the_printer_and_the_day_copies() {
        // With no printer index stored, the default printer is chosen.
        QCOMPARE(F->Data.Printer_Index, -1);
        QCOMPARE(Dispatch().Chosen_Printer(), QString("office"));

        // An empty optional means the setup dialog was cancelled, so the stored index stays -1.
        Dispatch().Printer_Dialog = [](QPrinter &, QWidget *) { return std::optional<QString>(); };
        F->Find<QAction>("Printer_settings1")->trigger();
        QCOMPARE(F->Data.Printer_Index, -1);

        // The dialog picks "hall", which is entry 1 of the installed list, and sets two copies.
        Dispatch().Printer_Dialog = [](QPrinter &printer, QWidget *) {
            printer.setCopyCount(2);
            return std::optional<QString>("hall");
        };
        Show_Page_Without_View(TMain_Form::Week_Page);
        F->Find<QAction>("Print1")->trigger();
        Comment_Button("Printer_Set_Button")->click();
        QCOMPARE(F->Data.Printer_Index, 1);
        QVERIFY(Comments_Form().isVisible());
        Comment_Button("Print_Button")->click();

        Show_Page_Without_View(TMain_Form::Day_Page);
        F->Find<QAction>("Print1")->trigger();
        Comment_Button("Print_Button")->click();

        // The week report prints one copy and the day report two, so the dialog's copy count
        // reaches the day print only; both go to "hall".
        QCOMPARE(Printed.size(), 2);
        QCOMPARE(Printed[0].Printer, QString("hall"));
        QCOMPARE(Printed[0].Copies, 1);
        QCOMPARE(Printed[1].Printer, QString("hall"));
        QCOMPARE(Printed[1].Copies, 2);
        // The row colours print in colour whatever the printer's default.
        QCOMPARE(Printed[0].Colour, QPrinter::Color);
        QCOMPARE(Printed[1].Colour, QPrinter::Color);

        // A later cancelled setup keeps the printer chosen before.
        Dispatch().Printer_Dialog = [](QPrinter &, QWidget *) { return std::optional<QString>(); };
        Dispatch().Printer_Setup();
        QCOMPARE(Dispatch().Chosen_Printer(), QString("hall"));
    }

    void printer_index_beyond_the_list_takes_the_default() {
        // Index 7 lies beyond the two installed printers, so the default is taken.
        F->Data.Printer_Index = 7;
        QCOMPARE(Dispatch().Chosen_Printer(), QString("office"));
        // With no default either, the first installed printer is chosen: "office" here, then
        // "hall" once the list holds only "hall".
        Dispatch().Default_Printer = [] { return QString(); };
        QCOMPARE(Dispatch().Chosen_Printer(), QString("office"));
        Dispatch().Installed_Printers = [] { return QStringList{"hall"}; };
        QCOMPARE(Dispatch().Chosen_Printer(), QString("hall"));
    }

    void without_printer_the_report_can_become_a_pdf() {
        Dispatch().Installed_Printers = [] { return QStringList(); };
        Show_Page_Without_View(TMain_Form::Quarter_Page);

        Answer_Yes = false;
        Pdf_Path = Dir.filePath("no.pdf");
        // Print is invoked on the comment form directly, without opening it first.
        Wiring->Comments_Form().Print_ButtonClick();
        // With no printers, exactly one question is asked, made of the two texts joined by a
        // newline; a no answer writes no PDF and prints nothing.
        QCOMPARE(Questions.size(), 1);
        QCOMPARE(Questions[0], F->Data.Texts.Lang_No_Printer + '\n' + F->Data.Texts.Lang_Print_To_Pdf);
        QVERIFY(!QFile::exists(Pdf_Path));
        QVERIFY(Printed.isEmpty());

        Answer_Yes = true;
        Pdf_Path = Dir.filePath("quarter.pdf");
        // A yes answer writes the report as a PDF, recognisable by its "%PDF" header, and raises
        // no message.
        Wiring->Comments_Form().Print_ButtonClick();
        QFile pdf(Pdf_Path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QVERIFY(F->Messages.isEmpty());

        // A directory that does not exist makes the PDF write fail, which must show the
        // not-written text followed by the path.
        Pdf_Path = Dir.filePath("missing/quarter.pdf");
        Wiring->Comments_Form().Print_ButtonClick();
        QCOMPARE(F->Messages.size(), 1);
        QVERIFY(F->Messages[0].startsWith(F->Data.Texts.Lang_File_Not_Written + '\n' + Pdf_Path));
    }

    // A page without a view prints nothing and says so, never another page's report.
    void page_without_report_is_told() {
        Print_Source source = Main_Form_Print_Source(*F->Form);
        // Current_View_Kind is replaced to return 0, and a dispatch is built separately on that
        // source, apart from the wiring's one.
        source.Current_View_Kind = [] { return 0; };
        TPrint_Dispatch dispatch(F->Data, source, F->Form.get());
        dispatch.Installed_Printers = [] { return QStringList{"office"}; };
        dispatch.Send_To_Printer = [this](QPrinter &, const Report_Page &page, QString *) {
            Printed.append({QString(), 1, QPrinter::Color, page});
            return true;
        };
        // Printing with an empty comment must print nothing and show only the no-report text.
        dispatch.Print_Current_Page(QString());
        QVERIFY(Printed.isEmpty());
        QCOMPARE(F->Messages, QStringList{F->Data.Texts.Lang_No_Report});
    }
};

// Widgets, actions and windows are used, so a full application object is required.
QTEST_MAIN(Test_Print_Dispatch)
#include "test_print_dispatch.moc"
