/*
 * Draws report pages with QPainter and measures their elements for note placement. Render_Report
 * scales the painter from report pixels to the device's logical resolution and then draws rules,
 * frames, squares, charts, labels and text boxes, in that order. Report_Image and Report_Pdf
 * supply the device for Render_Report. Fonts are given in report pixels and converted for each
 * device. Labels and text boxes are measured on one fixed image at the report resolution, so their
 * measurements do not depend on the target.
 */
#include "report_renderer.h"

#include "charts/chart_painter.h"
#include "data/atomic_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace telvo {

namespace {

// The forms name Windows fonts; Liberation Sans and Liberation Mono have their
// metrics where those are not installed.
QStringList Font_Families(const QString &family) {
    // Courier New falls back to Liberation Mono; every other family falls back to Liberation Sans.
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return {family, QStringLiteral("Liberation Mono")};
    return {family, QStringLiteral("Liberation Sans")};
}

// A font that measures font.Pixels report pixels once the painter's scale to
// report pixels applies: its point size is taken at the device's resolution.
QFont Device_Font(const Report_Font &font, const QPaintDevice *device) {
    QFont result;
    result.setFamilies(Font_Families(font.Family));
    result.setStyleHint(font.Family.contains(QLatin1String("Courier"), Qt::CaseInsensitive)
                            ? QFont::TypeWriter
                            : QFont::SansSerif);
    // The point size comes from the device's resolution; for example, 12 pixels on a 96 dpi device
    // gives 12 * 72 / 96 = 9 points, which is 12 device pixels. The painter's scale then makes
    // those 12 pixels report pixels.
    result.setPointSizeF(font.Pixels * 72 / device->logicalDpiY());
    result.setBold(font.Bold);
    return result;
}

// Rich text is laid out at the report's resolution whatever the target.
QPaintDevice *Layout_Device() {
    // Built once on the first call, and shared by every later measurement and text layout.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // One inch is 0.0254 metres; for instance, 96 per inch gives qRound(3779.5...) = 3780 dots
        // per metre.
        const int dots_per_metre = qRound(Report_Pixels_Per_Inch / 0.0254);
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        return image;
    }();
    return &device;
}

