#include "ui_test.h"

#include "core/occupancy/occupancy_lines.h"
#include "core/state/numbers.h"
#include "ui/occupancy/live_window.h"
#include "ui/platform/list_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace corvane;

namespace {

const QString Uniform = QStringLiteral("UNIFORM LIVE LOADS");
const QString Concentrated = QStringLiteral("CONSENTRATED LIVE LOADS");

template <std::size_t N> bool AllZero(const std::array<int16_t, N>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](int16_t f) { return f == 0; });
}

// A window shown as the main window shows it.
struct Fixture {
    TestApp t;
    LiveWindow w{t.app};
    Fixture() {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

} // namespace

class LiveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheUniformTable() {
        Fixture f;
        QCOMPARE(f.w.objectName(), QStringLiteral("LIVE"));
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Live Loads"));
        QVERIFY(f.w.Option3D1->isChecked());
        QCOMPARE(Caption(f.w.Option3D1), QStringLiteral("Uniform Loads"));
        QCOMPARE(Caption(f.w.Option3D2), QStringLiteral("Concentrated Loads"));
        QCOMPARE(Caption(f.w.Command3D1), QStringLiteral("Done"));
        QCOMPARE(Caption(f.w.Command3D2), QStringLiteral("Clear"));
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Uniform Loads (select one, click!)"));
        QCOMPARE(f.w.List1->count(), 50);
        QCOMPARE(f.w.List1->item(0)->text(), QString());
        QCOMPARE(f.w.List1->item(1)->text(), QStringLiteral("Amories and drill rooms"));
        QCOMPARE(f.w.List1->item(49)->text(), QStringLiteral("Yards and terraces, pedestrians"));
        QCOMPARE(f.w.List2->count(), 0);
    }

    // A mark is a flag: the list follows the table, not the clicks, and a second click on a row
    // leaves one mark.
    void marksListInTableOrder() {
        Fixture f;
        ClickRow(f.w.List1, 39);
        const QStringList stands = {
            "Reviewing stands, grandstands & bleachers:", "100 lbs/sf general load.",
            "120 lbs/sf on foot boards and seats.",
            "24 lbs/ft lateral sway load, parallel to seats.",
            "10 lbs/ft lateral sway load, perp. to seats."};
        QCOMPARE(Rows(f.w.List2), (QStringList{Uniform} + stands + QStringList{"", Concentrated}));
        QCOMPARE(f.t.state.UniformLiveFlags[39], int16_t(-1));

        ClickRow(f.w.List1, 10);
        ClickRow(f.w.List1, 39);
        QCOMPARE(Rows(f.w.List2), (QStringList{Uniform, "100 lbs/sf in corridors"} + stands +
                                   QStringList{"", Concentrated}));
        QCOMPARE(f.t.state.UniformLiveFlags[39], int16_t(-1));
        QCOMPARE(std::count(f.t.state.UniformLiveFlags.begin(), f.t.state.UniformLiveFlags.end(),
                            int16_t(-1)),
                 2);
        QVERIFY(AllZero(f.t.state.ConcentratedLiveFlags));
    }

