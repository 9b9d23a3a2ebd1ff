/*
 * Builds the main window around a tab widget of six view pages and routes their buttons, menus and
 * row pickers either to signals or to a view computation. A view request shows the wait form,
 * stores the kind in Data.View_Kind and starts a 50 ms single-shot timer. When the timer fires,
 * Compute_View collects the result for that page and shows it. For the page on screen,
 * Compute_View also hands today's files to Live_View_Watch. A change notice recomputes the shown
 * page between a Kept_View_State snapshot and its Restore, while switching pages or clearing stops
 * the watch.
 */
#include "main_form.h"

#include "chart_widget.h"
#include "day_tab.h"
#include "empty_state.h"
#include "kept_view_state.h"
#include "live_view_watch.h"
#include "main_menu.h"
#include "message_box.h"
#include "month_tab.h"
#include "quarter_tab.h"
#include "selection_rows.h"
#include "settings_save.h"
#include "statistics_tab.h"
#include "wait_form.h"
#include "week_qf_tab.h"
#include "week_tab.h"

#include "charts/chart_image.h"
#include "data/live_paths.h"
#include "output/view_description.h"
#include "settings/last_viewed.h"
#include "settings/settings_store.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace telvo {

TMain_Form::TMain_Form(Model &model, Settings_Store &store, QWidget *parent)
    : QMainWindow(parent), Save_Dialog(Run_Save_Dialog), Data(model), Store(store),
      TabbedNotebook1(new QTabWidget(this)), Day_Tab(new TDay_Tab(model)), Week_Tab(new TWeek_Tab(model)),
      Week_QF_Tab(new TWeek_QF_Tab(model, Week_Tab->Rows())), Month_Tab(new TMonth_Tab(model)),
      Quarter_Tab(new TQuarter_Tab(model)),
      Statistics_Tab(new TStatistics_Tab(model)), Tabs{Day_Tab,   Week_Tab,    Week_QF_Tab,
                                                       Month_Tab, Quarter_Tab, Statistics_Tab},
      Wait_Form(new TWait_Form(this)), Timer1(new QTimer(this)), Menu(new Main_Menu(this)),
      Live_Watch(new Live_View_Watch(this)) {
    setObjectName(QStringLiteral("Main_Form"));
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    // addTab reparents each tab to the notebook, which is why the tabs are created without a
    // parent.
    for (View_Tab *tab : Tabs)
        TabbedNotebook1->addTab(tab, QString());
    // The window opens on the week page without a view request of its own.
    TabbedNotebook1->setCurrentIndex(Week_Page);
    setCentralWidget(TabbedNotebook1);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Compute_View runs from the event loop 50 ms after the request, after the wait form shown by
    // Request_View has had a chance to appear.
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TMain_Form::Timer1Timer);
    Live_Watch->setObjectName(QStringLiteral("Live_View_Watch"));
    connect(Live_Watch, &Live_View_Watch::changed, this, &TMain_Form::Refresh_Live_View);

    Connect_Menu();
    Connect_Tabs();
    // This runs after the tabs are built, because each Empty_State replaces a chart inside its
    // page's layout.
    Build_Empty_States();

    resize(800, 612);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Start_Up();
    Menu->Show_Refresh_Today(Data.Refresh_Today);
    Apply_Main_Texts();
    Show_Empty_State();
    // On a first start Enter opens the set-up assistant.
    if (!Devices_Set_Up(Data))
        Empty_States[Week_Page]->setFocus();
    // Connected last, so choosing the week page above does not request a view.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TMain_Form::TabbedNotebook1Change);
}

TMain_Form::~TMain_Form() = default;

