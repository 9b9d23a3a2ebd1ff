/*
 * Tests device setup from a folder scan. Offer_Setup turns a Folder_Scan and the current Model
 * into a Setup_Offer of lines, ticking devices and giving them names. Setup_Names_Usable checks
 * the names of the ticked lines. Set_Up_Devices writes the ticked lines into the model's slots,
 * and Show_Newest_Weeks points the week rows at each ticked device's last day. The helpers build a
 * fresh model, a scan of devices 7, 12 and 20, and a model whose slots were filled before.
 */
#include "day_file_fixture.h"

#include "data/device_setup.h"

#include <QTest>

using namespace telvo;
using namespace telvo::test;

namespace {

// Scan entry with 31 files ending at last_day and 100 counted on each listed channel. For example,
// a last day of 31-12-2024 gives a first day of 01-12-2024, the text checked in the first test.
Found_Device Device(std::uint16_t number, QDate last_day, QList<int> channels) {
    Found_Device device;
    device.Number = number;
    device.First_Day = last_day.addDays(-30);
    device.Last_Day = last_day;
    device.Files = 31;
    for (const int channel : channels)
        device.Channels_In.append(Channel_Total{channel, 100});
    return device;
}

// Zones 1 and up get their default names, and zone 0 is left for setup to name after
// Lang_Totals_In. Lang_Device produces default device names such as "Device 007".
Model Fresh_Model() {
    Model model;
    Set_Device_Keys(model);
    for (ID_Record &record : model.ID_Records) {
        for (int zone = 1; zone < Zones_Per_Device; ++zone)
            record.Zones[static_cast<std::size_t>(zone)].Name = Default_Zone_Name(zone);
    }
    model.Texts.Lang_Device = QStringLiteral("Device");
    model.Texts.Lang_Totals_In = QStringLiteral("Totals in");
    model.Monday_Is_Day_One = true;
    return model;
}

// Fills one slot across the three slot-indexed arrays of number, name and data directory.
void Put(Model &model, int slot, std::uint16_t number, const QString &name, const QString &dir) {
    model.ID_Numbers[slot] = number;
    model.ID_Names[slot] = name;
    model.ID_Records[slot].Data_Dir = dir;
}

// Devices 7, 12 and 20 in /data/shop.
Folder_Scan Shop_Scan() {
    // Device 20 has no counting channel, so its line shows no channels and its zone 0 stays empty.
    Folder_Scan scan;
    scan.Devices = {Device(7, QDate(2024, 12, 31), {1, 3}), Device(12, QDate(2025, 3, 9), {5}),
                    Device(20, QDate(2025, 3, 12), {})};
    return scan;
}

// A model whose slot 1 holds device 99 of another folder, slot 2 device 12 of
// the shop (with a zone of its own) and slot 4 device 20 of the shop.
Model Model_Set_Up_Before() {
    // Slot 1 holds a device that the scan does not contain. Slots 2 and 4 hold devices of the scan
    // under an older folder path, and the tests expect them to be matched by number regardless of
    // that path.
    Model model = Fresh_Model();
    Put(model, 1, 99, QStringLiteral("Warehouse"), QStringLiteral("/data/warehouse"));
    model.ID_Records[1].Zones[0].Channels[9] = true;
    Put(model, 2, 12, QStringLiteral("Cafe"), QStringLiteral("/old/shop"));
    model.ID_Records[2].Zones[1].Name = QStringLiteral("Terrace");
    model.ID_Records[2].Zones[1].Channels[7] = true;
    Put(model, 4, 20, QStringLiteral("Back door"), QStringLiteral("/old/shop"));
    model.ID_Records[4].Zones[2].Channels[11] = true;
    return model;
}

} // namespace

