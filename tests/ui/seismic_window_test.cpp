/*
 * Drives the seismic loads window through clicks, typing and the clipboard, then checks what the
 * window shows against the calculation state and the report. A fixture owns the application
 * objects and one shown window; its helpers enter a zone, the factors, a period and the floors, in
 * the order the calculation needs them. The tests read the window's list boxes row by row, read
 * the shared CalcState, and rebuild the report from that same state, so the three must agree.
 * Expected figures were worked out by hand for small buildings and are compared as rounded text.
 * The fixture's lists have a blank row 0, which is why rows and floors are counted from 1.
 */
#include "ui_test.h"

#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "core/seismic/seismic_calc.h"
#include "core/seismic/seismic_lines.h"
#include "core/seismic/seismic_tables.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace corvane;

namespace {

// A window shown as the main window shows it.
struct Fixture {
    // Declared before w because w is built from t.app. Members are destroyed in reverse order, so
    // the window goes first and the objects it refers to are still there while it does.
    TestApp t;
    SeismicWindow w{t.app};
    Fixture() {
        w.show();
        // On failure QVERIFY records the failure and returns from the function it stands in. Here
        // that ends only the constructor, and the test that made the fixture still goes on to its
        // next line. The same holds for the checks in Computed and ReportAgrees.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // Returns the dialog without checking it: the QVERIFY macros contain a plain return and do not
    // compile in a function that returns a value.
    ZoneMapDialog* OpenZoneMap() {
        Click(w.Command3D1);
        return w.ZoneMap();
    }
    // zoneButton is an index from 0, and it equals the zone number: PickZone(4) clicks the fifth
    // button and the summary then reads "ZONE = 4". Values outside 0 to 4 would read past the
    // array.
    void PickZone(int zoneButton, const QString& av = {}) {
        ZoneMapDialog* map = OpenZoneMap();
        QPushButton* buttons[] = {map->Command3D1, map->Command3D2, map->Command3D3,
                                  map->Command3D4, map->Command3D5};
        Click(buttons[zoneButton]);
        // Typed after the zone button, so that this text is what the box holds when Command3D6 is
        // clicked. With av left empty the box keeps what the zone button gave it: 0.400 for zone
        // 4.
        if (!av.isEmpty()) Type(map->Text1, av);
        Click(map->Command3D6);
    }
    // buildingType is the row of the period list: 1 and 2 are the shear wall types, whose T
    // depends on D1 and D2, and 3 is moment frames. Accepted input closes the panel; refused input
    // leaves it open, so a test can call this several times in a row to collect messages.
    void Period(int buildingType, const QString& h, const QString& d1, const QString& d2) {
        Click(w.Command3D5);
        ClickRow(w.List1, buildingType);
        Type(w.Text1, h);
        Type(w.Text2, d1);
        Type(w.Text3, d2);
        Click(w.Command3D9);
    }
    // Zone, use group B, I = K = S = 1.
    void Factors(int zone) {
        // Each choice reuses List1, which the button before it fills with its own table. The
        // button and the row click therefore have to stay in pairs: row 1 means 1.00 in both the
        // importance and the soil list, but a heading in the force factor list.
        PickZone(zone);
        Click(w.Command3D2);
        ClickRow(w.List1, 2);
        Click(w.Command3D3);
        ClickRow(w.List1, 1);
        Click(w.Command3D4);
        ClickRow(w.List1, 10); // ordinary steel frames, 1.00
        Click(w.Command3D7);
        ClickRow(w.List1, 1);
    }
    // Zone 4, T = 0.5 s, two floors of 1000 lbs at 10 ft and at H = 100 ft, computed:
    // V = 188.56 lbs in both directions.
    void Computed() {
        Factors(4);
        // The period comes before the floors because it sets the building height, which the top
        // floor takes. T = 0.05 x 100 / sqrt(100) = 0.5 s.
        Period(1, "100", "100", "100");
        // The 0 typed for floor 2 does not survive: the top floor stands at the building height,
        // so it is held as 100 ft.
        Floors("2", {{"1000", "10"}, {"1000", "0"}});
        Click(w.Command3D10);
        // Row 0 of the results is blank, so the width shear is row 1 and the depth shear row 2.
        // Checking it here shows that a test starting from Computed really has loads to lose or to
        // update.
        QCOMPARE(RowText(w.List4, 1),
                 QStringLiteral("Total Base Shear Force, in the width dir. = 188.56 lbs"));
    }
    // Entering the count resets every floor, so it must come before the weights and heights. The
    // count has to be at least the number of pairs given, since each pair needs a row of its own
    // to click.
    void Floors(const QString& count, std::initializer_list<std::pair<QString, QString>> floors) {
        Click(w.Command3D6);
        Type(w.Text4, count);
        Click(w.Command3D14);
        // Starts at 1 to skip the blank row above floor 1; from there the row number is the floor
        // number.
        int row = 1;
        for (const auto& [weight, height] : floors) {
            ClickRow(w.List3, row++);
            Type(w.Text5, weight);
            Type(w.Text6, height);
            Click(w.Command3D12);
        }
        Click(w.Command3D13);
    }
};

// The report's seismic section against the window: its input lines are the summary, and its
// loads are the results list's (which has no spacer after the last floor) or, with no loads,
// base shears of 0.00 and no force on any floor.
void ReportAgrees(Fixture& f) {
    CalcState& s = f.t.state;
    // The second entry selects the seismic section; with the others at 0 the report holds nothing
    // else between its header and its end, which the fixed offsets below rely on.
    s.ReportContents = {0, 1, 0, 0, 0, 0, 0};
    QStringList report;
    for (const auto& line : BuildReport(s).lines)
        report << QString::fromStdString(line);
    // Six lines come before the inputs: the blank line, BY, DATE, a spacer, the section title and
    // its row of asterisks. If the report had fewer input lines than the summary, mid would reach
    // into the loads and the comparison would fail.
    const QStringList inputs = report.mid(6, Rows(f.w.List2).size());
    QCOMPARE(inputs, Rows(f.w.List2));
    QStringList loads = report.mid(6 + inputs.size());
    loads = loads.mid(0, loads.size() - 3); // the floors' last spacer, " ", "END OF REPORT"
    if (LoadsComputed(s)) {
        QCOMPARE(loads, Rows(f.w.List4));
    } else {
        // The loads begin with a blank line, so the shears are at 1 and 2. A blank and the floor
        // heading follow at 3 and 4, which puts the first floor line at 5.
        QCOMPARE(loads[1], QStringLiteral("Total Base Shear Force, in the width dir. = 0.00 lbs"));
        QCOMPARE(loads[2], QStringLiteral("Total Base Shear Force, in the depth dir. = 0.00 lbs"));
        for (const QString& line : loads.mid(5))
            QVERIFY2(line.isEmpty() || line.contains(QLatin1String(" = 0.00 lbs")),
                     qPrintable(line));
    }
}

} // namespace

// Qt Test runs each private slot as a test of its own. Every test builds its own application
// objects and window, so none depends on another having run; only the clipboard is shared by the
// process, and the tests that read it set it first.
class SeismicWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMainWindowOnce() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        // Cleared first, so that finding it checked further down proves that opening the window
        // set it.
        main.sei->setChecked(false);
        Click(main.Command3D1);
        SeismicWindow* first = nullptr;
        // The window is looked up by object name among the top-level widgets because the main
        // window creates it on demand. This list includes hidden widgets, which the count below
        // depends on.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("seismic"))
                first = qobject_cast<SeismicWindow*>(top);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("Seismic (EarthQuake) Loads"));
        QVERIFY(main.sei->isChecked());
        Click(first->Command3D8); // refused, and hidden all the same
        QVERIFY(!first->isVisible());
        // Unchecked again so that the second opening has to set it too, this time with a window
        // that already exists.
        main.sei->setChecked(false);
        Click(main.Command3D1);
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == QLatin1String("seismic");
        // A second window made on reopening would raise this to 2, even if the first were still
        // hidden. Together with first being visible again, it shows that the same window is reused
        // and keeps its contents.
        QCOMPARE(count, 1);
        QVERIFY(first->isVisible());
        QVERIFY(main.sei->isChecked());
    }

    void controlsByName() {
        Fixture f;
        // Entry i - 1 is the caption of Command3D followed by i. "OK, Done", "Enter" and "Cancel"
        // each occur twice, so a caption does not identify a button and the lookup goes by object
        // name.
        const QStringList buttons = {"Zone",
                                     "Use Group",
                                     "Importance Factor",
                                     "Horiz. Force Factor K",
                                     "Natural Period T",
                                     "Weight of Each Level",
                                     "Soil Factor",
                                     "OK, Done",
                                     "OK",
                                     "Calc. Final Lateral Loads",
                                     "Cancel",
                                     "Enter",
                                     "OK, Done",
                                     "Enter",
                                     "Cancel"};
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(
                Caption(Find<QPushButton>(&f.w, QStringLiteral("Command3D%1").arg(i).toLatin1())),
                buttons[i - 1]);
        QCOMPARE(f.w.Panel3D1->caption(), QStringLiteral("Final Lateral Loads"));
        QVERIFY(f.w.Panel3D1->isAncestorOf(f.w.List4));
        QVERIFY(!f.w.Panel3D2->isVisible());
        QVERIFY(!f.w.Panel3D3->isVisible());
        // Empty until one of the selection buttons fills List1 and puts its prompt here.
        QVERIFY(f.w.Label1->text().isEmpty());
        QCOMPARE(f.w.Label9->text(), QStringLiteral("1"));
        QCOMPARE(f.w.Picture1->size(), f.w.Picture2->size());
        QCOMPARE(f.w.Label12->text(), QStringLiteral("Note, D1 and D2 are the smaller of exterior "
                                                     "walls or interior shear walls"));
        QCOMPARE(f.w.List2->count(), 0);
        QCOMPARE(f.w.List4->count(), 0);
        f.w.hlp->trigger();
        QVERIFY(f.t.help.Window() && f.t.help.Window()->isVisible());
    }

    void selectionListsAndTheirClicks() {
        Fixture f;
        Click(f.w.Command3D2);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Use Group, click!"));
        QCOMPARE(f.w.List1->count(), 13);
        QCOMPARE(f.w.List1->item(0)->text(), QStringLiteral(" "));
        QCOMPARE(f.w.List1->item(1)->text(), QStringLiteral("A   ASSEMBLY"));
        ClickRow(f.w.List1, 8);
        QCOMPARE(f.t.state.UseGroup, std::string("R1"));
        QCOMPARE(Rows(f.w.List2), QStringList{"Use Group = R1"});
        // The blank row clears the choice, but the summary keeps the line with nothing after the
        // equals sign. The importance factor behaves differently: its line disappears once it is
        // cleared.
        ClickRow(f.w.List1, 0);
        QCOMPARE(Rows(f.w.List2), QStringList{"Use Group = "});

        Click(f.w.Command3D3);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Importance Factor, click!"));
        QCOMPARE(f.w.List1->count(), 4);
        QCOMPARE(f.w.List1->item(2)->text(),
                 QStringLiteral("1.25   STRUCTURES OF USE GROUP A, WITH OVER 300 PEOPLE GROUPED"));
        ClickRow(f.w.List1, 3);
        QCOMPARE(f.t.state.SeismicImportance, 1.5f);

        Click(f.w.Command3D4);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Horizontal Force Factor, click!"));
        QCOMPARE(f.w.List1->count(), 18);
        QCOMPARE(f.w.List1->item(1)->text(),
                 QStringLiteral("BEARING WALL SYSTEMS, BRACED WITH THE FOLLOWING"));
        QCOMPARE(f.w.List1->item(12)->text(),
                 QStringLiteral("0.67   For Special Frames, see 1113.9.3.1 & 1113.9.3.3"));
        QCOMPARE(f.w.List1->item(13)->text(), QStringLiteral("DUAL SYSTEMS"));
        ClickRow(f.w.List1, 4);
        // K and the row both happen to be 4 here. They are separate values: row 10 of the same
        // list, for instance, gives K = 1.00.
        QCOMPARE(f.t.state.ForceFactorK, 4.0f);
        QCOMPARE(f.t.state.ForceFactorRow, int16_t(4)); // the sheet names the row
        ClickRow(f.w.List1, 8);                         // a heading: K stays
        QCOMPARE(f.t.state.ForceFactorK, 4.0f);

        Click(f.w.Command3D7);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Soil Factor, click!"));
        QCOMPARE(f.w.List1->item(3)->text(),
                 QStringLiteral("1.50   Soft to medium clays and sands, 30 ft or more with no "
                                "layers of sands or cohesionless soils"));
        ClickRow(f.w.List1, 2);
        QCOMPARE(f.t.state.SoilFactorS, 1.2f);
        // The summary lists the inputs in an order of its own, not the order of the clicks. The
        // blank use group still has its line, and the refused click on the heading has left K at
        // 4.00.
        QCOMPARE(Rows(f.w.List2), (QStringList{"Use Group = ", "Importance Factor = 1.50",
                                               "Force Factor K = 4.00", "Soil Factor = 1.20"}));

        Click(f.w.Command3D5);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Natural Period, click!"));
        QCOMPARE(f.w.List1->item(3)->text(),
                 QStringLiteral("Buildings with moment resisting frames, capable of resisting "
                                "100% of the lateral forces."));
    }

    // The job keeps the table the selection list shows by its number.
    void theJobKeepsTheListByItsNumber() {
        using W = SeismicWindow;
        // Each entry ties a button to the number stored in the job, the list it stands for and the
        // prompt. The numbers are written out as text on purpose: if the enumerators were
        // renumbered, jobs already saved would reopen with another table, and this check would
        // fail.
        CheckListsKeptByNumber<Fixture, W, SeismicList>(
            {{&W::Command3D2, "1", SeismicList::UseGroupList, "Select Use Group, click!"},
             {&W::Command3D3, "2", SeismicList::ImportanceList, "Select Importance Factor, click!"},
             {&W::Command3D4, "3", SeismicList::ForceFactorList,
              "Select Horizontal Force Factor, click!"},
             {&W::Command3D5, "4", SeismicList::PeriodBuildingList,
              "Select Natural Period, click!"},
             {&W::Command3D7, "5", SeismicList::SoilFactorList, "Select Soil Factor, click!"}},
            SeismicList::NoList);
        // The rows read back are the table's own.
        for (const SeismicList list :
             {SeismicList::UseGroupList, SeismicList::ImportanceList, SeismicList::ForceFactorList,
              SeismicList::PeriodBuildingList, SeismicList::SoilFactorList}) {
            // A fresh window for each list, so the rows compared can only come from the restored
            // number and not from a list shown before it.
            Fixture f;
            f.w.RestoreKeptValues({{"ListMode", std::to_string(static_cast<int>(list))}});
            QStringList table;
            for (const std::string& line : SeismicSelectionLines(f.t.state, list))
                table << QString::fromStdString(line);
            QCOMPARE(Rows(f.w.List1), table);
        }
    }

    void blankImportanceRowIsRefusedByTheCalculation() {
        Fixture f;
        // Set straight in the state, without the window being told. They appear in the summary
        // only because the click on the importance factor rebuilds all of it.
        f.t.state.PeriodWidth = f.t.state.PeriodDepth = 1;
        f.t.state.SeismicAv = 0.4f;
        Click(f.w.Command3D3);
        ClickRow(f.w.List1, 1);
        const QStringList periods = {"Nat. Period, width dir. = 1.000",
                                     "Nat. Period, depth dir. = 1.000"};
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Av = 0.400", "Importance Factor = 1.00"} + periods));
        ClickRow(f.w.List1, 0);
        // QCOMPARE allows a relative tolerance between floats, but the tolerance shrinks to
        // nothing at 0, so this passes only for an exact zero.
        QCOMPARE(f.t.state.SeismicImportance, 0.0f);
        QCOMPARE(Rows(f.w.List2), (QStringList{"Av = 0.400"} + periods));
        Click(f.w.Command3D10);
        // K, the soil factor and the floors have not been entered either, yet one message comes:
        // the calculation stops at the first thing it finds missing. That it is the only message
        // also shows that clearing the factor did not raise one.
        QCOMPARE(f.t.dialogs.Messages(), QStringList{"YOU NEED TO SELECT AN IMPORTANCE FACTOR!"});
    }

    void periodPanelDrawingsAndOptions() {
        Fixture f;
        Click(f.w.Command3D5);
        ClickRow(f.w.List1, 3);
        QVERIFY(f.w.Panel3D2->isVisible());
        QVERIFY(f.w.Option1->isVisible() && f.w.Option2->isVisible());
        QVERIFY(!f.w.Label12->isVisible());
        using K = PictureBox::Item;
        // The counts pin down the whole plan for moment frames, so that the next selection can
        // show whether the old drawing was removed.
        QCOMPARE(f.w.Picture1->Count(K::Box), 1);
        QCOMPARE(f.w.Picture1->Count(K::Line), 14);
        QCOMPARE(f.w.Picture1->Count(K::Text), 3);
        QCOMPARE(f.w.Picture2->Count(K::Box), 1);
        QCOMPARE(f.w.Picture2->Count(K::Line), 9);
        QCOMPARE(f.w.Picture2->Count(K::Text), 2);
        QCOMPARE(f.w.Picture2->Items().back().text, QStringLiteral("BUILDING ELEV."));
        QCOMPARE(f.w.Picture2->Items().back().a, QPoint(360, 1350));

        ClickRow(f.w.List1, 2); // interior shear walls: plan cleared and redrawn
        QVERIFY(!f.w.Option1->isVisible() && !f.w.Option2->isVisible());
        QVERIFY(f.w.Label12->isVisible());
        // Three boxes belong to the shear wall plan alone. Drawn over the former plan there would
        // be four, and the first item would still be the old one; the position of the front item
        // checks that as well.
        QCOMPARE(f.w.Picture1->Count(K::Box), 3);
        QCOMPARE(f.w.Picture1->Count(K::Line), 12);
        QCOMPARE(f.w.Picture1->Count(K::Text), 3);
        QCOMPARE(f.w.Picture1->Items().front().a, QPoint(405, 225));
        // The elevation is drawn anew, not over itself.
        QCOMPARE(f.w.Picture2->Count(K::Line), 9);
        QCOMPARE(f.w.Picture2->Count(K::Text), 2);

        // Steel, then concrete, moment frames of 100 ft.
        f.Period(3, "100", "50", "40");
        QVERIFY(!f.w.Panel3D2->isVisible());
        // Steel frames: T = 0.035 x 100^0.75 = 0.035 x 31.62 = 1.107 s. Neither option was
        // clicked, so steel is the default.
        QCOMPARE(Format(f.t.state.PeriodWidth, "0.000"), std::string("1.107"));
        // D1 and D2 differ (50 and 40), yet the periods are equal, since the frame formula uses
        // the height alone. The shear wall formula would give 0.707 and 0.791.
        QCOMPARE(f.t.state.PeriodDepth, f.t.state.PeriodWidth);
        Click(f.w.Command3D5);
        ClickRow(f.w.List1, 3);
        Click(f.w.Option2);
        Type(f.w.Text1, "100");
        Click(f.w.Command3D9);
        // Concrete frames: T = 0.030 x 31.62 = 0.949 s.
        QVERIFY(Rows(f.w.List2).contains(QStringLiteral("Nat. Period, width dir. = 0.949")));

        // The blanks around 100 are accepted and do not make it "not a number".
        f.Period(1, " 100 ", "100", "100");
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Building Width = 100.0 FT", "Building Depth = 100.0 FT",
                              "Building Height = 100.0 FT", "Nat. Period, width dir. = 0.500",
                              "Nat. Period, depth dir. = 0.500"}));
    }

    void periodChecksKeepThePanelOpen() {
        Fixture f;
        // Three entries in a row on the same open panel, each failing in its own way: a blank D1,
        // text in D2, a blank H. A blank is reported as a missing value, and text that does not
        // parse is reported with the text itself.
        f.Period(1, "36", "", "20");
        f.Period(1, "36", "20", "abc"); // no number: nothing of it stored
        f.Period(1, "", "20", "20");
        QCOMPARE(f.t.dialogs.Messages(), (QStringList{"YOU NEED A VALUE FOR D1!",
                                                      "The dimension D2 \"abc\" is not a number.",
                                                      "YOU NEED A VALUE FOR H!"}));
        QVERIFY(f.w.Panel3D2->isVisible());
        QCOMPARE(f.t.state.BuildingWidth, 20.0f); // stored before the checks, and shown
        // The last entry had no H, so there is no height line and no period line; the two widths
        // it did have are shown although the entry was refused.
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Building Width = 20.0 FT", "Building Depth = 20.0 FT"}));
        Click(f.w.Command3D15);
        QVERIFY(!f.w.Panel3D2->isVisible());
    }

    void floorEntry() {
        Fixture f;
        // Set directly, since no period is entered in this test. The top floor takes its height
        // from here, as the 36.0 ft of floor 3 shows as soon as the count is entered.
        f.t.state.BuildingHeight = 36;
        Click(f.w.Command3D6);
        QVERIFY(f.w.Panel3D3->isVisible());
        Type(f.w.Text4, "3");
        Click(f.w.Command3D14);
        const QStringList fresh = {"", "FLOOR 1 = 0.00 lbs, 0.0 ft", "FLOOR 2 = 0.00 lbs, 0.0 ft",
                                   "FLOOR 3 = 0.00 lbs, 36.0 ft"};
        QCOMPARE(Rows(f.w.List3), fresh);
        ClickRow(f.w.List3, 3);
        QCOMPARE(f.w.Label9->text(), QStringLiteral("3"));
        QCOMPARE(f.w.Text5->text(), QStringLiteral("0.00"));
        QCOMPARE(f.w.Text6->text(), QStringLiteral("36.0"));
        Type(f.w.Text5, "125000");
        // Deliberately different from the building height: Enter stores the weight of the top
        // floor but leaves its height at 36.0 ft.
        Type(f.w.Text6, "30");
        Click(f.w.Command3D12);
        QCOMPARE(LastRowText(f.w.List3), QStringLiteral("FLOOR 3 = 125000.00 lbs, 36.0 ft"));
        // The next floor has to be clicked; pressing Enter twice would write the same floor again.
        QCOMPARE(f.w.Label9->text(), QStringLiteral("3")); // the label does not advance
        ClickRow(f.w.List3, 1);
        Type(f.w.Text5, "98000.5");
        Type(f.w.Text6, "12");
        Click(f.w.Command3D12);
        QCOMPARE(RowText(f.w.List3, 1), QStringLiteral("FLOOR 1 = 98000.50 lbs, 12.0 ft"));

        // A weight with separators is refused with its text, and nothing is stored.
        ClickRow(f.w.List3, 2);
        Type(f.w.Text5, "1,500,000");
        Click(f.w.Command3D12);
        QCOMPARE(f.t.dialogs.Messages(),
                 QStringList{"The weight \"1,500,000\" is not a number. Type it without "
                             "separators: 1500000."});
        QCOMPARE(RowText(f.w.List3, 2), QStringLiteral("FLOOR 2 = 0.00 lbs, 0.0 ft"));
        // Emptied so that the next comparison of messages sees only those raised after this point.
        f.t.dialogs.shown.clear();

        // The count entered again clears every floor, and the boxes show floor 1 as it now is:
        // the next Enter writes floor 1 with what they show, not the floor shown before.
        Click(f.w.Command3D14);
        QCOMPARE(Rows(f.w.List3), fresh);
        QCOMPARE(f.w.Label9->text(), QStringLiteral("1"));
        QCOMPARE(f.w.Text5->text(), QStringLiteral("0.00"));
        QCOMPARE(f.w.Text6->text(), QStringLiteral("0.0"));

        // Counts beyond the tables and floors not in the list are refused, nothing changes.
        ClickRow(f.w.List3, 2);
        Type(f.w.Text5, "500");
        Click(f.w.Command3D12);
        // One more than the tables hold. Refusing it must also leave the floors alone, unlike an
        // accepted count, which resets them.
        Type(f.w.Text4, "101");
        Click(f.w.Command3D14);
        // Row 0 is the blank line above floor 1. Clicking it raises nothing by itself; the Enter
        // after it is refused for floor 0.
        ClickRow(f.w.List3, 0);
        Click(f.w.Command3D12);
        QCOMPARE(f.t.dialogs.Messages(),
                 (QStringList{"The number of floors must be a whole number from 0 to 100.",
                              "Floor 0 is not in the list of floors. Click a floor in the list to "
                              "edit it."}));
        QCOMPARE(f.t.state.FloorCount, int16_t(3));
        QCOMPARE(RowText(f.w.List3, 2), QStringLiteral("FLOOR 2 = 500.00 lbs, 0.0 ft"));

        // The summary follows every entry; Cancel keeps what was entered.
        const QStringList summary = {"Building Height = 36.0 FT", "FLOOR WEIGHTS & HEIGHTS",
                                     "FLOOR 1 = 0.00 lbs, 0.0 ft", "FLOOR 2 = 500.00 lbs, 0.0 ft",
                                     "FLOOR 3 = 0.00 lbs, 36.0 ft"};
        QCOMPARE(Rows(f.w.List2), summary);
        Click(f.w.Command3D11);
        QVERIFY(!f.w.Panel3D3->isVisible());
        QCOMPARE(Rows(f.w.List2), summary);
        // Reopening the panel and leaving it with "OK, Done" must not count as entering the number
        // of floors again, which would wipe the 500 lbs of floor 2.
        Click(f.w.Command3D6);
        Click(f.w.Command3D13);
        QCOMPARE(Rows(f.w.List2), summary);
    }

    void refusedComputationClearsForcesAndShears() {
        Fixture f;
        CalcState& s = f.t.state;
        // Inputs written straight into the state, with floors held from index 1. V = 2.5 x 0.4 x
        // 1/(15 sqrt 1) x 2000 = 133.33, and Ft = 0.07 x 1 x V = 9.33. The remaining 124 is shared
        // by w h, 10000 to 20000, so floor 1 gets 41.33 and floor 2 gets 82.67 + 9.33 = 92.00.
        s.SeismicAv = 0.4f;
        s.SeismicImportance = s.ForceFactorK = s.SoilFactorS = 1;
        s.PeriodWidth = s.PeriodDepth = 1;
        s.FloorCount = 2;
        s.FloorWeights[1] = s.FloorWeights[2] = 1000;
        s.FloorHeights[1] = 10;
        s.FloorHeights[2] = 20;
        Click(f.w.Command3D10);
        QCOMPARE(
            Rows(f.w.List4),
            (QStringList{"", "Total Base Shear Force, in the width dir. = 133.33 lbs",
                         "Total Base Shear Force, in the depth dir. = 133.33 lbs", "",
                         "LATERAL LOADS AT EACH FLOOR", "Floor 1 = 41.33 lbs, in the width dir.",
                         "Floor 1 = 41.33 lbs, in the depth dir.", "",
                         "Floor 2 = 92.00 lbs, in the width dir.",
                         "Floor 2 = 92.00 lbs, in the depth dir."}));
        // Every floor height 0: the fault clears the new base shear as well.
        s.FloorHeights[1] = s.FloorHeights[2] = 0;
        Click(f.w.Command3D10);
        QCOMPARE(f.t.dialogs.Messages(), QStringList{"Division by zero"});
        QCOMPARE(Rows(f.w.List4), QStringList{"Loads not computed: Division by zero"});
        QCOMPARE(s.BaseShearWidth, 0.0f);
        f.t.dialogs.shown.clear();
        // One floor above 0 is enough for the sum of w h, and with the weights unchanged V is
        // again 133.33.
        s.FloorHeights[2] = 20;
        Click(f.w.Command3D10);
        QCOMPARE(RowText(f.w.List4, 1),
                 QStringLiteral("Total Base Shear Force, in the width dir. = 133.33 lbs"));

        Click(f.w.Command3D7);
        ClickRow(f.w.List1, 0); // no soil factor: the loads go at once, without a message
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        const QStringList missing = {"Loads not computed: YOU NEED TO PICK A SOIL FACTOR!"};
        QCOMPARE(Rows(f.w.List4), missing);
        // Pressing the button says in a message what the change of input showed only in the list.
        // The line in the results stays the same in both cases.
        Click(f.w.Command3D10);
        QCOMPARE(f.t.dialogs.Messages(), QStringList{"YOU NEED TO PICK A SOIL FACTOR!"});
        QCOMPARE(Rows(f.w.List4), missing);
        QCOMPARE(s.BaseShearWidth, 0.0f);
        QCOMPARE(s.BaseShearDepth, 0.0f);
        QCOMPARE(s.FloorForceWidth[2], 0.0f);
        QCOMPARE(s.FloorForceDepth[2], 0.0f);
        ReportAgrees(f);

        // Once the soil factor is there again, so are the loads.
        ClickRow(f.w.List1, 1);
        QCOMPARE(RowText(f.w.List4, 1),
                 QStringLiteral("Total Base Shear Force, in the width dir. = 133.33 lbs"));
        ReportAgrees(f);
    }

    // After a calculation, each input changed through the window: the loads are those that
    // Calc. Final Lateral Loads gives for the new inputs, or gone with one line saying what is
    // missing; the summary, the results list and the report agree line for line.
    void loadsFollowEveryChangedInput() {
        // Each row starts from the 188.56 lbs of Computed and changes one thing. V is proportional
        // to Av, I, K and the total weight: zone 3 gives 188.56 x 0.30 / 0.40 = 141.42, Av = .48
        // gives x 1.2 = 226.27, and importance 1.50 gives x 1.5 = 282.84. H = 64 ft gives T = 0.32
        // s, C = 0.11785 and V = 235.70.
        struct Row {
            const char* name;
            std::function<void(Fixture&)> change;
            const char* widthShear; // nullptr: refused
            const char* missing;
        } rows[] = {
            {"zone 3", [](Fixture& f) { f.PickZone(3); }, "141.42", nullptr},
            {"Av read off a contour", [](Fixture& f) { f.PickZone(4, ".48"); }, "226.27", nullptr},
            {"K 2.50",
             [](Fixture& f) {
                 Click(f.w.Command3D4);
                 ClickRow(f.w.List1, 16);
             },
             "471.40", nullptr},
            {"importance 1.50",
             [](Fixture& f) {
                 Click(f.w.Command3D3);
                 ClickRow(f.w.List1, 3);
             },
             "282.84", nullptr},
            {"no soil factor",
             [](Fixture& f) {
                 Click(f.w.Command3D7);
                 ClickRow(f.w.List1, 0);
             },
             nullptr, "YOU NEED TO PICK A SOIL FACTOR!"},
            {"use group",
             [](Fixture& f) {
                 // The use group does not enter the formula, so the shear stays as it was; the row
                 // checks that the change does not drop the loads.
                 Click(f.w.Command3D2);
                 ClickRow(f.w.List1, 8);
             },
             "188.56", nullptr},
            {"floor weight",
             [](Fixture& f) {
                 // Only the weight is typed; the height box holds the 10 ft of the row just
                 // clicked. The total goes from 2000 to 3000 lbs, which is a factor of 1.5.
                 Click(f.w.Command3D6);
                 ClickRow(f.w.List3, 1);
                 Type(f.w.Text5, "2000");
                 Click(f.w.Command3D12);
             },
             "282.84", nullptr},
            {"floor count",
             [](Fixture& f) {
                 // A new count resets the weights, so the loads must go, not stay as those of the
                 // former two floors.
                 Click(f.w.Command3D6);
                 Type(f.w.Text4, "3");
                 Click(f.w.Command3D14);
             },
             nullptr, "YOU NEED TO ASSIGN FLOOR WEIGHTS!"},
            {"building height, period computed",
             [](Fixture& f) { f.Period(1, "64", "100", "100"); }, "235.70", nullptr},
            {"building height, period refused", [](Fixture& f) { f.Period(1, "50", "0", "100"); },
             nullptr, "YOU NEED TO OBTAIN A NATURAL PERIOD"},
            {"building height while the list shows another table",
             [](Fixture& f) {
                 // Leaves the period panel open while List1 shows the use groups, so its selected
                 // row no longer names a building type. Pressing OK must then give no period at
                 // all, not one taken from a row of another table.
                 f.Period(1, "100", "100", "100");
                 Click(f.w.Command3D4);
                 Click(f.w.Command3D5);
                 ClickRow(f.w.List1, 1);
                 Click(f.w.Command3D2); // the panel stays, the list changes
                 Type(f.w.Text1, "80");
                 Click(f.w.Command3D9);
             },
             nullptr, "YOU NEED TO OBTAIN A NATURAL PERIOD"},
        };
        for (const Row& r : rows) {
            Fixture f;
            f.Computed();
            r.change(f);
            const CalcState& s = f.t.state;
            const QString name = QString::fromLatin1(r.name);
            // The one message allowed is the period panel's own, for the row with D1 = 0.
            // Recalculation after a change must stay silent: it writes its reason in the results
            // list and opens no dialog.
            QVERIFY2(f.t.dialogs.Messages().isEmpty() ||
                         f.t.dialogs.Messages() == QStringList{"YOU NEED A VALUE FOR D1!"},
                     qPrintable(name));
            if (r.widthShear) {
                QCOMPARE(RowText(f.w.List4, 1),
                         QStringLiteral("Total Base Shear Force, in the width dir. = %1 lbs")
                             .arg(QString::fromLatin1(r.widthShear)));
                // The same as pressing the button again.
                const QStringList followed = Rows(f.w.List4);
                const auto forces = s.FloorForceWidth;
                Click(f.w.Command3D10);
                QCOMPARE(Rows(f.w.List4), followed);
                QCOMPARE(s.FloorForceWidth, forces);
            } else {
                QCOMPARE(Rows(f.w.List4), QStringList{QStringLiteral("Loads not computed: ") +
                                                      QString::fromLatin1(r.missing)});
                QVERIFY2(!LoadsComputed(s), qPrintable(name));
                // Goes through the whole table and not just to FloorCount, so that no force
                // remains at a floor beyond the present count.
                for (int i = 0; i <= MaxFloors; ++i)
                    QVERIFY(s.FloorForceWidth[i] == 0 && s.FloorForceDepth[i] == 0);
            }
            // The top floor stands at the building height, and the floor list says so.
            QCOMPARE(s.FloorHeights[s.FloorCount], s.BuildingHeight);
            QCOMPARE(LastRowText(f.w.List3),
                     QStringLiteral("FLOOR %1 = ").arg(s.FloorCount) +
                         QString::fromStdString(Format(s.FloorWeights[s.FloorCount], "0.00") +
                                                " lbs, " + Format(s.BuildingHeight, "0.0") +
                                                " ft"));
            ReportAgrees(f);
        }
    }

    // Ft = 0.07 T V passes 0.25 V once T is above 3.57 s. At T = 4 s, V = 66.67 and Ft is held at
    // 16.67 instead of 18.67, so floor 1 gets 50 / 3 = 16.67; uncapped it would get 16.00. At T =
    // 20 s, 0.07 T is 1.4, and an uncapped Ft would exceed V and turn the force on floor 1
    // negative.
    void topForceIsAQuarterOfTheBaseShearAtMost() {
        // Shear walls, H = D1 = D2 = 6400 ft: T = 4.0 s; H = 4000 ft, D1 = D2 = 100 ft: 20 s.
        // Floor 1 at half the height carries (V - Ft) / 3, the top floor the rest.
        struct Row {
            const char *h, *d, *half;
            QStringList forces;
        } rows[] = {
            {"6400",
             "6400",
             "3200",
             {"Total Base Shear Force, in the width dir. = 66.67 lbs",
              "Floor 1 = 16.67 lbs, in the width dir.", "Floor 2 = 50.00 lbs, in the width dir."}},
            {"4000",
             "100",
             "2000",
             {"Total Base Shear Force, in the width dir. = 29.81 lbs",
              "Floor 1 = 7.45 lbs, in the width dir.", "Floor 2 = 22.36 lbs, in the width dir."}}};
        for (const Row& r : rows) {
            Fixture f;
            f.Factors(4);
            f.Period(1, r.h, r.d, r.d);
            f.Floors("2", {{"1000", r.half}, {"1000", "0"}});
            Click(f.w.Command3D10);
            QVERIFY(f.t.dialogs.Messages().isEmpty());
            const QStringList list = Rows(f.w.List4);
            // Rows 1, 5 and 8 are the width shear and the width forces of floors 1 and 2. Each
            // floor takes two rows, width then depth, with a blank between floors.
            QCOMPARE((QStringList{list[1], list[5], list[8]}), r.forces);
            ReportAgrees(f);
        }
    }

    void aFullCaseReachesTheReport() {
        Fixture f;
        f.PickZone(4);
        Click(f.w.Command3D2);
        ClickRow(f.w.List1, 2); // B
        Click(f.w.Command3D3);
        ClickRow(f.w.List1, 1);
        Click(f.w.Command3D4);
        ClickRow(f.w.List1, 10); // ordinary steel frames, 1.00
        Click(f.w.Command3D7);
        ClickRow(f.w.List1, 1);
        f.Period(1, "100", "100", "100");
        f.Floors("2", {{"1000", "10"}, {"1000", "0"}});
        // Command3D10 is not pressed in this test, so the loads in the report can only come from
        // this button. The report is built from the state, which outlasts the hidden window.
        Click(f.w.Command3D8); // computes, then hides
        QVERIFY(!f.w.isVisible());
        QVERIFY(f.t.dialogs.Messages().isEmpty());

        // C = 1/(15 sqrt 0.5) = 0.0942809; V = 2.5 x 0.40 x C x 2000 = 188.5618;
        // Ft = 0.07 x 0.5 x V = 6.59966; w h = 10000 and 100000 (the top floor at H = 100 ft):
        // F1 = 181.96214 x 10000/110000 = 16.54; F2 = 181.96214 x 100000/110000 + Ft = 172.02.
        f.t.state.ReportContents = {0, 1, 0, 0, 0, 0, 0};
        const auto lines = BuildReport(f.t.state).lines;
        // The order is the report's own: the soil factor comes after the periods although it was
        // picked before them. After the last floor there is a blank line that the results list
        // does not have, which the final check of the list's last row confirms.
        const std::vector<std::string> expected = {
            "     ",
            "     BY: ",
            "     DATE: ",
            " ",
            "SEISMIC (EARTH QUAKE LOADS)",
            "***************************",
            "ZONE = 4",
            "Av = 0.400",
            "Use Group = B",
            "Importance Factor = 1.00",
            "Force Factor K = 1.00",
            "Building Width = 100.0 FT",
            "Building Depth = 100.0 FT",
            "Building Height = 100.0 FT",
            "Nat. Period, width dir. = 0.500",
            "Nat. Period, depth dir. = 0.500",
            "Soil Factor = 1.00",
            "FLOOR WEIGHTS & HEIGHTS",
            "FLOOR 1 = 1000.00 lbs, 10.0 ft",
            "FLOOR 2 = 1000.00 lbs, 100.0 ft",
            "",
            "Total Base Shear Force, in the width dir. = 188.56 lbs",
            "Total Base Shear Force, in the depth dir. = 188.56 lbs",
            "",
            "LATERAL LOADS AT EACH FLOOR",
            "Floor 1 = 16.54 lbs, in the width dir.",
            "Floor 1 = 16.54 lbs, in the depth dir.",
            "",
            "Floor 2 = 172.02 lbs, in the width dir.",
            "Floor 2 = 172.02 lbs, in the depth dir.",
            "",
            " ",
            "END OF REPORT",
        };
        QCOMPARE(lines, expected);
        QCOMPARE(LastRowText(f.w.List4), QStringLiteral("Floor 2 = 172.02 lbs, in the depth dir."));
    }

    // A table from a spreadsheet: Ctrl+V in the floor list (or Paste Floors) sets every floor at
    // once, the summary and the floor list following; a broken table is refused with its row and
    // changes nothing; Ctrl+C gives the table back.
    void floorsPastedAndCopied() {
        Fixture f;
        // Gives a building height of 30 ft, the same as the last height in the pasted table.
        f.Period(1, QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("50"));
        Click(f.w.Command3D6);
        // The heading row is skipped and not counted as a floor, and Windows line ends are
        // accepted.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Weight (lbs)\tHeight (ft)\r\n1000\t10\r\n1200.5\t20\r\n900\t30\r\n"));
        f.w.List3->setFocus();
        Key(f.w.List3, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        QCOMPARE(f.t.state.FloorCount, int16_t(3));
        QCOMPARE(f.w.Text4->text(), QStringLiteral("3"));
        QCOMPARE(Rows(f.w.List3),
                 (QStringList{"", "FLOOR 1 = 1000.00 lbs, 10.0 ft",
                              "FLOOR 2 = 1200.50 lbs, 20.0 ft", "FLOOR 3 = 900.00 lbs, 30.0 ft"}));
        // A copy of the whole state, so the refused paste below is checked against every input and
        // result and not just the floors.
        const CalcState pasted = f.t.state;
        // Comma-separated and without a heading this time. The first row is valid, so the test
        // also shows that a table is not applied up to its bad row.
        QGuiApplication::clipboard()->setText(QStringLiteral("1000,10\n2000,twenty\n"));
        Click(f.w.Command3D16);
        QCOMPARE(
            f.t.dialogs.Messages(),
            QStringList{QStringLiteral("Row 2 (floor 2): the height \"twenty\" is not a number.")});
        QVERIFY(f.t.state == pasted);
        QCOMPARE(Rows(f.w.List3).size(), 4);
        f.w.List3->setFocus();
        Key(f.w.List3, Qt::Key_C, Qt::ControlModifier);
        // Tabs, a heading and plain line feeds, with numbers in short form: 1200.5, not the
        // 1200.50 of the list. The text is in a form that the paste accepts again.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Weight (lbs)\tHeight (ft)\n1000\t10\n1200.5\t20\n900\t30\n"));
        // In a box, Ctrl+V is the box's own paste.
        QGuiApplication::clipboard()->setText(QStringLiteral("750"));
        // Emptied so that the box holds exactly the pasted text afterwards. The unchanged count
        // below shows that the floor list's own paste did not run.
        f.w.Text5->clear();
        f.w.Text5->setFocus();
        Key(f.w.Text5, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.w.Text5->text(), QStringLiteral("750"));
        QCOMPARE(f.t.state.FloorCount, int16_t(3));
    }

    // A table pasted over computed loads: the loads, the summary and the report follow it, and
    // the editor shows floor 1 of the new table, so that its next Enter writes floor 1 as shown.
    void aPasteRefreshesTheLoadsAndTheEditor() {
        Fixture f;
        f.Computed();
        Click(f.w.Command3D6);
        // Puts the editor on floor 2, so that its return to floor 1 after the paste is a visible
        // change.
        ClickRow(f.w.List3, 2);
        QCOMPARE(f.w.Text5->text(), QStringLiteral("1000.00"));
        QGuiApplication::clipboard()->setText(QStringLiteral("2000\t10\n3000\t100\n"));
        Click(f.w.Command3D16);
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        QCOMPARE(f.w.Label9->text(), QStringLiteral("1"));
        QCOMPARE(f.w.Text5->text(), QStringLiteral("2000.00"));
        QCOMPARE(f.w.Text6->text(), QStringLiteral("10.0"));

        // V = 2.5 x 0.40 x 0.0942809 x 5000 lbs; the floors' forces as the table gives them.
        CalcState expected = f.t.state;
        QVERIFY(!corvane::CalculateLateralLoads(expected).stopped);
        QCOMPARE(RowText(f.w.List4, 1),
                 QStringLiteral("Total Base Shear Force, in the width dir. = 471.40 lbs"));
        QStringList lines;
        for (const auto& line : corvane::ShowSeismicResults(expected).lines)
            lines << QString::fromStdString(line);
        QCOMPARE(Rows(f.w.List4), lines);
        QVERIFY(Rows(f.w.List2).contains(QStringLiteral("FLOOR 1 = 2000.00 lbs, 10.0 ft")));
        ReportAgrees(f);

        // Only the weight is typed. Floor 1 takes it together with the 10.0 ft shown in the box,
        // and floor 2 keeps its pasted values; an editor still on floor 2 would have overwritten
        // that floor.
        Type(f.w.Text5, QStringLiteral("2500"));
        Click(f.w.Command3D12);
        QCOMPARE(RowText(f.w.List3, 1), QStringLiteral("FLOOR 1 = 2500.00 lbs, 10.0 ft"));
        QCOMPARE(RowText(f.w.List3, 2), QStringLiteral("FLOOR 2 = 3000.00 lbs, 100.0 ft"));
    }
};

// The test class carries Q_OBJECT and is defined in a .cpp file, so the code moc generates for it
// has to be included here, after the class.
CORVANE_UI_TEST_MAIN(SeismicWindowTest)
#include "seismic_window_test.moc"
