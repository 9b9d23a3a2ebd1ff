/*
 * Dialog showing the per-day health that Collect_Device_Health gathers for one device and date
 * range, as a table with one row per day and as a coloured calendar strip. Open fills the texts
 * and the device list through FormShow, then always runs a fresh Show. Show_ButtonClick checks the
 * range and collects into Shown, and Show_Health draws Shown along with any directory problem.
 * Save exports Shown, the last result shown rather than the current choices, through the
 * replaceable Save_Dialog and Export_Device_Health.
 */
#include "data_health_form.h"

#include "date_field.h"
#include "health_strip.h"
#include "show_centred.h"

#include "data/calendar.h"
#include "data/completeness_texts.h"
#include "data/text_functions.h"
#include "data/week_view.h"
#include "data/zone_list.h"
#include "output/health_csv.h"
#include "views/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace telvo {

namespace {

// The order of these indexes must match the header labels set in FormShow, and Column_Count must
// equal their number.
enum Column { Date_Column, Status_Column, In_Column, Out_Column, QF_Column, Outside_Column };
constexpr int Column_Count = 6;

// Builds a 12×12 swatch in the status colour with a grey one-pixel border. drawRect(0, 0, 11, 11)
// with the default pen covers the outermost pixels of the square.
QIcon Status_Icon(Day_Status status) {
    QPixmap square(12, 12);
    square.fill(Day_Status_Colour(status));
    QPainter painter(&square);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, 11, 11);
    return QIcon(square);
}

// Cells can be selected but not edited. Each is centred vertically; the caller chooses the
// horizontal alignment.
QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// The strip scrolls sideways when a long range gives it more weeks than the
// window is wide, so the window keeps fitting the screen. Its height is
// fixed: seven rows of days and the legend, with room for the scroll bar.
QScrollArea *Strip_Area(Health_Strip *strip) {
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("Strip_Area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // The height is fixed to fit the strip, so no vertical bar is needed. setWidgetResizable lets
    // the strip widen to fill the area when it has fewer weeks than there is room for.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(strip);
    area->setFixedHeight(strip->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
    return area;
}

} // namespace

// Save_Dialog starts as Run_Save_Dialog.
TData_Health_Form::TData_Health_Form(Model &model, QWidget *parent)
    : QDialog(parent), Save_Dialog(Run_Save_Dialog), Data(model), Device_Label(new QLabel(this)),
      Device_Box(new QComboBox(this)), From_Label(new QLabel(this)), From_Edit(Date_Field(this, "From_Edit")),
      To_Label(new QLabel(this)), To_Edit(Date_Field(this, "To_Edit")), Show_Button(new QPushButton(this)),
      Status_Label(new QLabel(this)), Strip(new Health_Strip(this)),
      Health_Table(new QTableWidget(0, Column_Count, this)), Save_Button(new QPushButton(this)),
      Close_Button(new QPushButton(this)) {
    setObjectName(QStringLiteral("Data_Health_Form"));
    Device_Box->setObjectName(QStringLiteral("Device_Box"));
    Show_Button->setObjectName(QStringLiteral("Show_Button"));
    Status_Label->setObjectName(QStringLiteral("Status_Label"));
    Health_Table->setObjectName(QStringLiteral("Health_Table"));
    Save_Button->setObjectName(QStringLiteral("Save_Button"));
    Close_Button->setObjectName(QStringLiteral("Close_Button"));

    Device_Label->setBuddy(Device_Box);
    From_Label->setBuddy(From_Edit);
    To_Label->setBuddy(To_Edit);
    Device_Box->setMinimumContentsLength(Max_ID_Name / 2);
    Device_Box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Status_Label->setWordWrap(true);
    // The status line stays hidden until Show_Health or a bad range gives it text.
    Status_Label->hide();

    Health_Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Health_Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Health_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrows move in it.
    Health_Table->setTabKeyNavigation(false);
    Health_Table->verticalHeader()->hide();
    // Each row is the font height plus 6 pixels tall, and the table keeps room for about twelve
    // lines of text.
    Health_Table->verticalHeader()->setDefaultSectionSize(Health_Table->fontMetrics().height() + 6);
    Health_Table->horizontalHeader()->setStretchLastSection(true);
    Health_Table->setMinimumHeight(Health_Table->fontMetrics().height() * 12);

    // Enter shows the choice; Save and Close are reached with Tab or their keys.
    Show_Button->setDefault(true);
    // With auto-default off, Save and Close do not become the Enter target when they take focus.
    Save_Button->setAutoDefault(false);
    Close_Button->setAutoDefault(false);
    connect(Show_Button, &QPushButton::clicked, this, &TData_Health_Form::Show_ButtonClick);
    connect(Save_Button, &QPushButton::clicked, this, &TData_Health_Form::Save_ButtonClick);
    connect(Close_Button, &QPushButton::clicked, this, &QDialog::close);

    auto *choice = new QHBoxLayout;
    choice->addWidget(Device_Label);
    choice->addWidget(Device_Box, 1);
    choice->addSpacing(12);
    choice->addWidget(From_Label);
    choice->addWidget(From_Edit);
    choice->addWidget(To_Label);
    choice->addWidget(To_Edit);
    choice->addSpacing(12);
    choice->addWidget(Show_Button);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Save_Button);
    buttons->addWidget(Close_Button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(Status_Label);
    layout->addWidget(Strip_Area(Strip));
    // The table takes any spare height, because the strip area's height is fixed.
    layout->addWidget(Health_Table, 1);
    layout->addLayout(buttons);

    // Sets the starting size only; the dialog can still be resized.
    resize(760, 620);
    setTabOrder(Device_Box, From_Edit);
    setTabOrder(From_Edit, To_Edit);
    setTabOrder(To_Edit, Show_Button);
    setTabOrder(Show_Button, Health_Table);
    setTabOrder(Health_Table, Save_Button);
    setTabOrder(Save_Button, Close_Button);
}

void TData_Health_Form::Open() {
    if (!isVisible())
        FormShow();
    Show_Centred(this);
}

void TData_Health_Form::FormShow() {
    const Language_Texts &texts = Data.Texts;
    setWindowTitle(texts.Lang_Data_Health_Caption);
    Device_Label->setText(texts.Lang_Health_Device);
    From_Label->setText(texts.Lang_Health_From);
    To_Label->setText(texts.Lang_Health_To);
    Show_Button->setText(texts.Lang_Health_Show);
    Save_Button->setText(texts.Lang_Health_Save);
    Close_Button->setText(texts.Lang_Close);
    Health_Table->setHorizontalHeaderLabels({texts.Lang_Health_Date, texts.Lang_Health_Status,
                                             texts.Lang_Health_In, texts.Lang_Health_Out,
                                             texts.Lang_Health_QF, texts.Lang_Health_Outside});
    Strip->Set_Legend(texts);

    // The devices as the rows list them, the one chosen before kept.
    const QString chosen = Device_Box->currentText();
    // Refilling picks up devices named since the last opening, leaving empty names out. After the
    // refill the first device is current, unless the earlier choice is still listed.
    Device_Box->clear();
    for (const QString &name : ID_List(Data)) {
        if (!name.isEmpty())
            Device_Box->addItem(name);
    }
    if (Device_Box->findText(chosen) >= 0)
        Device_Box->setCurrentText(chosen);
    // The range from the first of this month to today is set only while nothing has been shown,
    // meaning no days and no problem. Later openings keep the user's last range.
    if (Shown.Days.isEmpty() && Shown.Problem == Directory_Problem::None) {
        const QDate today = QDate::currentDate();
        From_Edit->setDate(QDate(today.year(), today.month(), 1));
        To_Edit->setDate(today);
    }
    // Each opening collects again, so the view reflects the files as they are now.
    Show_ButtonClick();
    Device_Box->setFocus();
}

void TData_Health_Form::Show_ButtonClick() {
    // A reversed range shows a message and leaves Shown, the table and the strip as they were.
    if (From_Edit->date() > To_Edit->date()) {
        Status_Label->setText(Data.Texts.Lang_Health_Bad_Range);
        Status_Label->show();
        From_Edit->setFocus();
        return;
    }
    // Collection runs on this thread, so the wait cursor covers it and is restored before drawing.
    // Today's date is passed along with the range.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Shown = Collect_Device_Health(Data, Device_Box->currentText(), From_Edit->date(), To_Edit->date(),
                                  QDate::currentDate());
    QApplication::restoreOverrideCursor();
    Show_Health();
}

