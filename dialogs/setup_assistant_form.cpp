/*
 * Lets the user name a data folder, scans it for day files, and offers the devices found in a
 * table where they can be ticked and renamed; OK sets up the ticked ones and saves the settings.
 * Open runs FormShow, which sets the captions, fills the folder field and scans. Scan_Folder
 * rebuilds Offer and hands it to Show_Offer, which redraws the whole table from it. Offer is the
 * one state the methods share: the table mirrors it row by row, Device_TableChange copies each
 * tick and name back into it, and OK_ButtonClick sets up and emits exactly that Offer.
 */
#include "setup_assistant_form.h"

#include "show_centred.h"
#include "views/settings_save.h"

#include "views/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace telvo {

namespace {

// Table column indexes, in the order FormShow gives the header labels.
enum Column {
    Number_Column,
    Name_Column,
    First_Column,
    Last_Column,
    Files_Column,
    Missing_Column,
    Channels_Column
};
// Must equal the number of Column values and of header labels in FormShow; the table is built with
// this many columns and Show_Offer widens each of them.
constexpr int Column_Count = 7;

// Names are typed no longer than a device slot holds them.
class Name_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only a QLineEdit editor gets the length cap; any other editor type is returned as the base
    // delegate made it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(Max_ID_Name);
        return editor;
    }
};

// Not_Readable and None both fall through to the not-readable text; Scan_Folder only calls this
// after a failure.
QString Failure_Text(const Language_Texts &texts, Scan_Failure failure) {
    switch (failure) {
    case Scan_Failure::Missing:
        return texts.Lang_Folder_Missing;
    case Scan_Failure::Not_A_Folder:
        return texts.Lang_Not_A_Folder;
    case Scan_Failure::Not_Readable:
    case Scan_Failure::None:
        break;
    }
    return texts.Lang_Folder_Not_Readable;
}

// The flags leave out ItemIsEditable, so the cell can be selected but not edited; vertical
// centring is added to whatever alignment is passed.
QTableWidgetItem *Read_Only_Item(const QString &text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

// Every widget is parented to the dialog, so Qt deletes them with it; the table starts with no
// rows.
TSetup_Assistant_Form::TSetup_Assistant_Form(Model &model, Settings_Store &store, QWidget *parent)
    : QDialog(parent), Data(model), Store(store), Folder_Label(new QLabel(this)),
      Folder_Edit(new QLineEdit(this)), Browse_Button(new QPushButton(this)),
      Scan_Button(new QPushButton(this)), Status_Label(new QLabel(this)),
      Device_Table(new QTableWidget(0, Column_Count, this)), OK_Button(new QPushButton(this)),
      Cancel_Button(new QPushButton(this)) {
    // Fixed object names let the widgets be found with findChild.
    setObjectName(QStringLiteral("Setup_Assistant_Form"));
    Folder_Edit->setObjectName(QStringLiteral("Folder_Edit"));
    Browse_Button->setObjectName(QStringLiteral("Browse_Button"));
    Scan_Button->setObjectName(QStringLiteral("Scan_Button"));
    Status_Label->setObjectName(QStringLiteral("Status_Label"));
    Device_Table->setObjectName(QStringLiteral("Device_Table"));
    OK_Button->setObjectName(QStringLiteral("OK_Button"));
    Cancel_Button->setObjectName(QStringLiteral("Cancel_Button"));

    Folder_Label->setBuddy(Folder_Edit);
    // Wide enough for about 48 'x' characters in the field's font.
    Folder_Edit->setMinimumWidth(Folder_Edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    // Enter in the folder field scans it instead of confirming the dialog.
    Folder_Edit->installEventFilter(this);
    Status_Label->setWordWrap(true);

    Device_Table->setItemDelegateForColumn(Name_Column, new Name_Delegate(Device_Table));
    Device_Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Device_Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing when the user types, but only the name cells carry
    // ItemIsEditable, so the other columns ignore it.
    Device_Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the buttons; the arrows move in it, Space ticks, F2 names.
    Device_Table->setTabKeyNavigation(false);
    Device_Table->verticalHeader()->hide();
    Device_Table->horizontalHeader()->setStretchLastSection(true);
    Device_Table->setMinimumHeight(Device_Table->fontMetrics().height() * 10);
    // itemChanged fires both for a changed check state and for edited text; Show_Offer blocks it
    // while filling, so only user changes reach the handler.
    connect(Device_Table, &QTableWidget::itemChanged, this, &TSetup_Assistant_Form::Device_TableChange);

    // Only OK is the default button; the event filter catches Enter in the folder field before it
    // can reach OK.
    OK_Button->setDefault(true);
    Cancel_Button->setAutoDefault(false);
    Browse_Button->setAutoDefault(false);
    Scan_Button->setAutoDefault(false);
    connect(Browse_Button, &QPushButton::clicked, this, &TSetup_Assistant_Form::Browse_ButtonClick);
    connect(Scan_Button, &QPushButton::clicked, this, &TSetup_Assistant_Form::Scan_Folder);
    connect(OK_Button, &QPushButton::clicked, this, &TSetup_Assistant_Form::OK_ButtonClick);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);

    auto *folder_row = new QHBoxLayout;
    folder_row->addWidget(Folder_Label);
    folder_row->addWidget(Folder_Edit, 1);
    folder_row->addWidget(Browse_Button);
    folder_row->addWidget(Scan_Button);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK_Button);
    buttons->addWidget(Cancel_Button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folder_row);
    layout->addWidget(Status_Label);
    layout->addWidget(Device_Table, 1);
    layout->addLayout(buttons);
}

