#pragma once

#include <QLockFile>
#include <QString>

namespace telvo {

// One desktop program per settings file: each program saves the whole store,
// so a second one would silently undo the first one's changes. The lock is a
// file beside the settings file ("Telvo_View.ini.lock"); the lock of a
// process that has ended is taken over.
class Settings_Lock {
public:
    explicit Settings_Lock(const QString &settings_path);

    // False only when another running program holds the lock. Where no lock
    // can be made at all (a folder without write access) the program runs
    // unlocked: its saves fail there anyway, and say so.
    bool Take();

private:
    QLockFile Lock;
};

} // namespace telvo
