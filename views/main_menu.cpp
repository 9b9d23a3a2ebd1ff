/*
 * Builds the main window's menu bar and turns each item's trigger into a signal of its own,
 * leaving the window to decide what follows. The constructor creates the menus and actions with
 * empty captions, each parented to the window and given an object name. Set_Texts fills the
 * captions in the chosen language, so it must run before the menu shows any words. The seven
 * settings actions are also kept in a list in their order, and each one emits its 1-based number.
 * Show_Refresh_Today only sets the check mark.
 */
#include "main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace telvo {

namespace {

// The actions belong to the window, which finds them by their names.
QAction *Add_Action(QMainWindow *window, QMenu *menu, const char *name) {
    auto *action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
}

} // namespace

// The menu object is a child of the window, so Qt deletes it together with the window.
Main_Menu::Main_Menu(QMainWindow *window) : QObject(window) {
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // Menus start with empty titles; Set_Texts gives them their words.
    File1 = bar->addMenu(QString());
    File1->setObjectName(QStringLiteral("File1"));
    Printer_settings1 = Add_Action(window, File1, "Printer_settings1");
    Print1 = Add_Action(window, File1, "Print1");
    Export_Series1 = Add_Action(window, File1, "Export_Series1");
    Data_Health1 = Add_Action(window, File1, "Data_Health1");
    File1->addSeparator();
    Exit1 = Add_Action(window, File1, "Exit1");
    connect(Data_Health1, &QAction::triggered, this, &Main_Menu::healthTriggered);
    connect(Printer_settings1, &QAction::triggered, this, &Main_Menu::printerSetupTriggered);
    connect(Print1, &QAction::triggered, this, &Main_Menu::printTriggered);
    connect(Export_Series1, &QAction::triggered, this, &Main_Menu::seriesExportTriggered);
    connect(Exit1, &QAction::triggered, this, &Main_Menu::exitTriggered);

    Settings1 = bar->addMenu(QString());
    Settings1->setObjectName(QStringLiteral("Settings1"));
    Setup_Assistant1 = Add_Action(window, Settings1, "Setup_Assistant1");
    connect(Setup_Assistant1, &QAction::triggered, this, &Main_Menu::setupTriggered);
    Settings1->addSeparator();
    static const char *const settings_items[7] = {"ID_Nummer1",    "Zone_Definition1",  "Language1",
                                                  "Directory1",    "Editgraphicnames1", "Change_Day_View",
                                                  "ChangePasword1"};
    // The numbers run from 1 to 7 to match Protected_Action, and the lambda captures each number
    // by value, so the third item, "Language1", emits settingsTriggered(3). Actions are appended
    // in the same order, so Settings_Items[i] holds number i + 1, and Set_Texts relies on that.
    for (int action_number = 1; action_number <= 7; ++action_number) {
        QAction *action = Add_Action(window, Settings1, settings_items[action_number - 1]);
        connect(action, &QAction::triggered, this,
                [this, action_number] { emit settingsTriggered(action_number); });
        Settings_Items.append(action);
    }
    // A preference of what the screen shows: no password guards it.
    Settings1->addSeparator();
    Refresh_Today1 = Add_Action(window, Settings1, "Refresh_Today1");
    Refresh_Today1->setCheckable(true);
    // For a checkable action, triggered carries the new checked state, which is passed on as on.
    // It fires only when the user picks the item, not on setChecked.
    connect(Refresh_Today1, &QAction::triggered, this, &Main_Menu::refreshTodayToggled);

    // About goes straight onto the bar as an action, so it has no drop-down and fires on a click.
    About1 = new QAction(window);
    About1->setObjectName(QStringLiteral("About1"));
    bar->addAction(About1);
    connect(About1, &QAction::triggered, this, &Main_Menu::aboutTriggered);
}

void Main_Menu::Set_Texts(const Language_Texts &texts) {
    File1->setTitle(texts.Lang_File_Menu);
    Data_Health1->setText(texts.Lang_Data_Health_Menu);
    Printer_settings1->setText(texts.Lang_Printer_Setup);
    Print1->setText(texts.Lang_Print_Menu);
    Export_Series1->setText(texts.Lang_Export_Series_Menu);
    Exit1->setText(texts.Lang_Exit_Menu);
    Settings1->setTitle(texts.Lang_Settings_Menu);
    Setup_Assistant1->setText(texts.Lang_Setup_Menu);
    const QString settings_captions[7] = {texts.Lang_Label_IDs_Menu,        texts.Lang_Define_Zones_Menu,
                                          texts.Lang_Set_Language_Menu,     texts.Lang_Set_Directories_Menu,
                                          texts.Lang_Edit_Graph_Names_Menu, texts.Lang_Change_View_Menu,
                                          texts.Lang_Change_Password_Menu};
    // Both lists follow the constructor's order, so caption i goes to the action that emits i + 1.
    for (int i = 0; i < 7; ++i)
        Settings_Items[i]->setText(settings_captions[i]);
    Refresh_Today1->setText(texts.Lang_Refresh_Today);
    About1->setText(texts.Lang_About_Menu);
}

void Main_Menu::Show_Refresh_Today(bool on) {
    // setChecked does not emit triggered, so showing the stored value never calls the window's
    // switch back.
    Refresh_Today1->setChecked(on);
}

} // namespace telvo
