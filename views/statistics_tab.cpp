/*
 * Builds the statistics page: a bold title, a row of location buttons, nine heading labels placed
 * in pixels over the fixed-width character columns of a list, the list of result lines with a
 * marker column, and the line under the view. Show_Statistics keeps the texts as Shown and
 * replaces the lines. Mark_Cells then sets each line's Lacks_Data_Role and tooltip, which
 * Week_Marker_Delegate draws as a hatched mark. Set_Statistics_Headers fills in the headings in
 * the current language, and Prepare_Statistics_Tab shows one button per named device slot. A left
 * double click on the list's viewport emits exportRequested.
 */
#include "statistics_tab.h"

#include "completeness_label.h"
#include "week_marker_delegate.h"

#include "data/completeness_marks.h"
#include "data/view_kind.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace telvo {

namespace {

// The lines put their columns at these character positions; the headings
// stand over them.
constexpr int Group_Columns[3] = {11, 37, 63};
// A column heading i spans from its entry plus one character up to the next entry, so the last
// entry (86) only bounds the width of the last heading. Group_Columns repeats entries 0, 2 and 4,
// which puts each group heading over its first column.
constexpr int Heading_Columns[7] = {11, 22, 37, 48, 63, 74, 86};

// Fixed pitch, with a second family and a typewriter hint as fallbacks, because the heading
// positions take the width of '0' as the width of every character in the lines.
QFont Monospaced_Font() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    return font;
}

} // namespace

TStatistics_Tab::TStatistics_Tab(Model &model, QWidget *parent)
    : View_Tab(model, Statistics_View_Kind, {Statistics_Texts(), {}},
               QStringLiteral("Stat_Completeness_Line"), parent),
      Stat_Location_Name_Lab(new QLabel(this)), Statistics_Result_Box(new QListWidget(this)),
      Stat_Buttons(new Tab_Buttons({QString(), QStringLiteral("Stat_Print_Button"), QString(),
                                    QStringLiteral("Stat_Exit_Button"), QStringLiteral("EXIT")},
                                   this)) {
    Stat_Location_Name_Lab->setObjectName(QStringLiteral("Stat_Location_Name_Lab"));
    QFont title_font = Stat_Location_Name_Lab->font();
    title_font.setBold(true);
    title_font.setPointSizeF(title_font.pointSizeF() * 1.2);
    Stat_Location_Name_Lab->setFont(title_font);

    auto *location_row = new QHBoxLayout;
    // Slots run from 1 to Device_Slots, and the lambda captures k, so locationClicked carries the
    // 1-based slot. Every button starts hidden until Prepare_Statistics_Tab captions it.
    for (int k = 1; k <= Device_Slots; ++k) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(k));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { emit locationClicked(k); });
        location_row->addWidget(button);
        Location_Button[k] = button;
    }
    location_row->addStretch(1);

    const QFont mono = Monospaced_Font();
    Statistics_Result_Box->setObjectName(QStringLiteral("Statistics_Result_Box"));
    Statistics_Result_Box->setFont(mono);
    Statistics_Result_Box->setToolTip(QStringLiteral("Double click to export the data to file"));
    Statistics_Result_Box->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double clicks land on the viewport rather than on the list widget itself, so the filter is
    // installed there.
    Statistics_Result_Box->viewport()->installEventFilter(this);
    Statistics_Result_Box->setItemDelegate(new Week_Marker_Delegate(Statistics_Result_Box));

    // Headings at the character columns of the list: a group line over the
    // column names, which wrap within their column when a language needs it.
    const int char_width = QFontMetrics(mono).horizontalAdvance(QLatin1Char('0'));
    // This is the x of character column 0 in the list: the frame, then the delegate's marker
    // column that pushes the text right, then 4 pixels. With a frame of 1 and '0' 7 pixels wide,
    // group 2 starts at 1 + 16 + 4 + 37 * 7 = 280.
    const int left = Statistics_Result_Box->frameWidth() + Week_Marker_Delegate::Column_Width + 4;
    auto *headings = new QWidget(this);
    QFont group_font = font();
    group_font.setBold(true);
    const int line_height = QFontMetrics(group_font).height() + 2;
    // Labels 1, 4 and 7 are the group headings on the top line. The others are column names two
    // lines tall. For example, i = 5 gives group 1, in_group 1 and column 2, so it starts at
    // character 38 and is 48 - 37 - 1 = 10 characters wide; i = 9 gives column 5, which is 11
    // characters wide.
    for (int i = 1; i <= 9; ++i) {
        auto *label = new QLabel(headings);
        label->setObjectName(QStringLiteral("Stat_Lab_%1").arg(i));
        const int group = (i - 1) / 3;
        const int in_group = (i - 1) % 3;
        if (in_group == 0) {
            label->setFont(group_font);
            label->move(left + Group_Columns[group] * char_width, 0);
        } else {
            const int column = group * 2 + in_group - 1;
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setGeometry(left + (Heading_Columns[column] + 1) * char_width, line_height,
                               (Heading_Columns[column + 1] - Heading_Columns[column] - 1) * char_width,
                               2 * line_height);
        }
        Stat_Lab[i] = label;
    }
    // One line for the groups and two for the wrapped column names, plus 2 pixels.
    headings->setFixedHeight(3 * line_height + 2);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Statistics_Result_Box, 1);
    bottom->addWidget(Stat_Buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Stat_Location_Name_Lab);
    layout->addLayout(location_row);
    layout->addWidget(headings);
    layout->addLayout(bottom, 1);
    layout->addWidget(Days_Line());
}

