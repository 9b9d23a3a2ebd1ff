#pragma once

#include "chart_widget.h"
#include "selection_rows.h"
#include "tab_buttons.h"

#include "data/view_result.h"

#include <QWidget>

namespace telvo {

class Completeness_Label;
struct View_Description;

// What the main window asks of each of its pages: the view the page shows,
// the page's rows, buttons and chart, showing a result of its view, clearing,
// and exporting what its table shows.
class View_Tab : public QWidget {
    Q_OBJECT
public:
    const View_Description &View() const { return Description; }
    int View_Kind() const;

    // The page's own rows; none on a page without rows of its own.
    virtual Selection_Rows *Rows() const { return nullptr; }
    // The rows the page's view reads (the week QF page reads the week page's).
    virtual Row_Selections View_Rows() const;
    virtual Tab_Buttons *Buttons() const = 0;
    // The page's chart; none on a page without one.
    virtual Chart_Widget *Chart_View() const { return nullptr; }

    // Shows a result of the page's view: the table, which of its days lacked
    // data, then the chart.
    void Show_Result(const View_Result &result);
    // Shows which days of the rows lacked data, in the language of the texts:
    // the table's cells of such days in grey with their tooltips, and the line
    // under the view.
    void Show_Completeness(const View_Completeness &completeness);
    // What the table shows, as a result of the view.
    const View_Result &Shown() const { return Shown_Texts; }
    // The chart drawn again from the results last computed, without reading any file.
    void Draw_Chart();
    // The page's own rows lose device and zones, and the view's results, table and chart are emptied.
    void Clear();
    // Writes what the table shows with the view's EXP writer; false with the reason.
    bool Export_Table(const QString &path, QString *error);

signals:
    // A double click on the table asks for its export.
    void exportRequested();

protected:
    // empty: what the table shows before the view is first computed;
    // line_name: the object name of the line under the view.
    View_Tab(Model &model, int view_kind, View_Result empty, const QString &line_name, QWidget *parent);

    // The line under the view, for the page to place under its table.
    Completeness_Label *Days_Line() const { return Days_Line_Label; }

    // Shows the table of a result of the page's view and keeps it as Shown.
    virtual void Show_Table(const View_Result &result) = 0;
    // Empties the view's results, its table and its chart.
    virtual void Clear_View() = 0;
    // Greys the table's cells whose days lack data, with their tooltips, and
    // shows the others as usual.
    virtual void Mark_Cells(const View_Completeness &completeness) = 0;
    // How the line under the view names the rows.
    virtual Per_Row<QString> Completeness_Row_Labels() const;

    Model &Data;
    View_Result Shown_Texts;

private:
    const View_Description &Description;
    Completeness_Label *Days_Line_Label;
};

} // namespace telvo
