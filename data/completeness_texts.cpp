/*
 * Builds the wording about days without data: a row's line under a view (with or without its list
 * of days), cell tooltips, the report note and directory-problem texts. Day indices are scanned
 * into runs of one status. Runs_Text groups those runs by status into one line, and Days_Tooltip
 * gives each run its own line. Both cap how many runs they name and count the remaining days into
 * the language's "and more" text. A row that was not collected, or whose directory has a problem,
 * returns before any scan.
 */
#include "completeness_texts.h"

#include <QStringList>

#include <algorithm>

namespace telvo {

namespace {

// A list of days under a view stays short: this many runs of days at most.
constexpr int Listed_Runs = 6;

// A tooltip lists this many runs of days at most, so it stays on the screen.
constexpr int Tooltip_Runs = 8;

// Days of one status that follow one another.
struct Day_Run {
    qsizetype First = 0;
    qsizetype Length = 0;
    Day_Status Status = Day_Status::Present;
};

// The runs of days without data among the days [from, from + count) of the row.
QList<Day_Run> Runs_Without_Data(const Row_Completeness &row, qsizetype from, qsizetype count) {
    QList<Day_Run> runs;
    for (qsizetype i = from; i < from + count; ++i) {
        const Day_Status status = row.Status_At(i);
        if (status == Day_Status::Present)
            continue;
        // A run grows only when the day has the same status and directly follows the run's last
        // day, so a present day between two missing days splits them into two runs.
        if (!runs.isEmpty() && runs.last().Status == status && runs.last().First + runs.last().Length == i)
            ++runs.last().Length;
        else
            runs.append({i, 1, status});
    }
    return runs;
}

QString Short_Date(QDate date) {
    return date.toString(QStringLiteral("dd-MM"));
}

QString Long_Date(QDate date) {
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

// The words of a status: its name, and a tooltip line about a day or a run
// of days ("no day file for %1"), which a present day never needs.
struct Status_Words {
    // Pointers to members pick the text from whichever Language_Texts is passed, so one mapping
    // serves every language.
    QString Language_Texts::*Name;
    QString Language_Texts::*For_Days;
};

Status_Words Words_Of(Day_Status status) {
    switch (status) {
    case Day_Status::Present:
        break;
    case Day_Status::Empty:
        return {&Language_Texts::Lang_Empty_Day_File, &Language_Texts::Lang_Empty_Day_File_For};
    case Day_Status::Missing:
        return {&Language_Texts::Lang_No_Day_File, &Language_Texts::Lang_No_Day_File_For};
    case Day_Status::Unreadable:
        return {&Language_Texts::Lang_Unreadable_Day_File, &Language_Texts::Lang_Unreadable_Day_File_For};
    case Day_Status::Future:
        return {&Language_Texts::Lang_Day_To_Come, &Language_Texts::Lang_Day_To_Come_For};
    }
    // Reached for Present and for any value outside the enum; both members name the present day.
    return {&Language_Texts::Lang_Day_Present, &Language_Texts::Lang_Day_Present};
}

QString Run_Text(const Row_Completeness &row, const Day_Run &run) {
    const QDate first = row.First.addDays(run.First);
    const QDate last = first.addDays(run.Length - 1);
    // One day prints as "14-03", two as "14-03, 15-03", and three or more as a dashed range from
    // the first to the last.
    if (run.Length == 1)
        return Short_Date(first);
    if (run.Length == 2)
        return Short_Date(first) + QStringLiteral(", ") + Short_Date(last);
    return Short_Date(first) + QStringLiteral(" \u2013 ") + Short_Date(last);
}

// "14-03, 15-03: no day file; 19-03 – 21-03: still to come", grouped by
// status in the order the statuses first occur. At most Listed_Runs runs
// are listed, each status with at least one, so a long list never hides a kind.
QString Runs_Text(const Row_Completeness &row, const Language_Texts &texts) {
    const QList<Day_Run> runs = Runs_Without_Data(row, 0, row.Days.size());
    QList<Day_Status> statuses;
    QList<int> runs_of_status;
    for (const Day_Run &run : runs) {
        const qsizetype at = statuses.indexOf(run.Status);
        if (at < 0) {
            statuses.append(run.Status);
            runs_of_status.append(1);
        } else {
            ++runs_of_status[at];
        }
    }
    // Each status is sure of one listed run, and the rest of Listed_Runs is spare, handed out in
    // order of first occurrence. With 5 missing runs then 3 future runs, spare is 4. Missing lists
    // 5 and spare drops to 0. Future lists 1, and the days of its other 2 runs go into left_out.
    qsizetype spare = Listed_Runs - statuses.size();
    QStringList groups;
    qsizetype left_out = 0;
    for (qsizetype s = 0; s < statuses.size(); ++s) {
        const qsizetype listed =
            1 + std::clamp<qsizetype>(runs_of_status[s] - 1, 0, std::max<qsizetype>(spare, 0));
        spare -= listed - 1;
        QStringList days;
        for (const Day_Run &run : runs) {
            if (run.Status != statuses[s])
                continue;
            if (days.size() < listed)
                days.append(Run_Text(row, run));
            else
                left_out += run.Length;
        }
        groups.append(days.join(QStringLiteral(", ")) + QStringLiteral(": ") +
                      Day_Status_Text(statuses[s], texts));
    }
    QString text = groups.join(QStringLiteral("; "));
    if (left_out > 0)
        text += QStringLiteral("; ") + texts.Lang_And_More.arg(left_out);
    return text;
}

qsizetype Days_Lacking(const Row_Completeness &row) {
    // A directory problem makes every day of the row lacking, whatever Days holds.
    if (row.Problem != Directory_Problem::None)
        return row.Days.size();
    return row.Days.size() - row.Days.count(Day_Status::Present);
}

// The row's line, with its list of days or without.
QString Row_Text(const Row_Completeness &row, const QString &label, const Language_Texts &texts,
                 bool list_days) {
    if (!row.Collected)
        return {};
    // The directory's problem replaces both the full line and the summary, so list_days has no
    // effect here.
    if (row.Problem != Directory_Problem::None)
        return Directory_Problem_Text(row.Problem, label, row.Device, row.Directory, texts);
    const qsizetype lacking = Days_Lacking(row);
    if (lacking == 0)
        return {};
    const QString lacking_days = QString::number(lacking);
    const QString days = QString::number(row.Days.size());
    return list_days ? texts.Lang_Days_Without_Data.arg(label, lacking_days, days, Runs_Text(row, texts))
                     : texts.Lang_Days_Without_Data_Short.arg(label, lacking_days, days);
}

} // namespace

QString Directory_Problem_Text(Directory_Problem problem, const QString &label, const QString &device,
                               const QString &directory, const Language_Texts &texts) {
    switch (problem) {
    case Directory_Problem::None:
        return {};
    case Directory_Problem::Not_Set:
        return texts.Lang_No_Data_Directory.arg(label, device);
    case Directory_Problem::Missing:
        return texts.Lang_Data_Directory_Missing.arg(label, directory);
    case Directory_Problem::Not_A_Directory:
        return texts.Lang_Data_Directory_Not_Folder.arg(label, directory);
    case Directory_Problem::No_Access:
        return texts.Lang_Data_Directory_Unreadable.arg(label, directory);
    }
    // Reached only for a value outside the enum.
    return {};
}

QString Day_Status_Text(Day_Status status, const Language_Texts &texts) {
    return texts.*Words_Of(status).Name;
}

QString Row_Label(int row, const Language_Texts &texts) {
    return texts.Lang_Row_Label.arg(row);
}

Per_Row<QString> Row_Labels(const Language_Texts &texts) {
    Per_Row<QString> labels;
    for (int r = 1; r <= Rows_Per_View; ++r)
        labels[r] = Row_Label(r, texts);
    return labels;
}

QString Completeness_Line(const Row_Completeness &row, const QString &label, const Language_Texts &texts) {
    return Row_Text(row, label, texts, true);
}

QString Completeness_Summary(const Row_Completeness &row, const QString &label, const Language_Texts &texts) {
    return Row_Text(row, label, texts, false);
}

QString Days_Tooltip(const Row_Completeness &row, qsizetype from, qsizetype count,
                     const Language_Texts &texts) {
    // Returns empty before scanning when the row was not collected or nothing in the span lacks
    // data.
    if (!row.Collected || !row.Lacks_Data(from, count))
        return {};
    if (row.Problem != Directory_Problem::None)
        return Directory_Problem_Text(row.Problem, row.Device, row.Device, row.Directory, texts);
    const QList<Day_Run> runs = Runs_Without_Data(row, from, count);
    QStringList lines;
    qsizetype left_out = 0;
    for (const Day_Run &run : runs) {
        // After Tooltip_Runs lines the remaining runs are only counted. With 10 runs, 8 get a line
        // each, and the days of runs 9 and 10 make one "and more" line.
        if (lines.size() == Tooltip_Runs) {
            left_out += run.Length;
            continue;
        }
        const QDate first = row.First.addDays(run.First);
        QString days = Long_Date(first);
        if (run.Length > 1)
            days += QStringLiteral(" \u2013 ") + Long_Date(first.addDays(run.Length - 1));
        // The status's For_Days text takes either the single date or the "first – last" span as
        // its argument.
        lines.append((texts.*Words_Of(run.Status).For_Days).arg(days));
    }
    if (left_out > 0)
        lines.append(texts.Lang_And_More.arg(left_out));
    return lines.join(QLatin1Char('\n'));
}

QString Report_Note(const View_Completeness &completeness, const Language_Texts &texts) {
    qsizetype lacking = 0;
    qsizetype days = 0;
    // Rows not collected add neither lacking days nor total days, so both numbers in the note
    // cover collected rows only.
    for (const Row_Completeness &row : completeness) {
        if (!row.Collected)
            continue;
        lacking += Days_Lacking(row);
        days += row.Days.size();
    }
    if (lacking == 0)
        return {};
    return texts.Lang_Report_Note.arg(lacking).arg(days);
}

} // namespace telvo