    void concentratedOptionSwitchesTheTable() {
        Fixture f;
        ClickRow(f.w.List1, 1);
        f.Click(f.w.Option3D2);
        QVERIFY(f.w.Option3D2->isChecked());
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Concentrated Loads (select one, click!)"));
        QCOMPARE(f.w.List1->count(), 16);
        QCOMPARE(f.w.List1->item(0)->text(), QString());
        QCOMPARE(f.w.List1->item(1)->text(), QStringLiteral("Elevator machine room grating"));
        QCOMPARE(f.w.List1->item(15)->text(),
                 QStringLiteral("Garages (For trucks or busses on slab"));

        ClickRow(f.w.List1, 15);
        ClickRow(f.w.List1, 4);
        QCOMPARE(f.t.state.ConcentratedLiveFlags[15], int16_t(-1));
        QCOMPARE(f.t.state.ConcentratedLiveFlags[4], int16_t(-1));
        QCOMPARE(f.t.state.UniformLiveFlags[15], int16_t(0));
        QCOMPARE(f.t.state.UniformLiveFlags[4], int16_t(0));
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{Uniform, "150 lbs/sf in Armories and drill rooms. ", "", Concentrated,
                              "1000 lbs in hospitals and ward rooms.",
                              "Use the maximum axel load, over 20 sq.in in garages( trucks or "
                              "busses on slab)."}));

        f.Click(f.w.Option3D1);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Uniform Loads (select one, click!)"));
        QCOMPARE(f.w.List1->count(), 50);
        ClickRow(f.w.List1, 2);
        QCOMPARE(f.t.state.UniformLiveFlags[2], int16_t(-1));
        QCOMPARE(f.t.state.ConcentratedLiveFlags[2], int16_t(0));
    }

    void clearEmptiesBothTablesAndTheList() {
        Fixture f;
        ClickRow(f.w.List1, 0);
        ClickRow(f.w.List1, 49);
        f.Click(f.w.Option3D2);
        ClickRow(f.w.List1, 0);
        ClickRow(f.w.List1, 8);
        f.t.state.UniformLiveFlags[75] = -1; // the last slot, beyond the list's rows

        f.Click(f.w.Command3D2);
        QCOMPARE(f.w.List2->count(), 0);
        QVERIFY(AllZero(f.t.state.UniformLiveFlags));
        QVERIFY(AllZero(f.t.state.ConcentratedLiveFlags));
        QVERIFY(f.w.Option3D2->isChecked()); // the option and the selection list stay
        QCOMPARE(f.w.List1->count(), 16);

        ClickRow(f.w.List1, 12);
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{Uniform, "", Concentrated, "300 lbs on stair treads."}));
        QVERIFY(f.t.dialogs.shown.empty());
    }

    // The blank first row is slot 0: marked, never printed, and the list is still rewritten.
    void blankRowMarksSlotZero_data() {
        QTest::addColumn<bool>("concentrated");
        QTest::newRow("uniform") << false;
        QTest::newRow("concentrated") << true;
    }
    void blankRowMarksSlotZero() {
        QFETCH(bool, concentrated);
        Fixture f;
        if (concentrated) f.Click(f.w.Option3D2);
        ClickRow(f.w.List1, 0);
        QCOMPARE(Rows(f.w.List2), (QStringList{Uniform, "", Concentrated}));
        QCOMPARE(f.t.state.UniformLiveFlags[0], int16_t(concentrated ? 0 : -1));
        QCOMPARE(f.t.state.ConcentratedLiveFlags[0], int16_t(concentrated ? -1 : 0));
    }

    // The list never gives such a row; the handler refuses it rather than write past a table.
    void rowOutsideTheTableIsRefused_data() {
        QTest::addColumn<bool>("concentrated");
        QTest::addColumn<int>("row");
        QTest::newRow("uniform, past slot 75") << false << 76;
        QTest::newRow("concentrated, past slot 25") << true << 26;
        QTest::newRow("negative") << false << -1;
    }
    void rowOutsideTheTableIsRefused() {
        QFETCH(bool, concentrated);
        QFETCH(int, row);
        Fixture f;
        if (concentrated) f.Click(f.w.Option3D2);
        const CalcState before = f.t.state;
        f.w.List1_Click(row);
        QCOMPARE(f.t.dialogs.Messages(), QStringList{SubscriptText});
        QVERIFY(f.t.state.UniformLiveFlags == before.UniformLiveFlags);
        QVERIFY(f.t.state.ConcentratedLiveFlags == before.ConcentratedLiveFlags);
        QCOMPARE(Rows(f.w.List2), (QStringList{Uniform, "", Concentrated}));
    }

    // A double click or Delete on a marked row takes that one pick back, in either table; the
    // other picks stay, in the list and in the report.
    void oneMarkTakenBack() {
        Fixture f;
        for (int row : {2, 3, 7})
            ClickRow(f.w.List1, row);
        f.Click(f.w.Option3D2);
        for (int row : {1, 4})
            ClickRow(f.w.List1, row);
        DoubleClickRow(f.w.List1, 4);
        QCOMPARE(f.t.state.ConcentratedLiveFlags[4], int16_t(0));
        QCOMPARE(f.t.state.ConcentratedLiveFlags[1], int16_t(-1));
        f.Click(f.w.Option3D1);
        f.w.List1->setFocus();
        f.w.List1->setCurrentRow(3);
        Key(f.w.List1, Qt::Key_Delete);
        QCOMPARE(f.t.state.UniformLiveFlags[3], int16_t(0));
        QCOMPARE(f.t.state.UniformLiveFlags[2], int16_t(-1));
        QCOMPARE(f.t.state.UniformLiveFlags[7], int16_t(-1));
        // The list is what the report prints of the two picks left, and of the other table's.
        CalcState expected;
        InitialiseState(expected);
        expected.UniformLiveFlags[2] = expected.UniformLiveFlags[7] = -1;
        expected.ConcentratedLiveFlags[1] = -1;
        QStringList lines;
        for (const auto& line : corvane::ShowLiveResults(expected).lines)
            lines << QString::fromStdString(line);
        QCOMPARE(Rows(f.w.List2), lines);
    }

    // The upper list checks the rows picked, in the table it shows; a double click or Delete on a
    // pick's line in the lower list takes that pick back, from either table, and its row loses
    // its check mark and its highlight. A heading or blank line takes nothing back.
    void picksShownAndTakenBackInBothLists() {
        Fixture f;
        for (int row : {10, 39})
            ClickRow(f.w.List1, row);
        f.Click(f.w.Option3D2);
        QCOMPARE(CheckedRows(f.w.List1), QList<int>{});
        ClickRow(f.w.List1, 4);
        QCOMPARE(CheckedRows(f.w.List1), QList<int>{4});
        f.Click(f.w.Option3D1);
        QCOMPARE(CheckedRows(f.w.List1), (QList<int>{10, 39}));
        ClickRow(f.w.List1, 10); // Corridors highlighted, and still picked once

        const QStringList all = Rows(f.w.List2);
        const int corridors = all.indexOf("100 lbs/sf in corridors");
        const int sway = all.indexOf("10 lbs/ft lateral sway load, perp. to seats.");
        QVERIFY(corridors > 0 && sway > 0);
        const int heading = all.indexOf(Concentrated);
        for (int row : {0, heading - 1, heading}) { // a heading or the blank line: nothing
            DoubleClickRow(f.w.List2, row);
            QCOMPARE(Rows(f.w.List2), all);
        }
        DoubleClickRow(f.w.List2, corridors);
        QCOMPARE(f.t.state.UniformLiveFlags[10], int16_t(0));
        QCOMPARE(CheckedRows(f.w.List1), QList<int>{39});
        QVERIFY(!AnyRowHighlighted(f.w.List1));
        // The last line of the grandstands' five: the whole pick goes.
        f.w.List2->setFocus();
        f.w.List2->setCurrentRow(Rows(f.w.List2).indexOf(all[sway]));
        Key(f.w.List2, Qt::Key_Delete);
        QCOMPARE(f.t.state.UniformLiveFlags[39], int16_t(0));
        QCOMPARE(CheckedRows(f.w.List1), QList<int>{});
        // A concentrated pick, with the uniform table shown: its last line.
        QCOMPARE(f.t.state.ConcentratedLiveFlags[4], int16_t(-1));
        DoubleClickRow(f.w.List2, f.w.List2->count() - 1);
        QVERIFY(AllZero(f.t.state.ConcentratedLiveFlags));
        QVERIFY(AllZero(f.t.state.UniformLiveFlags));
        QStringList empty;
        for (const auto& line : corvane::ShowLiveResults(f.t.state).lines)
            empty << QString::fromStdString(line);
        QCOMPARE(Rows(f.w.List2), empty);
    }
};

CORVANE_UI_TEST_MAIN(LiveWindowTest)
#include "live_window_test.moc"
