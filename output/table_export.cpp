/*
 * Builds the EXP exports of the day, week, week QF, month, quarter and statistics tables from what
 * the model and views last computed, and writes each to a file. Exp_Text collects the lines: a
 * fixed first line naming the kind, a blank line, then a heading and one line per row, converted
 * to Windows-1252 at the end. Rows run from 1 to Rows_Per_View, and labels join their parts with
 * ", ", so one label fills several comma-separated columns. Each Export function builds the whole
 * text in memory, then hands it to Write_File_Atomically with shared access.
 */
#include "table_export.h"

#include "windows_1252.h"

#include "data/atomic_file.h"
#include "data/calendar.h"
#include "data/statistics_view.h"
#include "data/text_functions.h"

namespace telvo {

namespace {

// The lines of one EXP file; every line, the last included, ends with CR LF.
class Exp_Text {
public:
    explicit Exp_Text(const char *kind) {
        // For example "Day" gives the field "Day data"; the blank line follows at once.
        Add(QStringLiteral("Kesmar,Customer,Counting,,%1 data,,").arg(QLatin1String(kind)));
        Add(QString());
    }
    void Add(const QString &line) {
        Text += line;
        Text += QLatin1String("\r\n");
    }
    // The text stays a QString until here and is converted in one pass.
    QByteArray Bytes() const { return To_Windows_1252(Text); }

private:
    QString Text;
};

// Period, device and zone joined by ", "; with all three empty the label is
// the bare separators (4 characters) and the row has no label.
QString Row_Label(const Row_Selection &row) {
    // Only all three parts empty leave exactly the two ", " separators, so any non-empty part
    // makes the label longer.
    const QString label =
        row.Period_Text + QLatin1String(", ") + row.Device_Text + QLatin1String(", ") + row.Zone_Text;
    return label.size() == 4 ? QString() : label;
}

// The label of a week or week QF row: week number and year of the row's week,
// device and zone.
QString Week_Row_Label(Model &model, const Row_Selection &row, int r) {
    const QString &date_text = model.Week_Date_Texts[r];
    QString week_part;
    // The week part needs both the shown date text and a valid date; the year is the four
    // characters from offset 6 of the date text, and Week_Number may update the model's
    // week-number state.
    if (!date_text.isEmpty() && model.Week_Dates[r].isValid()) {
        week_part = Int_To_Text(Week_Number(model, model.Week_Dates[r])) + QLatin1String(", ") +
                    model.Texts.Lang_Year + QLatin1String(": ") + date_text.mid(6, 4);
    }
    // Unlike Row_Label, the period text plays no part here.
    if (week_part.isEmpty() && row.Device_Text.isEmpty() && row.Zone_Text.isEmpty())
        return QString();
    // A row with a device or zone but no week keeps an empty week part between the separators.
    return model.Texts.Lang_Week + QLatin1String(": ") + week_part + QLatin1String(", ") + row.Device_Text +
           QLatin1String(", ") + row.Zone_Text;
}

// Heading of the week and week QF exports: the day names in the order the
// week table titles its columns, then the week total heading.
QString Week_Heading(const Model &model) {
    const Language_Texts &t = model.Texts;
    QStringList names = {t.Lang_Monday, t.Lang_Tuesday,  t.Lang_Wednesday, t.Lang_Thursday,
                         t.Lang_Friday, t.Lang_Saturday, t.Lang_Sunday};
    if (model.Sunday_Is_Day_One)
        names.move(6, 0);
    return QLatin1String(",,,,") + names.join(QLatin1Char(',')) + QLatin1Char(',') + t.Lang_Week_Total;
}

template <int N> QString Joined(const One_Based<QString, N> &captions) {
    QStringList parts;
    // One_Based is walked in order, giving its N captions as one comma-separated run.
    for (const QString &caption : captions)
        parts.append(caption);
    return parts.join(QLatin1Char(','));
}

} // namespace

QByteArray Day_Tabel_Bytes(const Model &model, const Row_Selections &rows, const Day_Table_Texts &table) {
    Exp_Text exp("Day");
    QString heading = QStringLiteral(",,,");
    // Three empty fields, then hours 1 to 24, each followed by a comma before the day total
    // heading.
    for (int h = 1; h <= 24; ++h)
        heading += QString::number(h) + QLatin1Char(',');
    exp.Add(heading + model.Texts.Lang_Day_Total);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const QString label = Row_Label(rows[r]);
        if (label.isEmpty()) {
            // An unlabelled row still writes an empty line, so every row keeps its place.
            exp.Add(QString());
            continue;
        }
        QString line = label;
        const Day_Result &result = model.Day_Results[r];
        for (int h = 1; h <= 24; ++h)
            line += QLatin1Char(',') + QString::number(int(result.In[2 * h - 1]) + int(result.In[2 * h]));
        // The day total is the table's shown text, not computed again.
        exp.Add(line + QLatin1Char(',') + table.DT_Lab[r]);
    }
    return exp.Bytes();
}

