/*
 * Checks the zone totals computed from the half-hour count table. These are the day total of a
 * zone's selected channels, the per-slot in and out counts, and the balancing that may rescale the
 * table before in and out are read. Fill_Table and Table_Cells write and read the table in a short
 * text form, so each test can state the table before and after a call. Channels pair as an odd in
 * channel and the next even out channel.
 */
#include "data/zone_totals.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

using namespace telvo;

namespace {

// Table contents written as "slot:channel=count" items separated by blanks,
// e.g. "1:1=30 2:1=270"; every count not named is 0.
void Fill_Table(Model &model, const QString &cells) {
    // Cleared first, so counts not named stay 0.
    Clear_Half_Hour_Table(model);
    for (const QString &cell : cells.split(u' ', Qt::SkipEmptyParts)) {
        // "1:3=7" splits into slot 1, channel 3 and count 7.
        const QStringList parts = cell.split(QRegularExpression(QStringLiteral("[:=]")));
        model.Half_Hour_Table[parts[0].toInt()].Counts[parts[1].toInt()] =
            static_cast<std::uint16_t>(parts[2].toInt());
    }
}

// Lists non-zero cells by slot and then channel, so it equals a Fill_Table text only when that
// text is written in the same order.
QString Table_Cells(const Model &model) {
    QStringList cells;
    for (int s = 1; s <= Half_Hour_Slots; ++s) {
        for (int c = 1; c <= Channel_Count; ++c) {
            if (const int count = model.Half_Hour_Table[s].Counts[c]; count != 0)
                cells << QStringLiteral("%1:%2=%3").arg(s).arg(c).arg(count);
        }
    }
    return cells.join(u' ');
}

// Marks the given channels as selected in one zone of a fresh record.
ID_Record Record_With_Zone(int zone, const QList<int> &channels) {
    ID_Record record;
    for (const int channel : channels)
        record.Zones[static_cast<std::size_t>(zone)].Channels[channel] = true;
    return record;
}

class Test_Zone_Totals : public QObject {
    Q_OBJECT

private slots:
    void Day_Total_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<int>("expected");

        QTest::newRow("no channel selected") << "1:1=5 2:2=7" << QList<int>{} << 0;
        // Channel 1 gives 5 + 6 and channel 3 gives 7, for a total of 18. Channel 5 is not
        // selected.
        QTest::newRow("selected channels over all slots")
            << "1:1=5 24:1=6 48:3=7 48:5=100" << QList<int>{1, 3} << 18;
        QTest::newRow("partners not added") << "1:1=5 1:2=7" << QList<int>{1} << 5;
        QTest::newRow("even channel counts when selected") << "1:1=5 1:2=7" << QList<int>{2} << 7;
        // 65535 + 65535 + 2 = 131072, so the total is held wider than a stored count.
        QTest::newRow("sum passes 16 bits") << "1:1=65535 2:1=65535 3:63=2" << QList<int>{1, 63} << 131072;
    }

    void Day_Total() {
        QFETCH(QString, cells);
        QFETCH(QList<int>, channels);
        QFETCH(int, expected);
        Model model;
        model.Enable_Day_Tab1 = true;
        model.Enable_Day_Balance = true; // the day total never balances
        Fill_Table(model, cells);
        // The day total is checked first. The table must then be unchanged even though balancing
        // is enabled.
        QCOMPARE(Zone_Day_Total(model, 2, Record_With_Zone(2, channels)), expected);
        QCOMPARE(Table_Cells(model), cells);

        // Per half hour, unbalanced and in 32 bits, the slots add up to the
        // day total; out takes the partner of each selected channel.
        const Zone_Slot_Counts counts = Zone_Slot_Totals(model, 2, Record_With_Zone(2, channels));
        std::int64_t in = 0;
        for (int s = 1; s <= Half_Hour_Slots; ++s) {
            in += counts.In[s];
            std::int32_t out = 0;
            for (const int channel : channels)
                out += model.Half_Hour_Table[s].Counts[channel % 2 == 1 ? channel + 1 : channel - 1];
            QCOMPARE(counts.Out[s], out);
        }
        QCOMPARE(in, expected);
        QCOMPARE(Table_Cells(model), cells);
    }

    void Largest_Day_Total() {
        Model model;
        Clear_Half_Hour_Table(model);
        QList<int> all;
        for (int c = 1; c <= Channel_Count; ++c)
            all << c;
        for (Half_Hour_Slot &slot : model.Half_Hour_Table)
            slot.Counts.Fill(65535);
        // 48 slots × 64 channels × 65535 is 201,323,520, which still fits in an int.
        QCOMPARE(Zone_Day_Total(model, 0, Record_With_Zone(0, all)), 48 * 64 * 65535);
    }

