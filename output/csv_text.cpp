/*
 * Quotes a field only when it holds a comma, a quote, a CR or an LF, and doubles its quotes
 * inside: a"b becomes "a""b".
 */
#include "csv_text.h"

namespace telvo {

void Append_Csv_Text(QByteArray &bytes, const QByteArray &text) {
    bool plain = true;
    for (const char c : text)
        plain = plain && c != ',' && c != '"' && c != '\n' && c != '\r';
    if (plain) {
        bytes += text;
        return;
    }
    bytes += '"';
    for (const char c : text) {
        if (c == '"')
            bytes += '"';
        bytes += c;
    }
    bytes += '"';
}

} // namespace telvo
