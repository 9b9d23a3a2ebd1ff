#include "save_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace telvo {

namespace {

// The extension of a filter's first pattern: "png" of "PNG pictures (*.png *.PNG)".
QString Filter_Suffix(const QString &filter) {
    const qsizetype start = filter.indexOf(QLatin1String("(*."));
    if (start < 0)
        return {};
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), start + 3);
    return filter.mid(start + 3, end - start - 3);
}

} // namespace

QString Run_Save_Dialog(QWidget *parent, const Save_Dialog_Request &request) {
    QFileDialog dialog(parent, request.Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(request.Filter);
    dialog.setDefaultSuffix(request.Default_Suffix);
    // A name typed without an extension gets the one of the file type chosen.
    const QStringList filters = dialog.nameFilters();
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(filter == filters.value(0) ? request.Default_Suffix : Filter_Suffix(filter));
    });
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.Start_File.isEmpty())
        dialog.selectFile(request.Start_File);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace telvo
