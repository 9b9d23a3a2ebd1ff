/*
 * Gathers the per-view descriptions into one list, in the order of the main window's pages, and
 * looks one up by its kind code.
 */
#include "view_description.h"

#include "each_view_description.h"

namespace telvo {

const QList<const View_Description *> &View_Descriptions() {
    static const QList<const View_Description *> views = {
        &Day_View_Description(),   &Week_View_Description(),    &Week_QF_View_Description(),
        &Month_View_Description(), &Quarter_View_Description(), &Statistics_View_Description(),
    };
    return views;
}

const View_Description *Find_View(int view_kind) {
    for (const View_Description *view : View_Descriptions()) {
        // The first match wins, so a second description with the same Kind could never be found.
        if (view->Kind == view_kind)
            return view;
    }
    return nullptr;
}

} // namespace telvo
