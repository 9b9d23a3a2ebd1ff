#include "export_options.h"

#include "output/view_description.h"

namespace telvo {

const QList<Export_Option> &Export_Options() {
    static const QList<Export_Option> options = {
        {{QStringLiteral("o")},
         QStringLiteral("FILE"),
         QStringLiteral("write the view's table to FILE as EXP")},
        {{QStringLiteral("pdf")},
         QStringLiteral("FILE"),
         QStringLiteral("write the view's printed report to FILE as PDF")},
        {{QStringLiteral("bmp")},
         QStringLiteral("FILE"),
         QStringLiteral("write the view's chart to FILE as a bitmap")},
        {{QStringLiteral("comment")},
         QStringLiteral("TEXT"),
         QStringLiteral("print TEXT as the report's comment (with --pdf)")},
        {{QStringLiteral("row")},
         QStringLiteral("PERIOD|DEVICE|ZONE"),
         QStringLiteral("fill the next row, at most five (see Rows)"),
         true},
        {{QStringLiteral("location")},
         QStringLiteral("K"),
         QStringLiteral("the statistics of device slot K, 1..5 (default 1)")},
        {{QStringLiteral("today")},
         QStringLiteral("DD-MM-YYYY"),
         QStringLiteral("take this date as today (default: the system date)")},
        {{QStringLiteral("settings")},
         QStringLiteral("FILE"),
         QStringLiteral("read the settings from FILE instead of the default")},
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("show this help and exit")},
        {{QStringLiteral("version")}, {}, QStringLiteral("show the version and exit")},
    };
    return options;
}

QString Export_View_Names() {
    QStringList names;
    for (const View_Description *view : View_Descriptions())
        names += view->Name;
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString Option_Spelling(const QString &name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace telvo
