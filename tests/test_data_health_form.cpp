/*
 * Checks the data health window against real day files for two devices. The folder of slot 1 holds
 * a day with counts two days back and an empty file one day back; the folder of slot 3 does not
 * exist. The save dialog is replaced by a lambda that returns a fixed path, so Save writes the CSV
 * with no user input. The test then shows a four-day range, saves it, switches to the device whose
 * folder is gone, and finally tries a reversed range.
 */
#include "day_file_fixture.h"

#include "dialogs/data_health_form.h"
#include "settings/language_tables.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace telvo;
using namespace telvo::test;

class Test_Data_Health_Form : public QObject {
    Q_OBJECT

private slots:
    // The window shows the rows telvo-export health writes, and saves them as its CSV.
    void shows_and_saves_the_days() {
        Day_File_Fixture files;
        // The dates are relative to today so that the chosen range ends today whenever the test
        // runs.
        const QDate today = QDate::currentDate();
        files.Write_In_Out(7, today.addDays(-2), 30, 27);
        files.Write_Day(7, today.addDays(-1), "Telvo", {});
        Model model;
        model.Language = QStringLiteral("DUTCH");
        Set_Language_Texts(model);
        model.From_Hour = 8;
        model.To_Hour = 22;
        Set_Device(model, 1, 7, "Shop", files.Dir());
        Set_Device(model, 3, 9, "Cafe", files.Dir() + "/none");

        TData_Health_Form form(model);
        QString saved_to;
        const QString path = files.Dir() + "/health.csv";
        // The dialog is replaced before Open, so Save never waits for a user.
        form.Save_Dialog = [&](QWidget *, const Save_Dialog_Request &) { return path; };
        form.Open();
        auto *device = form.findChild<QComboBox *>("Device_Box");
        auto *from = form.findChild<QDateEdit *>("From_Edit");
        auto *to = form.findChild<QDateEdit *>("To_Edit");
        auto *table = form.findChild<QTableWidget *>("Health_Table");
        QCOMPARE(device->count(), 2);
        QCOMPARE(form.focusWidget(), device);

        from->setDate(today.addDays(-3));
        to->setDate(today);
        QTest::keyClick(to, Qt::Key_Return); // Enter shows the choice
        // From three days back to today gives four rows, one per day: no file, 30 in, an empty
        // file, and today.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 1)->text(), model.Texts.Lang_No_Day_File);
        QCOMPARE(table->item(1, 2)->text(), QString("30"));
        QCOMPARE(table->item(1, 4)->text(), QString("90"));
        QCOMPARE(table->item(2, 1)->text(), model.Texts.Lang_Empty_Day_File);

        QTest::mouseClick(form.findChild<QPushButton *>("Save_Button"), Qt::LeftButton);
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().split('\n').value(2),
                 today.addDays(-2).toString(Qt::ISODate).toLatin1() + ",present,30,27,90,0");

        // A folder that is gone is told, not a list of missing days.
        device->setCurrentText("Cafe");
        QTest::mouseClick(form.findChild<QPushButton *>("Show_Button"), Qt::LeftButton);
        // The table is emptied rather than filled with missing days, and the status line shows the
        // missing path.
        QCOMPARE(table->rowCount(), 0);
        auto *status = form.findChild<QLabel *>("Status_Label");
        QVERIFY(status->isVisible());
        QVERIFY(status->text().contains(files.Dir() + "/none"));

        // A range the wrong way round is refused with a word, not read.
        from->setDate(today);
        to->setDate(today.addDays(-1));
        QTest::mouseClick(form.findChild<QPushButton *>("Show_Button"), Qt::LeftButton);
        // A start after the end replaces the status text with the range message.
        QCOMPARE(status->text(), model.Texts.Lang_Health_Bad_Range);
    }
};

QTEST_MAIN(Test_Data_Health_Form)
#include "test_data_health_form.moc"
