/*
 * Provides the layout helpers the report forms use to build their pages and the two setters that
 * change a page after layout. Each helper appends one element to Form_Page. Add_Comment_Box also
 * records its name, so Set_Comment can later find the box. Set_Note passes the footer label's name
 * to Place_Report_Note, which needs each form's constructor to have set Footer_Label.
 */
#include "report_form.h"

#include "report_note.h"
#include "view_description.h"

#include "charts/chart_rows.h"

namespace telvo {

namespace {

constexpr double Legend_Step = 16;
constexpr double Legend_Padding = 6;

} // namespace

QString QR_Label(int n) {
    // For example, QR_Label(7) gives "QRLabel7".
    return QStringLiteral("QRLabel%1").arg(n);
}

QString QR_Shape(int n) {
    return QStringLiteral("QRShape%1").arg(n);
}

Report_Font Heading_Font() {
    return Report_Font::Points(8, true);
}

Report_Font Comments_Heading_Font() {
    return Report_Font::Points(10, true);
}

Report_Form::Report_Form(int view_kind) {
    // The result of Find_View is dereferenced unchecked, so view_kind must name a described view.
    const View_Description &view = *Find_View(view_kind);
    Form_Page.Paper = view.Paper;
    Form_Page.Orientation = view.Orientation;
}

void Report_Form::Set_Note(const QString &note) {
    Place_Report_Note(Form_Page, Footer_Label, note);
}

void Report_Form::Set_Comment(const QString &text, Report_Text_Format format) {
    Report_Text_Box *box = Form_Page.Text_Box(Comment_Box_Name);
    // A form that never called Add_Comment_Box has no box under this name, and the comment is
    // dropped.
    if (!box)
        return;
    box->Text = text;
    box->Format = format;
}

void Report_Form::Add_Label(const QString &name, double x, double y, double width, Report_Align align,
                            const Report_Font &font) {
    Report_Label label;
    label.Name = name;
    label.X = x;
    label.Y = y;
    label.Width = width;
    label.Align = align;
    label.Font = font;
    Form_Page.Labels.push_back(label);
}

void Report_Form::Add_Rule(const QString &name, double x, double y, double width, double pen, double height) {
    // A height of 0 gives a single line; a positive height adds a second line that many pixels
    // lower.
    Form_Page.Rules.push_back(Report_Rule{name, x, y, width, height, pen});
}

void Report_Form::Add_Frame(const QString &name, const QRectF &box, double pen) {
    Form_Page.Frames.push_back(Report_Frame{name, box, pen});
}

void Report_Form::Add_Square(const QString &name, double x, double y, const QColor &colour) {
    Report_Square square;
    square.Name = name;
    square.X = x;
    square.Y = y;
    square.Colour = colour;
    Form_Page.Squares.push_back(square);
}

void Report_Form::Add_Chart(const QString &name, const QRectF &box) {
    Report_Chart chart;
    chart.Name = name;
    chart.Box = box;
    chart.Content.Legend_Visible = false;
    Form_Page.Charts.push_back(chart);
}

void Report_Form::Add_Comment_Box(const QString &name, const QRectF &box, const Report_Font &font) {
    Report_Text_Box text_box;
    text_box.Name = name;
    text_box.Box = box;
    text_box.Font = font;
    Form_Page.Text_Boxes.push_back(text_box);
    // If more than one comment box were added, only the last one would be found by Set_Comment.
    Comment_Box_Name = name;
}

void Report_Form::Add_Legend(const Legend_Names &names, const Legend_Places &places) {
    Add_Frame(names.Frame, places.Frame);
    // Text runs from Text_X to 6 pixels inside the frame's right edge; for example, the quarter
    // legend spans 8 to 657 with text at 48, giving 657 - 6 - 48 = 603.
    const double text_width = places.Frame.right() - Legend_Padding - places.Text_X;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const double step = Legend_Step * (r - 1);
        Add_Square(QR_Shape(names.First_Square + r - 1), places.Square_X, places.Square_Y + step,
                   Row_Colour(r));
        Add_Label(QR_Label(names.First_Label + r - 1), places.Text_X, places.Text_Y + step, text_width);
        // back() is the label pushed just above, so only the legend labels are shortened to fit
        // the frame.
        Form_Page.Labels.back().Elide = true;
    }
}

Report_Chart &Report_Form::Form_Chart() {
    // Takes the first chart, so the form must have called Add_Chart before this is used.
    return Form_Page.Charts.front();
}

} // namespace telvo
