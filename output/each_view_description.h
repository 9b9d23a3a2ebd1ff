#pragma once

#include "view_description.h"

namespace telvo {

// The description of each view, one file each.
const View_Description &Day_View_Description();
const View_Description &Week_View_Description();
const View_Description &Week_QF_View_Description();
const View_Description &Month_View_Description();
const View_Description &Quarter_View_Description();
const View_Description &Statistics_View_Description();

} // namespace telvo
