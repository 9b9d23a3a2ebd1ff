#pragma once

#include <QByteArray>
#include <QString>

namespace telvo {

// Exit statuses of telvo-export.
inline constexpr int Export_Succeeded = 0;
inline constexpr int Export_Not_Written = 1;
inline constexpr int Export_Bad_Arguments = 2;

struct Export_Outcome {
    int Exit_Status = Export_Succeeded;
    QString Message;   // one line for stderr; empty on success
    QByteArray Output; // for stdout: the help, the version or the scan
};

// A failure with its one-line message, which names the program.
inline Export_Outcome Export_Failure(int status, const QString &message) {
    return {status, QStringLiteral("telvo-export: ") + message, {}};
}

} // namespace telvo
