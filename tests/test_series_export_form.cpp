/*
 * Drives the series export dialog through its widgets and checks what it shows, writes, remembers
 * and reports. Series_Fixture builds the settings file, store, main form and windows, then
 * replaces the dialog's save-file prompt with a hook. The hook records each request and returns a
 * preset path. Each slot opens the dialog either directly with a fixed "today" or through the File
 * menu action, fills in the fields, clicks Export, and then inspects the written file, the
 * reloaded settings, the status label or the recorded messages. The export test compares the
 * dialog's output against the command-line export run on the same choice.
 */
#include "export_fixture.h"
#include "file_bytes.h"
#include "full_folder.h"
#include "information_recorder.h"

#include "app/export_command.h"
#include "app/program_windows.h"
#include "dialogs/series_export_form.h"
#include "settings/language_tables.h"
#include "settings/settings_io.h"
#include "settings/settings_store.h"
#include "views/main_form.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace telvo;
using namespace telvo::test;

namespace {

// The program on the export settings (Shop, "Mall, North", "Gate|East"),
// with every window made and the save dialog answering with a chosen file.
struct Series_Fixture {
    QTemporaryDir Dir;
    // Initialised from Dir, so Dir has to stay declared above it.
    QString Settings_Path = Dir.filePath(QStringLiteral("Telvo_View.ini"));
    Model Data;
    QStringList Messages;
    // Collects the messages the program would show, so tests can compare them as a list of
    // strings.
    Information_Recorder Recording{Messages};
    // The store comes before the form and the form before the windows, so they are destroyed in
    // reverse order: windows first, store last.
    std::unique_ptr<Settings_Store> Store;
    std::unique_ptr<TMain_Form> Form;
    std::unique_ptr<Program_Windows> Windows;
    QString Answer;                        // the file the save dialog gives
    QList<Save_Dialog_Request> Save_Asked; // what it was asked

    // The language is passed through to the written settings file, so the keyboard test can build
    // the same dialog in each language.
    explicit Series_Fixture(const QString &language = QStringLiteral("ENGLISH")) {
        Write_Export_Settings(Settings_Path, language, false);
        Store = std::make_unique<Settings_Store>(Settings_Path);
        Form = std::make_unique<TMain_Form>(Data, *Store);
        Windows = std::make_unique<Program_Windows>(*Form, Data, *Store);
        // Every save-file request is appended to Save_Asked and answered with Answer as it stands
        // at that moment; a test can set Answer after opening the dialog but before clicking
        // Export.
        Dialog()->Save_Dialog = [this](QWidget *, const Save_Dialog_Request &request) {
            Save_Asked += request;
            return Answer;
        };
    }

