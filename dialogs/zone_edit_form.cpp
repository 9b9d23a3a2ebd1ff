/*
 * Edits the zone names of one device at a time, picked from a list of the device slots. Name boxes
 * write straight into the model's ID_Records as the user types. Clear keeps a copy of the record
 * in State for Undo. The definition buttons open a second form that works on the slot and zone set
 * in the shared State. List rows are 0-based while slots are 1-based, so row i is slot i + 1.
 * Closing the dialog closes the definition form, emits zoneEditorClosed and saves the settings.
 */
#include "zone_edit_form.h"

#include "show_centred.h"
#include "views/settings_save.h"
#include "zone_definition_form.h"

#include "data/text_cut.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace telvo {

namespace {

// Zone 0 is left out: it has only a label and a definition button, no name box.
constexpr int Named_Zones = Zones_Per_Device - 1;

} // namespace

TZone_Edit_Form::TZone_Edit_Form(Model &model, Settings_Store &store, QWidget *parent)
    : QDialog(parent), Data(model), Store(store),
      Zone_Definition_Form(new TZone_Definition_Form(model, State, this)), Location_Label(new QLabel(this)),
      ID_Select_Box_Zone_Form(new QListWidget(this)), Selected_Location_But(new QLabel(this)),
      Day_Total_Box(new QLabel(this)), Edit_Total_Button(new QPushButton(this)),
      Clear_All_Zones_Button(new QPushButton(this)), Undo_Button(new QPushButton(this)),
      OK_Button_Zone(new QPushButton(this)) {
    setObjectName(QStringLiteral("Zone_Edit_Form"));
    Location_Label->setObjectName(QStringLiteral("Location_Label"));
    ID_Select_Box_Zone_Form->setObjectName(QStringLiteral("ID_Select_Box_Zone_Form"));
    Selected_Location_But->setObjectName(QStringLiteral("Selected_Location_But"));
    Day_Total_Box->setObjectName(QStringLiteral("Day_Total_Box"));
    Edit_Total_Button->setObjectName(QStringLiteral("Edit_Total_Button"));
    Clear_All_Zones_Button->setObjectName(QStringLiteral("Clear_All_Zones_Button"));
    Undo_Button->setObjectName(QStringLiteral("Undo_Button"));
    OK_Button_Zone->setObjectName(QStringLiteral("OK_Button_Zone"));

    // Five entries, empty names included, each one line high.
    for (int k = 1; k <= Device_Slots; ++k)
        ID_Select_Box_Zone_Form->addItem(QString());
    // Uniform heights let the list be sized to exactly one row per slot.
    ID_Select_Box_Zone_Form->setUniformItemSizes(true);
    const int row_height = ID_Select_Box_Zone_Form->fontMetrics().height() + 4;
    for (int row = 0; row < Device_Slots; ++row)
        ID_Select_Box_Zone_Form->item(row)->setSizeHint(QSize(0, row_height));
    // E.g. a font 16 pixels high gives rows of 20, so five slots need 100 pixels plus the two
    // frames.
    ID_Select_Box_Zone_Form->setFixedHeight(row_height * Device_Slots +
                                            2 * ID_Select_Box_Zone_Form->frameWidth());
    ID_Select_Box_Zone_Form->setMinimumWidth(
        ID_Select_Box_Zone_Form->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
    Location_Label->setBuddy(ID_Select_Box_Zone_Form);
    Day_Total_Box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Day_Total_Box->setMinimumWidth(Day_Total_Box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 15);

    auto *zones = new QGridLayout;
    zones->addWidget(Selected_Location_But, 0, 0, 1, 2);
    zones->addWidget(Day_Total_Box, 1, 0);
    zones->addWidget(Edit_Total_Button, 1, 1);
    // Zone index 0 is the totals zone; Edit_Definition turns it into Edit_Zone 1.
    connect(Edit_Total_Button, &QPushButton::clicked, this, [this] { Edit_Definition(0); });
    Edit_Total_Button->setAutoDefault(false);
    for (int zone = 1; zone <= Named_Zones; ++zone) {
        QLineEdit *box = new QLineEdit(this);
        QPushButton *button = new QPushButton(this);
        box->setObjectName(QStringLiteral("Zone_Edit_Box%1").arg(zone));
        button->setObjectName(QStringLiteral("Edit_Zone%1_Button").arg(zone));
        button->setAutoDefault(false);
        Zone_Edit_Boxes[zone] = box;
        Edit_Zone_Buttons[zone] = button;
        zones->addWidget(box, zone + 1, 0);
        zones->addWidget(button, zone + 1, 1);
        // Every change counts at once, and so does leaving the entry.
        connect(box, &QLineEdit::textEdited, this, [this, zone] { Zone_Edit_Box_Change(zone); });
        connect(box, &QLineEdit::editingFinished, this, [this, zone] { Zone_Edit_Box_Change(zone); });
        connect(button, &QPushButton::clicked, this, [this, zone] { Edit_Definition(zone); });
    }

    Clear_All_Zones_Button->setAutoDefault(false);
    Undo_Button->setAutoDefault(false);
    OK_Button_Zone->setDefault(true);
    // Changing the current row switches the shown device.
    connect(ID_Select_Box_Zone_Form, &QListWidget::currentRowChanged, this,
            &TZone_Edit_Form::ID_Select_Box_Zone_FormClick);
    connect(Clear_All_Zones_Button, &QPushButton::clicked, this,
            &TZone_Edit_Form::Clear_All_Zones_ButtonClick);
    connect(Undo_Button, &QPushButton::clicked, this, &TZone_Edit_Form::Undo_ButtonClick);
    // OK goes through accept and so through done, like any other close.
    connect(OK_Button_Zone, &QPushButton::clicked, this, &QDialog::accept);

    auto *location = new QVBoxLayout;
    location->addWidget(Location_Label);
    location->addWidget(ID_Select_Box_Zone_Form);
    location->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(location);
    top->addSpacing(12);
    top->addLayout(zones);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Clear_All_Zones_Button);
    buttons->addWidget(Undo_Button);
    buttons->addStretch();
    buttons->addWidget(OK_Button_Zone);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: list, totals button, then each name box and its button in zone order, then Clear,
    // Undo and OK.
    setTabOrder(ID_Select_Box_Zone_Form, Edit_Total_Button);
    QWidget *previous = Edit_Total_Button;
    for (int zone = 1; zone <= Named_Zones; ++zone) {
        setTabOrder(previous, Zone_Edit_Boxes[zone]);
        setTabOrder(Zone_Edit_Boxes[zone], Edit_Zone_Buttons[zone]);
        previous = Edit_Zone_Buttons[zone];
    }
    setTabOrder(previous, Clear_All_Zones_Button);
    setTabOrder(Clear_All_Zones_Button, Undo_Button);
    setTabOrder(Undo_Button, OK_Button_Zone);
}

