/*
 * Works the impact load window with clicks and keys and checks its two lists against the flags in
 * the calculation state. A click on an item in the upper list sets the flag of the same number,
 * and the lower list is then written anew from the flags, in item order. Picks are taken back one
 * at a time from either list, or all together with Clear. Each run of a test builds its own
 * fixture, so no marks carry over from one to the next.
 */
#include "ui_test.h"

#include "core/occupancy/occupancy_lines.h"
#include "ui/occupancy/impact_window.h"
#include "ui/platform/list_box.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace corvane;

namespace {

// All that item 5 writes to the lower list. It is the item here with several lines, which lets a
// test take it back from a line in the middle.
const QStringList Grandstands = {
    "For Grandstands and Assembly Structures use the following impact loads:",
    "120 lbs/ft on footboards and seatboards.",
    "Lateral Sway bracing of 24 lbs/ft parallel to seat boards.",
    "Lateral Sway bracing of 10 lbs/ft Perpendicular to seat boards."};

// A window shown as the main window shows it.
struct Fixture {
    // Declared before the window, which is built from `t.app`: members are constructed in this
    // order and destroyed in reverse, so the state outlives the window.
    TestApp t;
    ImpactWindow w{t.app};
    Fixture() {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
};

} // namespace

class ImpactWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheItems() {
        Fixture f;
        QCOMPARE(f.w.objectName(), QStringLiteral("impact"));
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Impact Loads"));
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Item, Click!"));
        QCOMPARE(Caption(f.w.Command3D1), QStringLiteral("Clear"));
        QCOMPARE(Caption(f.w.Command3D2), QStringLiteral("Done"));
        // The blank row 0 makes row numbers equal item numbers, 1 to 5, which are also the indexes
        // into `ImpactFlags`.
        QCOMPARE(Rows(f.w.List1),
                 (QStringList{"", "Elevators and Elevator Machinery",
                              "Light Machinery, Shaft - or Motor Driven",
                              "Reciprocating Machinery or Power Driven Units",
                              "Hangers for Floors or Balconies", "Grandstands and stadiums"}));
        QCOMPARE(f.w.List2->count(), 0);
    }

    // A click sets a mark and does not toggle it: the second click on item 5 leaves its flag at 1
    // and does not list its four lines twice.
    void markingTwiceChangesNothing() {
        Fixture f;
        ClickRow(f.w.List1, 5);
        QCOMPARE(Rows(f.w.List2), Grandstands);
        QCOMPARE(f.t.state.ImpactFlags[5], int16_t(1));
        const CalcState before = f.t.state;
        ClickRow(f.w.List1, 5);
        QCOMPARE(Rows(f.w.List2), Grandstands);
        QVERIFY(f.t.state.ImpactFlags == before.ImpactFlags);
    }

