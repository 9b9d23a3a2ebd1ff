#include "view_program.h"

#include "dialogs/program_icon.h"
#include "settings/settings_store.h"
#include "telvo_version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr char Help_Text[] = "Usage: telvo-view [OPTION]...\n"
                             "Show, print and export the visitor counts that people-counting devices write\n"
                             "into day files, per half hour, day, week, month and quarter.\n"
                             "\n"
                             "Options:\n"
                             "  --settings FILE   read and write the settings in FILE\n"
                             "  -h, --help        show this help and exit\n"
                             "  -v, --version     show the version and exit\n"
                             "The options of Qt programs, such as -platform NAME, are understood as well.\n"
                             "\n"
                             "Files:\n"
                             "The settings are kept in $XDG_CONFIG_HOME/Telvo_View.ini, or in\n"
                             "~/.config/Telvo_View.ini when XDG_CONFIG_HOME is not set.\n";

// Prints the help or the version when the command line asks for one.
bool Answered(const QCommandLineParser &parser, const QCommandLineOption &help,
              const QCommandLineOption &version) {
    if (parser.isSet(help))
        std::fputs(Help_Text, stdout);
    else if (parser.isSet(version))
        std::printf("telvo-view %s\n", telvo::Telvo_Version);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    QCommandLineParser parser;
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and exit."));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Show the version and exit."));
    const QCommandLineOption settings_option(QStringLiteral("settings"),
                                             QStringLiteral("Read and write the settings in FILE."),
                                             QStringLiteral("FILE"));
    parser.addOptions({help_option, version_option, settings_option});

    // The help and the version are answered before the window system starts,
    // so they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    if (parser.parse(arguments) && Answered(parser, help_option, version_option))
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Telvo_View"));
    QApplication::setApplicationVersion(QLatin1String(telvo::Telvo_Version));
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("telvo-view"));
    QApplication::setWindowIcon(telvo::Program_Icon());
    // Qt's own options are gone from the application's arguments; what is left
    // has to be ours, or the parser reports it and ends the program.
    parser.process(app);
    if (Answered(parser, help_option, version_option))
        return 0;

    const QString path =
        parser.isSet(settings_option) ? parser.value(settings_option) : telvo::Settings_Store::Default_Path();
    const telvo::View_Program program(path);
    if (!program.Running())
        return 1;
    return QApplication::exec();
}
