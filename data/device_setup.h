#pragma once

#include "device_scan.h"
#include "model.h"

#include <QList>
#include <QString>

namespace telvo {

// Whether any device slot has a name: without one no row can name a device.
bool Devices_Set_Up(const Model &model);

// One device of a folder scan as the set-up assistant lists it.
struct Setup_Line {
    Found_Device Device;
    QString Number_Text;    // "007"
    QString First_Day_Text; // "dd-mm-yyyy"
    QString Last_Day_Text;
    QString Channels_Text; // "1, 3, 5"; empty when no channel counted anything
    QString Name;          // the name of its slot, else the device word and the number
    bool Ticked = false;
};

// What the assistant offers for a folder. A device already in a slot keeps
// its name and is ticked; on a first set-up the first devices are ticked. The
// slots holding devices of other folders are kept, so fewer may be ticked.
struct Setup_Offer {
    QString Folder;
    QList<Setup_Line> Lines; // ascending by device number
    int Capacity = Device_Slots;
};

Setup_Offer Offer_Setup(const Model &model, const QString &folder, const Folder_Scan &scan);

int Ticked_Count(const Setup_Offer &offer);

// Whether every ticked line has a name that no other ticked line and no kept
// device carries (the views find a device by its name).
bool Setup_Names_Usable(const Model &model, const Setup_Offer &offer);

// Puts the ticked devices into the slots: a device already in a slot stays
// there with its zones, the others take the free slots in slot order, and the
// slots of the folder's devices left unticked are emptied. Each gets its
// number, name, the folder as data directory and the Total zone of its
// counting incoming channels. Slots of other folders' devices stay as they are.
void Set_Up_Devices(Model &model, const Setup_Offer &offer);

// The week page's rows: row k names the k-th ticked device, its Total zone
// and its newest day; the other rows are emptied. Read by the row lists.
void Show_Newest_Weeks(Model &model, const Setup_Offer &offer);

} // namespace telvo
