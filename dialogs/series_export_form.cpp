/*
 * Collects a date range, devices, zone, time step and file format for a series export, checks
 * them, asks for a file and writes it. FormShow fills every field from the stored Series_Choice
 * through Request_Of_Choice, falling back to today's date where no date is stored.
 * Export_ButtonClick reads the fields back into a Series_Request and shows the first problem in
 * Status_Label. It then stores the choice, runs the save dialog held in Save_Dialog and calls
 * Export_Series. Only a written file is remembered, and only then are the settings saved and the
 * dialog closed. An empty path or a failed write leaves the dialog open.
 */
#include "series_export_form.h"

#include "date_field.h"
#include "show_centred.h"
#include "views/settings_save.h"

#include "data/calendar.h"
#include "data/series_choice.h"
#include "output/series_export.h"
#include "views/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace telvo {

namespace {

// The file the save dialog starts on: the one written last, with the
// extension of the format now chosen.
QString Start_File(const QString &last, const QString &suffix) {
    // Only the last extension is swapped, and the folder is kept. For example, last "out.csv" with
    // suffix "json" gives "out.json", and "a.b.csv" gives "a.b.json".
    if (last.isEmpty())
        return QStringLiteral("series.") + suffix;
    const QFileInfo info(last);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

// None gives an empty text, which clears Status_Label once the check passes.
QString Problem_Text(const Language_Texts &texts, Series_Problem problem) {
    switch (problem) {
    case Series_Problem::No_Date:
        return texts.Lang_Series_No_Date;
    case Series_Problem::From_After_To:
        return texts.Lang_Series_From_After_To;
    case Series_Problem::No_Device:
        return texts.Lang_Series_No_Device;
    case Series_Problem::None:
        break;
    }
    return {};
}

} // namespace

TSeries_Export_Form::TSeries_Export_Form(Model &model, Settings_Store &store, QWidget *parent)
    : QDialog(parent), Save_Dialog(Run_Save_Dialog), Data(model), Store(store), From_Label(new QLabel(this)),
      From_Edit(Date_Field(this, "From_Edit")), To_Label(new QLabel(this)),
      To_Edit(Date_Field(this, "To_Edit")), Devices_Label(new QLabel(this)),
      Device_List(new QListWidget(this)), Zone_Label(new QLabel(this)), Zone_Box(new QComboBox(this)),
      Step_Label(new QLabel(this)), Step_Box(new QComboBox(this)), Format_Label(new QLabel(this)),
      Format_Box(new QComboBox(this)), Status_Label(new QLabel(this)), Export_Button(new QPushButton(this)),
      Cancel_Button(new QPushButton(this)) {
    setObjectName(QStringLiteral("Series_Export_Form"));
    Device_List->setObjectName(QStringLiteral("Device_List"));
    Zone_Box->setObjectName(QStringLiteral("Zone_Box"));
    Step_Box->setObjectName(QStringLiteral("Step_Box"));
    Format_Box->setObjectName(QStringLiteral("Format_Box"));
    Status_Label->setObjectName(QStringLiteral("Status_Label"));
    Export_Button->setObjectName(QStringLiteral("Export_Button"));
    Cancel_Button->setObjectName(QStringLiteral("Cancel_Button"));

    From_Label->setBuddy(From_Edit);
    To_Label->setBuddy(To_Edit);
    Devices_Label->setBuddy(Device_List);
    Zone_Label->setBuddy(Zone_Box);
    Step_Label->setBuddy(Step_Box);
    Format_Label->setBuddy(Format_Box);
    // Room for the five device slots without a scroll bar.
    Device_List->setFixedHeight(Device_List->fontMetrics().height() * 6 + 2 * Device_List->frameWidth() + 8);
    for (const QString &name : Series_Format_Names())
        Format_Box->addItem(name.toUpper(), name);
    Status_Label->setWordWrap(true);

    Export_Button->setDefault(true);
    Cancel_Button->setAutoDefault(false);
    connect(Export_Button, &QPushButton::clicked, this, &TSeries_Export_Form::Export_ButtonClick);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->addRow(From_Label, From_Edit);
    fields->addRow(To_Label, To_Edit);
    fields->addRow(Devices_Label, Device_List);
    fields->addRow(Zone_Label, Zone_Box);
    fields->addRow(Step_Label, Step_Box);
    fields->addRow(Format_Label, Format_Box);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Export_Button);
    buttons->addWidget(Cancel_Button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Status_Label);
    layout->addLayout(buttons);

    setTabOrder(From_Edit, To_Edit);
    setTabOrder(To_Edit, Device_List);
    setTabOrder(Device_List, Zone_Box);
    setTabOrder(Zone_Box, Step_Box);
    setTabOrder(Step_Box, Format_Box);
    setTabOrder(Format_Box, Export_Button);
    setTabOrder(Export_Button, Cancel_Button);
}

void TSeries_Export_Form::Open() {
    // Open_On takes the date that empty date fields default to, and Open passes the current date.
    Open_On(QDate::currentDate());
}

void TSeries_Export_Form::Open_On(QDate today) {
    if (!isVisible())
        FormShow(today);
    Show_Centred(this);
}

