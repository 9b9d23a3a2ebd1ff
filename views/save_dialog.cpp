#include "save_dialog.h"

#include <QFileDialog>

namespace telvo {

QString Run_Save_Dialog(QWidget *parent, const Save_Dialog_Request &request) {
    QFileDialog dialog(parent, request.Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(request.Filter);
    dialog.setDefaultSuffix(request.Default_Suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace telvo
