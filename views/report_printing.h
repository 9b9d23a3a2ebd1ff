#pragma once

#include "output/report_page.h"

#include <QString>

class QPrinter;

namespace telvo {

// Prints the page as one page on the printer (a real printer or a PDF file),
// with the page's paper, orientation and margins. False with the reason when
// the printer cannot be started.
bool Print_Report(QPrinter &printer, const Report_Page &page, QString *error = nullptr);

} // namespace telvo
