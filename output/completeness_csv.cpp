/*
 * Turns a view's completeness into CSV bytes. Rows 1 to Rows_Per_View are written in order and
 * rows not collected are skipped. A row with a directory problem gets one no_directory line; any
 * other row gets one line per day without data.
 */
#include "completeness_csv.h"

#include "csv_text.h"

namespace telvo {

namespace {

// Only the device text goes through Append_Csv_Text and so can be quoted; the date and status go
// out unquoted through toLatin1, and the row as a decimal number.
void Append_Line(QByteArray &csv, int row, const QString &device, const QString &date,
                 const QString &status) {
    csv += QByteArray::number(row) + ',';
    Append_Csv_Text(csv, device.toUtf8());
    csv += ',' + date.toLatin1() + ',' + status.toLatin1() + '\n';
}

} // namespace

QByteArray Completeness_Csv(const View_Completeness &completeness) {
    QByteArray csv = "row,device,date,status\n";
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Completeness &row = completeness[r];
        if (!row.Collected)
            continue;
        if (row.Problem != Directory_Problem::None) {
            Append_Line(csv, r, row.Device, {}, QLatin1String(No_Directory_Status));
            continue;
        }
        for (const Day_Without_Data &day : row.Days_Without_Data())
            Append_Line(csv, r, row.Device, day.Date.toString(Qt::ISODate), Day_Status_Name(day.Status));
    }
    return csv;
}

} // namespace telvo
