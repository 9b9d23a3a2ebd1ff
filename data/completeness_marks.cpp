/*
 * Turns each row's completeness into what a page shows: notes for the line under a view, and
 * tooltips for table cells, whole rows and statistics weeks. Each function walks rows
 * 1..Rows_Per_View, or the two statistics rows, and leaves the wording to the completeness_texts
 * functions. Those functions give empty text where no day lacks data.
 */
#include "completeness_marks.h"

#include "calendar.h"
#include "completeness_texts.h"
#include "statistics_view.h"

namespace telvo {

QList<Row_Note> Completeness_Notes(const View_Completeness &completeness, const Per_Row<QString> &labels,
                                   const Language_Texts &texts) {
    QList<Row_Note> notes;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const QString line = Completeness_Line(completeness[r], labels[r], texts);
        // A row with nothing lacking gives an empty line, so it gets no note and the list holds
        // only rows that need reporting.
        if (!line.isEmpty())
            notes.append({line, Completeness_Summary(completeness[r], labels[r], texts)});
    }
    return notes;
}

Per_Row<QStringList> Cell_Tooltips(const View_Completeness &completeness, qsizetype days_per_cell,
                                   qsizetype cells, const Language_Texts &texts) {
    Per_Row<QStringList> tooltips;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        // Cell i counts from zero here: with 7 days per cell, i = 2 covers days 14..20 of the row.
        for (qsizetype i = 0; i < cells; ++i)
            tooltips[r].append(Days_Tooltip(completeness[r], i * days_per_cell, days_per_cell, texts));
    }
    return tooltips;
}

Per_Row<QString> Row_Tooltips(const View_Completeness &completeness, const Language_Texts &texts) {
    Per_Row<QString> tooltips;
    for (int r = 1; r <= Rows_Per_View; ++r)
        tooltips[r] = Days_Tooltip(completeness[r], 0, completeness[r].Days.size(), texts);
    return tooltips;
}

Per_Row<QString> Statistics_Row_Labels(const Language_Texts &texts) {
    Per_Row<QString> labels;
    labels[Statistics_This_Year_Row] = texts.Lang_This_Year;
    labels[Statistics_Last_Year_Row] = texts.Lang_Last_Year;
    return labels;
}

QStringList Statistics_Week_Tooltips(const View_Completeness &completeness, const Language_Texts &texts) {
    const Per_Row<QString> labels = Statistics_Row_Labels(texts);
    QStringList tooltips;
    // Week w covers the seven days from (w - 1) * 7, so w = 3 starts at day 14 of each year's row.
    for (int w = 1; w <= Statistics_Week_Count; ++w) {
        QStringList years;
        for (int r : {Statistics_This_Year_Row, Statistics_Last_Year_Row}) {
            const QString days = Days_Tooltip(completeness[r], (w - 1) * Days_Per_Week, Days_Per_Week, texts);
            if (!days.isEmpty())
                years.append(labels[r] + QStringLiteral(": ") +
                             days.split(QLatin1Char('\n')).join(QStringLiteral("; ")));
        }
        // A week where neither year lacks data still appends an empty tooltip, so the list's index
        // stays aligned with the week lines.
        tooltips.append(years.join(QLatin1Char('\n')));
    }
    return tooltips;
}

} // namespace telvo
