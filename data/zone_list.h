#pragma once

#include "model.h"

#include <QStringList>

namespace telvo {

// The six zone names a row's zone list gets for the device text, in zone order.
// The day page's first row also names the Total zone of all five devices with
// "Totals in" of the current language.
QStringList Fill_Zone_List(Model &model, Row_Page page, int row, const QString &device_text);

// The Total zone of all five devices (and of the zone list record) gets
// "Totals in" of the current language; returns that name.
QString Name_Total_Zones(Model &model);

// The five device names in slot order, empty names included.
QStringList ID_List(const Model &model);

} // namespace telvo
