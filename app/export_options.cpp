/*
 * Holds the one table of telvo-export's options, plus small helpers that spell an option's name
 * with its dashes and join names into an "a, b or c" phrase. The table is built once, on the first
 * call, and handed out by reference, so the parser and the help read the same entries in the same
 * order. Help and version alone have Use_None. Entries that give no Uses take Use_Views, the
 * struct's default. Only --row and --device are marked repeatable.
 */
#include "export_options.h"

#include "output/view_description.h"

namespace telvo {

const QList<Export_Option> &Export_Options() {
    // A function-local static is built once, even if the first calls race, and lives until the
    // program ends, so the returned reference stays valid.
    static const QList<Export_Option> options = {
        {{QStringLiteral("o")},
         QStringLiteral("FILE"),
         QStringLiteral("write the EXP table, series or health CSV to FILE"),
         Use_Views | Use_Series | Use_Health},
        {{QStringLiteral("pdf")},
         QStringLiteral("FILE"),
         QStringLiteral("write the view's printed report to FILE as PDF")},
        {{QStringLiteral("chart")},
         QStringLiteral("FILE"),
         QStringLiteral("write the view's chart to FILE: .png, .svg or .bmp")},
        {{QStringLiteral("bmp")},
         QStringLiteral("FILE"),
         QStringLiteral("write the view's chart to FILE as a bitmap")},
        {{QStringLiteral("completeness")},
         QStringLiteral("FILE"),
         QStringLiteral("write the rows' days without data to FILE as CSV")},
        {{QStringLiteral("comment")},
         QStringLiteral("TEXT"),
         QStringLiteral("print TEXT as the report's comment (with --pdf)")},
        {{QStringLiteral("row")},
         QStringLiteral("PERIOD|DEVICE|ZONE"),
         QStringLiteral("fill the next row, at most five (see Rows)"),
         Use_Views,
         true},
        {{QStringLiteral("location")},
         QStringLiteral("K"),
         QStringLiteral("the statistics of device slot K, 1..5 (default 1)")},
        {{QStringLiteral("today")},
         QStringLiteral("DD-MM-YYYY"),
         QStringLiteral("take this date as today (default: the system date)"),
         Use_Views | Use_Health},
        {{QStringLiteral("from")},
         QStringLiteral("DD-MM-YYYY"),
         QStringLiteral("series and health: the first day"),
         Use_Series | Use_Health},
        {{QStringLiteral("to")},
         QStringLiteral("DD-MM-YYYY"),
         QStringLiteral("series and health: the last day"),
         Use_Series | Use_Health},
        {{QStringLiteral("device")},
         QStringLiteral("NAME"),
         QStringLiteral("a device by name (series: repeatable, default all)"),
         Use_Series | Use_Health,
         true},
        {{QStringLiteral("zone")},
         QStringLiteral("K"),
         QStringLiteral("series: zone 0 (Total, the default) to 5"),
         Use_Series},
        {{QStringLiteral("step")},
         QStringLiteral("STEP"),
         QStringLiteral("series: halfhour, hour, day (default), week, month"),
         Use_Series},
        {{QStringLiteral("format")},
         QStringLiteral("FORMAT"),
         QStringLiteral("series: csv (the default) or json"),
         Use_Series},
        {{QStringLiteral("settings")},
         QStringLiteral("FILE"),
         QStringLiteral("read the settings from FILE instead of the default"),
         Use_Views | Use_Series | Use_Health},
        {{QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("show this help and exit"),
         Use_None},
        {{QStringLiteral("version")}, {}, QStringLiteral("show the version and exit"), Use_None},
    };
    return options;
}

// Takes the list by value, so takeLast changes only this copy. For example, {"a", "b", "c"} gives
// "a, b or c", {"a", "b"} gives "a or b", {"a"} gives "a", and an empty list gives an empty
// string.
QString Joined_With_Or(QStringList names) {
    // With fewer than two names there is no "or": joining gives the one name or nothing.
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The view names in View_Descriptions order, joined for messages, such as a view word that is
// unknown.
QString Export_View_Names() {
    QStringList names;
    for (const View_Description *view : View_Descriptions())
        names += view->Name;
    return Joined_With_Or(names);
}

// For example, "o" gives "-o" and "pdf" gives "--pdf"; an empty name gets "--".
QString Option_Spelling(const QString &name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace telvo
