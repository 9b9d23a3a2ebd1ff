#pragma once

#include "export_outcome.h"

#include "data/data_directory.h"
#include "data/model.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace telvo {

// Loads the settings telvo-export starts from into a fresh model (device keys
// set): the file --settings names, which has to exist, or the default
// location, which may be missing (every value its default). A settings file
// that cannot be read stops the export with a bad argument, as its values
// would silently be the defaults.
bool Load_Export_Settings(const QString &settings_path, Model &model, Export_Outcome &failure);

// The bad argument of a --device that is none of the named devices, which
// it lists; nothing when the device is one of them.
std::optional<Export_Outcome> Unknown_Device(const QStringList &named, const QString &device);

// The stderr line of a data directory that gives no days, led by label (a
// device, or a row of a view); the directory is named when one is set.
QString Directory_Problem_Message(const QString &label, Directory_Problem problem, const QString &directory);

} // namespace telvo
