#pragma once

#include "model.h"

#include <cstdint>

namespace telvo {

// Sum of the zone's selected channels over all 48 slots of Half_Hour_Table.
std::int32_t Zone_Day_Total(const Model &model, int zone, const ID_Record &record);

// The zone's counts per half hour of Half_Hour_Table: In sums the selected
// channels, Out their partners, in 32 bits and never balanced, so the In of
// the 48 slots adds up to Zone_Day_Total.
struct Zone_Slot_Counts {
    One_Based<std::int32_t, Half_Hour_Slots> In;
    One_Based<std::int32_t, Half_Hour_Slots> Out;
};
Zone_Slot_Counts Zone_Slot_Totals(const Model &model, int zone, const ID_Record &record);

// In and Out per half hour of the zone into the row; balances Half_Hour_Table in
// place first when intensity mode and balancing are both set. Total is not touched.
void Zone_In_Out(Model &model, int zone, Day_Result &row, const ID_Record &record);

} // namespace telvo