QByteArray Week_Tabel_Bytes(Model &model, const Row_Selections &rows, const Week_Table_Texts &table) {
    Exp_Text exp("Week");
    exp.Add(Week_Heading(model));
    exp.Add(QString());
    for (int r = 1; r <= Rows_Per_View; ++r) {
        // Every row writes its label, captions and week total text, even when the label is empty.
        exp.Add(Week_Row_Label(model, rows[r], r) + QLatin1Char(',') + Joined(table.Day[r]) +
                QLatin1Char(',') + table.WT[r]);
    }
    return exp.Bytes();
}

QByteArray WeekQF_Tabel_Bytes(Model &model, const Row_Selections &rows, const Week_QF_Table_Texts &table) {
    Exp_Text exp("WeekQF");
    exp.Add(Week_Heading(model));
    exp.Add(QString());
    for (int r = 1; r <= Rows_Per_View; ++r)
        exp.Add(Week_Row_Label(model, rows[r], r) + QLatin1Char(',') + Joined(table.QF[r]));
    return exp.Bytes();
}

QByteArray Month_Tabel_Bytes(const Model &model, const Row_Selections &rows) {
    Exp_Text exp("Month");
    QString heading = QStringLiteral(",,,Day:,");
    // Days 01 to 31 are written for every row, whatever the month's length.
    for (int d = 1; d <= 31; ++d)
        heading += QStringLiteral("%1,").arg(d, 2, 10, QLatin1Char('0'));
    exp.Add(heading + model.Texts.Lang_Month_Total);
    exp.Add(QString());
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Month_Result &result = model.Month_Results[r];
        // Unlike the day table, a row without a label still writes its numbers, so its line starts
        // with a comma.
        QString line = Row_Label(rows[r]) + QLatin1Char(',');
        for (int d = 1; d <= 31; ++d)
            line += QString::number(result.Day[d]) + QLatin1Char(',');
        exp.Add(line + QString::number(result.Total));
    }
    return exp.Bytes();
}

QByteArray Quart_Tabel_Bytes(const Model &model, const Row_Selections &rows) {
    Exp_Text exp("Quart");
    QString heading = QStringLiteral(",,,,");
    for (int w = 1; w <= 13; ++w)
        heading += QStringLiteral("Wk%1,").arg(w, 2, 10, QLatin1Char('0'));
    exp.Add(heading + model.Texts.Lang_Total);
    exp.Add(QString());
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Quarter_Result &result = model.Quarter_Results[r];
        QString line = Row_Label(rows[r]);
        for (int w = 1; w <= 13; ++w)
            line += QLatin1Char(',') + QString::number(result.Week[w]);
        exp.Add(line + QLatin1Char(',') + QString::number(result.Total));
    }
    return exp.Bytes();
}