void TMain_Form::Connect_Menu() {
    connect(Menu, &Main_Menu::healthTriggered, this, &TMain_Form::healthRequested);
    connect(Menu, &Main_Menu::printerSetupTriggered, this, &TMain_Form::printerSetupRequested);
    connect(Menu, &Main_Menu::printTriggered, this, &TMain_Form::Print_Shown_Page);
    connect(Menu, &Main_Menu::seriesExportTriggered, this, &TMain_Form::seriesExportRequested);
    connect(Menu, &Main_Menu::exitTriggered, this, &QWidget::close);
    // The first set-up needs no password: there is nothing yet to protect.
    connect(Menu, &Main_Menu::setupTriggered, this, [this] {
        if (!Devices_Set_Up(Data)) {
            emit setupRequested();
            return;
        }
        // Once devices are set up, the set-up goes the same protected way as the settings entries
        // below.
        Data.Protected_Action = Setup_Action;
        emit protectedActionRequested(Setup_Action);
    });
    connect(Menu, &Main_Menu::settingsTriggered, this, [this](int action) {
        Data.Protected_Action = action;
        emit protectedActionRequested(action);
    });
    connect(Menu, &Main_Menu::aboutTriggered, this, &TMain_Form::aboutRequested);
    connect(Menu, &Main_Menu::refreshTodayToggled, this, &TMain_Form::Set_Refresh_Today);
}

void TMain_Form::Connect_Tabs() {
    for (View_Tab *tab : Tabs) {
        Tab_Buttons *buttons = tab->Buttons();
        // The view kind is read from the tab when the button is clicked.
        connect(buttons, &Tab_Buttons::viewClicked, this, [this, tab] { Request_View(tab->View_Kind()); });
        connect(buttons, &Tab_Buttons::printClicked, this, &TMain_Form::Print_Shown_Page);
        connect(buttons, &Tab_Buttons::clearClicked, this, &TMain_Form::Clear_Current_Tab);
        connect(buttons, &Tab_Buttons::exitClicked, this, &QWidget::close);
        connect(tab, &View_Tab::exportRequested, this, [this, tab] { Export_Table_Dialog(*tab); });
        // Pages without a chart return null and get no save on double click.
        if (Chart_Widget *chart = tab->Chart_View())
            connect(chart, &Chart_Widget::doubleClicked, this, [this, chart] { Save_Chart_Dialog(chart); });
    }

    connect(Day_Tab->Rows(), &Selection_Rows::periodClicked, this, [this](int row) {
        Data.Calendar_Target = row;
        emit calendarRequested(row);
    });
    // Week rows share the calendar with day rows: week row r is target Rows_Per_View + r, so with
    // five rows per view, week row 2 is target 7.
    connect(Week_Tab->Rows(), &Selection_Rows::periodClicked, this, [this](int row) {
        Data.Calendar_Target = Rows_Per_View + row;
        emit calendarRequested(Rows_Per_View + row);
    });
    connect(Month_Tab->Rows(), &Selection_Rows::periodClicked, this, [this](int row) {
        Data.Month_Target = row;
        emit monthPickerRequested(row);
    });
    connect(Quarter_Tab->Rows(), &Selection_Rows::periodClicked, this, [this](int row) {
        Data.Period_Target = row;
        emit periodPickerRequested(row);
    });

    // Choosing a location stores its slot and recomputes the statistics view at once.
    connect(Statistics_Tab, &TStatistics_Tab::locationClicked, this, [this](int slot) {
        Data.Statistics_Location = slot;
        Request_View(Statistics_View_Kind);
    });
}

void TMain_Form::Build_Empty_States() {
    for (View_Tab *tab : Tabs) {
        Chart_Widget *chart = tab->Chart_View();
        if (!chart)
            continue;
        auto *state = new Empty_State(chart);
        connect(state, &Empty_State::setupRequested, this, &TMain_Form::setupRequested);
        Empty_States.append(state);
    }
}

void TMain_Form::Show_Empty_State() {
    // One test decides for every page, so either all stacks show the notice or all show their
    // chart.
    const bool empty = !Devices_Set_Up(Data);
    for (Empty_State *state : Empty_States)
        state->Set_Empty(empty);
}

