/*
 * Provides the per-row reading steps the views share: the device a row names, its completeness
 * record, and a reader that loads one day file at a time. Row_Reader keeps the model, the device
 * and today. It reads each date's file into the model and appends that read's status to its
 * Row_Completeness. Statuses are placed by position from First, so days must be read in date
 * order.
 */
#include "view_rows.h"

#include "day_file.h"
#include "device_lookup.h"
#include "zone_totals.h"

namespace telvo {

Row_Device Device_Of_Row(const Model &model, const QString &device_text) {
    Row_Device device;
    device.Number = ID_Number_Of_Name(model, device_text);
    ID_Record_Of_Name(model, device_text, device.Record);
    return device;
}

void Announce_Row_Days(const Row_Device &device, QDate first, QDate last) {
    if (!first.isValid() || !last.isValid())
        return;
    QStringList paths;
    // The range is inclusive, so first == last announces one file; a first after last announces an
    // empty list.
    for (QDate date = first; date <= last; date = date.addDays(1))
        paths.append(Day_File_Name(device.Number, device.Record, date));
    Announce_Day_Files(paths);
}

Row_Completeness Row_To_Read(const Row_Device &device, const QString &device_name) {
    Row_Completeness row;
    row.Collected = true;
    row.Device = device_name;
    row.Directory = device.Record.Data_Dir;
    row.Problem = Check_Data_Directory(device.Record.Data_Dir);
    return row;
}

void Add_Read_Days(Row_Completeness &row, QDate first, std::span<const Day_Status> read, QDate today) {
    // Only the first batch sets First; each later batch must carry on from the day after the last
    // status appended, because positions count from First.
    if (row.Days.isEmpty())
        row.First = first;
    for (std::size_t i = 0; i < read.size(); ++i)
        row.Days.append(Dated_Status(read[i], first.addDays(static_cast<qint64>(i)), today));
}

Row_Reader::Row_Reader(Model &model, const Row_Device &device, const QString &device_name, QDate today)
    : m_model(model), m_device(device), m_today(today), m_completeness(Row_To_Read(device, device_name)) {}

void Row_Reader::Read_Day(QDate date) {
    const Day_Status read = Read_Day_File(m_model, Day_File_Name(m_device.Number, m_device.Record, date));
    Add_Read_Days(m_completeness, date, {&read, 1}, m_today);
}

std::int32_t Row_Reader::Zone_Total(int zone, QDate date) {
    // The read must come first: Zone_Day_Total sums whatever Half_Hour_Table holds, so without it
    // the previous day's counts would be totalled.
    Read_Day(date);
    return Zone_Day_Total(m_model, zone, m_device.Record);
}

} // namespace telvo
