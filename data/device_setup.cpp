/*
 * Turns a folder scan into the set-up assistant's offer, checks the names chosen in it, and writes
 * the ticked devices into the Model's five slots and the week page rows. The offer's device
 * numbers split the named slots: those it lists belong to the folder and may be renamed or
 * emptied, the others are kept untouched throughout. Set_Up_Devices does not check names itself;
 * Setup_Names_Usable answers that for the same offer.
 */
#include "device_setup.h"

#include "calendar.h"
#include "day_file.h"
#include "selection_texts.h"
#include "text_cut.h"
#include "zone_list.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace telvo {

namespace {

// Holds every line's number, ticked or not, so Kept can tell the folder's slots from other
// folders'.
QSet<std::uint16_t> Listed_Numbers(const Setup_Offer &offer) {
    QSet<std::uint16_t> numbers;
    for (const Setup_Line &line : offer.Lines)
        numbers.insert(line.Device.Number);
    return numbers;
}

// A slot that holds a device of another folder: the set-up leaves it alone.
bool Kept(const Model &model, const QSet<std::uint16_t> &listed, int slot) {
    // An unnamed slot is never kept, even while it still carries a number.
    return !model.ID_Names[slot].isEmpty() && !listed.contains(model.ID_Numbers[slot]);
}

// The slot that holds the device under its name, or 0.
int Slot_Holding(const Model &model, std::uint16_t number) {
    // Slots are one-based, so 0 can mean none; an unnamed slot with the number does not count as
    // holding it.
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        if (model.ID_Numbers[slot] == number && !model.ID_Names[slot].isEmpty())
            return slot;
    }
    return 0;
}

// Channels 1, 3 and 5 give "1, 3, 5"; no channels give an empty text.
QString Channels_Text(const QList<Channel_Total> &channels) {
    QStringList numbers;
    for (const Channel_Total &channel : channels)
        numbers.append(QString::number(channel.Channel));
    return numbers.join(QStringLiteral(", "));
}

// Zone 0 keeps its name, which Set_Up_Devices sets; zones 1..5 get their default names, and every
// zone loses all its channels.
void Reset_Zones(ID_Record &record) {
    for (int zone = 0; zone < Zones_Per_Device; ++zone) {
        Zone_Record &zone_record = record.Zones[static_cast<std::size_t>(zone)];
        if (zone > 0)
            zone_record.Name = Default_Zone_Name(zone);
        zone_record.Channels.Fill(false);
    }
}

// Number 0 and an empty name make the slot free for Free_Slot.
void Empty_Slot(Model &model, int slot) {
    model.ID_Numbers[slot] = 0;
    model.ID_Names[slot].clear();
    model.ID_Records[slot].Data_Dir.clear();
    Reset_Zones(model.ID_Records[slot]);
}

// A free slot for a device that holds none: one that already carries its
// number (its zones are meant for it), else the first one.
int Free_Slot(const Model &model, const One_Based<bool, Device_Slots> &taken, std::uint16_t number) {
    // Example: slots 2 and 4 are free and slot 4 still carries the number, so slot 4 is returned;
    // without that match slot 2; 0 when none is free.
    int first_free = 0;
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        if (taken[slot] || !model.ID_Names[slot].isEmpty())
            continue;
        if (model.ID_Numbers[slot] == number)
            return slot;
        if (first_free == 0)
            first_free = slot;
    }
    return first_free;
}

} // namespace

bool Devices_Set_Up(const Model &model) {
    return std::any_of(model.ID_Names.begin(), model.ID_Names.end(),
                       [](const QString &name) { return !name.isEmpty(); });
}

// A device already in a slot is ticked and keeps that slot's name; any other gets the device word,
// a space and its number text, cut to Max_ID_Name.
Setup_Offer Offer_Setup(const Model &model, const QString &folder, const Folder_Scan &scan) {
    Setup_Offer offer;
    offer.Folder = folder;
    for (const Found_Device &device : scan.Devices) {
        Setup_Line line;
        line.Device = device;
        line.Number_Text = Device_Number_Text(device.Number);
        line.First_Day_Text = Date_Text(device.First_Day);
        line.Last_Day_Text = Date_Text(device.Last_Day);
        line.Channels_Text = Channels_Text(device.Channels_In);
        const int slot = Slot_Holding(model, device.Number);
        line.Ticked = slot != 0;
        line.Name =
            slot != 0 ? model.ID_Names[slot]
                      : Cut_Text(model.Texts.Lang_Device + QLatin1Char(' ') + line.Number_Text, Max_ID_Name);
        offer.Lines.append(line);
    }

    const QSet<std::uint16_t> listed = Listed_Numbers(offer);
    // With two slots holding other folders' devices, Capacity drops from 5 to 3.
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        if (Kept(model, listed, slot))
            --offer.Capacity;
    }
    // A first set-up offers the first devices; later ones start from the slots.
    if (!Devices_Set_Up(model)) {
        // No named slot means nothing is kept, so a scan of seven devices ticks the first five by
        // number.
        for (int i = 0; i < offer.Lines.size() && i < offer.Capacity; ++i)
            offer.Lines[i].Ticked = true;
    }
    return offer;
}

