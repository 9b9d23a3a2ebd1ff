/*
 * Converts between a stored Series_Choice_Record of text fields and a Series_Request, and tells
 * what keeps a request from being written.
 */
#include "series_choice.h"

#include "calendar.h"

namespace telvo {

namespace {

// Device names are stored one a line: a name may hold any other character.
constexpr QChar Device_Separator = u'\n';

} // namespace

Series_Request Request_Of_Choice(const Model &model, const Series_Choice_Record &choice) {
    Series_Request request;
    request.From = Date_Of_Text(choice.From);
    request.To = Date_Of_Text(choice.To);
    // Skipping empty parts makes an empty stored text give no devices.
    const QStringList chosen = choice.Devices.split(Device_Separator, Qt::SkipEmptyParts);
    // Walking the settings' names rather than the stored ones puts the devices in slot order and
    // drops names the settings no longer have.
    for (const QString &name : Named_Devices(model)) {
        if (chosen.contains(name))
            request.Devices += name;
    }
    // A stored zone at or beyond Zones_Per_Device falls back to 0, the Total zone.
    request.Zone = choice.Zone < Zones_Per_Device ? choice.Zone : 0;
    request.Step = Series_Step_Of_Name(choice.Step).value_or(Series_Step::Day);
    return request;
}

void Store_Choice(Series_Choice_Record &choice, const Series_Request &request) {
    choice.From = Date_Text(request.From);
    choice.To = Date_Text(request.To);
    choice.Devices = request.Devices.join(Device_Separator);
    choice.Zone = static_cast<std::uint16_t>(request.Zone);
    choice.Step = Series_Step_Name(request.Step);
}

Series_Problem Problem_Of(const Series_Request &request) {
    if (!request.From.isValid() || !request.To.isValid())
        return Series_Problem::No_Date;
    if (request.From > request.To)
        return Series_Problem::From_After_To;
    if (request.Devices.isEmpty())
        return Series_Problem::No_Device;
    return Series_Problem::None;
}

} // namespace telvo