Selection_Rows *TMain_Form::Rows(Row_Page page) const {
    for (const View_Tab *tab : Tabs) {
        // The first tab with rows for the page is returned. If no tab has such rows, the result is
        // null.
        if (Selection_Rows *rows = tab->Rows(); rows && rows->Page() == page)
            return rows;
    }
    return nullptr;
}

void TMain_Form::Request_View(int kind) {
    Wait_Form->Show_Waiting(Data.Texts.Lang_Collecting_Data);
    // Only the kind is stored. A second request within 50 ms restarts the timer, and the last kind
    // wins.
    Data.View_Kind = kind;
    Timer1->start();
}

void TMain_Form::Timer1Timer() {
    Timer1->stop();
    Compute_View(Data.View_Kind);
    Wait_Form->hide();
}

View_Result TMain_Form::Compute_View(int kind) {
    View_Tab *tab = Tab_Of(kind);
    if (!tab)
        return {};
    // Today is read once and used both for the collection and for the watched paths, so a view
    // computed across midnight watches the same day it shows.
    const QDate today = QDate::currentDate();
    const Row_Selections rows = tab->View_Rows();
    const View_Result result = tab->View().Collect(Data, rows, today);
    tab->Show_Result(result);
    // A view computed for a page that is not on screen is shown but not watched.
    if (tab == Current_Tab()) {
        Live_Rows = rows;
        Follow_Today(result, today);
    }
    return result;
}

void TMain_Form::Follow_Today(const View_Result &result, QDate today) {
    // With Refresh_Today off, empty paths make the watch stop its timers.
    Live_Watch->Watch(Data.Refresh_Today ? Live_Paths_Of_View(Data, result.Completeness, today)
                                         : Live_Paths());
}

void TMain_Form::Refresh_Live_View() {
    View_Tab *tab = Current_Tab();
    // A notice that arrives while a requested view is still waiting is dropped. That computation
    // will start a new watch.
    if (!tab || Timer1->isActive())
        return;
    // If the rows changed since the last computation, a refresh would show rows that were never
    // asked for, so the watch stops until the next request.
    if (tab->View_Rows() != Live_Rows) {
        Live_Watch->Stop();
        return;
    }
    // The state is taken before the computation and restored after it, so a live refresh keeps the
    // scroll positions, selection and focus.
    const Kept_View_State kept(tab);
    Compute_View(tab->View_Kind());
    kept.Restore();
    emit liveViewRefreshed();
}

void TMain_Form::Set_Refresh_Today(bool on) {
    Data.Refresh_Today = on;
    Save_Settings_Or_Inform(Data, Store, this);
    // Following the current result again means that turning the option on starts watching at once,
    // and turning it off stops the watch.
    if (const View_Tab *tab = Current_Tab())
        Follow_Today(tab->Shown(), QDate::currentDate());
}

View_Result TMain_Form::Shown_Result(int kind) const {
    const View_Tab *tab = Tab_Of(kind);
    return tab ? tab->Shown() : View_Result();
}

Row_Selections TMain_Form::Rows_Of_View(int kind) const {
    const View_Tab *tab = Tab_Of(kind);
    return tab ? tab->View_Rows() : Row_Selections{};
}

View_Tab *TMain_Form::Current_Tab() const {
    // QList::value gives null for -1 or for an index beyond Tabs, for example when the notebook
    // has no current page.
    return Tabs.value(TabbedNotebook1->currentIndex());
}

View_Tab *TMain_Form::Tab_Of(int view_kind) const {
    for (View_Tab *tab : Tabs) {
        if (tab->View_Kind() == view_kind)
            return tab;
    }
    return nullptr;
}

int TMain_Form::Current_View_Kind() const {
    const View_Tab *tab = Current_Tab();
    // 0 means no view, and Request_Shown_Page_View then requests nothing.
    return tab ? tab->View_Kind() : 0;
}

