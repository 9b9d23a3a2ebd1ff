#pragma once

#include "report_page.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

namespace telvo {

// Printers and PDF files are driven at the report's own resolution, so one
// device pixel is one report pixel and nothing is scaled.
inline constexpr int Report_Device_Resolution = static_cast<int>(Report_Pixels_Per_Inch);

// Draws the elements of the page. The painter's origin is the top left corner
// of the printable area; the painter's device decides the scale, so a printer,
// a PDF writer and an image all show the same page.
void Render_Report(QPainter &painter, const Report_Page &page);

// Where a label's text stands on the page, measured as the renderer draws it;
// an empty rectangle for a label without text.
QRectF Report_Label_Rect(const Report_Label &label);

// The area each element of the page covers, the labels with text among them
// (a text box: the lines it shows), but not the label of the name given.
std::vector<QRectF> Report_Element_Rects(const Report_Page &page, const QString &except = {});

// The whole sheet, margins included, on white at the given resolution.
QImage Report_Image(const Report_Page &page, double dots_per_inch);

// The page as a one-page PDF document.
QByteArray Report_Pdf(const Report_Page &page);

// Writes Report_Pdf to the file; a previous file stays as it was when the
// new one cannot be written completely.
bool Save_Report_Pdf(const Report_Page &page, const QString &path, QString *error = nullptr);

} // namespace telvo
