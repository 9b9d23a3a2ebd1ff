#include "series_command.h"

#include "export_options.h"
#include "export_settings.h"

#include "output/series_export.h"

namespace telvo {

Export_Outcome Run_Series(const Series_Export_Request &request) {
    Model model;
    Export_Outcome failure;
    if (!Load_Export_Settings(request.Settings_Path, model, failure))
        return failure;

    Series_Request series = request.Series;
    const QStringList named = Named_Devices(model);
    if (named.isEmpty())
        return Export_Failure(Export_Bad_Arguments, QStringLiteral("the settings name no device"));
    if (series.Devices.isEmpty())
        series.Devices = named;
    for (const QString &device : series.Devices) {
        if (!named.contains(device)) {
            QStringList quoted;
            for (const QString &name : named)
                quoted += QLatin1Char('\'') + name + QLatin1Char('\'');
            return Export_Failure(Export_Bad_Arguments,
                                  QStringLiteral("--device '%1' is no device of the settings (%2)")
                                      .arg(device, Joined_With_Or(quoted)));
        }
    }

    QString error;
    if (!Export_Series(request.Output, model, series, request.Format, &error))
        return Export_Failure(Export_Not_Written,
                              QStringLiteral("cannot write %1: %2").arg(request.Output, error));
    return {};
}

} // namespace telvo
