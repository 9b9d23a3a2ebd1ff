/*
 * Answers questions about a row's per-day statuses, treating any index outside Days as Present.
 */
#include "row_completeness.h"

namespace telvo {

Day_Status Row_Completeness::Status_At(qsizetype i) const {
    return i >= 0 && i < Days.size() ? Days[i] : Day_Status::Present;
}

bool Row_Completeness::Lacks_Data(qsizetype from, qsizetype count) const {
    for (qsizetype i = from; i < from + count; ++i) {
        if (Status_At(i) != Day_Status::Present)
            return true;
    }
    return false;
}

QList<Day_Without_Data> Row_Completeness::Days_Without_Data() const {
    QList<Day_Without_Data> days;
    for (qsizetype i = 0; i < Days.size(); ++i) {
        // Index i is First plus i days: for a row starting on a Monday, index 2 is the Wednesday.
        if (Days[i] != Day_Status::Present)
            days.append({First.addDays(i), Days[i]});
    }
    return days;
}

} // namespace telvo
