/*
 * Tests the wind loads window from the outside: clicks and typing go in, and the shared state, the
 * result list and the report's wind section are read back. The usual path sets speed, importance
 * and exposure, picks a structure type, fills the input boxes and presses OK DONE, which puts that
 * type's pressures in the list. The type has to be picked before the boxes are filled, because
 * picking it loads its stored inputs into them. Later steps change a shared input or clear a type
 * and check that the results follow.
 */
#include "ui_test.h"

#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "core/wind/wind_calc.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_button.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>

using namespace corvane;

namespace {

// The window is built from t.app, so t must stay declared before w. Waiting for exposure makes
// sure the window is really on screen before clicks are sent and visibility or layout is checked.
struct Fixture {
    TestApp t;
    WindWindow w{t.app};
    Fixture() {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // Goes through the map dialog and its OK button, so the window handles the new speed as it
    // would for a user; writing BaseWindSpeed directly would skip that. WindMap() is asked for
    // after the click because the dialog may be a new one.
    void Speed(const QString& mph) {
        Click(w.Command3D1);
        Type(w.WindMap()->Text1, mph);
        Click(w.WindMap()->Command3D6);
    }
    // The button decides which table List1 shows, so the same row number means different things:
    // row 2 is exposure C after Command3D4 but importance 1.05 after Command3D2.
    void Pick(QPushButton* list, int row) {
        Click(list);
        ClickRow(w.List1, row);
    }
    // Exposure B, importance 1.00, 90 mph.
    void Basics() {
        Speed(QStringLiteral("90"));
        Pick(w.Command3D4, 1);
        Pick(w.Command3D2, 1);
    }
    // Fills from Text1 onwards and leaves the boxes beyond the list untouched. An empty string
    // still uses up a place, so {"50", "", "10"} puts 10 in Text3. More than five texts would run
    // past the array.
    void Boxes(std::initializer_list<const char*> texts) {
        QLineEdit* boxes[] = {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5};
        int i = 0;
        for (const char* text : texts)
            Type(boxes[i++], QString::fromLatin1(text));
    }
    // The wall of the worked case: H1 10, H2 30, L 100, B 50.
    void Wall() {
        Pick(w.Command3D3, WallStructure);
        Boxes({"10", "30", "100", "50"});
        Click(w.Command3D8);
    }
};

// The three lines that head the result list once speed, importance and exposure are set. The list
// omits the exposure line while no exposure is chosen.
const QStringList BasicLines = {"Base Wind Speed = 90.0 mph", "Structure Importance Factor =1.00",
                                "Exposure Level = B"};
// The figures fit 15 psf at the bottom and 17 psf at the top, times 0.8, -0.7 and -0.3 for the
// windward, side and leeward walls: 15 x 0.8 = 12.00 and 17 x -0.7 = -11.90. Negative values are
// suction.
const QStringList WallLines = {"WALL WIND PRESSURE LOADS",
                               "Design Pressure, bottom of winward wall = 12.00 psf",
                               "Design Pressure, top of winward wall = 13.60 psf",
                               "Design Pressure, bottom of side wall = -10.50 psf",
                               "Design Pressure, top of side wall = -11.90 psf",
                               "Design Pressure, bottom of leeward wall = -4.50 psf",
                               "Design Pressure, top of leeward wall = -5.10 psf"};

// The report's wind section is the result list, line for line (less the lines that say which
// types were cleared and where a table's gap was met, which only the window shows).
void ReportAgrees(Fixture& f) {
    // Switches on the third entry alone, so that the lines compared below are those of the wind
    // section.
    f.t.state.ReportContents = {0, 0, 1, 0, 0, 0, 0};
    QStringList section;
    const auto report = BuildReport(f.t.state).lines;
    // Skips seven lines at the top and two at the end: of 12 lines, indices 7 to 9 are kept. The
    // sum stands on the left because size() is unsigned, and size() - 2 would wrap round for a
    // report of fewer than two lines.
    for (size_t i = 7; i + 2 < report.size(); ++i)
        section << QString::fromStdString(report[i]);
    QStringList list = Rows(f.w.List2);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QString& l) {
                                  // The lines are recognised by their wording, so a change to
                                  // either text in the window has to be made here too.
                                  return l.contains(" pressures cleared: ") ||
                                         l.contains(" lies between the code's ranges ");
                              }),
               list.end());
    // Order and number of lines count as well as their text, so a type listed twice or in another
    // place fails.
    QCOMPARE(section, list);
}

} // namespace

