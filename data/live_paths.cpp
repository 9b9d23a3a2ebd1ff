/*
 * Gathers, in row order and each path once, the directories and today's day files that a view
 * showing today must watch.
 */
#include "live_paths.h"

#include "day_file.h"
#include "view_rows.h"

namespace telvo {

namespace {

// With First on 1 March and 31 days, 31 March is included and 1 April is not.
bool Includes(const Row_Completeness &row, QDate day) {
    return row.Collected && row.Problem == Directory_Problem::None && row.First.isValid() &&
           row.First <= day && row.First.daysTo(day) < row.Days.size();
}

void Append_Once(QStringList &list, const QString &item) {
    if (!list.contains(item))
        list.append(item);
}

} // namespace

Live_Paths Live_Paths_Of_View(const Model &model, const View_Completeness &completeness, QDate today) {
    Live_Paths paths;
    for (const Row_Completeness &row : completeness) {
        if (!Includes(row, today))
            continue;
        const Row_Device device = Device_Of_Row(model, row.Device);
        const QString file = Day_File_Name(device.Number, device.Record, today);
        Append_Once(paths.Directories, row.Directory);
        Append_Once(paths.Files, file);
        Append_Once(paths.Files, Lower_Case_Day_File_Name(file));
    }
    return paths;
}

} // namespace telvo