class Test_Device_Setup : public QObject {
    Q_OBJECT

private slots:
    void First_Set_Up_Offers_Every_Device_Named_And_Ticked();
    void Later_Set_Up_Starts_From_The_Slots();
    void First_Set_Up_Fills_The_Slots();
    void Later_Set_Up_Keeps_Zones_And_Other_Folders();
    void Names_Must_Be_Given_And_Unique_data();
    void Names_Must_Be_Given_And_Unique();
    void Week_Rows_Show_The_Newest_Week_Of_Each_Device();
};

void Test_Device_Setup::First_Set_Up_Offers_Every_Device_Named_And_Ticked() {
    const Model model = Fresh_Model();
    // A fresh model counts as not set up, which leads to the first-time offer.
    QVERIFY(!Devices_Set_Up(model));
    Folder_Scan scan = Shop_Scan();
    const Setup_Offer offer = Offer_Setup(model, QStringLiteral("/data/shop"), scan);
    QCOMPARE(offer.Capacity, Device_Slots);
    QCOMPARE(offer.Lines.size(), 3);
    const Setup_Line &first = offer.Lines[0];
    // The number is padded to three digits, and the default name is Lang_Device followed by that
    // padded number.
    QCOMPARE(first.Number_Text, QStringLiteral("007"));
    QCOMPARE(first.Name, QStringLiteral("Device 007"));
    QCOMPARE(first.First_Day_Text, QStringLiteral("01-12-2024"));
    QCOMPARE(first.Last_Day_Text, QStringLiteral("31-12-2024"));
    QCOMPARE(first.Channels_Text, QStringLiteral("1, 3"));
    QCOMPARE(offer.Lines[2].Channels_Text, QString());
    // All three devices fit in the slots, so all three are ticked.
    QCOMPARE(Ticked_Count(offer), 3);

    // More devices than slots: the first five are ticked.
    for (std::uint16_t number = 30; number < 34; ++number)
        scan.Devices.append(Device(number, QDate(2025, 1, 1), {1}));
    // With seven devices and five slots, only the lines in scan order up to the capacity are
    // ticked.
    const Setup_Offer crowded = Offer_Setup(model, QStringLiteral("/data/shop"), scan);
    QCOMPARE(Ticked_Count(crowded), Device_Slots);
    QVERIFY(!crowded.Lines.last().Ticked);
    QCOMPARE(crowded.Lines.last().Name, QStringLiteral("Device 033"));
}

void Test_Device_Setup::Later_Set_Up_Starts_From_The_Slots() {
    const Model model = Model_Set_Up_Before();
    QVERIFY(Devices_Set_Up(model));
    const Setup_Offer offer = Offer_Setup(model, QStringLiteral("/data/shop"), Shop_Scan());
    // The warehouse of another folder keeps its slot.
    QCOMPARE(offer.Capacity, Device_Slots - 1);
    // Device 7 is in no slot, so it starts unticked. Devices already in slots start ticked under
    // the names they were given.
    QVERIFY(!offer.Lines[0].Ticked);
    QCOMPARE(offer.Lines[0].Name, QStringLiteral("Device 007"));
    QVERIFY(offer.Lines[1].Ticked);
    QCOMPARE(offer.Lines[1].Name, QStringLiteral("Cafe"));
    QVERIFY(offer.Lines[2].Ticked);
    QCOMPARE(offer.Lines[2].Name, QStringLiteral("Back door"));
}

