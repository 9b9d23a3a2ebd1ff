/*
 * Describes the day view as a table of functions that the caller drives. Collect resets the day
 * results, gathers the rows and fills the table. Fill_Chart, Export_Table and Fill_Report then
 * reuse the View_Result that Collect returned. Fill_Report casts the form back to the type
 * Make_Form built, so the two must be used as a pair.
 */
#include "each_view_description.h"

#include "print_day_form.h"
#include "table_export.h"

#include "charts/day_chart.h"
#include "data/day_view.h"

namespace telvo {

namespace {

View_Result Collect(Model &model, const Row_Selections &rows, QDate today) {
    Reset_Day_Results(model);
    View_Completeness completeness = Collect_Day_View(model, rows, today);
    return {Fill_Day_Table(model, rows), completeness};
}

void Fill_Chart(Chart &chart, Model &model, const Row_Selections &rows, const View_Result &result) {
    Fill_Day_Chart(chart, model, rows, result.Completeness);
}

bool Export_Table(const QString &path, Model &model, const Row_Selections &rows, const View_Result &result,
                  QString *error) {
    // std::get throws if Texts holds another alternative, so the result must come from this file's
    // Collect.
    return Day_Tabel_Export(path, model, rows, std::get<Day_Table_Texts>(result.Texts), error);
}

std::unique_ptr<Report_Form> Make_Form() {
    return std::make_unique<TPrint_Day_Form>();
}

void Fill_Report(Report_Form &form, Model &model, const Row_Selections &rows, const View_Result &result) {
    static_cast<TPrint_Day_Form &>(form).fillDayPrintForm(model, rows, result.Completeness);
}

} // namespace

const View_Description &Day_View_Description() {
    // The description is built once on the first call, and every call returns the same object.
    static const View_Description view = {
        .Kind = Day_View_Kind,
        .Name = QStringLiteral("day"),
        .Summary = QStringLiteral("visitors of a day per half hour"),
        .Page = Row_Page::Day,
        .Collect = Collect,
        .Fill_Chart = Fill_Chart,
        .Export_Table = Export_Table,
        .Make_Form = Make_Form,
        .Fill_Report = Fill_Report,
        .Paper = QPageSize::A4,
        .Orientation = QPageLayout::Landscape,
        .Recomputed_For_Print = {Day_View_Kind},
    };
    return view;
}

} // namespace telvo
