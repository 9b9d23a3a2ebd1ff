#pragma once

#include "language_texts.h"
#include "row_completeness.h"

#include <QString>

namespace telvo {

// What the windows and reports say about days without data, in the language
// of the texts. Every function gives an empty text where nothing lacks.

// "no day file", "empty day file", ... for a status (also "present").
QString Day_Status_Text(Day_Status status, const Language_Texts &texts);

// Why a data directory gives no days, with label naming the row or device;
// empty when the directory is usable.
QString Directory_Problem_Text(Directory_Problem problem, const QString &label, const QString &device,
                               const QString &directory, const Language_Texts &texts);

// The row's one line, e.g. "Row 2: 2 of 7 days without data (14-03, 15-03:
// no day file)", or the problem of its data directory; label names the row
// ("Row 2", "This Year"). Long lists of days are cut short.
QString Completeness_Line(const Row_Completeness &row, const QString &label, const Language_Texts &texts);

// The row's line without its list of days, e.g. "Row 2: 2 of 7 days without
// data", or the problem of its data directory.
QString Completeness_Summary(const Row_Completeness &row, const QString &label, const Language_Texts &texts);

// "Row %1" of the language.
QString Row_Label(int row, const Language_Texts &texts);
// "Row 1" .. "Row 5".
Per_Row<QString> Row_Labels(const Language_Texts &texts);

// A table cell's tooltip for the days [from, from + count) of the row: one
// line per run of days of one kind, "no day file for 14-03-2026", at most a
// screenful; or the directory's problem.
QString Days_Tooltip(const Row_Completeness &row, qsizetype from, qsizetype count,
                     const Language_Texts &texts);

// The one-line note a report prints when any of its days lacks data.
QString Report_Note(const View_Completeness &completeness, const Language_Texts &texts);

} // namespace telvo
