#pragma once

#include "model.h"
#include "row_completeness.h"

#include <QDate>
#include <QStringList>

#include <cstdint>

namespace telvo {

// What the statistics view shows: the title line and the 53 lines of the list.
struct Statistics_Texts {
    QString Title;     // Stat_Location_Name_Lab
    QStringList Lines; // Statistics_Result_Box
};

void Clear_Statistics(Model &model);

// The lines of the statistics list, one a week.
inline constexpr int Statistics_Week_Count = 53;

// The rows of the statistics' completeness.
inline constexpr int Statistics_This_Year_Row = 1;
inline constexpr int Statistics_Last_Year_Row = 2;

// Fills Statistics_Weeks for device slot 1..5 with today's year as this year;
// returns the title line Stat_Location_Name_Lab. Which days of the two years
// had no data goes to completeness (rows This_Year and Last_Year).
QString Collect_Statistics(Model &model, int slot, QDate today, View_Completeness &completeness);

// The 53 fixed-column lines of the statistics list.
QStringList Show_Statistics_List(const Model &model);

// Appends blanks (at least one) until the text is n long; one blank when it
// already reaches or passes n.
QString Pad_To_Column(const QString &text, int n);

// Percentage of a against b as the statistics show it: "+50", "0", "-12", or
// "---" when either is 0.
QString Percentage_Text(std::int64_t a, std::int64_t b);

} // namespace telvo
