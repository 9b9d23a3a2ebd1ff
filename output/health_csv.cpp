#include "health_csv.h"

#include "data/atomic_file.h"

namespace telvo {

QByteArray Device_Health_Csv(const Device_Health &health) {
    // Every field is an ISO date, a status name or a number: none holds a
    // comma, a quote or a line end, so none needs quotes.
    QByteArray csv = "date,status,in,out,qf,outside_hours_in\n";
    if (health.Problem != Directory_Problem::None)
        return csv + ',' + No_Directory_Status + ",,,,\n";
    for (const Health_Day &day : health.Days) {
        csv += day.Date.toString(Qt::ISODate).toLatin1() + ',' + Day_Status_Name(day.Status).toLatin1() +
               ',' + QByteArray::number(day.In) + ',' + QByteArray::number(day.Out) + ',' +
               QByteArray::number(day.QF) + ',' + QByteArray::number(day.Outside_Hours_In) + '\n';
    }
    return csv;
}

bool Export_Device_Health(const QString &path, const Device_Health &health, QString *error) {
    return Write_File_Atomically(path, Device_Health_Csv(health), File_Access::Shared, error);
}

} // namespace telvo
