/*
 * Builds a year-long series benchmark. It writes the day files of five devices, numbered 101 to
 * 105, into subfolders device1 to device5 of dir. Each device goes into model slots 1 to 5 with
 * zone 0 covering every other channel. The Series_Request names all five devices over the whole
 * year in half-hour steps. Read_Paths gets every day file the series will read.
 */
#include "series_set.h"

#include "data/day_file.h"
#include "tools/demo_data.h"

namespace telvo {

namespace {

constexpr int Devices = 5;
const QDate First_Day(2026, 1, 1);
const QDate Last_Day(2026, 12, 31);

} // namespace

bool Write_Series_Set(const QString &dir, Model &model, Series_Set &set, QString *error) {
    Set_Device_Keys(model);
    model.Monday_Is_Day_One = true;
    set.Request = {First_Day, Last_Day, {}, 0, Series_Step::Half_Hour};
    for (int slot = 1; slot <= Devices; ++slot) {
        // Device numbers are 100 + slot, so slot 1 is device 101 and slot 5 is device 105.
        const auto number = static_cast<std::uint16_t>(100 + slot);
        const QString data_dir = dir + QStringLiteral("/device%1").arg(slot);
        if (Write_Benchmark_Data_Set(data_dir, number, First_Day, Last_Day, static_cast<std::uint64_t>(slot),
                                     error) < 0)
            return false;
        model.ID_Numbers[slot] = number;
        model.ID_Names[slot] = QStringLiteral("Device %1").arg(slot);
        ID_Record &record = model.ID_Records[slot];
        record.Data_Dir = data_dir;
        // Channels 1, 3, 5 and so on: every odd channel up to Channel_Count goes into zone 0.
        for (int channel = 1; channel <= Channel_Count; channel += 2)
            record.Zones[0].Channels[channel] = true;
        set.Request.Devices += model.ID_Names[slot];
        // One path per calendar day of the year and device, in date order.
        for (QDate date = First_Day; date <= Last_Day; date = date.addDays(1))
            set.Read_Paths += Day_File_Name(number, record, date);
    }
    return true;
}

} // namespace telvo