void TMain_Form::TabbedNotebook1Change(int page) {
    // The watch belongs to the page being left, so it stops before the new page's view is
    // requested.
    Live_Watch->Stop();
    if (page == Statistics_Page)
        Statistics_Tab->Prepare_Statistics_Tab();
    Request_Shown_Page_View();
}

void TMain_Form::Request_Shown_Page_View() {
    if (const int kind = Current_View_Kind())
        Request_View(kind);
}

void TMain_Form::Print_Shown_Page() {
    const View_Tab *tab = Current_Tab();
    // With no current tab, the comment path is taken.
    if (tab && !tab->View().Report_Has_Comment)
        emit statisticsPrintRequested();
    else
        emit commentRequested();
}

// Clear empties the rows of the page shown, and every view that reads them
// (the week page's rows feed the week QF page too).
void TMain_Form::Clear_Current_Tab() {
    const View_Tab *shown = Current_Tab();
    const Selection_Rows *rows = shown ? shown->Rows() : nullptr;
    if (!rows)
        return; // a page without rows of its own has nothing to clear
    const Row_Page page = rows->Page();
    // The watch stops first, so no notice recomputes the rows while they are being emptied.
    Live_Watch->Stop();
    Clear_Periods(page);
    for (View_Tab *tab : Tabs) {
        // Every tab whose view reads this row page is cleared, not only the one shown.
        if (tab->View().Page == page)
            tab->Clear();
    }
}

void TMain_Form::Redraw_Charts() {
    for (View_Tab *tab : Tabs)
        tab->Draw_Chart();
}

void TMain_Form::Export_Table_Dialog(View_Tab &tab) {
    const QString path = Save_Dialog(
        this, {Data.Texts.Lang_Save_Table, QStringLiteral("EXP files (*.exp *.EXP)"), QStringLiteral("EXP")});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!tab.Export_Table(path, &error))
        Report_Write_Failure(path, error);
}

void TMain_Form::Save_Chart_Dialog(const Chart_Widget *chart) {
    // A bitmap unless the name asks for another picture type.
    const QString path = Save_Dialog(this, {Data.Texts.Lang_Save_Graph,
                                            QStringLiteral("Bitmap files (*.bmp *.BMP);;"
                                                           "PNG pictures (*.png *.PNG);;"
                                                           "SVG drawings (*.svg *.SVG)"),
                                            QStringLiteral("bmp")});
    if (path.isEmpty())
        return;
    QString error;
    // A name without a known extension is saved as BMP, the same as the dialog's default suffix.
    const Chart_File_Format format = Chart_Format_Of_Path(path).value_or(Chart_File_Format::Bmp);
    // The chart is saved at the widget's current size, so the file has the size it has on screen.
    if (!Save_Chart_File(chart->chart(), chart->size(), path, format, &error))
        Report_Write_Failure(path, error);
}

void TMain_Form::Report_Write_Failure(const QString &path, const QString &reason) {
    Show_Information(this, File_Not_Written_Text(Data, path, reason));
}

void TMain_Form::closeEvent(QCloseEvent *event) {
    // The rows are taken before open dialogs close: closing the zone editor
    // refills zone lists, which must not drop the choices about to be saved.
    Last_Viewed_Rows rows;
    for (Row_Page page : Row_Pages) {
        // Each page in Row_Pages must have a tab with rows, because Rows returns null otherwise.
        rows.Device_Texts[static_cast<std::size_t>(page)] = Rows(page)->Device_Texts();
        rows.Zone_Indexes[static_cast<std::size_t>(page)] = Rows(page)->Zone_Indexes();
    }
    emit aboutToClose();
    QString error;
    if (!Save_Last_Viewed(Data, rows, Store, &error))
        Show_Information(this, Settings_Not_Saved_Text(Data, Store, error));
    // The window closes even when saving failed, after the failure has been shown.
    event->accept();
}

} // namespace telvo