void TZone_Edit_Form::Open() {
    if (!isVisible())
        FormShow();
    Show_Centred(this);
}

void TZone_Edit_Form::FormShow() {
    const Language_Texts &texts = Data.Texts;
    setWindowTitle(texts.Lang_Change_Zone_Definitions);
    Location_Label->setText(texts.Lang_Select_Location);
    Day_Total_Box->setText(texts.Lang_Totals_In);
    Edit_Total_Button->setText(texts.Lang_Edit_Definition);
    for (QPushButton *button : Edit_Zone_Buttons)
        button->setText(texts.Lang_Edit_Definition);
    Clear_All_Zones_Button->setText(texts.Lang_Clear_Button);
    Clear_All_Zones_Button->setToolTip(texts.Lang_Clear_Hint);
    Undo_Button->setText(texts.Lang_Undo);
    Undo_Button->setToolTip(texts.Lang_Undo_Clear_Hint);
    OK_Button_Zone->setText(texts.Lang_Ok);
    // There is no cleared record to restore yet.
    Undo_Button->setEnabled(false);

    {
        // Blocking signals stops the click handler from running while names are set and row 0 is
        // chosen; its work is done directly below instead.
        const QSignalBlocker blocker(ID_Select_Box_Zone_Form);
        for (int k = 1; k <= Device_Slots; ++k)
            ID_Select_Box_Zone_Form->item(k - 1)->setText(Data.ID_Names[k]);
        ID_Select_Box_Zone_Form->setCurrentRow(0);
    }
    Show_Device_Zones(0);
    Selected_Location_But->setText(Data.ID_Names[1] + QLatin1Char(':'));
    ID_Select_Box_Zone_Form->setFocus();
}

