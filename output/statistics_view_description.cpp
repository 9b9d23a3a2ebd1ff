/*
 * Describes the statistics view, which compares a device's weekly totals this year against last
 * year, as the set of functions the view code calls. Collect clears earlier statistics, gathers
 * them for the model's statistics location and returns the title and list lines. Export_Table and
 * Fill_Report then work from that state, and the report reads the texts back from the result.
 */
#include "each_view_description.h"

#include "print_statistics_form.h"
#include "table_export.h"

#include "data/statistics_view.h"

namespace telvo {

namespace {

View_Result Collect(Model &model, const Row_Selections &, QDate today) {
    Clear_Statistics(model);
    Statistics_Texts texts;
    View_Completeness completeness;
    texts.Title = Collect_Statistics(model, model.Statistics_Location, today, completeness);
    texts.Lines = Show_Statistics_List(model);
    return {texts, completeness};
}

bool Export_Table(const QString &path, Model &model, const Row_Selections &, const View_Result &,
                  QString *error) {
    // Rows and the collected result are ignored; the export reads the statistics kept in the
    // model.
    return Statistics_Tabel_Export(path, model, error);
}

std::unique_ptr<Report_Form> Make_Form() {
    return std::make_unique<Tprint_Statistics_Form>();
}

void Fill_Report(Report_Form &form, Model &model, const Row_Selections &, const View_Result &result) {
    // std::get throws bad_variant_access when the result was not made by this view's Collect; the
    // cast below relies on the form coming from Make_Form.
    const auto &texts = std::get<Statistics_Texts>(result.Texts);
    static_cast<Tprint_Statistics_Form &>(form).fillStatisticPrintForm(model.Texts, texts.Title, texts.Lines);
}

} // namespace

const View_Description &Statistics_View_Description() {
    static const View_Description view = {
        .Kind = Statistics_View_Kind,
        .Name = QStringLiteral("statistics"),
        .Summary = QStringLiteral("a device's weeks, this year against last year"),
        .Page = std::nullopt,
        .Collect = Collect,
        .Fill_Chart = nullptr,
        .Export_Table = Export_Table,
        .Make_Form = Make_Form,
        .Fill_Report = Fill_Report,
        .Paper = QPageSize::A4,
        .Orientation = QPageLayout::Portrait,
        .Report_Has_Comment = false,
        // The list prints as last shown, without computing it again.
        .Recomputed_For_Print = {},
    };
    return view;
}

} // namespace telvo
