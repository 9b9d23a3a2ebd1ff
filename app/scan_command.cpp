/*
 * Runs the scan command: it scans the folder and puts the devices found, as CSV text, in the
 * outcome's third field. It reports a bad argument, with the scan's error, when the scan fails.
 */
#include "scan_command.h"

#include "data/device_scan.h"
#include "output/scan_csv.h"

namespace telvo {

Export_Outcome Run_Scan(const QString &folder) {
    const Folder_Scan scan = Scan_Data_Folder(folder);
    if (scan.Failure != Scan_Failure::None)
        return Export_Failure(Export_Bad_Arguments,
                              QStringLiteral("cannot scan '%1': %2").arg(folder, scan.Error));
    return {Export_Succeeded, {}, Folder_Scan_Csv(scan)};
}

} // namespace telvo