int Ticked_Count(const Setup_Offer &offer) {
    return static_cast<int>(std::count_if(offer.Lines.begin(), offer.Lines.end(),
                                          [](const Setup_Line &line) { return line.Ticked; }));
}

// Names are compared after the same cut that Set_Up_Devices stores, case by case as written,
// against kept slots and earlier ticked lines; a whitespace-only name fails too.
bool Setup_Names_Usable(const Model &model, const Setup_Offer &offer) {
    const QSet<std::uint16_t> listed = Listed_Numbers(offer);
    QSet<QString> names;
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        if (Kept(model, listed, slot))
            names.insert(model.ID_Names[slot]);
    }
    for (const Setup_Line &line : offer.Lines) {
        if (!line.Ticked)
            continue;
        const QString name = Cut_Text(line.Name, Max_ID_Name);
        if (name.trimmed().isEmpty() || names.contains(name))
            return false;
        names.insert(name);
    }
    return true;
}

void Set_Up_Devices(Model &model, const Setup_Offer &offer) {
    const QSet<std::uint16_t> listed = Listed_Numbers(offer);
    One_Based<bool, Device_Slots> taken{};
    for (int slot = 1; slot <= Device_Slots; ++slot)
        taken[slot] = Kept(model, listed, slot);

    // The ticked devices that already hold a slot keep it, with their zones.
    QList<int> held(offer.Lines.size(), 0);
    // A slot is held once: a second ticked line finding it taken looks for a free slot later.
    for (qsizetype i = 0; i < offer.Lines.size(); ++i) {
        if (!offer.Lines[i].Ticked)
            continue;
        const int slot = Slot_Holding(model, offer.Lines[i].Device.Number);
        if (slot != 0 && !taken[slot]) {
            held[i] = slot;
            taken[slot] = true;
        }
    }
    // The folder's devices left unticked give up their slots.
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        if (!taken[slot] && !model.ID_Names[slot].isEmpty())
            Empty_Slot(model, slot);
    }

    const QString data_dir = QDir::cleanPath(offer.Folder);
    const QString totals_name = Name_Total_Zones(model);
    for (qsizetype i = 0; i < offer.Lines.size(); ++i) {
        const Setup_Line &line = offer.Lines[i];
        if (!line.Ticked)
            continue;
        int slot = held[i];
        if (slot == 0) {
            // A slot still carrying this number keeps its zones 1..5; one with another number has
            // them reset.
            slot = Free_Slot(model, taken, line.Device.Number);
            if (slot == 0)
                continue; // more ticked than the offer's capacity
            if (model.ID_Numbers[slot] != line.Device.Number)
                Reset_Zones(model.ID_Records[slot]);
            taken[slot] = true;
        }
        model.ID_Numbers[slot] = line.Device.Number;
        model.ID_Names[slot] = Cut_Text(line.Name, Max_ID_Name);
        ID_Record &record = model.ID_Records[slot];
        record.Data_Dir = data_dir;
        // The Total zone is rebuilt for held devices too, from the scanned channels within
        // 1..Channel_Count.
        Zone_Record &total = record.Zones[0];
        total.Name = totals_name;
        total.Channels.Fill(false);
        for (const Channel_Total &channel : line.Device.Channels_In) {
            if (channel.Channel >= 1 && channel.Channel <= Channel_Count)
                total.Channels[channel.Channel] = true;
        }
    }
}

void Show_Newest_Weeks(Model &model, const Setup_Offer &offer) {
    const auto week = static_cast<std::size_t>(Row_Page::Week);
    int row = 1;
    for (const Setup_Line &line : offer.Lines) {
        // Rows fill from 1 in offer order; ticked lines beyond Rows_Per_View are passed over.
        if (!line.Ticked || row > Rows_Per_View)
            continue;
        model.Row_ID_Names[week][row] = Cut_Text(line.Name, Max_ID_Name);
        model.Row_Zone_Indexes[week][row] = 0;
        model.Week_Dates[row] = line.Device.Last_Day;
        model.Week_Date_Texts[row] = Make_Week_Date_Text(model, line.Device.Last_Day);
        ++row;
    }
    // Leftover rows get no device, zone index -1 and no date text.
    for (; row <= Rows_Per_View; ++row) {
        model.Row_ID_Names[week][row].clear();
        model.Row_Zone_Indexes[week][row] = -1;
        model.Week_Date_Texts[row].clear();
    }
}

} // namespace telvo
