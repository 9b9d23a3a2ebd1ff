/*
 * Keeps one INI file in memory. The constructor makes its path absolute and loads it, and Reload
 * replaces the contents and records why a load failed. Commit refuses to write while that reason
 * is set; otherwise it creates the folder and writes the file atomically.
 */
#include "settings_store.h"

#include "data/atomic_file.h"
#include "data/regular_file.h"

#include <QDir>
#include <QFileInfo>

namespace telvo {

Settings_Store::Settings_Store(QString path) : File_Path(QFileInfo(path).absoluteFilePath()) {
    Reload();
}

QString Settings_Store::Default_Path() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Telvo_View.ini");
}

bool Settings_Store::Reload(QString *error) {
    QByteArray content;
    QString reason;
    const Regular_File::Status status = Read_Regular_File(File_Path, Size_Limit, content, &reason);
    // A missing file counts as loaded, so a first run can still save. Any other failing status
    // keeps its reason, which later stops Commit.
    const bool loaded = status == Regular_File::Status::Open || status == Regular_File::Status::Missing;
    Failed_Load = loaded ? QString() : reason;
    Store.Parse(content);
    if (error)
        *error = Failed_Load;
    return loaded;
}

bool Settings_Store::Commit(QString *error) const {
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!Failed_Load.isEmpty())
        return fail(Failed_Load);
    const QString directory = QFileInfo(File_Path).absolutePath();
    if (!QDir().mkpath(directory))
        return fail(
            QStringLiteral("Cannot create the directory %1").arg(QDir::toNativeSeparators(directory)));
    return Write_File_Atomically(File_Path, Store.Serialize(), File_Access::Owner_Only, error);
}

} // namespace telvo