// FormShow runs only when the dialog is hidden, so reopening a visible dialog keeps the typed
// folder, ticks and names; it is recentred in both cases.
void TSetup_Assistant_Form::Open() {
    if (!isVisible())
        FormShow();
    Show_Centred(this);
}

// Captions are set on every showing, so a change of language shows the next time the dialog opens.
void TSetup_Assistant_Form::FormShow() {
    const Language_Texts &texts = Data.Texts;
    setWindowTitle(texts.Lang_Setup_Caption);
    Folder_Label->setText(texts.Lang_Data_Folder);
    Browse_Button->setText(texts.Lang_Browse);
    Scan_Button->setText(texts.Lang_Scan);
    OK_Button->setText(texts.Lang_Ok);
    Cancel_Button->setText(texts.Lang_Cancel);
    Device_Table->setHorizontalHeaderLabels({texts.Lang_Device, texts.Lang_Name, texts.Lang_First_Day,
                                             texts.Lang_Last_Day, texts.Lang_Files, texts.Lang_Missing_Days,
                                             texts.Lang_Counting_Channels});

    // A set-up made before starts from the folder of its first device.
    QString folder;
    // Stops at the first slot with a non-empty name; e.g. slot 1 unnamed and slot 2 named gives
    // slot 2's data directory. With no named slot the folder stays empty and the scan asks for
    // one.
    for (int slot = 1; slot <= Device_Slots && folder.isEmpty(); ++slot) {
        if (!Data.ID_Names[slot].isEmpty())
            folder = Data.ID_Records[slot].Data_Dir;
    }
    Folder_Edit->setText(folder);
    Scan_Folder();
    // When devices were offered, Scan_Folder has already moved focus to the table.
    if (Offer.Lines.isEmpty())
        Folder_Edit->setFocus();
}

void TSetup_Assistant_Form::Browse_ButtonClick() {
    const QString start = Folder_Edit->text().isEmpty() ? QDir::homePath() : Folder_Edit->text();
    const QString folder = QFileDialog::getExistingDirectory(this, Data.Texts.Lang_Setup_Caption, start);
    // An empty result means the folder dialog was cancelled; the field and offer are left as they
    // were.
    if (folder.isEmpty())
        return;
    Folder_Edit->setText(QDir::toNativeSeparators(folder));
    Scan_Folder();
}

void TSetup_Assistant_Form::Scan_Folder() {
    const QString folder = Folder_Edit->text().trimmed();
    // Clearing Offer first means an empty field, a failed scan or a folder with no day files all
    // leave an empty table and a disabled OK.
    Offer = Setup_Offer{};
    if (folder.isEmpty()) {
        Status_Label->setText(Data.Texts.Lang_Choose_Folder);
    } else {
        // The scan blocks the event loop; each setOverrideCursor must be matched by
        // restoreOverrideCursor or the wait cursor stays.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Folder_Scan scan = Scan_Data_Folder(folder);
        QApplication::restoreOverrideCursor();
        if (scan.Failure != Scan_Failure::None) {
            Status_Label->setText(Failure_Text(Data.Texts, scan.Failure));
        } else {
            // The typed path is made absolute, so a relative entry is resolved against the current
            // working directory before the offer is built.
            Offer = Offer_Setup(Data, QFileInfo(folder).absoluteFilePath(), scan);
            Status_Label->setText(Offer.Lines.isEmpty() ? Data.Texts.Lang_No_Day_Files
                                                        : Data.Texts.Lang_Tick_Devices.arg(Offer.Capacity));
        }
    }
    // Runs on every path, so the table always matches Offer, including when it was just cleared.
    Show_Offer();
    if (!Offer.Lines.isEmpty()) {
        // Puts the cursor on the first row's tick cell, so Space ticks at once.
        Device_Table->setCurrentCell(0, Number_Column);
        Device_Table->setFocus();
    }
}

