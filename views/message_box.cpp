/*
 * Shows information boxes with one button and builds the texts of failure messages. A
 * function-local presenter, empty by default, decides how boxes appear. When it is set,
 * Show_Information calls it instead of opening a QMessageBox. The failure texts put the language's
 * words, the file path and the reason on three lines.
 */
#include "message_box.h"

#include "data/model.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace telvo {

namespace {

Information_Presenter &Presenter() {
    // Created on first use, so any caller finds it ready.
    static Information_Presenter presenter;
    return presenter;
}

QString Failure_Text(const QString &what, const QString &path, const QString &reason) {
    return what + QLatin1Char('\n') + path + QLatin1Char('\n') + reason;
}

} // namespace

void Show_Information(QWidget *parent, const QString &text) {
    // The boxes carry the application title, as the program's messages always did.
    const QString title = QApplication::applicationName();
    // An empty std::function tests false, so clearing the presenter brings back the real box.
    if (Presenter()) {
        Presenter()(parent, title, text);
        return;
    }
    QMessageBox::information(parent, title, text);
}

Information_Presenter Set_Information_Presenter(Information_Presenter presenter) {
    // std::exchange hands back the previous presenter, so a test can put it back afterwards.
    return std::exchange(Presenter(), std::move(presenter));
}

QString Settings_Not_Saved_Text(const Model &model, const Settings_Store &store, const QString &reason) {
    return Failure_Text(model.Texts.Lang_Settings_Not_Saved, store.Path(), reason);
}

QString Settings_Not_Read_Text(const Model &model, const Settings_Store &store) {
    return Failure_Text(model.Texts.Lang_Settings_Not_Read, store.Path(), store.Load_Error());
}

QString Already_Running_Text(const Model &model, const Settings_Store &store) {
    return model.Texts.Lang_Already_Running + QLatin1Char('\n') + store.Path();
}

QString File_Not_Written_Text(const Model &model, const QString &path, const QString &reason) {
    return Failure_Text(model.Texts.Lang_File_Not_Written, path, reason);
}

} // namespace telvo