    // Clicks on 3 and then 1 list item 1 first; 4 and then 2 slot in around them, giving 1, 2, 3,
    // 4.
    void listFollowsTheItemsNotTheClicks() {
        Fixture f;
        ClickRow(f.w.List1, 3);
        ClickRow(f.w.List1, 1);
        QCOMPARE(
            Rows(f.w.List2),
            (QStringList{"Increase Elevator loads by 100%",
                         "Increase Reciprocating Machinery or Power Driven unit loads by 50%"}));
        ClickRow(f.w.List1, 4);
        ClickRow(f.w.List1, 2);
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Increase Elevator loads by 100%",
                              "Increase Light machinery, Shaft- or Motor Driven loads by 20%",
                              "Increase Reciprocating Machinery or Power Driven unit loads by 50%",
                              "Increase hanger for Floors or Balconies Loads by 33%"}));
    }

    // Only items 1 to 5 are marked: the blank first row (and any row the list cannot give)
    // leaves the marks as they are and rewrites the same list.
    void otherRowsMarkNothing_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("blank first row") << 0;
        QTest::newRow("past the last item") << 6;
        QTest::newRow("negative") << -1;
    }
    void otherRowsMarkNothing() {
        QFETCH(int, row);
        Fixture f;
        ClickRow(f.w.List1, 2);
        const QStringList listed = Rows(f.w.List2);
        f.w.List2->clear(); // so that the rewrite shows
        const CalcState before = f.t.state;
        // Row 0 exists and can be clicked. Rows 6 and -1 have no item to click, the list ending at
        // row 5, so the handler is called directly with them.
        if (row == 0)
            ClickRow(f.w.List1, 0);
        else
            f.w.List1_Click(row);
        QVERIFY(f.t.state.ImpactFlags == before.ImpactFlags);
        QCOMPARE(Rows(f.w.List2), listed);
        QVERIFY(f.t.dialogs.shown.empty());
    }

    void clearEmptiesTheList() {
        Fixture f;
        for (int row : {1, 3, 5})
            ClickRow(f.w.List1, row);
        QTest::mouseClick(f.w.Command3D1, Qt::LeftButton);
        QCOMPARE(f.w.List2->count(), 0);
        QVERIFY(std::all_of(f.t.state.ImpactFlags.begin(), f.t.state.ImpactFlags.end(),
                            [](int16_t flag) { return flag == 0; }));
        // Marking works again after Clear, and the single line shows that items 3 and 5 did not
        // come back with it.
        ClickRow(f.w.List1, 1);
        QCOMPARE(Rows(f.w.List2), QStringList{"Increase Elevator loads by 100%"});
    }

    // A double click or Delete on a marked item takes that one pick back; the others stay.
    void oneMarkTakenBack() {
        Fixture f;
        for (int row : {1, 3, 5})
            ClickRow(f.w.List1, row);
        DoubleClickRow(f.w.List1, 3);
        // The key goes to the list's current row, so the list is given the focus and row 5 is made
        // current without a click.
        f.w.List1->setFocus();
        f.w.List1->setCurrentRow(5);
        Key(f.w.List1, Qt::Key_Delete);
        // The expected lines are computed from a fresh state with only item 1 marked, so the
        // window is held to what the core reports for those flags.
        CalcState expected;
        InitialiseState(expected);
        expected.ImpactFlags[1] = 1;
        QCOMPARE(f.t.state.ImpactFlags, expected.ImpactFlags);
        QStringList lines;
        for (const auto& line : corvane::ShowImpactResults(expected).lines)
            lines << QString::fromStdString(line);
        QCOMPARE(Rows(f.w.List2), lines);
    }

    // The items picked carry a check mark; a double click or Delete on any line of an item in the
    // lower list takes it back, and the item's row in the upper list loses its mark and its
    // highlight.
    void picksShownAndTakenBackInBothLists() {
        Fixture f;
        // Picked out of order on purpose: the check marks are expected by row, as 1, 3, 5.
        for (int row : {5, 1, 3})
            ClickRow(f.w.List1, row);
        QCOMPARE(CheckedRows(f.w.List1), (QList<int>{1, 3, 5}));
        const QStringList all = Rows(f.w.List2);
        // Items 1 and 3 take one line each, so the grandstand lines are at 2 to 5 and this one,
        // the third of them, is at 4. The check below also rules out -1, for a line not found.
        const int grandstands = all.indexOf(Grandstands[2]);
        QVERIFY(grandstands > 0);
        DoubleClickRow(f.w.List2, grandstands);
        QCOMPARE(f.t.state.ImpactFlags[5], int16_t(0));
        QCOMPARE(CheckedRows(f.w.List1), (QList<int>{1, 3}));
        // The current row and the selection are separate in a Qt list, so both must have left row
        // 5.
        QVERIFY(f.w.List1->currentRow() != 5 && !f.w.List1->item(5)->isSelected());
        // Item 3 is already marked, so this click only brings the highlight to its row, for the
        // last check to see it go.
        ClickRow(f.w.List1, 3);
        f.w.List2->setFocus();
        f.w.List2->setCurrentRow(f.w.List2->count() - 1); // item 3's last line
        Key(f.w.List2, Qt::Key_Delete);
        QCOMPARE(CheckedRows(f.w.List1), QList<int>{1});
        QVERIFY(!AnyRowHighlighted(f.w.List1));
    }
};

CORVANE_UI_TEST_MAIN(ImpactWindowTest)
#include "impact_window_test.moc"
