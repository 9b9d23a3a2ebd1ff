/*
 * Prepares a QPrinter for one report page and paints the page on it with Render_Report.
 */
#include "report_printing.h"

#include "output/report_renderer.h"

#include <QPainter>
#include <QPrinter>

namespace telvo {

bool Print_Report(QPrinter &printer, const Report_Page &page, QString *error) {
    printer.setResolution(Report_Device_Resolution);
    printer.setFullPage(false);
    printer.setCreator(QStringLiteral("Telvo_View"));
    // A document name already set on the printer is kept.
    if (printer.docName().isEmpty())
        printer.setDocName(QStringLiteral("Telvo_View"));
    if (!printer.setPageLayout(page.Layout())) {
        // A printer that cannot take the margins still prints the page inside its own.
        printer.setPageSize(QPageSize(page.Paper));
        printer.setPageOrientation(page.Orientation);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer %1 could not be started.").arg(printer.printerName());
        return false;
    }
    Render_Report(painter, page);
    // The result is that of the painter's end(); error is written only when begin fails.
    return painter.end();
}

} // namespace telvo
