/*
 * Connects the main window's print commands to one print dispatch and one comment window. The
 * dispatch's Print_Source is built from lambdas that call the main window's public functions.
 */
#include "print_wiring.h"

#include "main_form.h"

namespace telvo {

Print_Source Main_Form_Print_Source(TMain_Form &main_form) {
    Print_Source source;
    // Each lambda holds the main window by reference, so the source must not be called after the
    // window is gone.
    source.Current_View_Kind = [&main_form] { return main_form.Current_View_Kind(); };
    source.Rows = [&main_form](int view_kind) { return main_form.Rows_Of_View(view_kind); };
    // The view's collection, table and chart, done now without the wait window.
    source.Recompute = [&main_form](int view_kind) { return main_form.Compute_View(view_kind); };
    source.Shown = [&main_form](int view_kind) { return main_form.Shown_Result(view_kind); };
    return source;
}

Print_Wiring::Print_Wiring(TMain_Form &main_form, Model &model)
    : Print_Dispatch(model, Main_Form_Print_Source(main_form), &main_form),
      Comments(new TComments_Form(model.Texts, Print_Dispatch, &main_form)) {
    QObject::connect(&main_form, &TMain_Form::commentRequested, Comments, [this] {
        Comments->show();
        Comments->raise();
        Comments->activateWindow();
    });
    QObject::connect(&main_form, &TMain_Form::statisticsPrintRequested, Comments,
                     &TComments_Form::Print_ButtonClick);
    QObject::connect(&main_form, &TMain_Form::printerSetupRequested, Comments,
                     [this] { Print_Dispatch.Printer_Setup(); });
}

} // namespace telvo
