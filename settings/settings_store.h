#pragma once

#include "ini_store.h"

#include <QString>

#include <cstddef>

namespace telvo {

// The one settings store of the program: the INI file at a path, its contents
// held in memory. Reads come from memory; Commit writes the whole file.
class Settings_Store {
public:
    // A settings file is a few KB; anything over this is not a settings file.
    static constexpr std::size_t Size_Limit = 16 * 1024 * 1024;

    // Reads the file at once; a missing file gives an empty store (every value
    // its default). A file that cannot be read (no permission, not a regular
    // file, over the size limit, a read error) gives an empty store too, and
    // Load_Error tells why. A FIFO or device is never opened.
    explicit Settings_Store(QString path);

    // $XDG_CONFIG_HOME/Telvo_View.ini, or ~/.config/Telvo_View.ini.
    static QString Default_Path();

    // The file's absolute path.
    const QString &Path() const { return File_Path; }
    bool Reload(QString *error = nullptr);
    // Why the last load failed; empty when it succeeded.
    const QString &Load_Error() const { return Failed_Load; }

    // Writes the whole store atomically with mode 0600, creating the file's
    // directory when it is missing. A file whose load failed is never written
    // over: Commit then refuses with the reason of that load.
    bool Commit(QString *error = nullptr) const;

    Ini_Store &Values() { return Store; }
    const Ini_Store &Values() const { return Store; }

private:
    QString File_Path;
    QString Failed_Load;
    Ini_Store Store;
};

} // namespace telvo
