#pragma once

#include "language_texts.h"
#include "row_completeness.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace telvo {

// What a page shows about its rows' days without data, beside the numbers
// themselves: which table cells lack data and why, and the line under the view.
// Every tooltip is empty where nothing lacks.

// One row's part of the line under a view: the whole text, and the text
// without its list of days for when the whole does not fit.
struct Row_Note {
    QString Line;
    QString Summary;

    bool operator==(const Row_Note &) const = default;
};

// The notes of the rows that lack data, in row order, each row named by its label.
QList<Row_Note> Completeness_Notes(const View_Completeness &completeness, const Per_Row<QString> &labels,
                                   const Language_Texts &texts);

// Per row, the tooltips of cells 1..cells of its table row, cell i covering
// the days_per_cell days from the row's first day + (i - 1) * days_per_cell.
Per_Row<QStringList> Cell_Tooltips(const View_Completeness &completeness, qsizetype days_per_cell,
                                   qsizetype cells, const Language_Texts &texts);

// Per row, the tooltip of a cell over all the row's days: a total, or any
// cell of a row that is one day.
Per_Row<QString> Row_Tooltips(const View_Completeness &completeness, const Language_Texts &texts);

// The statistics labels of its rows: this year, last year.
Per_Row<QString> Statistics_Row_Labels(const Language_Texts &texts);

// The tooltips of the statistics list's marker, one per week line 1..53: the
// days without data of that week this year and last year, a year a line.
QStringList Statistics_Week_Tooltips(const View_Completeness &completeness, const Language_Texts &texts);

} // namespace telvo
