#pragma once

#include "export_outcome.h"

#include "data/model.h"

#include <QString>

namespace telvo {

// Loads the settings telvo-export starts from into a fresh model (device keys
// set): the file --settings names, which has to exist, or the default
// location, which may be missing (every value its default). A settings file
// that cannot be read stops the export with a bad argument, as its values
// would silently be the defaults.
bool Load_Export_Settings(const QString &settings_path, Model &model, Export_Outcome &failure);

} // namespace telvo