void Test_Device_Setup::First_Set_Up_Fills_The_Slots() {
    Model model = Fresh_Model();
    // The folder is given with a trailing slash, but each used slot stores "/data/shop" without
    // it.
    Setup_Offer offer = Offer_Setup(model, QStringLiteral("/data/shop/"), Shop_Scan());
    offer.Lines[1].Name = QStringLiteral("Cafe");
    Set_Up_Devices(model, offer);

    // Ticked lines fill slots 1 to 3 in order, and slots 4 and 5 stay empty. Zone 0 of each used
    // slot receives that device's counting channels from the scan.
    const QList<std::uint16_t> numbers = {7, 12, 20, 0, 0};
    const QStringList names = {"Device 007", "Cafe", "Device 020", "", ""};
    const QList<QList<int>> totals = {{1, 3}, {5}, {}, {}, {}};
    for (int slot = 1; slot <= Device_Slots; ++slot) {
        QCOMPARE(model.ID_Numbers[slot], numbers[slot - 1]);
        QCOMPARE(model.ID_Names[slot], names[slot - 1]);
        const ID_Record &record = model.ID_Records[slot];
        QCOMPARE(record.Data_Dir, slot <= 3 ? QStringLiteral("/data/shop") : QString());
        QCOMPARE(Zone_Channels(record.Zones[0]), totals[slot - 1]);
        // Every slot, used or empty, ends with zone 0 named after Lang_Totals_In and zone 1
        // keeping its default name.
        QCOMPARE(record.Zones[0].Name, QStringLiteral("Totals in"));
        QCOMPARE(record.Zones[1].Name, QStringLiteral("Zone 1"));
    }
    QVERIFY(Devices_Set_Up(model));
}

void Test_Device_Setup::Later_Set_Up_Keeps_Zones_And_Other_Folders() {
    Model model = Model_Set_Up_Before();
    Setup_Offer offer = Offer_Setup(model, QStringLiteral("/data/shop"), Shop_Scan());
    offer.Lines[0].Ticked = true;  // device 7 is new
    offer.Lines[2].Ticked = false; // device 20 is given up
    Set_Up_Devices(model, offer);

    // Another folder's device stays as it was.
    QCOMPARE(model.ID_Numbers[1], std::uint16_t(99));
    QCOMPARE(model.ID_Names[1], QStringLiteral("Warehouse"));
    QCOMPARE(model.ID_Records[1].Data_Dir, QStringLiteral("/data/warehouse"));
    QCOMPARE(Zone_Channels(model.ID_Records[1].Zones[0]), QList<int>{9});
    // A device set up before keeps its slot and zones and reads the new folder.
    QCOMPARE(model.ID_Numbers[2], std::uint16_t(12));
    // The device keeps its slot and its own zone, takes the scanned folder, and gets channel 5
    // from the scan in zone 0.
    QCOMPARE(model.ID_Records[2].Data_Dir, QStringLiteral("/data/shop"));
    QCOMPARE(model.ID_Records[2].Zones[1].Name, QStringLiteral("Terrace"));
    QCOMPARE(Zone_Channels(model.ID_Records[2].Zones[1]), QList<int>{7});
    QCOMPARE(Zone_Channels(model.ID_Records[2].Zones[0]), QList<int>{5});
    // The new device takes the first free slot.
    QCOMPARE(model.ID_Numbers[3], std::uint16_t(7));
    QCOMPARE(model.ID_Names[3], QStringLiteral("Device 007"));
    // The device given up leaves an empty slot behind, zones and all.
    QCOMPARE(model.ID_Numbers[4], std::uint16_t(0));
    QCOMPARE(model.ID_Names[4], QString());
    QCOMPARE(model.ID_Records[4].Data_Dir, QString());
    // The unticked device's slot is emptied fully, including the channels of its zone 2.
    QVERIFY(Zone_Channels(model.ID_Records[4].Zones[2]).isEmpty());
    QCOMPARE(model.ID_Names[5], QString());
}

void Test_Device_Setup::Names_Must_Be_Given_And_Unique_data() {
    QTest::addColumn<QStringList>("names"); // of devices 7, 12 and 20, all ticked
    QTest::addColumn<bool>("usable");
    QTest::newRow("defaults") << QStringList{"Device 007", "Device 012", "Device 020"} << true;
    QTest::newRow("empty") << QStringList{"Device 007", "", "Device 020"} << false;
    QTest::newRow("blanks only") << QStringList{"Device 007", "   ", "Device 020"} << false;
    QTest::newRow("twice") << QStringList{"Shop", "Cafe", "Shop"} << false;
    // Names are compared case-sensitively, so "Shop" and "shop" may both be used.
    QTest::newRow("case differs") << QStringList{"Shop", "shop", "Cafe"} << true;
    // A name must not repeat the name of a device kept in another slot, here the warehouse in slot
    // 5.
    QTest::newRow("a kept device's name") << QStringList{"Shop", "Warehouse", "Cafe"} << false;
    // Both names have 41 characters and differ only in the last one, so they are equal once cut to
    // 40.
    QTest::newRow("equal after the cut to 40")
        << QStringList{QString(40, u'x') + "a", QString(40, u'x') + "b", "Cafe"} << false;
}

