/*
 * Steps shared by the export commands: loading the settings into a model, checking a named device
 * against the settings, and wording a data directory problem for stderr. The first two report
 * their failures as outcomes with the bad-arguments status; the third gives only the message line.
 */
#include "export_settings.h"

#include "export_options.h"

#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include <QFileInfo>

namespace telvo {

bool Load_Export_Settings(const QString &settings_path, Model &model, Export_Outcome &failure) {
    const Settings_Store store(settings_path.isEmpty() ? Settings_Store::Default_Path() : settings_path);
    QString error = store.Load_Error();
    // Only a path given by --settings must exist; a missing file at the default path leaves every
    // value at its default.
    if (error.isEmpty() && !settings_path.isEmpty() && !QFileInfo::exists(store.Path()))
        error = QStringLiteral("no such file");
    if (!error.isEmpty()) {
        // The message names the default path as the store resolved it, or the --settings value
        // exactly as given.
        failure = Export_Failure(Export_Bad_Arguments,
                                 settings_path.isEmpty()
                                     ? QStringLiteral("cannot read settings %1: %2").arg(store.Path(), error)
                                     : QStringLiteral("--settings '%1': %2").arg(settings_path, error));
        return false;
    }
    // The device keys are set on the model before Load_Settings reads the store into it.
    Set_Device_Keys(model);
    Load_Settings(model, store);
    return true;
}

std::optional<Export_Outcome> Unknown_Device(const QStringList &named, const QString &device) {
    if (named.contains(device))
        return std::nullopt;
    // With no device in the settings there is nothing to list, so the message says only that.
    if (named.isEmpty())
        return Export_Failure(Export_Bad_Arguments, QStringLiteral("the settings name no device"));
    QStringList quoted;
    for (const QString &name : named)
        quoted += QLatin1Char('\'') + name + QLatin1Char('\'');
    return Export_Failure(Export_Bad_Arguments,
                          QStringLiteral("--device '%1' is no device of the settings (%2)")
                              .arg(device, Joined_With_Or(quoted)));
}

QString Directory_Problem_Message(const QString &label, Directory_Problem problem, const QString &directory) {
    const QString reason = Directory_Problem_Text(problem);
    // Not_Set has no directory to name, so the line is label and reason only. Any other problem
    // reads like "Main Entrance: data directory '/srv/x': reason".
    return problem == Directory_Problem::Not_Set
               ? QStringLiteral("%1: %2").arg(label, reason)
               : QStringLiteral("%1: data directory '%2': %3").arg(label, directory, reason);
}

} // namespace telvo