    // Looked up by object name on every call rather than kept, so a renamed dialog shows up as a
    // null pointer here.
    TSeries_Export_Form *Dialog() const {
        return Form->findChild<TSeries_Export_Form *>(QStringLiteral("Series_Export_Form"));
    }
    // qFatal stops the run with the widget's name, so a renamed or missing child fails loudly
    // instead of being dereferenced as null.
    template <typename T> T *Find(const char *name) const {
        T *found = Dialog()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    void Open_From_Menu() const { Form->findChild<QAction *>(QStringLiteral("Export_Series1"))->trigger(); }
    // Combo boxes are set by index, not text, so the same call works in every language.
    void Choose(QDate from, QDate to, const QList<bool> &ticks, int zone, int step, int format) const {
        Find<QDateEdit>("From_Edit")->setDate(from);
        Find<QDateEdit>("To_Edit")->setDate(to);
        auto *devices = Find<QListWidget>("Device_List");
        // ticks.value returns false past the end of the list, so {true} ticks only the first
        // device and an empty list unticks them all.
        for (int row = 0; row < devices->count(); ++row)
            devices->item(row)->setCheckState(ticks.value(row) ? Qt::Checked : Qt::Unchecked);
        Find<QComboBox>("Zone_Box")->setCurrentIndex(zone);
        Find<QComboBox>("Step_Box")->setCurrentIndex(step);
        Find<QComboBox>("Format_Box")->setCurrentIndex(format);
    }
    void Export() const { QTest::mouseClick(Find<QPushButton>("Export_Button"), Qt::LeftButton); }
    QList<bool> Ticks() const {
        QList<bool> ticks;
        auto *devices = Find<QListWidget>("Device_List");
        for (int row = 0; row < devices->count(); ++row)
            ticks += devices->item(row)->checkState() == Qt::Checked;
        return ticks;
    }
};

} // namespace

class Test_Series_Export_Form : public QObject {
    Q_OBJECT

private slots:
    // A first opening offers the month so far of every device's Total zone in days as CSV.
    void first_choice() {
        Series_Fixture f;
        // With no stored choice and 15 March 2024 as today, the range runs from the first of that
        // month to that day.
        f.Dialog()->Open_On(QDate(2024, 3, 15));
        QVERIFY(f.Dialog()->isVisible());
        QCOMPARE(f.Find<QDateEdit>("From_Edit")->date(), QDate(2024, 3, 1));
        QCOMPARE(f.Find<QDateEdit>("To_Edit")->date(), QDate(2024, 3, 15));
        // The three rows follow the settings' device order, and a comma inside a name reaches the
        // list unchanged.
        QCOMPARE(f.Ticks(), (QList<bool>{true, true, true}));
        QCOMPARE(f.Find<QListWidget>("Device_List")->item(1)->text(), QStringLiteral("Mall, North"));
        QCOMPARE(f.Find<QComboBox>("Zone_Box")->currentText(), QStringLiteral("Total"));
        QCOMPARE(f.Find<QComboBox>("Step_Box")->currentText(), QStringLiteral("Days"));
        QCOMPARE(f.Find<QComboBox>("Format_Box")->currentText(), QStringLiteral("CSV"));
        QCOMPARE(f.Dialog()->focusWidget(), f.Find<QDateEdit>("From_Edit"));
    }