void Test_Device_Setup::Names_Must_Be_Given_And_Unique() {
    QFETCH(QStringList, names);
    QFETCH(bool, usable);
    Model model = Fresh_Model();
    Put(model, 5, 99, QStringLiteral("Warehouse"), QStringLiteral("/data/warehouse"));
    Setup_Offer offer = Offer_Setup(model, QStringLiteral("/data/shop"), Shop_Scan());
    for (int i = 0; i < 3; ++i) {
        offer.Lines[i].Ticked = true;
        offer.Lines[i].Name = names[i];
    }
    QCOMPARE(Setup_Names_Usable(model, offer), usable);

    // Names of devices left unticked do not matter.
    offer.Lines[1].Ticked = false;
    // The unticked line now carries a name that may be blank or a duplicate, yet the offer must
    // still pass.
    offer.Lines[1].Name = offer.Lines[0].Name;
    offer.Lines[0].Name = QStringLiteral("Shop");
    offer.Lines[2].Name = QStringLiteral("Cafe");
    QVERIFY(Setup_Names_Usable(model, offer));
}

void Test_Device_Setup::Week_Rows_Show_The_Newest_Week_Of_Each_Device() {
    Model model = Fresh_Model();
    // Index of the week page in the per-page row arrays.
    const auto week = static_cast<std::size_t>(Row_Page::Week);
    for (int row = 1; row <= Rows_Per_View; ++row) {
        // Every row is first filled with old values, so the test shows that each row is either
        // overwritten or cleared.
        model.Week_Date_Texts[row] = QStringLiteral("01-01-2020");
        model.Row_ID_Names[week][row] = QStringLiteral("Old");
        model.Row_Zone_Indexes[week][row] = 3;
    }
    Setup_Offer offer = Offer_Setup(model, QStringLiteral("/data/shop"), Shop_Scan());
    // With device 12 unticked, row 1 takes device 7 and row 2 takes device 20, each at its last
    // day.
    offer.Lines[1].Ticked = false;
    Show_Newest_Weeks(model, offer);

    // 31-12-2024 lies in week 1 of 2025: its text carries the year of its week.
    QCOMPARE(model.Week_Dates[1], QDate(2024, 12, 31));
    // 31-12-2024 is a Tuesday, and the week starting Monday 30-12-2024 counts as week 1 of 2025.
    QCOMPARE(model.Week_Date_Texts[1], QStringLiteral("31-12-2025"));
    QCOMPARE(model.Row_ID_Names[week][1], QStringLiteral("Device 007"));
    QCOMPARE(model.Row_Zone_Indexes[week][1], 0);
    QCOMPARE(model.Week_Dates[2], QDate(2025, 3, 12));
    QCOMPARE(model.Week_Date_Texts[2], QStringLiteral("12-03-2025"));
    QCOMPARE(model.Row_ID_Names[week][2], QStringLiteral("Device 020"));
    for (int row = 3; row <= Rows_Per_View; ++row) {
        QCOMPARE(model.Week_Date_Texts[row], QString());
        QCOMPARE(model.Row_ID_Names[week][row], QString());
        // Rows without a device lose their date text and name and get zone index -1. Used rows get
        // zone 0.
        QCOMPARE(model.Row_Zone_Indexes[week][row], -1);
    }
}

QTEST_GUILESS_MAIN(Test_Device_Setup)
#include "test_device_setup.moc"
