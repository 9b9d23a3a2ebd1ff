/*
 * Describes the month view through the same function table, on Letter portrait paper. Collect
 * clears the month totals, gathers the rows, then shows the table. Fill_Report casts the form that
 * Make_Form built.
 */
#include "each_view_description.h"

#include "print_month_form.h"
#include "table_export.h"

#include "charts/month_chart.h"
#include "data/month_view.h"

namespace telvo {

namespace {

View_Result Collect(Model &model, const Row_Selections &rows, QDate today) {
    Clear_Month_Totals(model);
    View_Completeness completeness = Collect_Month(model, rows, today);
    return {Show_Month_Table(model, rows), completeness};
}

void Fill_Chart(Chart &chart, Model &model, const Row_Selections &rows, const View_Result &result) {
    Draw_Month_Chart(chart, model, rows, result.Completeness);
}

// The result is unused: the month table is exported from the model alone, so Collect must have run
// on this same model first.
bool Export_Table(const QString &path, Model &model, const Row_Selections &rows, const View_Result &,
                  QString *error) {
    return Month_Tabel_Export(path, model, rows, error);
}

std::unique_ptr<Report_Form> Make_Form() {
    return std::make_unique<TPrint_Month_Form>();
}

void Fill_Report(Report_Form &form, Model &model, const Row_Selections &rows, const View_Result &result) {
    // The cast is unchecked, so the form must be one that Make_Form returned.
    static_cast<TPrint_Month_Form &>(form).fillMonthPrintForm(model, rows, result.Completeness);
}

} // namespace

const View_Description &Month_View_Description() {
    // The description is initialised once, on the first call.
    static const View_Description view = {
        .Kind = Month_View_Kind,
        .Name = QStringLiteral("month"),
        .Summary = QStringLiteral("visitors per day of a month"),
        .Page = Row_Page::Month,
        .Collect = Collect,
        .Fill_Chart = Fill_Chart,
        .Export_Table = Export_Table,
        .Make_Form = Make_Form,
        .Fill_Report = Fill_Report,
        .Paper = QPageSize::Letter,
        .Orientation = QPageLayout::Portrait,
        .Recomputed_For_Print = {Month_View_Kind},
    };
    return view;
}

} // namespace telvo
