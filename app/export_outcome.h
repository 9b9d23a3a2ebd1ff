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

// A failure with its one-line message, which names the program. Control
// characters of the arguments and paths it names are shown escaped ("\n",
// "\x1b"), so the message stays one line and sends nothing to the terminal.
inline Export_Outcome Export_Failure(int status, const QString &message) {
    QString line = QStringLiteral("telvo-export: ");
    for (const QChar c : message) {
        if (c == u'\n')
            line += QStringLiteral("\\n");
        else if (c == u'\r')
            line += QStringLiteral("\\r");
        else if (c == u'\t')
            line += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return {status, line, {}};
}

} // namespace telvo
