/*
 * Streams a series of zone counts to a caller's sink, one device and one day file at a time.
 * Collect_Series checks the dates and hands each requested device to Collect_Device. That walks
 * From to To, reads each day's file into the model, and either emits a line per half hour or hour
 * through Emit_Slots or adds days into one Series_Line until Step_Begins says the next day opens a
 * new week or month. The same Series_Line is reused from step to step, so each step resets the
 * fields it sums. Step_Names gives the words for the steps.
 */
#include "series.h"

#include "calendar.h"
#include "day_file.h"
#include "name_table.h"
#include "view_rows.h"
#include "week_view.h"
#include "zone_totals.h"

#include <array>
#include <utility>

namespace telvo {

namespace {

constexpr int Minutes_Per_Slot = 30;

const Name_Table<Series_Step, 5> Step_Names = {{
    {Series_Step::Half_Hour, "halfhour"},
    {Series_Step::Hour, "hour"},
    {Series_Step::Day, "day"},
    {Series_Step::Week, "week"},
    {Series_Step::Month, "month"},
}};

// Whether a new step begins on the date: a step of a day or more ends on the
// day before.
bool Step_Begins(const Model &model, Series_Step step, QDate date) {
    // Day steps and the within-day steps fall to the default: every date opens a step.
    switch (step) {
    case Series_Step::Week:
        return First_Day_Of_Row_Week(model, date) == date;
    case Series_Step::Month:
        return date.day() == 1;
    default:
        return true;
    }
}

// The day's file read into Half_Hour_Table; true when it held counts.
bool Read_Series_Day(Model &model, const Row_Device &device, QDate date) {
    // The counts stay in the model; Zone_Day_Total and Zone_Slot_Totals are called with the model
    // after this read.
    return Read_Day_File(model, Day_File_Name(device.Number, device.Record, date)) == Day_Status::Present;
}

// The lines of one day in half hours or hours, from the table just read.
bool Emit_Slots(Series_Line &line, const Zone_Slot_Counts &counts, int slots_per_line,
                const std::function<bool(const Series_Line &)> &sink) {
    // With two slots per line, first takes 1, 3, 5, ...
    for (int first = 1; first <= Half_Hour_Slots; first += slots_per_line) {
        const int last = first + slots_per_line - 1;
        // Slot 1 starts at minute 0 and slot 3 at minute 60; an hour line over slots 3..4 ends at
        // minute 120.
        line.Start.Minute = (first - 1) * Minutes_Per_Slot;
        line.End.Minute = last * Minutes_Per_Slot;
        // The day's last slot ends at midnight of the next day, not at a minute count past the
        // day's end.
        if (last == Half_Hour_Slots)
            line.End = {line.Start.Date.addDays(1), 0};
        else
            line.End.Date = line.Start.Date;
        line.In = 0;
        line.Out = 0;
        for (int s = first; s <= last; ++s) {
            line.In += counts.In[s];
            line.Out += counts.Out[s];
        }
        if (!sink(line))
            return false;
    }
    return true;
}

bool Collect_Device(Model &model, const Series_Request &request, const QString &name,
                    const std::function<bool(const Series_Line &)> &sink) {
    const Row_Device device = Device_Of_Row(model, name);
    const bool within_day = request.Step == Series_Step::Half_Hour || request.Step == Series_Step::Hour;
    // An hour line joins two half-hour slots.
    const int slots_per_line = request.Step == Series_Step::Hour ? 2 : 1;
    Series_Line line;
    line.Device = name;
    line.Device_ID = device.Number;
    line.Zone = request.Zone;
    for (QDate date = request.From; date <= request.To; date = date.addDays(1)) {
        const bool has_data = Read_Series_Day(model, device, date);
        if (within_day) {
            line.Start.Date = date;
            line.Week = Week_Number(model, date);
            line.Days = 1;
            line.Days_Without_Data = has_data ? 0 : 1;
            if (!Emit_Slots(line, Zone_Slot_Totals(model, request.Zone, device.Record), slots_per_line, sink))
                return false;
            continue;
        }
        // The range's first day always opens a step, so a week or month cut by From starts there.
        if (date == request.From || Step_Begins(model, request.Step, date)) {
            line.Start = {date, 0};
            line.Week = Week_Number(model, date);
            line.In = 0;
            line.Out = 0;
            line.Days = 0;
            line.Days_Without_Data = 0;
        }
        // The day's in is the week and month views' day total, added up as they add it.
        line.In = Add_Wrapping(line.In, Zone_Day_Total(model, request.Zone, device.Record));
        const Zone_Slot_Counts counts = Zone_Slot_Totals(model, request.Zone, device.Record);
        // The day's out is the sum of its slot outs.
        for (const std::int32_t out : counts.Out)
            line.Out = Add_Wrapping(line.Out, out);
        ++line.Days;
        if (!has_data)
            ++line.Days_Without_Data;
        const QDate next = date.addDays(1);
        // The step closes on To or when the next day opens a new step; End is the next day's
        // midnight. A month step from Jan 30 to Feb 2 gives Jan 30 to Feb 1 with 2 days, then Feb
        // 1 to Feb 3 with 2 days.
        if (date == request.To || Step_Begins(model, request.Step, next)) {
            line.End = {next, 0};
            if (!sink(line))
                return false;
        }
    }
    return true;
}

} // namespace

QString Series_Step_Name(Series_Step step) {
    return Name_In(Step_Names, step);
}

std::optional<Series_Step> Series_Step_Of_Name(const QString &name) {
    return Value_Named(Step_Names, name);
}

QStringList Series_Step_Names() {
    return Names_In(Step_Names);
}

// Empty slots are skipped and a name in several slots appears once, at its first slot.
QStringList Named_Devices(const Model &model) {
    QStringList names;
    for (const QString &name : model.ID_Names) {
        if (!name.isEmpty() && !names.contains(name))
            names += name;
    }
    return names;
}

bool Collect_Series(Model &model, const Series_Request &request,
                    const std::function<bool(const Series_Line &)> &sink) {
    // An invalid date gives no lines but still reports success; From after To gives no lines as
    // well.
    if (!request.From.isValid() || !request.To.isValid())
        return true;
    for (const QString &name : request.Devices) {
        if (!Collect_Device(model, request, name, sink))
            return false;
    }
    return true;
}

} // namespace telvo