// Every button is hidden first, so a slot whose name has since become empty loses its button.
void TStatistics_Tab::Prepare_Statistics_Tab() {
    for (int k = 1; k <= Device_Slots; ++k) {
        QPushButton *button = Location_Button[k];
        button->hide();
        if (!Data.ID_Names[k].isEmpty()) {
            button->setText(Data.ID_Names[k]);
            button->show();
        }
    }
}

// Clearing the list drops the items, and their marks with them; Show_Result calls
// Show_Completeness after this, so the marks are set again.
void TStatistics_Tab::Show_Statistics(const Statistics_Texts &texts) {
    Shown_Texts.Texts = texts;
    Stat_Location_Name_Lab->setText(texts.Title);
    Statistics_Result_Box->clear();
    Statistics_Result_Box->addItems(texts.Lines);
}

void TStatistics_Tab::Show_Table(const View_Result &result) {
    Show_Statistics(std::get<Statistics_Texts>(result.Texts));
}

void TStatistics_Tab::Mark_Cells(const View_Completeness &completeness) {
    const QStringList why = Statistics_Week_Tooltips(completeness, Data.Texts);
    // why.value returns an empty string for any line past the end of the list, so those lines get
    // no mark and no tooltip.
    for (int line = 0; line < Statistics_Result_Box->count(); ++line) {
        QListWidgetItem *item = Statistics_Result_Box->item(line);
        const QString tooltip = why.value(line);
        item->setData(Week_Marker_Delegate::Lacks_Data_Role, !tooltip.isEmpty());
        item->setToolTip(tooltip);
    }
}

Per_Row<QString> TStatistics_Tab::Completeness_Row_Labels() const {
    return Statistics_Row_Labels(Data.Texts);
}

// Stat_Lab[group * 3 + 1] is the group heading, and the next two are its column names.
void TStatistics_Tab::Set_Statistics_Headers(const Language_Texts &texts) {
    const QString groups[3] = {texts.Lang_This_Year.toUpper(), texts.Lang_Last_Year.toUpper(),
                               texts.Lang_Percentage_Versus.toUpper()};
    for (int group = 0; group < 3; ++group) {
        Stat_Lab[group * 3 + 1]->setText(groups[group]);
        Stat_Lab[group * 3 + 2]->setText(texts.Lang_Week_Total_Stat);
        Stat_Lab[group * 3 + 3]->setText(texts.Lang_Cumulative_Total);
    }
    // Only the group labels are sized to their text, since they were placed with move alone; the
    // column names keep their fixed geometry and wrap within it.
    for (int group = 0; group < 3; ++group)
        Stat_Lab[group * 3 + 1]->adjustSize();
}

// Returning true consumes the left double click, so the list does not also handle it; every other
// event goes to the base filter.
bool TStatistics_Tab::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Statistics_Result_Box->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit exportRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace telvo
