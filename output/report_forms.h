#pragma once

#include "report_form.h"

#include "data/row_selection.h"
#include "data/view_result.h"

#include <map>
#include <memory>

namespace telvo {

// The report forms of the views, made once and refilled before every print.
class Report_Forms {
public:
    Report_Forms();
    ~Report_Forms();
    Report_Forms(const Report_Forms &) = delete;
    Report_Forms &operator=(const Report_Forms &) = delete;

    // The form of a View_Kind that names a view.
    Report_Form &Form(int view_kind);

    // Runs the fill method of the view's form on the view as last computed
    // (rows: the view's page's rows; result: what the view last showed), adds
    // the note when any of its days had no data, and returns the filled page.
    const Report_Page &Fill(int view_kind, Model &model, const Row_Selections &rows,
                            const View_Result &result);

private:
    std::map<int, std::unique_ptr<Report_Form>> Forms; // by View_Kind
};

} // namespace telvo
