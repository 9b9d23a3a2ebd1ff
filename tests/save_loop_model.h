#pragma once

#include "data/model.h"

#include <QString>

namespace telvo::test {

// The settings that save number n of the save loop writes: every device
// named, the passwords and a long chart title carry n, so that a file cut
// anywhere, or mixed from two saves, is told from a whole one.
inline Model Save_Loop_Model(int n) {
    Model model;
    Set_Device_Keys(model);
    model.Language = QStringLiteral("ENGLISH");
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        model.ID_Numbers[slot] = static_cast<std::uint16_t>(slot);
        model.ID_Names[slot] = QStringLiteral("Device %1 of save %2").arg(slot).arg(n);
        for (int zone = 1; zone < Zones_Per_Device; ++zone)
            model.ID_Records[slot].Zones[zone].Name = QStringLiteral("Zone %1").arg(zone);
    }
    model.Graph_Titles.Week = QStringLiteral("save %1 ").arg(n).repeated(1000);
    model.Monday_Is_Day_One = true;
    model.Access_Password = QStringLiteral("access %1").arg(n);
    model.Administrator_Password = QStringLiteral("administrator %1").arg(n);
    model.From_Hour = 8;
    model.To_Hour = static_cast<std::uint16_t>(n % 24 + 1);
    return model;
}

} // namespace telvo::test
