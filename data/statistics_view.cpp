/*
 * Builds the statistics list that sets one device slot's weeks of this year against last year.
 * Collect_Statistics clears Model::Statistics_Weeks, fills last year and then this year through
 * Collect_Year, and returns the title. Show_Statistics_List turns the stored weeks into one
 * bar-separated line per week, with running sums and percentage changes laid out by Pad_To_Column
 * and Percentage_Text. The completeness of each year goes to its own row.
 */
#include "statistics_view.h"

#include "calendar.h"
#include "day_range_reader.h"
#include "text_functions.h"
#include "view_rows.h"

#include <algorithm>
#include <cmath>

namespace telvo {

namespace {

// The column separator of the list: the broken bar.
constexpr QChar Bar(0x00A6);

// Stores the week sums of the whole weeks of a year (those whose Thursday lies
// in it) into weeks[1], weeks[2], ...; returns which of its days had no data.
Row_Completeness Collect_Year(Model &model, const Row_Device &device, const QString &device_name, int year,
                              QDate today, One_Based<std::int32_t, Statistics_Week_Count> &weeks) {
    Row_Completeness completeness = Row_To_Read(device, device_name);
    // The range runs from the week day that First_Week_Day_At gives for January 1 to the one that
    // Last_Week_Day_At gives for December 31.
    const QDate first = First_Week_Day_At(model, year, 1, 1);
    const QDate last = Last_Week_Day_At(model, year, 12, 31);
    if (!first.isValid() || !last.isValid())
        return completeness;
    // The day count is capped at the array's weeks, so i / 7 + 1 below stays in range.
    const auto days = static_cast<int>(std::min<qint64>(first.daysTo(last) + 1, 7 * Statistics_Week_Count));
    const Day_Range_Totals totals = Read_Day_Range(model, device, 0, first, days);
    Add_Read_Days(completeness, first, totals.Status, today);
    std::int32_t week_sum = 0;
    for (int i = 0; i < days; ++i) {
        week_sum = Add_Wrapping(week_sum, totals.Total[static_cast<std::size_t>(i)]);
        if (i % 7 == 6) {
            // Days 0..6 go to week 1 and days 7..13 to week 2; days short of a full week at the
            // end are not stored.
            weeks[i / 7 + 1] = week_sum;
            week_sum = 0;
        }
    }
    return completeness;
}

QString Separated(const QString &line, int spaces, const QString &value) {
    return line + Bar + QString(spaces, QLatin1Char(' ')) + value;
}

} // namespace

void Clear_Statistics(Model &model) {
    model.Statistics_Weeks.This_Year.Fill(0);
    model.Statistics_Weeks.Last_Year.Fill(0);
}

QString Collect_Statistics(Model &model, int slot, QDate today, View_Completeness &completeness) {
    Clear_Statistics(model);
    completeness = {};
    const int year = today.year();
    // An unknown slot still gives a title, with no name and no data read.
    const bool known_slot = slot >= 1 && slot <= Device_Slots;
    const QString title = model.Texts.Lang_Year_Label + QLatin1Char(' ') + Int_To_Text(year - 1) +
                          QStringLiteral(" - ") + Int_To_Text(year) + QStringLiteral(", ") +
                          (known_slot ? model.ID_Names[slot] : QString());
    if (!known_slot || !today.isValid())
        return title;

    Row_Device device;
    device.Number = model.ID_Numbers[slot];
    device.Record = model.ID_Records[slot];
    // One announcement covers both years' days, before either is read.
    Announce_Row_Days(device, First_Week_Day_At(model, year - 1, 1, 1),
                      Last_Week_Day_At(model, year, 12, 31));
    const QString &name = model.ID_Names[slot];
    completeness[Statistics_Last_Year_Row] =
        Collect_Year(model, device, name, year - 1, today, model.Statistics_Weeks.Last_Year);
    // Days after today have no files yet and count 0.
    completeness[Statistics_This_Year_Row] =
        Collect_Year(model, device, name, year, today, model.Statistics_Weeks.This_Year);
    return title;
}

QStringList Show_Statistics_List(const Model &model) {
    const Statistics_Weeks_Record &weeks = model.Statistics_Weeks;
    QStringList lines;
    lines.reserve(Statistics_Week_Count);
    // The running sums are kept in 64 bits so that they never overflow.
    std::int64_t this_sum = 0;
    std::int64_t last_sum = 0;
    for (int w = 1; w <= Statistics_Week_Count; ++w) {
        const std::int32_t this_week = weeks.This_Year[w];
        const std::int32_t last_week = weeks.Last_Year[w];
        this_sum += this_week;
        last_sum += last_week;

        QString line =
            model.Texts.Lang_Week + QLatin1Char(' ') + QStringLiteral("%1").arg(w, 2, 10, QLatin1Char('0'));
        // Each field is padded to a fixed column: "Week 01" (7 characters) gets 4 spaces to reach
        // 11.
        line = Pad_To_Column(line, 11);
        line = Pad_To_Column(Separated(line, 1, Int_To_Text(this_week)), 22);
        line = Pad_To_Column(Separated(line, 2, QString::number(this_sum)), 37);
        line = Pad_To_Column(Separated(line, 2, Int_To_Text(last_week)), 48);
        line = Pad_To_Column(Separated(line, 2, QString::number(last_sum)), 63);
        line = Pad_To_Column(Separated(line, 2, Percentage_Text(this_week, last_week)), 74);
        // The week's percentage is followed by "% " before the bar for the running percentage.
        line =
            Pad_To_Column(Separated(line + QStringLiteral("% "), 2, Percentage_Text(this_sum, last_sum)), 86);
        line += QStringLiteral("% ") + Bar;
        lines.append(line);
    }
    return lines;
}

QString Pad_To_Column(const QString &text, int n) {
    // A text already at or past the column still gets one space, so adjacent fields never run
    // together.
    if (text.size() >= n)
        return text + QLatin1Char(' ');
    return text.leftJustified(n, QLatin1Char(' '));
}

QString Percentage_Text(std::int64_t a, std::int64_t b) {
    // A zero on either side shows "---" instead of a change.
    if (a == 0 || b == 0)
        return QStringLiteral("---");
    // Multiplying before dividing keeps whole percentages exact (129 against 100
    // is 29, not 28.999...).
    const double p =
        std::trunc((static_cast<double>(a) - static_cast<double>(b)) * 100.0 / static_cast<double>(b));
    // Truncating -0.5 gives -0.0, which compares equal to 0 here and shows as "0" rather than
    // "-0".
    if (p == 0)
        return QStringLiteral("0");
    const QString digits = QString::number(p, 'f', 0);
    // 129 against 100 gives "+29"; 101 against 300 truncates -66.33 to "-66".
    return p > 0 ? QLatin1Char('+') + digits : digits;
}

} // namespace telvo
