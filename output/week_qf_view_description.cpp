/*
 * Wires the week QF view into one static View_Description: a collector that builds the info texts
 * and then the table from them, a chart filler, an exporter of the table texts and a report form
 * with its fill method. The chart and the report both work from the completeness that Collect
 * returned, so Collect must run before either of them.
 */
#include "each_view_description.h"

#include "print_weekqf_form.h"
#include "table_export.h"

#include "charts/week_qf_chart.h"
#include "data/week_qf_view.h"

namespace telvo {

namespace {

View_Result Collect(Model &model, const Row_Selections &rows, QDate today) {
    Week_QF_Texts texts;
    View_Completeness completeness;
    // Collect_Week_QF fills completeness through its last argument; the table is then built from
    // the info texts, so the two steps cannot swap.
    texts.Info = Collect_Week_QF(model, rows, today, completeness);
    texts.Table = Show_Week_QF_Table(model, texts.Info);
    return {texts, completeness};
}

void Fill_Chart(Chart &chart, Model &model, const Row_Selections &rows, const View_Result &result) {
    Draw_Week_QF_Chart(chart, model, rows, result.Completeness);
}

bool Export_Table(const QString &path, Model &model, const Row_Selections &rows, const View_Result &result,
                  QString *error) {
    // Reads the Week_QF_Texts that this view's Collect stored, and passes only its table part to
    // the exporter.
    return WeekQF_Tabel_Export(path, model, rows, std::get<Week_QF_Texts>(result.Texts).Table, error);
}

std::unique_ptr<Report_Form> Make_Form() {
    return std::make_unique<TPrint_WeekQF_Form>();
}

void Fill_Report(Report_Form &form, Model &model, const Row_Selections &rows, const View_Result &result) {
    // The unchecked downcast holds only for a form that this file's Make_Form created.
    static_cast<TPrint_WeekQF_Form &>(form).fillweekQFPrintForm(model, rows, result.Completeness);
}

} // namespace

const View_Description &Week_QF_View_Description() {
    static const View_Description view = {
        .Kind = Week_QF_View_Kind,
        .Name = QStringLiteral("weekqf"),
        .Summary = QStringLiteral("the week with each day's in/out quality factor"),
        .Page = Row_Page::Week,
        .Collect = Collect,
        .Fill_Chart = Fill_Chart,
        .Export_Table = Export_Table,
        .Make_Form = Make_Form,
        .Fill_Report = Fill_Report,
        .Paper = QPageSize::A4,
        .Orientation = QPageLayout::Portrait,
        // The factors follow a fresh collection of the week rows.
        .Recomputed_For_Print = {Week_View_Kind, Week_QF_View_Kind},
    };
    return view;
}

} // namespace telvo
