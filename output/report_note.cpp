#include "report_note.h"

#include "report_renderer.h"

#include <algorithm>

namespace telvo {

namespace {

constexpr double Line_Gap = 2;  // between the note and what stands below it
constexpr double Side_Gap = 16; // between the footer's text and a note beside it
// How far above the footer the note may climb past rules and the like, in lines.
constexpr double Climb_Lines = 3;

// The first element the rectangle meets, or nullptr.
const QRectF *Met(const QRectF &place, const std::vector<QRectF> &elements) {
    const auto met = std::find_if(elements.begin(), elements.end(),
                                  [&](const QRectF &element) { return element.intersects(place); });
    return met != elements.end() ? &*met : nullptr;
}

double Printable_Width(const Report_Page &page) {
    return page.Layout().paintRectPoints().width() * Report_Pixels_Per_Inch / 72;
}

} // namespace

void Place_Report_Note(Report_Page &page, const QString &footer_label, const QString &note) {
    const QString name = QLatin1String(Report_Note_Label);
    std::erase_if(page.Labels, [&](const Report_Label &label) { return label.Name == name; });
    const Report_Label *footer = page.Label(footer_label);
    if (note.isEmpty() || !footer)
        return;

    Report_Label label;
    label.Name = name;
    label.Text = note;
    label.Font = footer->Font;
    label.X = footer->X;
    const QRectF footer_text = Report_Label_Rect(*footer);
    const QSizeF size = Report_Label_Rect(label).size();
    const std::vector<QRectF> elements = Report_Element_Rects(page);

    // On its own line above the footer, climbing past a rule or a narrow gap
    // while it stays close to the footer.
    const double highest = footer->Y - Climb_Lines * size.height();
    double y = footer->Y - Line_Gap - size.height();
    while (y >= std::max(0.0, highest)) {
        const QRectF *met = Met(QRectF(QPointF(label.X, y), size), elements);
        if (!met) {
            label.Y = y;
            page.Labels.push_back(label);
            return;
        }
        y = met->top() - Line_Gap - size.height();
    }

    // Else beside the footer, ending where the form's widest element ends.
    double right = 0;
    for (const QRectF &element : elements)
        right = std::max(right, element.right());
    right = std::min(right, Printable_Width(page));
    const double left = footer_text.right() + Side_Gap;
    // With no room beside the footer the note would run off the form or cover
    // the footer; a form without room anywhere goes without it.
    if (right - left < 1)
        return;
    label.Y = footer->Y;
    label.X = left;
    label.Width = right - left;
    label.Align = Report_Align::Right;
    label.Elide = size.width() > label.Width;
    page.Labels.push_back(label);
}

} // namespace telvo
