/*
 * Base of the pages: it holds the model, the texts the table shows and the view's description
 * found by kind. Show_Result runs the page's hooks in a fixed order, and Draw_Chart and
 * Export_Table hand the view's rows and the shown texts to the description's functions.
 */
#include "view_tab.h"

#include "chart_update.h"
#include "completeness_label.h"

#include "data/completeness_texts.h"

#include "output/view_description.h"

namespace telvo {

View_Tab::View_Tab(Model &model, int view_kind, View_Result empty, const QString &line_name, QWidget *parent)
    : QWidget(parent), Data(model), Shown_Texts(std::move(empty)), Description(*Find_View(view_kind)),
      Days_Line_Label(new Completeness_Label(line_name, this)) {}

int View_Tab::View_Kind() const {
    return Description.Kind;
}

Row_Selections View_Tab::View_Rows() const {
    const Selection_Rows *rows = Rows();
    // A page without rows of its own and no override reads empty selections.
    return rows ? rows->Read_Rows() : Row_Selections{};
}

// Completeness comes after the table, because Show_Table may replace the cells that Mark_Cells
// greys.
void View_Tab::Show_Result(const View_Result &result) {
    Show_Table(result);
    Show_Completeness(result.Completeness);
    Draw_Chart();
}

void View_Tab::Show_Completeness(const View_Completeness &completeness) {
    Shown_Texts.Completeness = completeness;
    Mark_Cells(Shown_Texts.Completeness);
    Days_Line_Label->Show_Notes(
        Completeness_Notes(Shown_Texts.Completeness, Completeness_Row_Labels(), Data.Texts));
}

Per_Row<QString> View_Tab::Completeness_Row_Labels() const {
    return Row_Labels(Data.Texts);
}

void View_Tab::Draw_Chart() {
    Chart_Widget *chart = Chart_View();
    // Nothing is drawn when the page has no chart or its view has no chart filler.
    if (!chart || !Description.Fill_Chart)
        return;
    Update_Chart(chart,
                 [this](Chart &content) { Description.Fill_Chart(content, Data, View_Rows(), Shown_Texts); });
}

void View_Tab::Clear() {
    if (Selection_Rows *rows = Rows()) {
        rows->Clear_Row_IDs();
        rows->Clear_Zone_Lists();
    }
    // Empty completeness removes the greys and the notes before the page empties its view.
    Show_Completeness({});
    Clear_View();
}

bool View_Tab::Export_Table(const QString &path, QString *error) {
    return Description.Export_Table(path, Data, View_Rows(), Shown_Texts, error);
}

} // namespace telvo