void TData_Health_Form::Show_Health() {
    const Language_Texts &texts = Data.Texts;
    // An empty problem text means there is no problem, and the status line is hidden.
    const QString problem = Directory_Problem_Text(Shown.Problem, Device_Box->currentText(),
                                                   Device_Box->currentText(), Shown.Directory, texts);
    Status_Label->setText(problem);
    Status_Label->setVisible(!problem.isEmpty());

    QList<Strip_Day> strip;
    // Setting the row count first drops any rows left over from an earlier, longer result.
    Health_Table->setRowCount(static_cast<int>(Shown.Days.size()));
    const auto number = Qt::AlignRight;
    for (int row = 0; row < Shown.Days.size(); ++row) {
        const Health_Day &day = Shown.Days[row];
        const QString status = Day_Status_Text(day.Status, texts);
        Health_Table->setItem(row, Date_Column, Cell(Date_Text(day.Date), Qt::AlignLeft));
        QTableWidgetItem *status_item = Cell(status, Qt::AlignLeft);
        status_item->setIcon(Status_Icon(day.Status));
        Health_Table->setItem(row, Status_Column, status_item);
        Health_Table->setItem(row, In_Column, Cell(Int_To_Text(day.In), number));
        Health_Table->setItem(row, Out_Column, Cell(Int_To_Text(day.Out), number));
        Health_Table->setItem(row, QF_Column, Cell(Int_To_Text(day.QF), number));
        Health_Table->setItem(row, Outside_Column, Cell(Int_To_Text(day.Outside_Hours_In), number));
        // The strip gets each day's status and a "date: status" text, in the same order as the
        // table rows.
        strip.append({day.Status, Date_Text(day.Date) + QStringLiteral(": ") + status});
    }
    Health_Table->resizeColumnsToContents();
    const QDate first = Shown.Days.isEmpty() ? QDate() : Shown.Days.first().Date;
    Strip->Set_Days(strip,
                    first.isValid() ? static_cast<int>(First_Day_Of_Row_Week(Data, first).daysTo(first)) : 0);
    // Saving depends only on there being a device to choose, so an empty result, or one with a
    // problem, can still be written.
    Save_Button->setEnabled(Device_Box->count() > 0);
}

void TData_Health_Form::Save_ButtonClick() {
    // The save dialog is titled with the caption, offers CSV files and suggests csv as the suffix.
    const QString path =
        Save_Dialog(this, {Data.Texts.Lang_Data_Health_Caption, QStringLiteral("CSV files (*.csv *.CSV)"),
                           QStringLiteral("csv")});
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    QString error;
    // A failed write is reported with the path and the error text.
    if (!Export_Device_Health(path, Shown, &error))
        Show_Information(this, File_Not_Written_Text(Data, path, error));
}

} // namespace telvo
