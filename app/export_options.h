#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace telvo {

// The commands an option applies to, as bits: a view, series or health. The
// help and the version apply to none, they stand alone.
enum Export_Use : unsigned { Use_None = 0u, Use_Views = 1u, Use_Series = 2u, Use_Health = 4u };

// An option of telvo-export, read by the parser and listed by the help.
struct Export_Option {
    QStringList Names;  // without dashes: one letter for "-o", longer for "--pdf"
    QString Value_Name; // empty: the option takes no value
    QString Meaning;    // one line of the help
    unsigned Uses = Use_Views;
    bool Repeatable = false;
};

const QList<Export_Option> &Export_Options();

// The names joined as "a, b or c".
QString Joined_With_Or(QStringList names);

// The names of the views, "day, week, ... or statistics".
QString Export_View_Names();

// How the option named so is written: "-o", "--pdf".
QString Option_Spelling(const QString &name);

} // namespace telvo