void TSetup_Assistant_Form::Show_Offer() {
    // Without the blocker every setItem would call Device_TableChange while the rows are only half
    // built.
    const QSignalBlocker blocker(Device_Table);
    // Items set over old ones replace them; the table deletes the old items.
    Device_Table->setRowCount(static_cast<int>(Offer.Lines.size()));
    for (int row = 0; row < Device_Table->rowCount(); ++row) {
        const Setup_Line &line = Offer.Lines[row];
        auto *number = Read_Only_Item(line.Number_Text);
        number->setFlags(number->flags() | Qt::ItemIsUserCheckable);
        number->setCheckState(line.Ticked ? Qt::Checked : Qt::Unchecked);
        Device_Table->setItem(row, Number_Column, number);
        auto *name = new QTableWidgetItem(line.Name);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        Device_Table->setItem(row, Name_Column, name);
        Device_Table->setItem(row, First_Column, Read_Only_Item(line.First_Day_Text));
        Device_Table->setItem(row, Last_Column, Read_Only_Item(line.Last_Day_Text));
        Device_Table->setItem(row, Files_Column,
                              Read_Only_Item(QString::number(line.Device.Files), Qt::AlignRight));
        Device_Table->setItem(row, Missing_Column,
                              Read_Only_Item(QString::number(line.Device.Missing_Days), Qt::AlignRight));
        auto *channels = Read_Only_Item(line.Channels_Text);
        channels->setToolTip(line.Channels_Text);
        Device_Table->setItem(row, Channels_Column, channels);
    }
    Device_Table->resizeColumnsToContents();
    // The fitted widths leave the bold headings no room to breathe.
    const QFontMetrics metrics = Device_Table->fontMetrics();
    // After fitting to content, each column gains two average character widths.
    for (int column = 0; column < Column_Count; ++column)
        Device_Table->setColumnWidth(column,
                                     Device_Table->columnWidth(column) + metrics.averageCharWidth() * 2);
    // Room for a longer name than the default one; a long channel list is
    // cut short, its tip shows it whole.
    Device_Table->setColumnWidth(Name_Column, std::max(Device_Table->columnWidth(Name_Column),
                                                       metrics.horizontalAdvance(QLatin1Char('M')) * 16));
    Device_Table->setColumnWidth(Channels_Column, std::min(Device_Table->columnWidth(Channels_Column),
                                                           metrics.horizontalAdvance(QLatin1Char('0')) * 32));
    // OK stays usable only while at least one line is ticked; Device_TableChange keeps this up to
    // date.
    OK_Button->setEnabled(Ticked_Count(Offer) > 0);
    Fit_Table();
}

// The table needs header length plus both frames plus a vertical scroll bar. The dialog grows by
// what that exceeds the viewport: e.g. dialog 600, viewport 500, table needing 700 gives 800.
void TSetup_Assistant_Form::Fit_Table() {
    const int table_width = Device_Table->horizontalHeader()->length() + 2 * Device_Table->frameWidth() +
                            Device_Table->verticalScrollBar()->sizeHint().width();
    int wanted = width() + table_width - Device_Table->viewport()->width();
    // screen() can be null, in which case no screen cap is applied.
    if (const QScreen *shown_on = screen())
        wanted = std::min(wanted, shown_on->availableGeometry().width() * 9 / 10);
    // The dialog never shrinks here; it can only grow.
    if (wanted <= width())
        return;
    const QPoint centre = geometry().center();
    resize(wanted, height());
    // When hidden, Show_Centred places it later, so only a visible dialog is moved back around its
    // old centre.
    if (isVisible())
        move(centre - rect().center());
}

void TSetup_Assistant_Form::Device_TableChange(QTableWidgetItem *item) {
    const int row = item->row();
    // Guards against items outside Offer, e.g. a row that no longer exists.
    if (row < 0 || row >= Offer.Lines.size())
        return;
    Setup_Line &line = Offer.Lines[row];
    if (item->column() == Name_Column) {
        line.Name = item->text();
        return;
    }
    if (item->column() != Number_Column)
        return;
    const bool ticked = item->checkState() == Qt::Checked;
    // Ticked_Count still counts Offer without this tick. With capacity 3 and three lines already
    // ticked, a fourth is refused; re-ticking an already ticked line is never refused.
    if (ticked && !line.Ticked && Ticked_Count(Offer) >= Offer.Capacity) {
        // No slot is left for it.
        const QSignalBlocker blocker(Device_Table);
        item->setCheckState(Qt::Unchecked);
        QApplication::beep();
        return;
    }
    line.Ticked = ticked;
    OK_Button->setEnabled(Ticked_Count(Offer) > 0);
}

// OK is disabled with no ticks; the check still guards a call made by other means.
void TSetup_Assistant_Form::OK_ButtonClick() {
    if (Ticked_Count(Offer) == 0)
        return;
    // Unusable names keep the dialog open with a message, and nothing is set up.
    if (!Setup_Names_Usable(Data, Offer)) {
        Show_Information(this, Data.Texts.Lang_Names_Needed);
        return;
    }
    // Order: the model is changed first, then the settings are saved, then the dialog hides and
    // the signal carries the same Offer.
    Set_Up_Devices(Data, Offer);
    Save_Settings_Or_Inform(Data, Store, this);
    hide();
    emit devicesSetUp(Offer);
}

// Return or Enter in the folder field scans and is consumed, so the default OK button does not
// fire.
bool TSetup_Assistant_Form::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Folder_Edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Scan_Folder();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace telvo
