/*
 * Builds one report form for every described view when constructed, keyed by view kind, and fills
 * a form on request. The view's own fill function fills the page first, and the completeness note
 * is placed on the page afterwards.
 */
#include "report_forms.h"

#include "view_description.h"

#include "data/completeness_texts.h"

namespace telvo {

Report_Forms::Report_Forms() {
    for (const View_Description *view : View_Descriptions())
        Forms[view->Kind] = view->Make_Form();
}

Report_Forms::~Report_Forms() = default;

Report_Form &Report_Forms::Form(int view_kind) {
    // at() throws std::out_of_range for a kind with no form.
    return *Forms.at(view_kind);
}

const Report_Page &Report_Forms::Fill(int view_kind, Model &model, const Row_Selections &rows,
                                      const View_Result &result) {
    Report_Form &form = Form(view_kind);
    Find_View(view_kind)->Fill_Report(form, model, rows, result);
    // The note is placed after the fill, so it can keep clear of the freshly filled labels. An
    // empty note removes any note left from an earlier print.
    form.Set_Note(Report_Note(result.Completeness, model.Texts));
    return form.Page();
}

} // namespace telvo
