#pragma once

#include <QByteArray>

namespace telvo {

// Appends one CSV field by RFC 4180: a field holding a comma, a quote or a
// line end is quoted, with its quotes doubled; any other goes as it is.
void Append_Csv_Text(QByteArray &bytes, const QByteArray &text);

} // namespace telvo