    // File → Export series writes the bytes telvo-export series writes for the
    // same choice, stores the choice in the settings file and opens with it again.
    void export_writes_and_remembers() {
        Series_Fixture f;
        f.Open_From_Menu();
        QVERIFY(f.Dialog()->isVisible());
        // Zone index 1, step index 3 (Weeks) and format index 1 (JSON), with the third device
        // unticked.
        f.Choose(QDate(2023, 12, 15), QDate(2024, 3, 11), {true, true, false}, 1, 3, 1);
        f.Answer = f.Dir.filePath(QStringLiteral("out/weeks.json"));
        // The save hook only returns a path, so the folder it points into has to exist before
        // Export.
        QVERIFY(QDir(f.Dir.path()).mkdir(QStringLiteral("out")));
        f.Export();

        QCOMPARE(f.Messages, QStringList());
        QVERIFY(!f.Dialog()->isVisible());
        // With no earlier file remembered, the prompt starts from the plain name "series" plus the
        // suffix of the chosen format.
        QCOMPARE(f.Save_Asked.size(), 1);
        QCOMPARE(f.Save_Asked[0].Default_Suffix, QStringLiteral("json"));
        QCOMPARE(f.Save_Asked[0].Start_File, QStringLiteral("series.json"));
        const QString expected = f.Dir.filePath(QStringLiteral("expected.json"));
        // Same dates, the two ticked devices, zone, step and format given to the command line,
        // with a fixed today of its own; the outputs must match byte for byte.
        const Export_Outcome outcome =
            Run_Export_Command({"series", "--settings", f.Settings_Path, "--from", "15-12-2023", "--to",
                                "11-03-2024", "--device", "Shop", "--device", "Mall, North", "--zone", "1",
                                "--step", "week", "--format", "json", "-o", expected},
                               QDate(2024, 6, 1));
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        const QByteArray written = Read(f.Answer);
        // More than twenty lines rules out both sides agreeing only because both are empty.
        QVERIFY(written.count('\n') > 20);
        QCOMPARE(written, Read(expected));

        Model saved;
        Set_Device_Keys(saved);
        Load_Settings(saved, Settings_Store(f.Settings_Path));
        const Series_Choice_Record &choice = saved.Series_Choice;
        QCOMPARE(choice.From, QStringLiteral("15-12-2023"));
        QCOMPARE(choice.To, QStringLiteral("11-03-2024"));
        // Device names are joined with a newline, so "Mall, North" survives where a
        // comma-separated list would split it.
        QCOMPARE(choice.Devices, QStringLiteral("Shop\nMall, North"));
        QCOMPARE(choice.Zone, std::uint16_t(1));
        QCOMPARE(choice.Step, QStringLiteral("week"));
        QCOMPARE(choice.Format, QStringLiteral("json"));
        QCOMPARE(choice.File, f.Answer);

        // A stored choice wins over the month-so-far default, whatever date the dialog is opened
        // on.
        f.Dialog()->Open_On(QDate(2025, 1, 1));
        QCOMPARE(f.Find<QDateEdit>("From_Edit")->date(), QDate(2023, 12, 15));
        QCOMPARE(f.Find<QDateEdit>("To_Edit")->date(), QDate(2024, 3, 11));
        QCOMPARE(f.Ticks(), (QList<bool>{true, true, false}));
        QCOMPARE(f.Find<QComboBox>("Zone_Box")->currentIndex(), 1);
        QCOMPARE(f.Find<QComboBox>("Step_Box")->currentText(), QStringLiteral("Weeks"));
        QCOMPARE(f.Find<QComboBox>("Format_Box")->currentText(), QStringLiteral("JSON"));
        // The next file starts where the last went, named for the format chosen.
        f.Find<QComboBox>("Format_Box")->setCurrentIndex(0);
        // An empty answer is taken as a cancelled save prompt; the test expects the dialog to stay
        // open.
        f.Answer.clear();
        f.Export();
        QCOMPARE(f.Save_Asked.size(), 2);
        // The new start file keeps the folder and base name of the last file and takes the suffix
        // of the newly chosen format.
        QCOMPARE(f.Save_Asked[1].Start_File, f.Dir.filePath(QStringLiteral("out/weeks.csv")));
        QVERIFY(f.Dialog()->isVisible());
    }

    // A choice that cannot be a series is told in the dialog; nothing is asked or written.
    void choice_problems_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<bool>>("ticks");
        QTest::addColumn<QString>("message");
        // Only the first device is ticked, so the sole problem is the reversed date range.
        QTest::newRow("from after to") << QDate(2024, 3, 12) << QDate(2024, 3, 11) << QList<bool>{true}
                                       << "The first day is after the last day.";
        // The empty tick list unticks every device through Choose.
        QTest::newRow("no device") << QDate(2024, 3, 1) << QDate(2024, 3, 11) << QList<bool>{}
                                   << "Please tick at least one device.";
    }