void TSeries_Export_Form::FormShow(QDate today) {
    const Language_Texts &texts = Data.Texts;
    setWindowTitle(texts.Lang_Series_Caption);
    From_Label->setText(texts.Lang_Series_From);
    To_Label->setText(texts.Lang_Series_To);
    Devices_Label->setText(texts.Lang_Series_Devices);
    Zone_Label->setText(texts.Lang_Series_Zone);
    Step_Label->setText(texts.Lang_Series_Step);
    Format_Label->setText(texts.Lang_Series_Format);
    Export_Button->setText(texts.Lang_Export_Button);
    Cancel_Button->setText(texts.Lang_Cancel);
    Status_Label->clear();

    const Series_Choice_Record &choice = Data.Series_Choice;
    const Series_Request request = Request_Of_Choice(Data, choice);
    // An invalid stored date falls back: From goes to the first of today's month, and To goes to
    // today.
    From_Edit->setDate(request.From.isValid() ? request.From : QDate(today.year(), today.month(), 1));
    To_Edit->setDate(request.To.isValid() ? request.To : today);

    // Every device is ticked until a choice was stored.
    Device_List->clear();
    for (const QString &name : Named_Devices(Data)) {
        auto *item = new QListWidgetItem(name, Device_List);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An empty stored list ticks every device. Otherwise only the devices named in the request
        // are ticked.
        item->setCheckState(choice.Devices.isEmpty() || request.Devices.contains(name) ? Qt::Checked
                                                                                       : Qt::Unchecked);
    }
    Device_List->setCurrentRow(0);

    Zone_Box->clear();
    // Index 0 is the total, followed by one entry for each zone from 1 to Zones_Per_Device − 1, so
    // an index equals the request's zone number.
    Zone_Box->addItem(texts.Lang_Total);
    for (int zone = 1; zone < Zones_Per_Device; ++zone)
        Zone_Box->addItem(Default_Zone_Name(zone));
    Zone_Box->setCurrentIndex(request.Zone);

    Step_Box->clear();
    // step_texts follows the order of Series_Step_Names, and the loop below reads it by the same
    // index, so that list can hold at most five names.
    const QString step_texts[] = {texts.Lang_Step_Half_Hours, texts.Lang_Step_Hours, texts.Lang_Step_Days,
                                  texts.Lang_Step_Weeks, texts.Lang_Step_Months};
    const QStringList step_names = Series_Step_Names();
    for (qsizetype i = 0; i < step_names.size(); ++i)
        Step_Box->addItem(step_texts[i], step_names[i]);
    // The step is matched by the name in its item data, not by its position.
    Step_Box->setCurrentIndex(Step_Box->findData(Series_Step_Name(request.Step)));

    const int format = Format_Box->findData(choice.Format);
    // A stored format that is not in the list falls back to the first entry.
    Format_Box->setCurrentIndex(format < 0 ? 0 : format);
    From_Edit->setFocus();
}

void TSeries_Export_Form::Export_ButtonClick() {
    Series_Request request;
    request.From = From_Edit->date();
    request.To = To_Edit->date();
    for (int row = 0; row < Device_List->count(); ++row) {
        if (Device_List->item(row)->checkState() == Qt::Checked)
            request.Devices += Device_List->item(row)->text();
    }
    request.Zone = Zone_Box->currentIndex();
    // An item without a known name falls back to days here, and to CSV for the format below.
    request.Step = Series_Step_Of_Name(Step_Box->currentData().toString()).value_or(Series_Step::Day);
    const Series_Format format =
        Series_Format_Of_Name(Format_Box->currentData().toString()).value_or(Series_Format::Csv);

    const Series_Problem problem = Problem_Of(request);
    Status_Label->setText(Problem_Text(Data.Texts, problem));
    if (problem != Series_Problem::None) {
        (problem == Series_Problem::No_Device ? static_cast<QWidget *>(Device_List) : From_Edit)->setFocus();
        return;
    }
    // The choice is stored before the save dialog, so it is kept even when no file is written
    // afterwards.
    Store_Choice(Data.Series_Choice, request);
    Data.Series_Choice.Format = Series_Format_Name(format);

    const QString suffix = Series_Format_Name(format);
    // For "csv" the filter reads "CSV files (*.csv *.CSV)".
    const QString path = Save_Dialog(
        this, {Data.Texts.Lang_Series_Caption,
               QStringLiteral("%1 files (*.%2 *.%3)").arg(suffix.toUpper(), suffix, suffix.toUpper()), suffix,
               Start_File(Data.Series_Choice.File, suffix)});
    // An empty path ends the export, and the form stays open with the choice already stored.
    if (path.isEmpty())
        return;
    QString error;
    // The wait cursor covers only the writing and is restored before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = Export_Series(path, Data, request, format, &error);
    QApplication::restoreOverrideCursor();
    if (!written) {
        Show_Information(this, File_Not_Written_Text(Data, path, error));
        return;
    }
    // Only a written file becomes the starting point for the next save dialog.
    Data.Series_Choice.File = path;
    Save_Settings_Or_Inform(Data, Store, this);
    accept();
}

} // namespace telvo