    void In_Out_Without_Balancing() {
        Model model;
        Fill_Table(model, "1:1=65535 1:3=2 1:2=4 1:4=5 2:63=6 2:64=9 3:7=50");
        Day_Result row;
        row.In.Fill(77); // every slot is overwritten
        row.Total = 123;
        // Zone 5 selects channels 1, 3 and 64.
        Zone_In_Out(model, 5, row, Record_With_Zone(5, {1, 3, 64}));

        QCOMPARE(row.In[1], 1);  // 65535 + 2 wraps in 16 bits
        QCOMPARE(row.Out[1], 9); // partners 2 and 4
        QCOMPARE(row.In[2], 9);  // channel 64 counts itself in ...
        QCOMPARE(row.Out[2], 6); // ... and its partner 63 out
        for (int s = 3; s <= Half_Hour_Slots; ++s) {
            QCOMPARE(row.In[s], 0);
            QCOMPARE(row.Out[s], 0);
        }
        // Zone_In_Out leaves the row's Total untouched.
        QCOMPARE(row.Total, 123);
    }

    void Balancing_data() {
        // intensity chooses Enable_Day_Tab1 over Enable_Day_Tab2. before and after are tables in
        // Fill_Table form, and in1 and out1 are the row's slot 1 results.
        QTest::addColumn<bool>("intensity");
        QTest::addColumn<bool>("balance");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("in1");
        QTest::addColumn<int>("out1");

        // S = 300 in, P = 100 out: factors 2/3 and 2; unselected pairs scale too.
        QTest::newRow("more in than out")
            << true << true << QList<int>{1} << "1:1=30 1:2=10 2:1=270 2:2=90 1:3=3 1:4=5"
            << "1:1=20 1:2=20 1:3=2 1:4=10 2:1=180 2:2=180" << 20 << 20;
        // S = 0, P = 12: in stays, out halves; 2.5 and 3.5 round to even.
        QTest::newRow("no incoming") << true << true << QList<int>{1} << "1:2=5 2:2=7 1:3=9"
                                     << "1:2=2 1:3=9 2:2=4" << 0 << 2;
        // With no channel selected, S and P are 0 and the table stays as it is.
        QTest::newRow("no channel selected") << true << true << QList<int>{} << "1:1=5 1:2=7"
                                             << "1:1=5 1:2=7" << 0 << 0;
        // With Tab2 enabled instead of Tab1, the table is not rescaled even with balancing on.
        QTest::newRow("half-hourly mode never balances") << false << true << QList<int>{1} << "1:1=30 1:2=10"
                                                         << "1:1=30 1:2=10" << 30 << 10;
        QTest::newRow("balancing off") << true << false << QList<int>{1} << "1:1=30 1:2=10"
                                       << "1:1=30 1:2=10" << 30 << 10;
        // S = 1, P = 65535: the odd factor is 32768, and scaled counts past
        // 65535 keep their low 16 bits like every other stored count.
        QTest::newRow("scaled counts wrap") << true << true << QList<int>{1} << "1:1=1 1:2=65535 1:3=4 1:5=3"
                                            << "1:1=32768 1:2=32768 1:5=32768" << 32768 << 32768;
        // An even channel in the zone: S = 30 is its sum and P = 10 its
        // partner's, and still the S factor scales the odd channels.
        QTest::newRow("even channel selected") << true << true << QList<int>{64} << "1:63=10 1:64=30"
                                               << "1:63=7 1:64=60" << 60 << 7;
    }

    // In the first row both sides end at 200: 30 × 2/3 = 20 and 10 × 2 = 20. In the wrap row, the
    // odd factor 32768 takes channel 3 from 4 to 131072, whose low 16 bits are 0, so it drops out
    // of the table. Channel 5 goes from 3 to 98304, kept as 32768. In the last row, channel 63
    // becomes 10 × 20/30 ≈ 7 and channel 64 becomes 60.
    void Balancing() {
        QFETCH(bool, intensity);
        QFETCH(bool, balance);
        QFETCH(QList<int>, channels);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, in1);
        QFETCH(int, out1);

        Model model;
        model.Enable_Day_Tab1 = intensity;
        // Exactly one of the two day table modes is enabled.
        model.Enable_Day_Tab2 = !intensity;
        model.Enable_Day_Balance = balance;
        Fill_Table(model, before);
        Day_Result row;
        // Zone 1 selects the row's channels. The call may rescale the table itself, which is
        // checked next.
        Zone_In_Out(model, 1, row, Record_With_Zone(1, channels));
        QCOMPARE(Table_Cells(model), after);
        QCOMPARE(row.In[1], in1);
        QCOMPARE(row.Out[1], out1);
    }
};

} // namespace

QTEST_GUILESS_MAIN(Test_Zone_Totals)
#include "test_zone_totals.moc"
