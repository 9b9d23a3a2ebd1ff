#include "export_command.h"

#include "data/atomic_file.h"

#include <QDate>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Writes the outcome's output and message; a failed write of the output is
// an output not written.
int Finish(const telvo::Export_Outcome &outcome) {
    QString error;
    if (!outcome.Output.isEmpty() && !telvo::Write_File_Atomically(QStringLiteral("-"), outcome.Output,
                                                                   telvo::File_Access::Shared, &error)) {
        std::fprintf(stderr, "telvo-export: cannot write the standard output: %s\n",
                     error.toLocal8Bit().constData());
        return telvo::Export_Not_Written;
    }
    if (!outcome.Message.isEmpty())
        std::fprintf(stderr, "%s\n", outcome.Message.toLocal8Bit().constData());
    return outcome.Exit_Status;
}

} // namespace

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<telvo::Export_Command> command =
        telvo::Parse_Export_Arguments(arguments, QDate::currentDate(), &error);

    // Reports and charts are drawn, which needs the Gui application; it runs
    // off screen, so the exporter needs no display. Everything else goes without it.
    const bool draws = command && command->Action == telvo::Export_Action::Export_View &&
                       (!command->Request.Pdf_Output.isEmpty() || !command->Request.Bmp_Output.isEmpty() ||
                        !command->Request.Chart_Output.isEmpty());
    if (draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> application =
        draws ? std::make_unique<QGuiApplication>(argc, argv)
              : std::make_unique<QCoreApplication>(argc, argv);
    return Finish(command ? telvo::Run_Export_Command(*command)
                          : telvo::Export_Failure(telvo::Export_Bad_Arguments, error));
}
