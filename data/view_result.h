#pragma once

#include "day_view.h"
#include "month_view.h"
#include "quarter_view.h"
#include "row_completeness.h"
#include "statistics_view.h"
#include "week_qf_view.h"
#include "week_view.h"

#include <variant>

namespace telvo {

// What a view's computation gives: the texts its table shows and which days
// of its rows had no data. The counts themselves stay in the model's result
// rows, where the charts and reports read them; whatever a view gives beside
// its table belongs here too.
struct View_Result {
    std::variant<std::monostate, Day_Table_Texts, Week_Table_Texts, Week_QF_Texts, Month_Table_Texts,
                 Quarter_Table_Texts, Statistics_Texts>
        Texts;
    View_Completeness Completeness;
};

} // namespace telvo
