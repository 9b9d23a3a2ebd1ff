/*
 * Simulates one device's counts for one day and decides which days have no file. A day's expected
 * visitors come from the weekday factor, month factors blended between the middles of the months,
 * and a yearly growth. They are spread over the opening hours by peak weights and drawn per slot
 * as Poisson counts. Each visitor enters through a sensor, stays a while and leaves, which is
 * recorded as two crossings, after the staff crossings are added. Each day draws from its own
 * source keyed by seed, purpose, device and day; within a day, the order of the draws fixes the
 * result.
 */
#include "demo_traffic.h"

#include "demo_random.h"

#include <algorithm>
#include <cmath>

namespace telvo {

namespace {

// Keys that keep the random streams of different purposes apart.
enum Stream : std::uint64_t { Day_Stream = 1, Missing_Stream = 2, Outage_Stream = 3 };

// Per crossing, 1.2% are lost and 0.6% are counted twice.
constexpr double Missed_Crossing = 0.012; // a crossing the sensor does not see
constexpr double Double_Crossing = 0.006; // a crossing the sensor counts twice
constexpr double Other_Exit = 0.15;       // visitors leaving through another sensor
// Chance of a random missing day; devices with an outage also lose Outage_Days days in a row each
// year.
constexpr double Missing_Day = 0.006;
constexpr int Outage_Days = 3;
constexpr double Yearly_Growth = 0.04;

// Growth is measured from this date: a date one year later gets 1.04 times the visitors.
const QDate Base_Date(2024, 1, 1);

std::uint64_t Day_Key(QDate date) {
    return static_cast<std::uint64_t>(date.toJulianDay());
}

// Example for the cafe at 12.5 h: 0.2 plus 1.4 from the noon peak, with almost nothing from the
// peaks at 8.75 and 15.5, comes to about 1.6.
double Peak_Weight(const Demo_Device &device, double hour) {
    double weight = device.Base_Level;
    for (const Traffic_Peak &peak : device.Peaks) {
        const double distance = (hour - peak.Hour) / peak.Width_Hours;
        weight += peak.Height * std::exp(-distance * distance);
    }
    return weight;
}

// The month factors hold in the middle of their months; the days between two
// middles move from one to the next, so the season changes without a step
// on the first of a month.
double Season_Factor(const Demo_Device &device, QDate date) {
    // Example: 10 March lies before the middle, so other is 15 February. The weight 5 / 28 gives
    // 0.82 of March and 0.18 of February, which is 0.882 for the entrance.
    const QDate middle(date.year(), date.month(), 15);
    const QDate other = date < middle ? middle.addMonths(-1) : middle.addMonths(1);
    const double weight = static_cast<double>(std::abs(middle.daysTo(date))) /
                          static_cast<double>(std::abs(middle.daysTo(other)));
    return (1.0 - weight) * device.Season_Factor[middle.month()] +
           weight * device.Season_Factor[other.month()];
}

double Expected_Visitors(const Demo_Device &device, QDate date) {
    const double years = static_cast<double>(Base_Date.daysTo(date)) / 365.25;
    // dayOfWeek() gives 1 for Monday to 7 for Sunday; % 7 + 1 maps Sunday to 1 and Saturday to 7,
    // as the tables expect.
    return device.Visitors_Per_Day * device.Weekday_Factor[date.dayOfWeek() % 7 + 1] *
           Season_Factor(device, date) * std::pow(1.0 + Yearly_Growth, years);
}

int Pick_Sensor(const Demo_Device &device, Demo_Random &random) {
    // Each share is subtracted from one uniform draw, and the first sensor that takes it below
    // zero is chosen. If rounding leaves the draw at or above zero, the last sensor is chosen.
    double draw = random.Uniform();
    for (int s = 1; s <= device.Sensors(); ++s) {
        draw -= device.Sensor_Shares[s - 1];
        if (draw < 0.0)
            return s;
    }
    return device.Sensors();
}

class Day_Recorder {
public:
    // Holds references, so counts and random must outlive the recorder; each Cross call uses up
    // draws from the caller's source.
    Day_Recorder(Day_Counts &counts, Demo_Random &random) : Counts(counts), Random(random) {}

