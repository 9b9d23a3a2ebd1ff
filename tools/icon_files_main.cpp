#include "icon_files.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

// The largest icon a desktop asks for is 512 px; a bound keeps a typing error from filling the disk.
constexpr int Largest_Size = 1024;

} // namespace

// telvo-icon-files THEME_DIR NAME SIZE...: writes the program's icon, drawn by
// the same function as the window icon, into a hicolor icon theme folder: a PNG
// for each SIZE, THEME_DIR/<SIZE>x<SIZE>/apps/NAME.png, and
// THEME_DIR/scalable/apps/NAME.svg. Exit status 0 on success, 2 for bad
// arguments, 1 when a file cannot be written.
int main(int argc, char *argv[]) {
    // Painting needs the Gui application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = QCoreApplication::arguments();
    QList<int> sizes;
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool number = false;
        const int size = arguments[i].toInt(&number);
        if (!number || size < 1 || size > Largest_Size) {
            err << "telvo-icon-files: size '" << arguments[i] << "' is not 1.." << Largest_Size << '\n';
            return 2;
        }
        sizes.append(size);
    }
    if (sizes.isEmpty()) {
        err << "usage: telvo-icon-files THEME_DIR NAME SIZE...\n";
        return 2;
    }
    const QString &theme_dir = arguments[1];
    const QString &name = arguments[2];

    QString error;
    if (!telvo::Write_Icon_Files(theme_dir, name, sizes, &error)) {
        err << "telvo-icon-files: " << error << '\n';
        return 1;
    }
    return 0;
}
