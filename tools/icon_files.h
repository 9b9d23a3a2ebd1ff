#pragma once

#include <QList>
#include <QString>

namespace telvo {

// Writes the program's icon, drawn by the same function as the window icon,
// into a hicolor icon theme folder: THEME_DIR/<n>x<n>/apps/NAME.png for each
// size n and THEME_DIR/scalable/apps/NAME.svg. Each file is written beside
// its final name and renamed, so a failed write leaves the old file; on
// failure returns false and the file and reason in `error`.
bool Write_Icon_Files(const QString &theme_dir, const QString &name, const QList<int> &sizes, QString *error);

} // namespace telvo