    void choice_problems() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<bool>, ticks);
        QFETCH(QString, message);
        Series_Fixture f;
        f.Open_From_Menu();
        // Zone 0, step index 2 and format 0 (CSV) are the same for both rows; only dates and ticks
        // vary.
        f.Choose(from, to, ticks, 0, 2, 0);
        f.Answer = f.Dir.filePath(QStringLiteral("series.csv"));
        f.Export();
        QCOMPARE(f.Find<QLabel>("Status_Label")->text(), message);
        QVERIFY(f.Dialog()->isVisible());
        QVERIFY(f.Save_Asked.isEmpty());
        QVERIFY(!QFile::exists(f.Answer));
        // An empty From in the reloaded settings shows that no choice was stored.
        QCOMPARE(Load_Choice(f.Settings_Path).From, QString());
    }

    // On a full file system the user is told which file and why, the old file
    // stays as it was and the dialog stays open with the choice.
    void full_disk_keeps_the_old_file() {
        Series_Fixture f;
        Full_Folder full;
        const QByteArray old_bytes = "device,device_id\nold,1\n";
        // The old file is placed before Fill, since once the folder is full nothing can be created
        // in it.
        QVERIFY(full.Put(QStringLiteral("series.csv"), old_bytes));
        full.Fill();
        f.Open_From_Menu();
        f.Choose(QDate(2024, 1, 1), QDate(2024, 12, 31), {true, true, true}, 0, 0, 0);
        f.Answer = full.File(QStringLiteral("series.csv"));
        f.Export();
        // Exactly one message: the failure is reported once, not once per device or step.
        QCOMPARE(f.Messages.size(), 1);
        QVERIFY2(f.Messages[0].startsWith(QStringLiteral("The file could not be written:")) &&
                     f.Messages[0].contains(f.Answer),
                 qPrintable(f.Messages[0]));
        // The previous bytes are read back whole, so the failed export did not truncate or partly
        // overwrite the file.
        QCOMPARE(Read(f.Answer), old_bytes);
        QVERIFY(f.Dialog()->isVisible());
        QCOMPARE(f.Find<QDateEdit>("To_Edit")->date(), QDate(2024, 12, 31));
    }

    // Every field is reached by Tab in order and by its label's letter, and no
    // letter is taken twice, in every language.
    void keyboard_data() {
        QTest::addColumn<QString>("language");
        for (const char *language : {"ENGLISH", "GERMAN", "DUTCH", "FRENCH"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void keyboard() {
        QFETCH(QString, language);
        Series_Fixture f(language);
        f.Dialog()->Open_On(QDate(2024, 3, 15));
        // Expected Tab order of the dialog's own fields, ending with the two buttons.
        const QList<QWidget *> order = {
            f.Find<QDateEdit>("From_Edit"),       f.Find<QDateEdit>("To_Edit"),
            f.Find<QListWidget>("Device_List"),   f.Find<QComboBox>("Zone_Box"),
            f.Find<QComboBox>("Step_Box"),        f.Find<QComboBox>("Format_Box"),
            f.Find<QPushButton>("Export_Button"), f.Find<QPushButton>("Cancel_Button")};
        QWidget *at = order[0];
        for (qsizetype i = 1; i < order.size(); ++i) {
            // Skips widgets that take no focus and those not directly owned by the dialog, such as
            // the editors inside date edits and combo boxes, so only top-level fields are
            // compared.
            do
                at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || at->parentWidget() != f.Dialog());
            QCOMPARE(at, order[i]);
        }

        // Mnemonic letters are compared in lower case, so "&F" and "&f" count as the same letter.
        QList<QChar> letters;
        const auto take_letter = [&](const QString &text) {
            const qsizetype amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            const QChar letter = text[amp + 1].toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters += letter;
        };
        // Every label except the status line must have one of the ordered fields as its buddy and
        // carry a '&' letter.
        for (QLabel *label : f.Dialog()->findChildren<QLabel *>()) {
            if (label->objectName() == u"Status_Label")
                continue;
            QVERIFY2(order.contains(label->buddy()), qPrintable(label->text()));
            take_letter(label->text());
        }
        take_letter(f.Find<QPushButton>("Export_Button")->text());
        // Six field labels plus the Export button; the Cancel button's text is not checked.
        QCOMPARE(letters.size(), 7);
    }

private:
    // Loads a fresh model the way start-up does, so the choice seen here is what the settings file
    // holds.
    static Series_Choice_Record Load_Choice(const QString &path) {
        Model model;
        Set_Device_Keys(model);
        Load_Settings(model, Settings_Store(path));
        return model.Series_Choice;
    }
};

QTEST_MAIN(Test_Series_Export_Form)
#include "test_series_export_form.moc"
