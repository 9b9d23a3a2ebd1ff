#include "icon_files.h"

#include "dialogs/program_icon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace telvo {

namespace {

// The picture is drawn on a 64 x 64 grid; the SVG keeps that grid as its view box.
constexpr int Svg_Grid = 64;

QString Icon_Path(const QString &theme_dir, const QString &size_dir, const QString &file_name) {
    return QDir(theme_dir).filePath(size_dir + QStringLiteral("/apps/") + file_name);
}

// Opens a temporary file beside `path`, so a failed write leaves the old file as it was.
bool Open(QSaveFile &file, QString *error) {
    if (!QDir().mkpath(QFileInfo(file.fileName()).absolutePath()) || !file.open(QIODevice::WriteOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

// Flushed and checked first: QSaveFile's commit renames even when the flush
// inside it fails (a full disk), which would put a cut file in place of a good one.
bool Commit(QSaveFile &file, QString *error) {
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

bool Write_Png(const QString &path, int size, QString *error) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint_Program_Icon(painter, QRectF(0, 0, size, size));
    painter.end();

    QSaveFile file(path);
    if (!Open(file, error))
        return false;
    if (!image.save(&file, "PNG")) {
        *error = path + QStringLiteral(": the PNG could not be written");
        return false;
    }
    return Commit(file, error);
}

bool Write_Svg(const QString &path, QString *error) {
    QSaveFile file(path);
    if (!Open(file, error))
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(Svg_Grid, Svg_Grid));
    generator.setViewBox(QRect(0, 0, Svg_Grid, Svg_Grid));
    generator.setTitle(QStringLiteral("Telvo View"));
    QPainter painter(&generator);
    Paint_Program_Icon(painter, QRectF(0, 0, Svg_Grid, Svg_Grid));
    painter.end();
    return Commit(file, error);
}

} // namespace

bool Write_Icon_Files(const QString &theme_dir, const QString &name, const QList<int> &sizes,
                      QString *error) {
    for (const int size : sizes) {
        const QString size_dir = QStringLiteral("%1x%1").arg(size);
        if (!Write_Png(Icon_Path(theme_dir, size_dir, name + QStringLiteral(".png")), size, error))
            return false;
    }
    return Write_Svg(Icon_Path(theme_dir, QStringLiteral("scalable"), name + QStringLiteral(".svg")), error);
}

} // namespace telvo
