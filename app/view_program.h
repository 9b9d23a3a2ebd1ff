#pragma once

#include "data/model.h"
#include "settings/settings_lock.h"
#include "settings/settings_store.h"

#include <QString>

#include <memory>

namespace telvo {

class Program_Windows;
class TMain_Form;

// telvo-view on one settings file, from its start to its end: loads the
// settings, takes the file's lock, makes and shows the windows, and tells the
// user when the settings could not be read (they are then not saved).
// When another program already runs on the file, the user is told so and
// nothing is made, so nothing is saved either.
class View_Program {
public:
    explicit View_Program(const QString &settings_path);
    ~View_Program();

    // False when another program holds the settings file.
    bool Running() const { return Main_Form != nullptr; }
    TMain_Form *Main_Window() const { return Main_Form.get(); }

private:
    Settings_Store Store;
    Settings_Lock Lock;
    Model Data;
    std::unique_ptr<TMain_Form> Main_Form;
    std::unique_ptr<Program_Windows> Windows;
};

} // namespace telvo
