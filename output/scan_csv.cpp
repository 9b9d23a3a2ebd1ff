#include "scan_csv.h"

namespace telvo {

QByteArray Folder_Scan_Csv(const Folder_Scan &scan) {
    // Every field is a number, an ISO date or numbers joined by ";": none
    // holds a comma, a quote or a line end, so none needs quotes.
    QByteArray csv = "device,first_day,last_day,files,missing_days,channels_in\n";
    for (const Found_Device &device : scan.Devices) {
        QByteArrayList channels;
        for (const Channel_Total &channel : device.Channels_In)
            channels += QByteArray::number(channel.Channel);
        csv += QByteArray::number(device.Number) + ',' + device.First_Day.toString(Qt::ISODate).toLatin1() +
               ',' + device.Last_Day.toString(Qt::ISODate).toLatin1() + ',' +
               QByteArray::number(device.Files) + ',' + QByteArray::number(device.Missing_Days) + ',' +
               channels.join(';') + '\n';
    }
    return csv;
}

} // namespace telvo
