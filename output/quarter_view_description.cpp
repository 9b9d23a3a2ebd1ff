/*
 * Connects the quarter view to the shared view table. Each function in the unnamed namespace
 * adapts one entry of View_Description to the quarter-specific collect, chart, export and report
 * functions. The description returned by reference ties the quarter kind to A4 portrait and to
 * TPrint_Quart_Form.
 */
#include "each_view_description.h"

#include "print_quart_form.h"
#include "table_export.h"

#include "charts/quarter_chart.h"
#include "data/quarter_view.h"

namespace telvo {

namespace {

View_Result Collect(Model &model, const Row_Selections &rows, QDate today) {
    Clear_Quarter_Weeks(model);
    // The completeness returned by the collection is kept in the View_Result, so the chart and the
    // report later use the same completeness as the shown table.
    View_Completeness completeness = Collect_Quarter(model, rows, today);
    return {Show_Quarter_Table(model), completeness};
}

void Fill_Chart(Chart &chart, Model &model, const Row_Selections &rows, const View_Result &result) {
    Draw_Quarter_Chart(chart, model, rows, result.Completeness);
}

bool Export_Table(const QString &path, Model &model, const Row_Selections &rows, const View_Result &,
                  QString *error) {
    return Quart_Tabel_Export(path, model, rows, error);
}

std::unique_ptr<Report_Form> Make_Form() {
    return std::make_unique<TPrint_Quart_Form>();
}

void Fill_Report(Report_Form &form, Model &model, const Row_Selections &rows, const View_Result &result) {
    // This cast holds because Report_Forms makes each kind's form with that kind's Make_Form and
    // looks the form up by the same kind.
    static_cast<TPrint_Quart_Form &>(form).fillQuartPrintForm(model, rows, result.Completeness);
}

} // namespace

const View_Description &Quarter_View_Description() {
    // The function-local static is built on the first call and then shared, so every caller gets
    // the same description object.
    static const View_Description view = {
        .Kind = Quarter_View_Kind,
        .Name = QStringLiteral("quarter"),
        .Summary = QStringLiteral("visitors per week of a quarter period"),
        .Page = Row_Page::Quarter,
        .Collect = Collect,
        .Fill_Chart = Fill_Chart,
        .Export_Table = Export_Table,
        .Make_Form = Make_Form,
        .Fill_Report = Fill_Report,
        .Paper = QPageSize::A4,
        .Orientation = QPageLayout::Portrait,
        .Recomputed_For_Print = {Quarter_View_Kind},
    };
    return view;
}

} // namespace telvo
