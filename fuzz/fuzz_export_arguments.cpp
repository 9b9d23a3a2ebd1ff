// The exporter's command line: any arguments give either a command whose
// every field is in range, or a one-line message; never a crash.
#include "app/export_arguments.h"
#include "app/export_outcome.h"
#include "data/view_kind.h"

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace telvo;

void Check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// The arguments are the input split at NUL bytes.
QStringList Arguments_Of(const char *data, std::size_t size) {
    QStringList arguments;
    for (const QByteArray &piece : QByteArray(data, static_cast<qsizetype>(size)).split('\0'))
        arguments.append(QString::fromUtf8(piece));
    if (size == 0)
        arguments.clear();
    return arguments;
}

void Check_Request(const Export_Request &request) {
    Check(request.View_Kind >= Day_View_Kind && request.View_Kind <= Statistics_View_Kind, "view kind");
    Check(request.Rows.size() <= 5, "more than five rows");
    Check(request.Location >= 1 && request.Location <= 5, "location");
    Check(request.Today.isValid(), "today");
    Check(!request.Output.isEmpty() || !request.Pdf_Output.isEmpty() || !request.Bmp_Output.isEmpty() ||
              !request.Chart_Output.isEmpty() || !request.Completeness_Output.isEmpty(),
          "no output");
    for (const Export_Row &row : request.Rows) {
        Check(row.Zone >= -1 && row.Zone <= 5, "zone");
        if (!row.Has_Period)
            continue;
        if (request.View_Kind == Month_View_Kind)
            Check(row.Number >= 1 && row.Number <= 12 && row.Year >= 1900, "month");
        else if (request.View_Kind == Quarter_View_Kind)
            Check(row.Number >= 1 && row.Number <= 4 && row.Year >= 1900, "quarter");
        else
            Check(row.Date.isValid(), "date");
    }
}

// A series asks for a range in order, a zone of 0..5, named devices and a file.
void Check_Series(const Series_Export_Request &request) {
    const Series_Request &series = request.Series;
    Check(series.From.isValid() && series.To.isValid() && series.From <= series.To, "series range");
    Check(series.Zone >= 0 && series.Zone <= 5, "series zone");
    for (const QString &device : series.Devices)
        Check(!device.isEmpty(), "empty device name");
    Check(!request.Output.isEmpty(), "series without a file");
}

// A health check asks for one device, a range in order, a today and a file.
void Check_Health(const Health_Request &request) {
    Check(!request.Device.isEmpty(), "no device");
    Check(request.From.isValid() && request.To.isValid() && request.From <= request.To, "range");
    Check(request.Today.isValid(), "today");
    Check(!request.Output.isEmpty(), "no output");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    QString error;
    const std::optional<Export_Command> command = Parse_Export_Arguments(
        Arguments_Of(reinterpret_cast<const char *>(data), size), QDate(2024, 3, 15), &error);
    if (!command) {
        Check(!error.isEmpty(), "no command and no message");
        const QString message = Export_Failure(Export_Bad_Arguments, error).Message;
        Check(!message.contains(QLatin1Char('\n')) && !message.contains(QLatin1Char('\r')),
              "a message of more than one line");
        return 0;
    }
    Check(error.isEmpty(), "a message beside a command");
    // A scan's folder may be any text: the scan reports one it cannot read.
    if (command->Action == Export_Action::Export_View)
        Check_Request(command->Request);
    if (command->Action == Export_Action::Export_Series)
        Check_Series(command->Series);
    if (command->Action == Export_Action::Device_Health)
        Check_Health(command->Health);
    return 0;
}
