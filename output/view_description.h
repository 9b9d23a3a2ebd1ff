#pragma once

#include "report_form.h"

#include "charts/chart.h"
#include "data/row_selection.h"
#include "data/view_kind.h"
#include "data/view_result.h"

#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>
#include <optional>

namespace telvo {

// What sets one view kind apart from the others, said once: the main window,
// telvo-export and printing look a view up here instead of asking which view
// it is. A capability every view needs is one more member here.
struct View_Description {
    int Kind = 0;    // View_Kind
    QString Name;    // telvo-export's name of the view
    QString Summary; // what it shows, for telvo-export's help
    // The page whose rows it reads (the week page's for the week QF view);
    // none for the statistics, which read one device slot.
    std::optional<Row_Page> Page;

    // The collector: clears the view's results, collects its rows (the
    // statistics: the device slot Statistics_Location, with today's year) and
    // returns what its table shows.
    View_Result (*Collect)(Model &model, const Row_Selections &rows, QDate today) = nullptr;
    // The chart filler, on the view as last collected; none for a view without a chart.
    void (*Fill_Chart)(Chart &chart, Model &model, const Row_Selections &rows,
                       const View_Result &result) = nullptr;
    // The EXP writer: the table as shown, into the file; false with the
    // reason when the file cannot be written.
    bool (*Export_Table)(const QString &path, Model &model, const Row_Selections &rows,
                         const View_Result &result, QString *error) = nullptr;

    // The report: its form, made once, and the form's fill method on the view
    // as last collected, for a form that Make_Form made.
    std::unique_ptr<Report_Form> (*Make_Form)() = nullptr;
    void (*Fill_Report)(Report_Form &form, Model &model, const Row_Selections &rows,
                        const View_Result &result) = nullptr;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    // The report prints a comment, typed in the comment window before printing;
    // a report without one prints at once.
    bool Report_Has_Comment = true;
    // The views that printing from the main window computes afresh, in this
    // order, before it fills the report; none: the report shows the view as
    // last shown.
    QList<int> Recomputed_For_Print;
};

// The views in the order of the main window's pages.
const QList<const View_Description *> &View_Descriptions();

// The description of a View_Kind; none for a code that names no view.
const View_Description *Find_View(int view_kind);

} // namespace telvo