// Each test builds its own windows and state as locals, so nothing carries over. The first test
// also relies on this when it counts the top-level windows named WIND.
class WindWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMainWindowOnce() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        Click(main.Command3D2);
        WindWindow* wind = nullptr;
        // The window is found by its object name among the application's top-level widgets, which
        // include hidden ones.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("WIND")) wind = qobject_cast<WindWindow*>(top);
        QVERIFY(wind && wind->isVisible());
        QCOMPARE(wind->windowTitle(), QStringLiteral("WIND LOADS"));
        QVERIFY(main.wnd->isChecked());
        Click(wind->Command3D9); // Done only hides
        QVERIFY(!wind->isVisible());
        // Unchecked by hand, so that the check after the second click proves that this opening
        // sets the mark again.
        main.wnd->setChecked(false);
        Click(main.Command3D2);
        QVERIFY(wind->isVisible());
        QVERIFY(main.wnd->isChecked());
        // A hidden window is still a top-level widget, so a second one made by the second click
        // would bring the count to 2. Each comparison adds 0 or 1.
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == QLatin1String("WIND");
        QCOMPARE(count, 1);
    }

    void controlsByName() {
        Fixture f;
        const std::pair<const char*, const char*> captions[] = {
            {"Command3D1", "Wind Speed"},     {"Command3D2", "Structure Importance"},
            {"Command3D3", "Structure Type"}, {"Command3D4", "Exposure Classification"},
            {"Command3D8", "OK DONE"},        {"Command3D9", "Done"},
            {"Command3D10", "Clear All"},
        };
        // Looked up by object name and not by member, so a renamed control fails here even if the
        // code still compiles.
        for (const auto& [name, caption] : captions)
            QCOMPARE(Caption(Find<QPushButton>(&f.w, name)), QString::fromLatin1(caption));
        QCOMPARE(f.w.Label2->text(),
                 QStringLiteral("Note, to clear one structure type,\ndouble click it in the "
                                "Structure Type list\n(or press Delete on it)."));
        QCOMPARE(f.w.Panel3D2->caption(), QStringLiteral("Sub Menu"));
        // A panel hides its children with it, so the list and boxes must sit inside their panels
        // for the show and hide checks to cover them.
        QVERIFY(f.w.Panel3D2->isAncestorOf(f.w.List3));
        // Loaded with the option buttons and the input panels hidden.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 f.w.Command3D7, f.w.Command3D6, f.w.Panel3D3, f.w.Panel3D4, f.w.Panel3D5,
                 f.w.Panel3D6, f.w.Panel3D7})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QCOMPARE(f.w.Panel3D3->caption(), QStringLiteral("H1(ft)"));
        QVERIFY(f.w.Panel3D3->isAncestorOf(f.w.Text1));
        QVERIFY(f.w.Panel3D7->isAncestorOf(f.w.Text5));
        // The results list shows the state from the start, as after an Open.
        QCOMPARE(Rows(f.w.List2), QStringList{QStringLiteral("Base Wind Speed = 0.0 mph")});
        f.w.hlp->trigger();
        QVERIFY(f.t.help.Window() && f.t.help.Window()->isVisible());
    }

    void choiceListsAndWhatAClickStores() {
        Fixture f;
        Click(f.w.Command3D2);
        QCOMPARE(f.w.ListMode(), WindList::Importance);
        QCOMPARE(f.w.Label1->text(),
                 QStringLiteral("Structure Importance Classification (click to select)"));
        QCOMPARE(f.w.List1->count(), 9);
        // Row 0 is blank in these tables, so a row number is also the number of the choice,
        // counted from 1.
        QCOMPARE(f.w.List1->item(0)->text(), QString());
        QCOMPARE(f.w.List1->item(3)->text(),
                 QStringLiteral("Assembly structures, with over 300 people capacity (Over 100 "
                                "miles from Gulf or Atlantic coast)"));
        ClickRow(f.w.List1, 3);
        QCOMPARE(f.t.state.WindImportance, 1.07f);
        QCOMPARE(f.t.state.WindImportanceRow, int16_t(3)); // rows 3 and 5 share 1.07
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Base Wind Speed = 0.0 mph", "Structure Importance Factor =1.07"}));
        // Qt returns null here when no override cursor is set, so this fails if a click sets one
        // without restoring it.
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone again

        Click(f.w.Command3D4);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Exposure Classification (click to select)"));
        QCOMPARE(Rows(f.w.List1),
                 (QStringList{"",
                              "Exposure level B : Urban or Suburban areas, wooded areas, areas "
                              "with closly spaced obstructions",
                              "Exposure level C: Open terrain with scattered obstructions, flat "
                              "open country or grasslands"}));
        ClickRow(f.w.List1, 2);
        QCOMPARE(f.t.state.WindExposure, int16_t(2));
        QCOMPARE(LastRowText(f.w.List2), QStringLiteral("Exposure Level = C"));
        // The blank row takes the choice back: 0 means no exposure, as before anything was picked.
        ClickRow(f.w.List1, 0);
        QCOMPARE(f.t.state.WindExposure, int16_t(0));

        Click(f.w.Command3D3);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Structure Type (click to select), (dbl "
                                                    "click to clear results data)"));
        QCOMPARE(f.w.List1->count(), 9);
        QCOMPARE(f.w.List1->item(4)->text(),
                 QStringLiteral("Monoslope Roof, over unenclosed building"));
        // Wind Speed leaves the list as it is and its clicks do nothing.
        Click(f.w.Command3D1);
        QCOMPARE(f.w.ListMode(), WindList::Speed);
        ClickRow(f.w.List1, 1);
        // No structure row was clicked before Wind Speed was pressed, so 0 shows that the click on
        // row 1 was not taken as picking the wall.
        QCOMPARE(f.w.StructureType(), int16_t(0));
    }

    // The job keeps the table the selection list shows by its number.
    void theJobKeepsTheListByItsNumber() {
        using W = WindWindow;
        // Each row ties a button to its number, its WindList value and the label above the list.
        // The buttons are given as member pointers because no window exists yet when the rows are
        // written. The numbers belong to saved jobs, so renumbering would make an existing job
        // show another table.
        CheckListsKeptByNumber<Fixture, W, WindList>(
            {{&W::Command3D1, "1", WindList::Speed, ""},
             {&W::Command3D2, "2", WindList::Importance,
              "Structure Importance Classification (click to select)"},
             {&W::Command3D3, "3", WindList::StructureType,
              "Structure Type (click to select), (dbl click to clear results data)"},
             {&W::Command3D4, "4", WindList::Exposure,
              "Exposure Classification (click to select)"}},
            WindList::None);
    }

    // Each structure type's set-up: diagram, captions, what is shown and hidden.
    void structureTypeSetUps() {
        // One row for each type and, where the type has a Sub Menu, for each choice in it.
        struct Row {
            // A subRow of 0 means the type has no Sub Menu, which is why it goes together with
            // subMenu being false in each row.
            int type, subRow;
            const char* diagram;
            QStringList captions;  // of the visible input panels, in order
            QStringList options;   // captions of the visible option buttons
            const char* subOption; // Panel3D8
            bool subMenu;          // Sub Menu shown after the type is picked
        } rows[] = {
            {1,
             0,
             "wall",
             {"H1(ft)", "H2(ft)", "L(ft)", "B(ft)"},
             {"L along width", "L along depth"},
             "",
             false},
            {2,
             0,
             "roof_normal",
             {"H(ft)", "L(ft)", "B(ft)", "a(deg)"},
             {"Wind Nornal", "Wind Parallel"},
             "",
             false},
            {3,
             1,
             "arch_elevated",
             {"H1(ft)", "H2(ft): crown above grade", "L(ft)"},
             {},
             "ROOF ELEVATED",
             true},
            {3, 2, "arch_ground", {"H(ft)", "L(ft)"}, {}, "ROOF DIRECTLY ON GROUND", true},
            {4, 0, "monoslope", {"H(ft)", "L(ft)", "B(ft)", "a(deg)"}, {}, "", false},
            {5, 1, "chimney", {"H(ft): top above grade", "D(ft)"}, {}, "SQUARE BASE", true},
            {5, 2, "chimney", {"H(ft): top above grade", "D(ft)"}, {}, "HEX. OR OCT. BASE", true},
            {5, 3, "chimney", {"H(ft): top above grade", "D(ft)"}, {}, "ROUND BASE", true},
            {6,
             1,
             "tower",
             {"H(ft)", "Gross Area(sf)", "Solid Area(sf)"},
             {"Flat Members", "Round Members"},
             "SQUARE BASE, FLAT MEMBERS",
             true},
            {6,
             2,
             "tower",
             {"H(ft)", "Gross Area(sf)", "Solid Area(sf)"},
             {"Flat Members", "Round Members"},
             "TRIANGLE BASE, FLAT MEMBERS",
             true},
            {7, 0, "solid_sign", {"H1(ft)", "H2(ft)", "W(ft)"}, {}, "", false},
            {8,
             0,
             "open_sign",
             {"H1(ft)", "H2(ft)", "Gross Area(sf)", "Solid Area(sf)", "Dia. of round mem.(ft)"},
             {"ROUND MEMBERS", "FLAT MEMBERS"},
             "ROUND MEMBERS",
             false},
        };
        // A fresh window for each row, so a panel or caption left over from another type cannot
        // make a row pass.
        for (const Row& r : rows) {
            Fixture f;
            const QString name =
                QStringLiteral("type %1, sub-menu row %2").arg(r.type).arg(r.subRow);
            f.Pick(f.w.Command3D3, r.type);
            QCOMPARE(f.w.StructureType(), int16_t(r.type));
            // Checked before the sub-menu row is clicked: types with variants open the Sub Menu as
            // soon as they are picked, and the click on a row closes it again.
            QVERIFY2(f.w.Panel3D2->isVisible() == r.subMenu, qPrintable(name));
            if (r.subRow) ClickRow(f.w.List3, r.subRow);
            QVERIFY2(!f.w.Panel3D2->isVisible(), qPrintable(name));
            QCOMPARE(f.w.Picture1->PicturePath(),
                     QStringLiteral(":/wind/%1.svg").arg(QString::fromLatin1(r.diagram)));
            // Collecting only what is visible checks two things at once: a panel wrongly shown or
            // hidden changes the length of the list, and a wrong caption changes its text.
            QStringList captions, options;
            for (Panel3D* p :
                 {f.w.Panel3D3, f.w.Panel3D4, f.w.Panel3D5, f.w.Panel3D6, f.w.Panel3D7})
                if (p->isVisible()) captions << p->caption();
            // Command3D7 comes before Command3D6, so the first option text of a row belongs to
            // Command3D7.
            for (QPushButton* b : {f.w.Command3D7, f.w.Command3D6})
                if (b->isVisible()) options << Caption(b);
            QCOMPARE(captions, r.captions);
            QCOMPARE(options, r.options);
            QCOMPARE(f.w.Panel3D8->caption(), QString::fromLatin1(r.subOption));
            // An empty string starts with its terminating zero, so the frame must be visible
            // exactly when the row gives it a caption.
            QCOMPARE(f.w.Panel3D8->isVisible(), *r.subOption != '\0'); // no empty frame
            if (r.subRow) QCOMPARE(f.w.SubOption(), int16_t(r.subRow));
        }
        // Every diagram and the map are pictures the program can draw.
        for (const char* d : {"wall", "roof_normal", "roof_parallel", "monoslope", "arch_elevated",
                              "arch_ground", "chimney", "tower", "solid_sign", "open_sign"}) {
            // The renderer is not valid when the resource is absent or is no readable SVG. The
            // list also holds roof_parallel, which no row above reaches because it takes an option
            // button to show it.
            QSvgRenderer picture(QStringLiteral(":/wind/%1.svg").arg(QString::fromLatin1(d)));
            QVERIFY2(picture.isValid(), d);
        }
        QVERIFY(QSvgRenderer(WindSpeedMap).isValid());
    }

    void optionButtons() {
        Fixture f;
        // The wall's plan in the seismic plan: kept in the state, shown when the wall comes back.
        f.Pick(f.w.Command3D3, WallStructure);
        // Command3D7 stands for 0 in WindPlanAlong and Command3D6 for 1; a new state starts with
        // 0.
        QVERIFY(f.w.Command3D7->isChecked());
        Click(f.w.Command3D6);
        QCOMPARE(f.t.state.WindPlanAlong, int16_t(1));
        f.Pick(f.w.Command3D3, RoofStructure);
        f.Pick(f.w.Command3D3, WallStructure);
        // Both buttons are checked because they must exclude each other: exactly one is down after
        // the wall returns.
        QVERIFY(f.w.Command3D6->isChecked() && !f.w.Command3D7->isChecked());
        Click(f.w.Command3D7);
        QCOMPARE(f.t.state.WindPlanAlong, int16_t(0));
        f.t.state.WindPlanAlong = 1; // as a job opened
        // Picking the type reads the state into the buttons, so it is repeated after the state was
        // changed behind the window's back.
        f.Pick(f.w.Command3D3, WallStructure);
        QVERIFY(f.w.Command3D6->isChecked());

        f.Pick(f.w.Command3D3, RoofStructure);
        // For the roof the same two buttons choose the picture: parallel with Command3D6, normal
        // with Command3D7.
        Click(f.w.Command3D6);
        QCOMPARE(f.w.Picture1->PicturePath(), QStringLiteral(":/wind/roof_parallel.svg"));
        Click(f.w.Command3D7);
        QCOMPARE(f.w.Picture1->PicturePath(), QStringLiteral(":/wind/roof_normal.svg"));

        f.Pick(f.w.Command3D3, TowerStructure);
        // Picks the square base. The caption below joins this base with the member kind, so
        // changing the members must leave SQUARE BASE in place.
        ClickRow(f.w.List3, 1);
        QCOMPARE(f.t.state.TowerMemberKind, int16_t(1));
        QVERIFY(f.w.Command3D7->isChecked());
        Click(f.w.Command3D6);
        // For a tower 1 is flat and 2 is round, with flat members on Command3D7. The open sign
        // further down has it the other way round: there Command3D7 and 1 mean round members.
        QCOMPARE(f.t.state.TowerMemberKind, int16_t(2));
        QVERIFY(f.w.Command3D6->isChecked() && !f.w.Command3D7->isChecked());
        QCOMPARE(f.w.Panel3D8->caption(), QStringLiteral("SQUARE BASE, ROUND MEMBERS"));
        Click(f.w.Command3D7);
        QCOMPARE(f.t.state.TowerMemberKind, int16_t(1));
        QCOMPARE(f.w.Panel3D8->caption(), QStringLiteral("SQUARE BASE, FLAT MEMBERS"));

        f.Pick(f.w.Command3D3, OpenSignStructure);
        QCOMPARE(f.w.SubOption(), int16_t(1)); // round members, as the window shows
        Click(f.w.Command3D6);
        // The fifth box holds the diameter of round members, so it is hidden for flat ones and
        // comes back with Command3D7.
        QVERIFY(!f.w.Panel3D7->isVisible());
        QCOMPARE(f.w.SubOption(), int16_t(2));
        QCOMPARE(f.w.Panel3D8->caption(), QStringLiteral("FLAT MEMBERS")); // what is calculated
        Click(f.w.Command3D7);
        QVERIFY(f.w.Panel3D7->isVisible());
        QCOMPARE(f.w.SubOption(), int16_t(1));
        QCOMPARE(f.w.Panel3D8->caption(), QStringLiteral("ROUND MEMBERS"));
    }

    void wallAndRoofAccumulateAndBoxesComeBack() {
        Fixture f;
        f.Basics();
        f.Wall();
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        QCOMPARE(Rows(f.w.List2), BasicLines + WallLines);

        // The roof shows its own stored inputs (0, never calculated); H2 keeps the wall's.
        f.Pick(f.w.Command3D3, RoofStructure);
        // A type that was never calculated has zeros stored, and picking it shows them in place of
        // what the wall left in the box.
        QCOMPARE(f.w.Text1->text(), QStringLiteral("0"));
        QCOMPARE(f.w.Text2->text(), QStringLiteral("30"));
        QCOMPARE(f.w.Text5->text(), QStringLiteral("0"));
        f.Boxes({"20", "30", "40", "60", "25"});
        Click(f.w.Command3D8);
        const QStringList roof = {"NORMAL ROOF LOADS",
                                  "Des. Pres., Wind normal to ridge, Wind side = -3.40 psf",
                                  "Des. Pres., Wind normal to ridge, Lee side = -11.90 psf",
                                  "Des. Pres., Wind parallel to ridge, all sides = -11.90 psf"};
        // Calculating a second type adds its block after the first one and leaves the wall's lines
        // as they were.
        QCOMPARE(Rows(f.w.List2), BasicLines + WallLines + roof);
        ReportAgrees(f);

        // Picking the wall again puts its inputs back.
        f.Boxes({"1", "2", "3", "4", "5"});
        f.Pick(f.w.Command3D3, WallStructure);
        // The boxes were overwritten with 1 to 5 first, so the old values can only come from the
        // store. Text5 keeps the 5 because the wall has four inputs and does not touch that box.
        QCOMPARE((QStringList{f.w.Text1->text(), f.w.Text2->text(), f.w.Text3->text(),
                              f.w.Text4->text(), f.w.Text5->text()}),
                 (QStringList{"10", "30", "100", "50", "5"}));

        // A refused calculation says why and leaves every result.
        Type(f.w.Text2, QStringLiteral("10"));
        // H1 is 10 as well, so this tries the limit itself: equal heights are refused, not only an
        // H2 below H1.
        Click(f.w.Command3D8);
        QCOMPARE(f.t.dialogs.Messages(), QStringList{"H2 must be greater than H1!"});
        QCOMPARE(Rows(f.w.List2), BasicLines + WallLines + roof);
    }

    void subMenuMustBePickedFirst() {
        Fixture f;
        f.Basics();
        // A chimney's square base left in the sub-option does not make the next arched roof
        // an elevated one.
        f.Pick(f.w.Command3D3, ChimneyStructure);
        ClickRow(f.w.List3, 1);
        // The chimney takes H from the first box and D from the third; the second is not used, so
        // it is left empty.
        f.Boxes({"50", "", "10"});
        Click(f.w.Command3D8);
        // The first three lines are speed, importance and exposure; mid(3) leaves the chimney's
        // own block.
        QCOMPARE(Rows(f.w.List2).mid(3), (QStringList{"CHIMNEYS OR TANKS",
                                                      "Des. Pres., Chimney or Tank normal to face "
                                                      "= 29.40 psf",
                                                      "Des.pres., Chimney or tank along diag. = "
                                                      "23.10 psf"}));
        f.Pick(f.w.Command3D3, ArchedRoofStructure);
        f.Boxes({"20", "30", "100"});
        Click(f.w.Command3D8);
        QCOMPARE(f.t.dialogs.Messages(),
                 QStringList{"Pick Roof Elevated or Roof Directly on Ground in the Sub Menu "
                             "first."});
        // A result still at 0 shows that the refusal came before anything was worked out for the
        // arched roof.
        QCOMPARE(f.t.state.ArchWindward, 0.0f);
        ClickRow(f.w.List3, 1);
        Click(f.w.Command3D8);
        // Messages add up over the test, so a count still at 1 means that the second OK DONE
        // raised none.
        QCOMPARE(f.t.dialogs.Messages().size(), 1);
        QVERIFY(Rows(f.w.List2).contains(QStringLiteral("ARCHED ROOF LOADS")));
    }

    void clearAllAndClearOneType() {
        Fixture f;
        f.Basics();
        f.Wall();
        f.Pick(f.w.Command3D3, SolidSignStructure);
        f.Boxes({"0", "10", "20"});
        Click(f.w.Command3D8);
        const QStringList both = Rows(f.w.List2);
        QVERIFY(both.contains(QStringLiteral("SOLID SIGNS")));

        // Queues the answer before the click that asks, here a no, after which the list must be
        // the same as before.
        f.t.dialogs.answers = {false};
        Click(f.w.Command3D10);
        QCOMPARE(f.t.dialogs.shown.back().kind, QStringLiteral("question"));
        QCOMPARE(f.t.dialogs.shown.back().text,
                 QStringLiteral("Are you sure you want to clear the results data? "));
        QCOMPARE(f.t.dialogs.shown.back().title, QStringLiteral("????"));
        QCOMPARE(Rows(f.w.List2), both);

        // A double click or Delete in another table clears nothing: the importance list's row
        // 1 is no wall, and after Wind Speed the list is empty.
        const int asked = f.t.dialogs.shown.size();
        // Changes List1 to the importance table, where a double click on row 1 would clear the
        // wall if the window looked at the row number alone.
        f.Pick(f.w.Command3D2, 1);
        DoubleClickRow(f.w.List1, 1);
        Key(f.w.List1, Qt::Key_Delete);
        Click(f.w.Command3D1);
        QCOMPARE(f.w.List1->count(), 0);
        QVERIFY(f.w.Label1->text().isEmpty());
        // Pressing Wind Speed opened the map; it is put away before the test goes on in the main
        // list.
        f.w.WindMap()->hide();
        // Counts every dialog shown, not only messages, so even a question that was answered no
        // would be noticed.
        QCOMPARE(f.t.dialogs.shown.size(), asked);
        QCOMPARE(Rows(f.w.List2), both);

        // A double click on a structure type clears that type only, and the question names it.
        Click(f.w.Command3D3);
        f.t.dialogs.answers = {true};
        // Works only with the structure types in List1, which is why Command3D3 was pressed just
        // before. The row number is the type to clear.
        DoubleClickRow(f.w.List1, WallStructure);
        QCOMPARE(f.t.dialogs.shown.back().text,
                 QStringLiteral("Are you sure you want to clear the results data for Wall?"));
        QVERIFY(!Rows(f.w.List2).contains(QStringLiteral("WALL WIND PRESSURE LOADS")));
        QVERIFY(Rows(f.w.List2).contains(QStringLiteral("SOLID SIGNS")));
        // Clearing one type resets its stored inputs too, not just its pressures.
        QCOMPARE(f.t.state.WallInputH2, 0.0f);

        f.t.dialogs.answers = {true};
        Click(f.w.Command3D10);
        // Speed, importance and exposure are choices and not results, so their lines survive Clear
        // All.
        QCOMPARE(Rows(f.w.List2), BasicLines);
        QCOMPARE(f.w.Text1->text(), QStringLiteral("10")); // the boxes stay
        ReportAgrees(f);
    }

    // The wind speed map opens at the speed in force (from a job too): Enter keeps it.
    void speedMapShowsTheStoredSpeed() {
        Fixture f;
        f.Basics();
        f.Wall();
        Click(f.w.Command3D1);
        Type(f.w.WindMap()->Text1, QStringLiteral("7")); // typed, never confirmed
        // Hidden and not closed, so the dialog is not unloaded through its frame and the
        // unconfirmed 7 could still be in its box at the next opening.
        f.w.WindMap()->hide();
        f.t.state.BaseWindSpeed = 110; // as an Open leaves it
        // The state was written directly, so the window has to be told; this call makes it work
        // out its results again from the new speed.
        f.w.InputChanged();
        Click(f.w.Command3D1);
        QCOMPARE(f.w.WindMap()->Text1->text(), QStringLiteral("110"));
        const QStringList before = Rows(f.w.List2);
        // Enter in the box acts as OK. With the speed unchanged it must leave both the state and
        // the list as they are.
        Key(f.w.WindMap()->Text1, Qt::Key_Return);
        QCOMPARE(f.t.state.BaseWindSpeed, 110.0f);
        QCOMPARE(Rows(f.w.List2), before);
        // The wall was calculated at 90 mph with 13.60 psf here; 20.00 is its value at 110, which
        // proves that InputChanged recalculated it.
        QVERIFY(
            before.contains(QStringLiteral("Design Pressure, top of winward wall = 20.00 psf")));
    }

    // A ratio between two of a table's ranges: the pressures of the larger coefficient, and the
    // note once in the list, gone with its type.
    void gapNoteInTheResultList() {
        Fixture f;
        // The shared inputs are set one by one because this case needs 70 mph, while Basics sets
        // 90.
        f.Speed(QStringLiteral("70"));
        f.Pick(f.w.Command3D4, 1);
        f.Pick(f.w.Command3D2, 1);
        f.Pick(f.w.Command3D3, ChimneyStructure);
        ClickRow(f.w.List3, 1);
        // H is 10.5 and D is 10, so H/D = 1.05, which falls above the range ending at 1 and below
        // the one starting at 1.1.
        f.Boxes({"10.5", "", "10"});
        Click(f.w.Command3D8);
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        const QString note = QStringLiteral("H/D = 1.05 lies between the code's ranges 0 to 1 and "
                                            "1.1 to 7: the larger coefficient is used.");
        QCOMPARE(Rows(f.w.List2).count(note), 1);
        QVERIFY(Rows(f.w.List2).contains(
            QStringLiteral("Des. Pres., Chimney or Tank normal to face = 12.60 psf")));
        f.Pick(f.w.Command3D2, 2); // the pressures follow: the note stays, once
        // The new importance recalculates the chimney and so meets the gap a second time; the note
        // must be replaced, not added again.
        QCOMPARE(Rows(f.w.List2).count(note), 1);
        ReportAgrees(f);
        Click(f.w.Command3D3);
        f.t.dialogs.answers = {true};
        DoubleClickRow(f.w.List1, ChimneyStructure);
        // The note belongs to the chimney's results, so clearing that type has to take it away as
        // well.
        QVERIFY(!Rows(f.w.List2).contains(note));
    }

    // After a calculation each shared input changed through the window: the calculated types
    // are worked out again, or cleared with a line saying why; the report follows.
    void resultsFollowSpeedImportanceAndExposure() {
        // The wall is the calculated type in each row. The figures can be checked by hand:
        // importance 1.05 enters as its square, 1.1025, so 12.00 becomes 13.23 and -10.50 becomes
        // -11.58. At 110 mph the bottom of the windward wall is 22 x 0.8 = 17.60.
        struct Row {
            const char* name;
            // A function taking the fixture, since the change has to run later on the new window
            // made for the row.
            std::function<void(Fixture&)> change;
            QStringList expected;
        } rows[] = {
            {"110 mph on the map",
             [](Fixture& f) { f.Speed(QStringLiteral("110")); },
             {"Base Wind Speed = 110.0 mph", "Structure Importance Factor =1.00",
              "Exposure Level = B", "WALL WIND PRESSURE LOADS",
              "Design Pressure, bottom of winward wall = 17.60 psf",
              "Design Pressure, top of winward wall = 20.00 psf",
              "Design Pressure, bottom of side wall = -15.40 psf",
              "Design Pressure, top of side wall = -17.50 psf",
              "Design Pressure, bottom of leeward wall = -6.60 psf",
              "Design Pressure, top of leeward wall = -7.50 psf"}},
            {"exposure C",
             [](Fixture& f) { f.Pick(f.w.Command3D4, 2); },
             {"Base Wind Speed = 90.0 mph", "Structure Importance Factor =1.00",
              "Exposure Level = C", "WALL WIND PRESSURE LOADS",
              "Design Pressure, bottom of winward wall = 20.00 psf",
              "Design Pressure, top of winward wall = 21.60 psf",
              "Design Pressure, bottom of side wall = -17.50 psf",
              "Design Pressure, top of side wall = -18.90 psf",
              "Design Pressure, bottom of leeward wall = -7.50 psf",
              "Design Pressure, top of leeward wall = -8.10 psf"}},
            {"importance 1.05",
             [](Fixture& f) { f.Pick(f.w.Command3D2, 2); },
             {"Base Wind Speed = 90.0 mph", "Structure Importance Factor =1.05",
              "Exposure Level = B", "WALL WIND PRESSURE LOADS",
              "Design Pressure, bottom of winward wall = 13.23 psf",
              "Design Pressure, top of winward wall = 14.99 psf",
              "Design Pressure, bottom of side wall = -11.58 psf",
              "Design Pressure, top of side wall = -13.12 psf",
              "Design Pressure, bottom of leeward wall = -4.96 psf",
              "Design Pressure, top of leeward wall = -5.62 psf"}},
            {"no exposure",
             [](Fixture& f) { f.Pick(f.w.Command3D4, 0); },
             {"Base Wind Speed = 90.0 mph", "Structure Importance Factor =1.00",
              "Wall pressures cleared: PLEASE SELECT EXPOSURE CLASSIFICATION"}},
            {"85 mph typed",
             [](Fixture& f) { f.Speed(QStringLiteral("85")); },
             {"Base Wind Speed = 85.0 mph", "Structure Importance Factor =1.00",
              "Exposure Level = B",
              "Wall pressures cleared: The code's table has no velocity pressure for a basic "
              "wind speed of 85 mph: pick 70, 80, 90, 100 or 110 mph with Wind Speed."}},
        };
        for (const Row& r : rows) {
            Fixture f;
            f.Basics();
            // The wall must be calculated before the change, as only calculated types are followed
            // up.
            f.Wall();
            r.change(f);
            // A recalculation that fails must not stop the user with a message box; its reason
            // goes into the list as a line instead.
            QVERIFY2(f.t.dialogs.Messages().isEmpty(), r.name);
            QCOMPARE(Rows(f.w.List2), r.expected);
            ReportAgrees(f);
        }
        // Cleared pressures come back once the input is there again.
        Fixture f;
        f.Basics();
        f.Wall();
        f.Pick(f.w.Command3D4, 0);
        // OK DONE is not pressed again: the wall returns because its inputs were kept when its
        // pressures were cleared. This differs from clearing the type by a double click, which
        // sets them to 0.
        f.Pick(f.w.Command3D4, 1);
        QCOMPARE(Rows(f.w.List2), BasicLines + WallLines);
    }

    // A line longer than the result list wraps at its words, whole on screen, without a
    // sideways scroll bar.
    void longLinesWrap() {
        Fixture f;
        f.Basics();
        f.Wall();
        // 85 mph is not in the table, so the wall's block is replaced by the long line that
        // explains why.
        f.Speed(QStringLiteral("85"));
        f.w.resize(700, f.w.height());
        // Lets the resize and the new layout take effect before rows are measured.
        QApplication::processEvents();
        QListWidget* list = f.w.List2;
        // With a regular expression indexOf matches the whole string, hence the .* at the end. It
        // gives -1 when the line is absent, which is caught before the row is used.
        const int row = static_cast<int>(
            Rows(list).indexOf(QRegularExpression(QStringLiteral("Wall pressures cleared: .*"))));
        QVERIFY2(row >= 0, qPrintable(Rows(list).join(QLatin1Char('|'))));
        const QRect rect = list->visualItemRect(list->item(row));
        const QString text = list->item(row)->text();
        // The precondition of the test: on one line the text would not fit, so the checks that
        // follow can pass only if it wraps.
        QVERIFY(list->fontMetrics().horizontalAdvance(text) > list->viewport()->width());
        QVERIFY(rect.right() <= list->viewport()->width());
        // Two font heights are the least that a wrapped text needs, however many lines it takes.
        QVERIFY(rect.height() >= 2 * list->fontMetrics().height()); // on more than one line
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }
};

CORVANE_UI_TEST_MAIN(WindWindowTest)
#include "wind_window_test.moc"
