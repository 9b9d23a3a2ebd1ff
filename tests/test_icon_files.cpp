/*
 * Checks Write_Icon_Files, which writes an icon theme: a PNG for each requested size under
 * NxN/apps and an SVG under scalable/apps. One test renders the SVG and compares it with the
 * largest PNG pixel by pixel, using Mean_Difference. The other tests cover a theme folder blocked
 * by a plain file and a full 64 KiB tmpfs, where a failed rewrite must keep the earlier files
 * intact.
 */
#include "tools/icon_files.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace telvo;

namespace {

// The mean difference of all colour and alpha channels, 0..255.
double Mean_Difference(const QImage &a, const QImage &b) {
    // Both images are brought to unpremultiplied ARGB32, so pixel() gives comparable channel
    // values whatever their source format.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    // Walks the size of a, so b must be at least as large; the test compares two 256×256 images.
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // Divides by four channels per pixel; an image where every channel differs by 255 gives 255,
    // and identical images give 0.
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

class Test_Icon_Files : public QObject {
    Q_OBJECT

private slots:
    // Each PNG has its size with transparent corners, and the SVG draws the
    // same picture: a drawing the SVG writer cannot express would show here.
    void png_sizes_and_svg_match_the_drawing() {
        QTemporaryDir dir;
        QString error;
        // Only 16, 64 and 256 are requested.
        QVERIFY2(Write_Icon_Files(dir.path(), QStringLiteral("telvo-view"), {16, 64, 256}, &error),
                 qPrintable(error));

        for (const int size : {16, 64, 256}) {
            const QImage png(dir.filePath(QStringLiteral("%1x%1/apps/telvo-view.png").arg(size)));
            QCOMPARE(png.size(), QSize(size, size));
            // A transparent corner and an opaque centre at every size.
            QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(png.pixel(size / 2, size / 2)), 255);
        }
        // No PNG is written for a size that was not requested.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("32x32/apps/telvo-view.png"))));

        QSvgRenderer svg(dir.filePath(QStringLiteral("scalable/apps/telvo-view.svg")));
        QVERIFY(svg.isValid());
        // The SVG draws on a 64×64 canvas.
        QCOMPARE(svg.viewBox(), QRect(0, 0, 64, 64));
        QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // render scales the 64×64 view box to fill the 256×256 image, matching the largest PNG.
        svg.render(&painter);
        painter.end();
        const QImage png(dir.filePath(QStringLiteral("256x256/apps/telvo-view.png")));
        // A mean difference under 1 of 255 allows for smoothing differences but not for a missing
        // or different shape.
        QVERIFY2(Mean_Difference(drawn, png) < 1.0, qPrintable(QString::number(Mean_Difference(drawn, png))));
    }

    // A folder that cannot be made is reported with its path.
    void unwritable_folder_is_an_error() {
        QTemporaryDir dir;
        // A plain file named hicolor, used as the theme folder, so no subfolder can be made below
        // it.
        QFile blocker(dir.filePath(QStringLiteral("hicolor")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QString error;
        QVERIFY(!Write_Icon_Files(blocker.fileName(), QStringLiteral("telvo-view"), {16}, &error));
        // The error names the full path of the PNG that could not be written.
        QVERIFY2(error.contains(blocker.fileName() + QStringLiteral("/16x16/apps/telvo-view.png")),
                 qPrintable(error));
    }

    // On a full file system the files written before stay as they were, byte
    // for byte, and the failure is reported. Needs root for a small tmpfs.
    void full_disk_keeps_the_old_files() {
        QTemporaryDir dir;
        const QString mount_point = dir.path();
        // A 64 KiB tmpfs is mounted over the temporary folder; without root the mount fails and
        // the test is skipped.
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mount_point}) != 0)
            QSKIP("a tmpfs cannot be mounted here (needs root)");
        // The guard is declared after dir, so it runs first and unmounts before the temporary
        // folder is removed, even when a check returns early.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mount_point}); });

        const QString theme = mount_point + QStringLiteral("/hicolor");
        QString error;
        // The first write must succeed; its files are the ones that must survive later.
        QVERIFY2(Write_Icon_Files(theme, QStringLiteral("telvo-view"), {256}, &error), qPrintable(error));
        QFile png(theme + QStringLiteral("/256x256/apps/telvo-view.png"));
        QFile svg(theme + QStringLiteral("/scalable/apps/telvo-view.svg"));
        QVERIFY(png.open(QIODevice::ReadOnly) && svg.open(QIODevice::ReadOnly));
        const QByteArray old_png = png.readAll();
        const QByteArray old_svg = svg.readAll();
        png.close();
        svg.close();

        QFile filler(mount_point + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // Writes 1 KiB blocks until a write or flush fails, leaving the tmpfs full.
        while (filler.write(QByteArray(1024, 'x')) == 1024 && filler.flush()) {
        }
        filler.close();

        // The rewrite must now fail and name the PNG it could not write.
        QVERIFY(!Write_Icon_Files(theme, QStringLiteral("telvo-view"), {256}, &error));
        QVERIFY2(error.contains(QStringLiteral("256x256/apps/telvo-view.png")), qPrintable(error));
        QVERIFY(png.open(QIODevice::ReadOnly) && svg.open(QIODevice::ReadOnly));
        // The old PNG and SVG are unchanged byte for byte.
        QCOMPARE(png.readAll(), old_png);
        QCOMPARE(svg.readAll(), old_svg);
    }
};

QTEST_MAIN(Test_Icon_Files)
#include "test_icon_files.moc"