    // A crossing at a minute of the day; sensors miss a few and count a few twice.
    void Cross(int channel, double minute) {
        if (Random.Chance(Missed_Crossing))
            return;
        // Record i covers minutes (i·interval, (i+1)·interval]. With 30-minute records, minute 45
        // goes to record 1 and minute 30 to record 0. Minutes outside the day are clamped to the
        // first or last record.
        const int last = static_cast<int>(Counts.Records.size()) - 1;
        const int record =
            std::clamp(static_cast<int>(std::ceil(minute / Counts.Interval_Minutes)) - 1, 0, last);
        Counts.Records[static_cast<std::size_t>(record)][channel] += Random.Chance(Double_Crossing) ? 2 : 1;
    }

private:
    Day_Counts &Counts;
    Demo_Random &Random;
};

void Simulate_Staff(const Demo_Device &device, Opening_Hours hours, Day_Recorder &recorder,
                    Demo_Random &random) {
    // 3 to 7 staff, each entering 15 to 44 minutes before opening and leaving 10 to 39 minutes
    // after closing, both through the staff sensor.
    const int staff = 3 + random.Below(5);
    for (int person = 0; person < staff; ++person) {
        recorder.Cross(2 * device.Staff_Sensor - 1, hours.Open_Minute - 15 - random.Below(30));
        recorder.Cross(2 * device.Staff_Sensor, hours.Close_Minute + 10 + random.Below(30));
    }
}

} // namespace

std::uint32_t Day_Counts::Total(int channel) const {
    std::uint32_t total = 0;
    for (const auto &record : Records)
        total += record[channel];
    return total;
}

Opening_Hours Hours_On(const Demo_Device &device, QDate date) {
    // Christmas Day and New Year's Day are closed for every device, whatever the weekday.
    const bool holiday = (date.month() == 12 && date.day() == 25) || (date.month() == 1 && date.day() == 1);
    return holiday ? Opening_Hours{} : device.Hours[date.dayOfWeek() % 7 + 1];
}

Day_Counts Simulate_Day(const Demo_Device &device, QDate date, std::uint64_t seed) {
    Day_Counts counts;
    counts.Interval_Minutes = device.Interval_Minutes;
    // Records cover the whole day even on a closed day, which then has records with no crossings.
    counts.Records.resize(static_cast<std::size_t>(24 * 60 / device.Interval_Minutes));

    const Opening_Hours hours = Hours_On(device, date);
    // A closed day returns before any draw is made.
    if (hours.Closed())
        return counts;

    Demo_Random random = Demo_Random::For({seed, Day_Stream, device.ID_Number, Day_Key(date)});
    Day_Recorder recorder(counts, random);
    Simulate_Staff(device, hours, recorder, random);

    // Visitors come in while the doors are open (the last quarter of an hour
    // before closing excepted) and stay a while; everybody is out shortly
    // after closing time.
    const double step = device.Interval_Minutes;
    // Example, cafe on a weekday from 8:00 to 18:00: the last entry is at 1065, and slots start at
    // 480, 510 and so on up to 1050. That makes twenty slots, the last one 15 minutes long.
    const double last_entry = hours.Close_Minute - 15.0;
    std::vector<double> weights;
    double weight_sum = 0.0;
    for (double start = hours.Open_Minute; start < last_entry; start += step) {
        weights.push_back(Peak_Weight(device, (start + step / 2.0) / 60.0));
        weight_sum += weights.back();
    }
    // The expected count is scaled by e^(0.12·N), so about two days in three lie within roughly
    // 12% of it.
    const double day_visitors = Expected_Visitors(device, date) * std::exp(0.12 * random.Normal());

    double start = hours.Open_Minute;
    for (const double weight : weights) {
        const double end = std::min(start + step, last_entry);
        // The weights are divided by their sum, so the slot means add up to day_visitors.
        const int visitors = random.Poisson(day_visitors * weight / weight_sum);
        for (int visitor = 0; visitor < visitors; ++visitor) {
            const int sensor = Pick_Sensor(device, random);
            const double entry = start + random.Uniform() * (end - start);
            // 5 minutes plus an exponential with mean Mean_Stay_Minutes - 5, so the average stay
            // is Mean_Stay_Minutes.
            const double stay = 5.0 + random.Exponential(device.Mean_Stay_Minutes - 5.0);
            // Nobody stays more than 5 to 15 minutes past closing.
            const double exit = std::min(entry + stay, hours.Close_Minute + 5.0 + random.Uniform() * 10.0);
            // 15% leave through a sensor drawn again by the shares, which can turn out to be the
            // same one.
            const int exit_sensor = random.Chance(Other_Exit) ? Pick_Sensor(device, random) : sensor;
            recorder.Cross(2 * sensor - 1, entry);
            recorder.Cross(2 * exit_sensor, exit);
        }
        start += step;
    }
    return counts;
}

bool Is_Missing_Day(const Demo_Device &device, QDate date, std::uint64_t seed) {
    // Uses its own source, so deciding whether a day is missing does not shift that day's traffic
    // draws.
    if (Demo_Random::For({seed, Missing_Stream, device.ID_Number, Day_Key(date)}).Chance(Missing_Day))
        return true;
    if (!device.Has_Yearly_Outage)
        return false;
    Demo_Random outage =
        Demo_Random::For({seed, Outage_Stream, device.ID_Number, static_cast<std::uint64_t>(date.year())});
    // One source per device and year puts the outage start on day of year 40 to 299. For example,
    // a first day of 100 makes days 100 to 102 missing.
    const int first_day = 40 + outage.Below(260);
    return date.dayOfYear() >= first_day && date.dayOfYear() < first_day + Outage_Days;
}

} // namespace telvo