Qt::Alignment Alignment_Of(Report_Align align) {
    switch (align) {
    case Report_Align::Centre:
        return Qt::AlignHCenter;
    case Report_Align::Right:
        return Qt::AlignRight;
    case Report_Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The width a label's text is aligned in: its own, or that of the text.
double Label_Width(const Report_Label &label, const QFontMetricsF &metrics) {
    // A width of 0 makes the box exactly as wide as the text, so the alignment then has no effect.
    return label.Width > 0 ? label.Width : metrics.horizontalAdvance(label.Text);
}

// The label's text as it is drawn in width: cut short with an ellipsis when it
// elides and is wider.
QString Shown_Text(const Report_Label &label, const QFontMetricsF &metrics, double width) {
    return label.Elide ? metrics.elidedText(label.Text, Qt::ElideRight, width) : label.Text;
}

void Draw_Label(QPainter &painter, const Report_Label &label) {
    // An empty label draws nothing; Report_Label_Rect likewise gives it an empty rectangle.
    if (label.Text.isEmpty())
        return;
    const QFont font = Device_Font(label.Font, painter.device());
    const QFontMetricsF metrics(font, painter.device());
    const double width = Label_Width(label, metrics);
    const QString text = Shown_Text(label, metrics, width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // TextDontClip lets a label without Elide run past its width; an eliding label has already
    // been shortened to fit.
    painter.drawText(QRectF(label.X, label.Y, width, metrics.height()),
                     Alignment_Of(label.Align) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
}

// The height of the lines that fit the box whole: text that does not fit
// ends after a line instead of showing half of the next one.
double Whole_Lines_Height(const QTextDocument &document, double height) {
    double bottom = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            // Bottoms are in document coordinates. For example, lines ending at 14, 28 and 42 in a
            // box 40 high give 28, so the third line is not shown.
            const double line_bottom = layout->position().y() + layout->lineAt(i).rect().bottom();
            if (line_bottom > height)
                return bottom;
            bottom = line_bottom;
        }
    }
    return bottom;
}

void Lay_Out_Text_Box(QTextDocument &document, const Report_Text_Box &box) {
    // The layout device is set before the font and the text, so the text is laid out at the report
    // resolution.
    document.documentLayout()->setPaintDevice(Layout_Device());
    document.setDefaultFont(Device_Font(box.Font, Layout_Device()));
    document.setDocumentMargin(2);
    if (box.Format == Report_Text_Format::Html)
        document.setHtml(box.Text);
    else
        document.setPlainText(box.Text);
    // Setting the text width last lays the text out at the box's width, so line positions are
    // ready for Whole_Lines_Height.
    document.setTextWidth(box.Box.width());
}

void Draw_Text_Box(QPainter &painter, const Report_Text_Box &box) {
    QTextDocument document;
    Lay_Out_Text_Box(document, box);
    const QSizeF shown(box.Box.width(), Whole_Lines_Height(document, box.Box.height()));
    painter.save();
    painter.translate(box.Box.topLeft());
    // Clipping to the height of the whole lines keeps a half-fitting line from showing at the
    // box's bottom.
    painter.setClipRect(QRectF(QPointF(0, 0), shown), Qt::IntersectClip);
    document.drawContents(&painter, QRectF(QPointF(0, 0), shown));
    painter.restore();
}

void Draw_Rule(QPainter &painter, const Report_Rule &rule) {
    // A flat cap makes the line end exactly at X and X + Width rather than extending past them by
    // half the pen.
    painter.setPen(QPen(Qt::black, rule.Pen, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(rule.X, rule.Y), QPointF(rule.X + rule.Width, rule.Y));
    if (rule.Height > 0)
        painter.drawLine(QPointF(rule.X, rule.Y + rule.Height),
                         QPointF(rule.X + rule.Width, rule.Y + rule.Height));
}

} // namespace

QRectF Report_Label_Rect(const Report_Label &label) {
    if (label.Text.isEmpty())
        return {};
    // Measured on the layout image rather than any painter's device, so note placement does not
    // depend on the output target.
    const QFontMetricsF metrics(Device_Font(label.Font, Layout_Device()), Layout_Device());
    const double width = Label_Width(label, metrics);
    const QString text = Shown_Text(label, metrics, width);
    const double advance = metrics.horizontalAdvance(text);
    double left = label.X;
    // For a right-aligned label at X 100, 44 wide, with text 20 wide, the text starts at 100 + 44
    // - 20 = 124.
    if (label.Align == Report_Align::Right)
        left = label.X + width - advance;
    else if (label.Align == Report_Align::Centre)
        left = label.X + (width - advance) / 2;
    return QRectF(left, label.Y, advance, metrics.height());
}

std::vector<QRectF> Report_Element_Rects(const Report_Page &page, const QString &except) {
    std::vector<QRectF> rects;
    for (const Report_Rule &rule : page.Rules)
        rects.emplace_back(rule.X, rule.Y - rule.Pen / 2, rule.Width, rule.Height + rule.Pen);
    for (const Report_Frame &frame : page.Frames)
        rects.push_back(frame.Box.adjusted(-frame.Pen / 2, -frame.Pen / 2, frame.Pen / 2, frame.Pen / 2));
    for (const Report_Square &square : page.Squares)
        rects.emplace_back(square.X, square.Y, square.Size, square.Size);
    for (const Report_Chart &chart : page.Charts)
        rects.push_back(chart.Box);
    for (const Report_Label &label : page.Labels) {
        // A label named by except, and any label without text, takes no room.
        if (label.Name != except && !label.Text.isEmpty())
            rects.push_back(Report_Label_Rect(label));
    }
    // A text box covers the lines it shows; below them the form is free.
    for (const Report_Text_Box &box : page.Text_Boxes) {
        QTextDocument document;
        Lay_Out_Text_Box(document, box);
        rects.emplace_back(box.Box.topLeft(),
                           QSizeF(box.Box.width(), Whole_Lines_Height(document, box.Box.height())));
    }
    return rects;
}

void Render_Report(QPainter &painter, const Report_Page &page) {
    const QPaintDevice *device = painter.device();
    painter.save();
    // One report pixel becomes the device's logical dpi divided by Report_Pixels_Per_Inch device
    // pixels, so all positions stay in report pixels.
    painter.scale(device->logicalDpiX() / Report_Pixels_Per_Inch,
                  device->logicalDpiY() / Report_Pixels_Per_Inch);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Later elements paint over earlier ones, so labels and text boxes lie on top of the chart and
    // the rules.
    for (const Report_Rule &rule : page.Rules)
        Draw_Rule(painter, rule);
    painter.setBrush(Qt::NoBrush);
    for (const Report_Frame &frame : page.Frames) {
        painter.setPen(QPen(Qt::black, frame.Pen));
        painter.drawRect(frame.Box);
    }
    for (const Report_Square &square : page.Squares) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(square.Colour);
        painter.drawRect(QRectF(square.X, square.Y, square.Size, square.Size));
    }
    // The brush left by the last square is cleared so charts start without a fill.
    painter.setBrush(Qt::NoBrush);
    for (const Report_Chart &chart : page.Charts)
        Draw_Chart(painter, chart.Box, chart.Content);
    for (const Report_Label &label : page.Labels)
        Draw_Label(painter, label);
    for (const Report_Text_Box &box : page.Text_Boxes)
        Draw_Text_Box(painter, box);
    painter.restore();
}

QImage Report_Image(const Report_Page &page, double dots_per_inch) {
    const QPageLayout layout = page.Layout();
    const double pixels_per_point = dots_per_inch / 72;
    const QRectF sheet = layout.fullRectPoints();
    QImage image(qRound(sheet.width() * pixels_per_point), qRound(sheet.height() * pixels_per_point),
                 QImage::Format_RGB32);
    // A null image, for example one too large to allocate, is returned as it is.
    if (image.isNull())
        return image;
    const int dots_per_metre = qRound(dots_per_inch / 0.0254);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QMarginsF margins = layout.marginsPoints();
    // The page's coordinates start at the printable area, so the image, which covers the whole
    // sheet, is shifted by the margins.
    painter.translate(margins.left() * pixels_per_point, margins.top() * pixels_per_point);
    Render_Report(painter, page);
    return image;
}

QByteArray Report_Pdf(const Report_Page &page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Report_Device_Resolution);
        writer.setCreator(QStringLiteral("Telvo_View"));
        writer.setPageLayout(page.Layout());
        QPainter painter(&writer);
        Render_Report(painter, page);
    }
    return bytes;
}

bool Save_Report_Pdf(const Report_Page &page, const QString &path, QString *error) {
    // The PDF is made in memory first and then written to path by Write_File_Atomically, which
    // fills error on failure.
    return Write_File_Atomically(path, Report_Pdf(page), File_Access::Shared, error);
}

} // namespace telvo
