/*
 * Wires the week view into one static View_Description that reads the week page's rows. It holds
 * the collector, the chart filler, the table exporter and the report form. Printing recomputes
 * this view alone before the report is filled.
 */
#include "each_view_description.h"

#include "print_week_form.h"
#include "table_export.h"

#include "charts/week_chart.h"
#include "data/week_view.h"

namespace telvo {

namespace {

View_Result Collect(Model &model, const Row_Selections &rows, QDate today) {
    // The view's totals are cleared before Collect_Week gathers the week's rows, so nothing from
    // the view as last collected stays in them.
    Clear_Week_Totals(model);
    View_Completeness completeness = Collect_Week(model, rows, 1, today);
    // The table texts come from the model as just collected and are paired with the completeness
    // that the chart and the report read later.
    return {Show_Week_Table(model, rows), completeness};
}

void Fill_Chart(Chart &chart, Model &model, const Row_Selections &rows, const View_Result &result) {
    Draw_Week_Chart(chart, model, rows, result.Completeness);
}

bool Export_Table(const QString &path, Model &model, const Row_Selections &rows, const View_Result &result,
                  QString *error) {
    return Week_Tabel_Export(path, model, rows, std::get<Week_Table_Texts>(result.Texts), error);
}

std::unique_ptr<Report_Form> Make_Form() {
    return std::make_unique<TPrint_Week_Form>();
}

void Fill_Report(Report_Form &form, Model &model, const Row_Selections &rows, const View_Result &result) {
    // Valid only for a form from this file's Make_Form, because the cast is unchecked.
    static_cast<TPrint_Week_Form &>(form).fillweekPrintForm(model, rows, result.Completeness);
}

} // namespace

const View_Description &Week_View_Description() {
    static const View_Description view = {
        .Kind = Week_View_Kind,
        .Name = QStringLiteral("week"),
        .Summary = QStringLiteral("visitors per day of the date's week"),
        .Page = Row_Page::Week,
        .Collect = Collect,
        .Fill_Chart = Fill_Chart,
        .Export_Table = Export_Table,
        .Make_Form = Make_Form,
        .Fill_Report = Fill_Report,
        .Paper = QPageSize::A4,
        .Orientation = QPageLayout::Portrait,
        .Recomputed_For_Print = {Week_View_Kind},
    };
    return view;
}

} // namespace telvo