// Fills the name boxes from the slot's record and copies the record into State.Working_Record for
// the definition form; an index outside the list is ignored.
void TZone_Edit_Form::Show_Device_Zones(int index) {
    if (index < 0 || index >= Device_Slots)
        return;
    const ID_Record &record = Data.ID_Records[index + 1];
    for (int zone = 1; zone <= Named_Zones; ++zone)
        Zone_Edit_Boxes[zone]->setText(record.Zones[static_cast<std::size_t>(zone)].Name);
    State.Working_Record = record;
}

void TZone_Edit_Form::ID_Select_Box_Zone_FormClick() {
    const int index = Selected_Index();
    if (index < 0)
        return;
    // The definition form is closed before switching, so it does not go on editing the slot it was
    // opened for.
    Close_Definition_Form();
    Show_Device_Zones(index);
    Selected_Location_But->setText(ID_Select_Box_Zone_Form->item(index)->text() + QLatin1Char(':'));
    // Undo is disabled, so the saved copy of another device cannot be restored over this one.
    Undo_Button->setEnabled(false);
}

void TZone_Edit_Form::Zone_Edit_Box_Change(int zone) {
    const int index = Selected_Index();
    if (index < 0)
        return;
    // Stored in the model at once, cut to Max_Zone_Name.
    Data.ID_Records[index + 1].Zones[static_cast<std::size_t>(zone)].Name =
        Cut_Text(Zone_Edit_Boxes[zone]->text(), Max_Zone_Name);
}

void TZone_Edit_Form::Clear_All_Zones_ButtonClick() {
    const int index = Selected_Index();
    if (index < 0)
        return;
    Close_Definition_Form();
    ID_Record &record = Data.ID_Records[index + 1];
    // The whole record is copied first, so Undo can also bring back the channels.
    State.Undo_Record = record;
    for (Zone_Record &zone : record.Zones) {
        zone.Name.clear();
        zone.Channels.Fill(false);
    }
    // Every zone is emptied, then zone 0 gets the totals text back as its name.
    record.Zones[0].Name = Cut_Text(Data.Texts.Lang_Totals_In, Max_Zone_Name);
    Show_Device_Zones(index);
    Undo_Button->setEnabled(true);
}

void TZone_Edit_Form::Undo_ButtonClick() {
    const int index = Selected_Index();
    if (index < 0)
        return;
    Close_Definition_Form();
    // Restores the whole record to the selected slot; that slot is the one that was cleared, since
    // a device change disables Undo.
    Data.ID_Records[index + 1] = State.Undo_Record;
    Show_Device_Zones(index);
    Undo_Button->setEnabled(false);
}

void TZone_Edit_Form::Edit_Definition(int zone) {
    const int index = Selected_Index();
    if (index < 0)
        return;
    Close_Definition_Form();
    // Slot and zone are 1-based in State: the totals zone is 1 and name box k is k + 1.
    State.Edit_Slot = index + 1;
    State.Edit_Zone = zone + 1;
    Zone_Definition_Form->Open();
}

void TZone_Edit_Form::Close_Definition_Form() {
    if (Zone_Definition_Form->isVisible())
        Zone_Definition_Form->close();
}

// Runs for OK as well as Escape or the close button, so the settings are saved either way; the
// signal is emitted before saving.
void TZone_Edit_Form::done(int result) {
    Close_Definition_Form();
    emit zoneEditorClosed();
    Save_Settings_Or_Inform(Data, Store, this);
    QDialog::done(result);
}

int TZone_Edit_Form::Selected_Index() const {
    const int index = ID_Select_Box_Zone_Form->currentRow();
    // -1 when no row is current or the row is outside the slots; callers then do nothing.
    return index >= 0 && index < Device_Slots ? index : -1;
}

} // namespace telvo
