/*
 * Runs the series command. It loads the settings into a fresh model and fills an empty device list
 * with every device the settings name. It rejects the first device in the list that is not among
 * them, then writes the series. A failed write gives a not-written outcome that names the output
 * path.
 */
#include "series_command.h"

#include "export_settings.h"

#include "output/series_export.h"

namespace telvo {

Export_Outcome Run_Series(const Series_Export_Request &request) {
    Model model;
    Export_Outcome failure;
    // failure is returned as the loader left it.
    if (!Load_Export_Settings(request.Settings_Path, model, failure))
        return failure;

    Series_Request series = request.Series;
    const QStringList named = Named_Devices(model);
    if (named.isEmpty())
        return Export_Failure(Export_Bad_Arguments, QStringLiteral("the settings name no device"));
    if (series.Devices.isEmpty())
        series.Devices = named;
    for (const QString &device : series.Devices) {
        if (std::optional<Export_Outcome> unknown = Unknown_Device(named, device))
            return *unknown;
    }

    QString error;
    if (!Export_Series(request.Output, model, series, request.Format, &error))
        return Export_Failure(Export_Not_Written,
                              QStringLiteral("cannot write %1: %2").arg(request.Output, error));
    return {};
}

} // namespace telvo
