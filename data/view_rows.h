#pragma once

#include "row_completeness.h"
#include "row_selection.h"

#include <QDate>

#include <cstdint>
#include <span>

namespace telvo {

// A row's zone counts as chosen only for one of the six zones of a device.
inline bool Zone_Is_Chosen(const Row_Selection &row) {
    return row.Zone_Index >= 0 && row.Zone_Index < Zones_Per_Device;
}

// The device a row names: its ID number and a copy of its record. A name that
// no slot carries gives number 0 and an empty record, so the row counts nothing.
struct Row_Device {
    std::uint16_t Number = 0;
    ID_Record Record;
};

Row_Device Device_Of_Row(const Model &model, const QString &device_text);

// Announces the device's day files from first to last to the kernel at
// once, before a view reads them one by one; nothing for an invalid range.
void Announce_Row_Days(const Row_Device &device, QDate first, QDate last);

// A row about to be read: its device, named as the row names it, and the
// problem of its data directory, checked once here.
Row_Completeness Row_To_Read(const Row_Device &device, const QString &device_name);

// Adds the statuses of days read one after the other from first on, a day
// after today without a file being future.
void Add_Read_Days(Row_Completeness &row, QDate first, std::span<const Day_Status> read, QDate today);

// Reads the day files of one row, its days in order one after the other, and
// keeps what each read found. Each day's status comes from its one read.
class Row_Reader {
public:
    Row_Reader(Model &model, const Row_Device &device, const QString &device_name, QDate today);

    const Row_Device &Device() const { return m_device; }

    // Reads the device's day file of the date into Half_Hour_Table.
    void Read_Day(QDate date);
    // Reads the device's day file of the date and returns the zone's day total.
    std::int32_t Zone_Total(int zone, QDate date);

    const Row_Completeness &Completeness() const { return m_completeness; }

private:
    Model &m_model;
    Row_Device m_device;
    QDate m_today;
    Row_Completeness m_completeness;
};

// The views keep their totals in 32 bits; a sum past that range wraps instead
// of overflowing.
inline std::int32_t Add_Wrapping(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace telvo
