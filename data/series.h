#pragma once

#include "model.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace telvo {

// The length of one line of a series.
enum class Series_Step { Half_Hour, Hour, Day, Week, Month };

// The step's name on the command line and in the settings: "halfhour",
// "hour", "day", "week" or "month".
QString Series_Step_Name(Series_Step step);
std::optional<Series_Step> Series_Step_Of_Name(const QString &name);

// All step names, in order, for messages and lists.
QStringList Series_Step_Names();

// A series: the counts of one zone of some devices from From to To (both
// included), one line per step and device.
struct Series_Request {
    QDate From;
    QDate To;
    QStringList Devices; // device names of the settings, in the order wanted
    int Zone = 0;        // 0 = the Total zone, 1..5
    Series_Step Step = Series_Step::Day;
};

// A moment of a series: a day and the minutes since its midnight.
struct Series_Time {
    QDate Date;
    int Minute = 0;
};

// One step of one device. A week or month that the range cuts starts or ends
// where the range does, and counts only the days inside it.
struct Series_Line {
    QString Device;
    std::uint16_t Device_ID = 0;
    int Zone = 0;
    Series_Time Start;
    Series_Time End; // exclusive
    int Week = 0;    // the program's week number of Start
    std::int32_t In = 0;
    std::int32_t Out = 0;
    int Days = 0; // the days the step lies in
    int Days_Without_Data =
        0; // days whose file is not present with counts: empty, missing, unreadable, to come
};

// The names of the named device slots in slot order, each name once.
QStringList Named_Devices(const Model &model);

// Hands the lines of the series to the sink, device by device and step by
// step, reading each day file once; nothing is kept beyond the step at hand.
// Stops and returns false as soon as the sink returns false. The week steps
// and numbers follow the week settings, as the week view's do.
bool Collect_Series(Model &model, const Series_Request &request,
                    const std::function<bool(const Series_Line &)> &sink);

} // namespace telvo
