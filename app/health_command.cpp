/*
 * Runs telvo-export health. It loads the settings, refuses a device the settings do not name,
 * collects that device's days from From to To judged against Today, and writes them as CSV. A data
 * directory problem still leaves a written file and exit status 0, with the reason carried in the
 * outcome's message.
 */
#include "health_command.h"

#include "export_settings.h"

#include "data/series.h"
#include "output/health_csv.h"

namespace telvo {

Export_Outcome Run_Health(const Health_Request &request) {
    Model model;
    Export_Outcome failure;
    if (!Load_Export_Settings(request.Settings_Path, model, failure))
        return failure;
    if (std::optional<Export_Outcome> unknown = Unknown_Device(Named_Devices(model), request.Device))
        return *unknown;

    const Device_Health health =
        Collect_Device_Health(model, request.Device, request.From, request.To, request.Today);
    QString error;
    if (!Export_Device_Health(request.Output, health, &error))
        return Export_Failure(Export_Not_Written,
                              QStringLiteral("cannot write %1: %2").arg(request.Output, error));
    // An empty outcome is a success with no message.
    if (health.Problem == Directory_Problem::None)
        return {};
    // Written, with the reason told on stderr as a failure's would be.
    return Export_Failure(Export_Succeeded,
                          Directory_Problem_Message(request.Device, health.Problem, health.Directory));
}

} // namespace telvo
