#include "report_note.h"

#include "report_renderer.h"

#include <algorithm>

namespace telvo {

namespace {

constexpr double Line_Gap = 2;    // between the note and the footer above which it stands
constexpr double Side_Gap = 16;   // between the footer's text and a note beside it

bool Covers_Nothing(const QRectF &place, const std::vector<QRectF> &elements) {
    return std::none_of(elements.begin(), elements.end(),
                        [&](const QRectF &element) { return element.intersects(place); });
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
    const QRectF footer_text = Report_Label_Rect(*footer);
    const QRectF text = Report_Label_Rect(label);
    const std::vector<QRectF> elements = Report_Element_Rects(page);

    label.X = footer->X;
    label.Y = footer->Y - text.height() - Line_Gap;
    if (label.Y < 0 || !Covers_Nothing(text.translated(label.X, label.Y), elements)) {
        // Beside the footer, ending at the right edge of the printable area.
        const double right = Printable_Width(page);
        const double left = footer_text.right() + Side_Gap;
        label.Y = footer->Y;
        label.Width = std::max(0.0, right - left);
        label.X = left;
        label.Align = Report_Align::Right;
        label.Elide = text.width() > label.Width;
    }
    page.Labels.push_back(label);
}

} // namespace telvo
