#include "day_range_reader.h"

#include "day_file.h"
#include "zone_totals.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

namespace telvo {

namespace {

std::atomic<int> Readers{2};

// Below this many days a second thread costs more than it saves.
constexpr int Shortest_Shared_Range = 16;

void Read_Days(Model &model, const Row_Device &device, int zone, QDate first, int begin, int end,
               Day_Range_Totals &totals) {
    for (int i = begin; i < end; ++i) {
        const auto index = static_cast<std::size_t>(i);
        totals.Status[index] =
            Read_Day_File(model, Day_File_Name(device.Number, device.Record, first.addDays(i)));
        totals.Total[index] = Zone_Day_Total(model, zone, device.Record);
    }
}

} // namespace

Day_Range_Totals Read_Day_Range(Model &model, const Row_Device &device, int zone, QDate first, int days) {
    Day_Range_Totals totals;
    days = std::max(days, 0);
    totals.Total.resize(static_cast<std::size_t>(days));
    totals.Status.resize(static_cast<std::size_t>(days), Day_Status::Missing);
    if (Readers.load(std::memory_order_relaxed) < 2 || days < Shortest_Shared_Range) {
        Read_Days(model, device, zone, first, 0, days, totals);
        return totals;
    }
    // The two threads write to different days of totals; the second reads
    // into a model of its own, of which it uses only the half-hour table.
    const int half = days / 2;
    auto earlier = std::make_unique<Model>();
    std::thread second;
    try {
        second = std::thread(Read_Days, std::ref(*earlier), std::cref(device), zone, first, 0, half,
                             std::ref(totals));
    } catch (const std::system_error &) {
        Read_Days(model, device, zone, first, 0, days, totals);
        return totals;
    }
    Read_Days(model, device, zone, first, half, days, totals);
    second.join();
    return totals;
}

void Set_Day_Readers(int readers) {
    Readers = std::clamp(readers, 1, 2);
}

} // namespace telvo
