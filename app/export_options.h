#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace telvo {

// An option of telvo-export, read by the parser and listed by the help.
struct Export_Option {
    QStringList Names;  // without dashes: one letter for "-o", longer for "--pdf"
    QString Value_Name; // empty: the option takes no value
    QString Meaning;    // one line of the help
    bool Repeatable = false;
};

const QList<Export_Option> &Export_Options();

// The names of the views, "day, week, ... or statistics".
QString Export_View_Names();

// How the option named so is written: "-o", "--pdf".
QString Option_Spelling(const QString &name);

} // namespace telvo
