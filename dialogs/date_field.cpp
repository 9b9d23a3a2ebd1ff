/*
 * Builds a named date edit showing DD-MM-YYYY with a calendar popup, limited to 1990-01-01 through
 * 9998-12-31.
 */
#include "date_field.h"

#include <QDateEdit>

namespace telvo {

QDateEdit *Date_Field(QWidget *parent, const char *name) {
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    edit->setCalendarPopup(true);
    edit->setDateRange(QDate(1990, 1, 1), QDate(9998, 12, 31));
    return edit;
}

} // namespace telvo