QByteArray Statistics_Tabel_Bytes(const Model &model) {
    const Language_Texts &t = model.Texts;
    const int location = model.Statistics_Location;
    Exp_Text exp("Statistics");
    // ID_Names is read only for a location in 1..Device_Slots; any other gives an empty line.
    exp.Add(location >= 1 && location <= Device_Slots ? model.ID_Names[location] : QString());
    exp.Add(QString());
    exp.Add(QStringList{t.Lang_Week, t.Lang_This_Year + QLatin1Char(' ') + t.Lang_Week_Total_Stat,
                        t.Lang_This_Year + QLatin1Char(' ') + t.Lang_Cumulative_Total,
                        t.Lang_Last_Year + QLatin1Char(' ') + t.Lang_Week_Total_Stat,
                        t.Lang_Last_Year + QLatin1Char(' ') + t.Lang_Cumulative_Total,
                        t.Lang_Percentage_Versus + QLatin1Char(' ') + t.Lang_Week_Total_Stat,
                        t.Lang_Percentage_Versus + QLatin1Char(' ') + t.Lang_Cumulative_Total}
                .join(QLatin1Char(',')));
    // Running sums in 64 bits: 53 weeks of 32-bit totals cannot overflow them.
    std::int64_t this_sum = 0;
    std::int64_t last_sum = 0;
    // Weeks 1 to 53, each line ending with a trailing comma.
    for (int w = 1; w <= 53; ++w) {
        const std::int32_t this_week = model.Statistics_Weeks.This_Year[w];
        const std::int32_t last_week = model.Statistics_Weeks.Last_Year[w];
        this_sum += this_week;
        last_sum += last_week;
        // Percentage_Text gets this year against last, once for the week and once for the running
        // sums; e.g. with weeks of 100 and 200 this year and 80 and 170 last year, week 2 passes
        // 200,170 and 300,250.
        exp.Add(QStringList{t.Lang_Week + QStringLiteral(" %1").arg(w, 2, 10, QLatin1Char('0')),
                            QString::number(this_week), QString::number(this_sum), QString::number(last_week),
                            QString::number(last_sum), Percentage_Text(this_week, last_week),
                            Percentage_Text(this_sum, last_sum)}
                    .join(QLatin1Char(',')) +
                QLatin1Char(','));
    }
    return exp.Bytes();
}

bool Day_Tabel_Export(const QString &path, const Model &model, const Row_Selections &rows,
                      const Day_Table_Texts &table, QString *error) {
    return Write_File_Atomically(path, Day_Tabel_Bytes(model, rows, table), File_Access::Shared, error);
}

bool Week_Tabel_Export(const QString &path, Model &model, const Row_Selections &rows,
                       const Week_Table_Texts &table, QString *error) {
    return Write_File_Atomically(path, Week_Tabel_Bytes(model, rows, table), File_Access::Shared, error);
}

bool WeekQF_Tabel_Export(const QString &path, Model &model, const Row_Selections &rows,
                         const Week_QF_Table_Texts &table, QString *error) {
    return Write_File_Atomically(path, WeekQF_Tabel_Bytes(model, rows, table), File_Access::Shared, error);
}

bool Month_Tabel_Export(const QString &path, const Model &model, const Row_Selections &rows, QString *error) {
    return Write_File_Atomically(path, Month_Tabel_Bytes(model, rows), File_Access::Shared, error);
}

bool Quart_Tabel_Export(const QString &path, const Model &model, const Row_Selections &rows, QString *error) {
    return Write_File_Atomically(path, Quart_Tabel_Bytes(model, rows), File_Access::Shared, error);
}

// Reads only the model, so it needs no rows or shown texts.
bool Statistics_Tabel_Export(const QString &path, const Model &model, QString *error) {
    return Write_File_Atomically(path, Statistics_Tabel_Bytes(model), File_Access::Shared, error);
}

} // namespace telvo
