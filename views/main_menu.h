#pragma once

#include "data/language_texts.h"

#include <QList>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace telvo {

// The main window's menu bar: File (printer setup, print, export series, data health, exit), Settings
// (the set-up assistant, the seven settings dialogs behind the password and
// the switch that keeps views of today up to date) and About. It only says which item was chosen; the window
// decides what follows.
class Main_Menu : public QObject {
    Q_OBJECT
public:
    explicit Main_Menu(QMainWindow *window);

    void Set_Texts(const Language_Texts &texts);
    // Shows whether views of today are kept up to date, without signalling.
    void Show_Refresh_Today(bool on);

signals:
    void healthTriggered();
    void printerSetupTriggered();
    void printTriggered();
    void seriesExportTriggered();
    void exitTriggered();
    void setupTriggered();
    void settingsTriggered(int action); // Protected_Action 1..7
    void refreshTodayToggled(bool on);
    void aboutTriggered();

private:
    QMenu *File1;
    QMenu *Settings1;
    QAction *Data_Health1;
    QAction *Printer_settings1;
    QAction *Print1;
    QAction *Export_Series1;
    QAction *Exit1;
    QAction *Setup_Assistant1;
    QList<QAction *> Settings_Items; // Protected_Action 1..7 in order
    QAction *Refresh_Today1;
    QAction *About1;
};

} // namespace telvo
