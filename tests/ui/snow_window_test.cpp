/*
 * Runs the snow window as a user would, by clicking a table button, picking a row and typing into
 * the panels, and compares the lists, panels and pictures with fixed expectations. The fixture's
 * helpers build on each other: ground snow load, exposure and importance come first, because a
 * roof case is refused without a ground snow load or an exposure factor. The results live in the
 * app's shared state, which the result list, the report and the seismic window also show. Several
 * tests therefore end by checking that the report and the list agree.
 */
#include "ui_test.h"

#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "core/snow/snow_calc.h"
#include "core/state/numbers.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>

#include <functional>

using namespace corvane;

namespace {

struct Fixture {
    TestApp t;
    SnowWindow w{t.app};
    Fixture() {
        w.show();
        // The tests read visibility and geometry, which are dependable only once the window is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // Goes through the real map dialog instead of setting the state, so the window's own reaction
    // to a new load is tested as well.
    void GroundSnow(const QString& psf) {
        Click(w.Command3D1);
        Type(w.SnowMap()->Text1, psf);
        Click(w.SnowMap()->Command3D1);
        // Closed, the map is deleted once the event loop comes round, as it does before the
        // next click of a user.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The click has to come first: it fills List1, and the same row number means something
    // different in each table. Row 2 is the factor 0.70 in the exposure table but 1.20 in the
    // importance table.
    void Pick(QPushButton* table, int row) {
        Click(table);
        ClickRow(w.List1, row);
    }
    // pg 40, Ce 0.7 (all other structures), I 1.0: P = 28.
    void Basics(const QString& pg = QStringLiteral("40")) {
        GroundSnow(pg);
        Pick(w.Command3D4, 2);
        Pick(w.Command3D2, 0);
    }
    // pg 30, the lower roof's drift of the worked case: Wb 100, hr 6, run.
    void LowerRoofDrift() {
        Basics(QStringLiteral("30"));
        Pick(w.Command3D3, DriftSurcharge);
        Click(w.Command3D7);
        Type(w.Text6, QStringLiteral("100"));
        Type(w.Text4, QStringLiteral("6"));
        Click(w.Command3D11);
    }
    // A null angle means the case takes no entry, so ENTER is not clicked. An empty string is
    // different: it is entered as an empty box, which the test of the refused angle relies on.
    void Roof(int roofCase, const char* angle = nullptr) {
        Pick(w.Command3D3, roofCase);
        if (!angle) return;
        Type(w.Text1, QString::fromLatin1(angle));
        Click(w.Command3D6);
    }
};

// The lines a window shows after Basics(). Their order is fixed by the list and not by the clicks,
// as Basics() picks the exposure factor before the importance. There is no use group line because
// none was picked.
const QStringList Basic = {"Ground Snow Load = 40 psf", "Importance Factor = 1.00",
                           "Snow exposure factor = 0.70"};

// The report's snow section is the result list line for line, but for the eave label and the
// lines saying which loads were cleared.
void ReportAgrees(Fixture& f) {
    // Only the fourth section is switched on, so the lines between the report's head and its end
    // belong to snow alone.
    f.t.state.ReportContents = {0, 0, 0, 1, 0, 0, 0};
    QStringList section;
    const auto report = BuildReport(f.t.state).lines;
    // Skips the seven lines of the head and the two at the end. Adding 2 to i, instead of
    // subtracting from the unsigned size, keeps a very short report from wrapping round to a huge
    // bound.
    for (size_t i = 7; i + 2 < report.size(); ++i)
        section << QString::fromStdString(report[i]);
    QStringList list;
    // The line is taken by value because replace() changes it in place.
    for (QString line : Rows(f.w.List2)) {
        if (line.contains(QLatin1String(" cleared: "))) continue;
        list << line.replace(QLatin1String("Des. Snow load at Eave or peak dist. point = "),
                             QLatin1String("Des. Snow load at Eave = "));
    }
    QCOMPARE(section, list);
}

} // namespace

class SnowWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMainWindowOnce() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        Click(main.Command3D3);
        SnowWindow* snow = nullptr;
        // The window is looked up among the top level widgets by its object name, since the main
        // window creates it on the click.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("SNOW")) snow = qobject_cast<SnowWindow*>(top);
        QVERIFY(snow && snow->isVisible());
        QCOMPARE(snow->windowTitle(), QStringLiteral("SNOW LOADS"));
        QVERIFY(main.sno->isChecked());
        Click(snow->Command3D14); // Done only hides
        QVERIFY(!snow->isVisible());
        // The pointer found before is checked again, so this passes only if the hidden window is
        // shown again instead of a second one being made.
        Click(main.Command3D3);
        QVERIFY(snow->isVisible());
    }

    void controlsAtTheirPlaces() {
        Fixture f;
        const std::pair<const char*, const char*> captions[] = {
            {"Command3D1", "Ground Snow Load"},
            {"Command3D5", "Use Group"},
            {"Command3D2", "Structure Importance"},
            {"Command3D4", "Snow Exposure Factor"},
            {"Command3D3", "Structure Type"},
            {"Command3D6", "ENTER"},
            {"Command3D11", "Run"},
            {"Command3D12", "Cancel"},
            {"Command3D13", "Done"},
            {"Command3D14", "Done"},
            {"Command3D15", "Clear all Structure Data"}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(Caption(Find<QPushButton>(&f.w, name)), QString::fromLatin1(caption));
        QCOMPARE(Caption(f.w.Check3D1), QStringLiteral("Add load from sliding snow, from adjacent "
                                                       "bldg. with roof slope > 20 deg."));
        QCOMPARE(f.w.Panel3D2->caption(), QStringLiteral("Drift Surcharge Loads"));
        QCOMPARE(f.w.Panel3D4->caption(), QStringLiteral("Dimension Output"));
        // These appear only once a structure type or a drift configuration calls for them.
        for (QWidget* hidden : std::initializer_list<QWidget*>{f.w.Panel3D1, f.w.Panel3D2,
                                                               f.w.Panel3D3, f.w.Picture3})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QCOMPARE(f.w.List1->count(), 0);
        // The results list shows the state from the start, as after an Open.
        QCOMPARE(Rows(f.w.List2), QStringList{QStringLiteral("Ground Snow Load = 0 psf")});

        // The buttons in a column at the left, the selection list above the results at their
        // right, the strip of panels below, Done and Clear at the bottom.
        const QRect types = f.w.Command3D3->geometry();
        QVERIFY(f.w.Command3D1->geometry().bottom() < f.w.Command3D5->y());
        QVERIFY(types.right() < f.w.List1->x());
        QVERIFY(f.w.List1->geometry().bottom() < f.w.List2->y());
        QCOMPARE(f.w.List1->x(), f.w.List2->x());
        QVERIFY(f.w.List2->geometry().bottom() < f.w.Command3D15->y());
        QVERIFY(f.w.Command3D14->geometry().right() < f.w.Command3D15->x());
        // The drift panel is opened because its place can be judged only while it is laid out. It
        // has to lie wholly inside the window's central area.
        Click(f.w.Command3D3);
        ClickRow(f.w.List1, DriftSurcharge);
        Click(f.w.Command3D7);
        QVERIFY(f.w.centralWidget()->rect().contains(f.w.Panel3D3->geometry()));
        Click(f.w.Command3D13);
        // Every text fits its button.
        for (QPushButton* b : f.w.findChildren<QPushButton*>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(Caption(b)) < b->width() ||
                         !b->isVisibleTo(&f.w),
                     qPrintable(b->objectName()));
        // The pictures are there.
        for (const char* p :
             {":/snow/curved_roof.svg", ":/snow/unbalanced_gable.svg", ":/snow/multiple_roofs.svg",
              ":/snow/drift_lower_roof.svg", ":/snow/drift_adjacent_roof.svg",
              ":/snow/drift_projection.svg", ":/snow/drift_intersecting.svg",
              ":/maps/snow_eastern.svg", ":/maps/snow_central.svg", ":/maps/snow_western.svg"})
            QVERIFY2(QSvgRenderer(QString::fromLatin1(p)).isValid(), p);
    }

    // The strip below the lists is there only while it shows a panel: without one, the results
    // reach down to Done, also in a window made larger. The window keeps its size either way.
    void theStripGoesWhileItShowsNothing() {
        Fixture f;
        f.Basics();
        // The extra height has to go to the result list. If it went to an empty strip instead, the
        // gap measured below would grow with it.
        f.w.resize(f.w.size() + QSize(0, 300));
        QApplication::processEvents();
        const QSize size = f.w.size();
        auto gapToDone = [&] {
            // Layout changes are applied in the event loop, so pending events have to run before
            // the positions are read, or the old gap would be measured.
            QApplication::processEvents();
            return f.w.Command3D14->y() - f.w.List2->geometry().bottom();
        };
        const int bare = gapToDone();
        // Less than three button heights leaves room for margins but not for an empty strip. The
        // value is printed on failure.
        QVERIFY2(bare < 3 * f.w.Command3D14->height(), qPrintable(QString::number(bare)));
        f.Pick(f.w.Command3D3, SlopedRoof); // the angle's entry panel
        QVERIFY(f.w.Panel3D1->isVisible());
        QVERIFY(f.w.List2->geometry().bottom() < f.w.Panel3D1->mapTo(&f.w, QPoint(0, 0)).y());
        // Half the panel's height is a loose bound, enough to show that the strip took its room
        // from the list without tying the test to exact margins.
        QVERIFY(gapToDone() > bare + f.w.Panel3D1->height() / 2);
        QCOMPARE(f.w.size(), size);
        Type(f.w.Text1, QStringLiteral("50"));
        Click(f.w.Command3D6); // the angle entered puts the panel away
        QVERIFY(!f.w.Panel3D1->isVisible());
        // The gap has to return to exactly its first value, so nothing of the strip stays behind.
        QCOMPARE(gapToDone(), bare);
        QCOMPARE(f.w.size(), size);
    }

    void tablesAndWhatAClickStores() {
        Fixture f;
        Click(f.w.Command3D5);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Use Group, click"));
        QCOMPARE(f.w.List1->count(), 13);
        QCOMPARE(f.w.List1->item(1)->text(), QStringLiteral("A   ASSEMBLY"));
        // Row 0 holds no group, yet a click on it is accepted and prints the line with an empty
        // value.
        ClickRow(f.w.List1, 0);
        QCOMPARE(Rows(f.w.List2), (QStringList{"Ground Snow Load = 0 psf", "Use Group = "}));
        // The later pick replaces the earlier one, so the list below still has a single use group
        // line.
        ClickRow(f.w.List1, 11);
        QCOMPARE(f.t.state.UseGroup, std::string("S"));

        Click(f.w.Command3D2);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("STRUCTURE IMPORTANCE, Click to select"));
        QCOMPARE(f.w.List1->count(), 4);
        ClickRow(f.w.List1, 2);
        QCOMPARE(f.t.state.SnowImportance, 1.2f);

        Click(f.w.Command3D4);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("SNOW EXPOSURE FACTORS, Click to select"));
        QCOMPARE(Rows(f.w.List1),
                 (QStringList{"Roofs located in open terrain, extending 1/2 mile from structure",
                              "Structures in densely forested or sheltered areas",
                              "All other structures"}));
        ClickRow(f.w.List1, 0);
        QCOMPARE(f.t.state.SnowExposure, 0.6f);
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Ground Snow Load = 0 psf", "Use Group = S",
                              "Importance Factor = 1.20", "Snow exposure factor = 0.60"}));

        Click(f.w.Command3D3);
        QCOMPARE(f.w.Label1->text(),
                 QStringLiteral("STRUCTURE TYPE, Click to select (dbl click to erase results)"));
        QCOMPARE(f.w.List1->count(), 10);
        // The blank first row makes the row number equal to the number of the roof case, which is
        // why the tests can pass a case straight to Pick().
        QCOMPARE(f.w.List1->item(0)->text(), QString());
        QCOMPARE(f.w.List1->item(6)->text(),
                 QStringLiteral("Unbalanced Load for Hip and Gable Roofs"));
    }

    // The job keeps the table the selection list shows by its number.
    void theJobKeepsTheListByItsNumber() {
        using W = SnowWindow;
        // A row ties a table button to the number kept for it, the matching SnowList value and the
        // heading its table shows. The numbers follow this order and not the order of the button
        // names.
        CheckListsKeptByNumber<Fixture, W, SnowList>(
            {{&W::Command3D5, "1", SnowList::UseGroup, "Select Use Group, click"},
             {&W::Command3D2, "2", SnowList::Importance, "STRUCTURE IMPORTANCE, Click to select"},
             {&W::Command3D4, "3", SnowList::Exposure, "SNOW EXPOSURE FACTORS, Click to select"},
             {&W::Command3D3, "4", SnowList::StructureType,
              "STRUCTURE TYPE, Click to select (dbl click to erase results)"}},
            SnowList::None);
    }

    void roofCasesThroughTheWindow() {
        // The expected loads are multiples of the balanced load of 28 psf. The greenhouse takes
        // 0.83 x 28 = 23.24, a slope of 50 degrees half of it, 14, and a curved roof at 60 degrees
        // a quarter, 7. The unbalanced curved roof then has half of that 7 at the crest, 3.50, and
        // twice of it at the eave, 14. Multiple roofs have 0.5 x 28 = 14 at the peaks and 3 x 28 =
        // 84 in the valleys.
        struct Row {
            int roofCase;
            const char* angle;
            // Left empty when the case opens no panel at all.
            QString prompt;
            const char* picture; // nullptr: no picture
            // Separate from the prompt because multiple roofs open the panel to show a picture
            // only, with no angle box and no ENTER button.
            bool entry;
            QStringList lines; // after the basic lines
        } rows[] = {
            {1, nullptr, {}, nullptr, false, {"Des. Snow load on Flat Roof = 28.00 psf"}},
            {2, nullptr, {}, nullptr, false, {"Des. Snow load on heated Green House = 23.24 psf"}},
            {3,
             "50",
             "Enter Roof slope, deg.",
             nullptr,
             true,
             {"Des. Snow load on Sloped Roof, > 30 deg. = 14.00 psf"}},
            {4,
             "60",
             "Enter Roof Ang. 'A'",
             ":/snow/curved_roof.svg",
             true,
             {"Des. Snow load on Curved Roof = 7.00 psf"}},
            {5,
             nullptr,
             "Multiple Roofs",
             ":/snow/multiple_roofs.svg",
             false,
             {"Des. Snow load on Multiple Roofs = 28.00 psf"}},
            {6,
             "10",
             "Enter Slope, 'A'(deg)",
             ":/snow/unbalanced_gable.svg",
             true,
             {"UNBALANCED SNOW LOADS, GABLE & HIP:",
              "Des. Snow load on leeward side of roof = 28.00 psf",
              "Des. Snow load on Winward side of roof = 14.00 PSF"}},
            {7,
             "60",
             "Enter Roof Ang. 'A'",
             ":/snow/curved_roof.svg",
             true,
             {"UNBALANCED SNOW LOADS, CURVED ROOFS:", "Des. Snow Load at Crest = 3.50 psf",
              "Des. Snow load at Eave or peak dist. point = 14.00 psf",
              "Note, if adjacent to another bldg., the eave load extends to the 30 deg. pt.",
              "There is no snow load on the winward side."}},
            {8,
             nullptr,
             "Multiple Roofs",
             ":/snow/multiple_roofs.svg",
             false,
             {"UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:", "Des. Snow Load at peaks = 14.00 psf",
              "Des. Snow Load in Valleys = 84.00 psf"}},
        };
        for (const Row& r : rows) {
            // A new fixture for each case keeps the list free of earlier loads, so it can be
            // compared as a whole.
            Fixture f;
            f.Basics();
            f.Pick(f.w.Command3D3, r.roofCase);
            const bool panel = !r.prompt.isEmpty();
            QCOMPARE(f.w.Panel3D1->isVisible(), panel);
            if (panel) {
                QCOMPARE(f.w.Label2->text(), r.prompt);
                QCOMPARE(f.w.Text1->isVisible(), r.entry);
                QCOMPARE(f.w.Command3D6->isVisible(), r.entry);
                QCOMPARE(f.w.Picture1->isVisible(), r.picture != nullptr);
                if (r.picture)
                    QCOMPARE(f.w.Picture1->PicturePath(), QString::fromLatin1(r.picture));
            }
            // Entering the angle both computes the load and closes the panel. Cases without an
            // entry have their load as soon as the row is clicked.
            if (r.angle) {
                Type(f.w.Text1, QString::fromLatin1(r.angle));
                Click(f.w.Command3D6);
                QVERIFY(!f.w.Panel3D1->isVisible());
            }
            QVERIFY(f.t.dialogs.Messages().isEmpty());
            QCOMPARE(Rows(f.w.List2), Basic + r.lines);
            // Only the unbalanced curved roof shows its load distribution.
            QCOMPARE(f.w.Picture3->isVisible(), r.roofCase == 7);
            ReportAgrees(f);
        }
    }

    void curvedLoadDiagram() {
        Fixture f;
        f.Basics();
        f.Roof(UnbalancedCurved, "45");
        using K = PictureBox::Item;
        // The picture box keeps what was drawn as a list of items, so the drawing can be checked
        // by count and position without comparing pixels.
        QCOMPARE(f.w.Picture3->Count(K::Line), 18);
        QCOMPARE(f.w.Picture3->Count(K::Text), 10);
        QCOMPARE(f.w.Picture3->Items().front().a, QPoint(1320, 390));
        QCOMPARE(f.w.Picture3->Items().back().text, QStringLiteral("Load Distribution"));
        QCOMPARE(f.w.Picture3->Items().back().a, QPoint(165, 1845));
        QCOMPARE(f.w.Picture3->Items().back().fontSize, 9.0);
        // Without emptying the box before drawing, the second pass would leave 36 lines.
        f.Roof(UnbalancedCurved, "45"); // drawn once, not twice
        QCOMPARE(f.w.Picture3->Count(K::Line), 18);
        // Hidden again by the next table button.
        Click(f.w.Command3D2);
        QVERIFY(!f.w.Picture3->isVisible());
    }

    void checksBeforeAnyRoofCase() {
        Fixture f;
        // The blank row is clicked with nothing entered yet. It must not store anything or open a
        // panel.
        Click(f.w.Command3D3);
        ClickRow(f.w.List1, 0);
        f.Pick(f.w.Command3D2, 0);
        // Both the ground snow load and the exposure factor are missing here, but only the ground
        // snow load is reported. The missing factor is named after the load has been set to 30, so
        // the user gets one message at a time.
        f.Pick(f.w.Command3D3, FlatRoof);
        f.GroundSnow(QStringLiteral("30"));
        f.Pick(f.w.Command3D3, FlatRoof);
        QCOMPARE(f.t.dialogs.Messages(),
                 (QStringList{"Your Ground snow load is 0!", "Your Ground snow load is 0!",
                              "You need to enter a snow exposure factor!"}));
        // The refused case leaves its load at 0, which also keeps it out of the result list.
        QCOMPARE(f.t.state.SnowLoads[FlatRoof], 0.0f);
        QVERIFY(!f.w.Panel3D1->isVisible());
    }

    void eraseAndClear() {
        Fixture f;
        f.Basics();
        f.Roof(FlatRoof);
        f.Roof(HeatedGreenhouse);
        // A double click on a roof case erases its load (after the click computed it again).
        DoubleClickRow(f.w.List1, FlatRoof);
        QCOMPARE(Rows(f.w.List2),
                 Basic + QStringList{"Des. Snow load on heated Green House = 23.24 psf"});
        // A double click on a factor keeps every load.
        Click(f.w.Command3D2);
        // The row number is that of the greenhouse case on purpose. In the importance table it
        // means the factor 1.2, so the double click must store that factor and not erase the load
        // with the same number. The load follows the factor: 40 x 0.7 x 1.2 x 0.83 = 27.89 psf.
        DoubleClickRow(f.w.List1, HeatedGreenhouse);
        QCOMPARE(f.t.state.SnowImportance, 1.2f);
        QCOMPARE(LastRowText(f.w.List2),
                 QStringLiteral("Des. Snow load on heated Green House = 27.89 psf"));
        // Clearing removes the computed loads but keeps the ground snow load and both factors, so
        // a new roof case can be picked at once.
        Click(f.w.Command3D15);
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Ground Snow Load = 40 psf", "Importance Factor = 1.20",
                              "Snow exposure factor = 0.70"}));
        ReportAgrees(f);
    }

    void driftConfigurations() {
        // The button names do not follow the configuration numbers: Command3D10 opens
        // configuration 3 and Command3D9 opens configuration 4.
        struct Row {
            int driftCase;
            // A pointer to member, because the window it is applied to is created anew for each
            // row.
            PictureButton* SnowWindow::*button;
            QStringList inputs, outputs;
            int lines, texts;
            const char* title;
        } rows[] = {
            {1,
             &SnowWindow::Command3D7,
             {"Wb (ft)", "hr (ft)"},
             {"Wd (ft)", "hb (ft)", "hd (ft)"},
             59,
             6,
             "Surcharge on Lower Roof"},
            {2,
             &SnowWindow::Command3D8,
             {"Wb (ft)", "hr (ft)", "S (ft)"},
             {"Wd (ft)", "hb (ft)", "hd (ft)"},
             67,
             7,
             "Drift Surcharge on Adjacent Roof"},
            {3,
             &SnowWindow::Command3D10,
             {"Wb1 (ft)", "Wb2 (ft)", "hr (ft)"},
             {"Wd (ft)", "hb (ft)", "hd (ft)"},
             73,
             8,
             "Drifts on Roof Projections"},
            {4,
             &SnowWindow::Command3D9,
             {"Wb1 (ft)", "Wb2 (ft)", "hr (ft)"},
             {"Wd1 (ft)", "Wd2 (ft)", "hb (ft)", "hd1 (ft)", "hd2 (ft)"},
             96,
             9,
             "Drifts on intc. Roofs"},
        };
        for (const Row& r : rows) {
            Fixture f;
            f.Basics();
            f.Pick(f.w.Command3D3, DriftSurcharge);
            QVERIFY(f.w.Panel3D2->isVisible());
            Click(f.w.*r.button);
            QCOMPARE(f.t.state.DriftCase, int16_t(r.driftCase));
            QVERIFY(f.w.Panel3D3->isVisible());
            QStringList inputs, outputs;
            // The labels are visited in the order of the expected inputs, and hidden ones are
            // passed over. The configurations share the same labels and differ in which are shown
            // and what they say.
            for (QLabel* l : {f.w.Label12, f.w.Label13, f.w.Label15, f.w.Label16, f.w.Label17})
                if (l->isVisible()) inputs << Caption(l);
            // The panel also holds the labels with the computed values, so only those named as
            // captions are collected.
            for (QLabel* l : f.w.Panel3D4->findChildren<QLabel*>())
                if (l->isVisible() && l->objectName().endsWith(QLatin1String("Caption")))
                    outputs << l->text();
            QCOMPARE(inputs, r.inputs);
            QCOMPARE(outputs, r.outputs);
            using K = PictureBox::Item;
            QCOMPARE(f.w.Picture2->Count(K::Line), r.lines);
            QCOMPARE(f.w.Picture2->Count(K::Text), r.texts);
            // The lines are drawn before the texts, so the index equal to the line count is the
            // first text. For configuration 1 the lines are items 0 to 58 and the title is item
            // 59.
            QCOMPARE(f.w.Picture2->Items()[r.lines].text, QString::fromLatin1(r.title));
        }
    }

    void driftRunCancelAndDone() {
        Fixture f;
        f.LowerRoofDrift();
        QVERIFY(f.t.dialogs.Messages().isEmpty());
        // The three results fit together: the width is 5.5 times the drift height, 5.5 x 3.51 =
        // 19.31 within rounding, and the level snow of 1.17 ft is the 21 psf at the bottom divided
        // by a density of 17.9 pcf.
        QCOMPARE(f.w.Label9->text(), QStringLiteral("19.31"));
        QCOMPARE(f.w.Label14->text(), QStringLiteral("1.17"));
        QCOMPARE(f.w.Label18->text(), QStringLiteral("3.51"));
        QCOMPARE(
            f.w.Panel3D5->caption(),
            QStringLiteral("Load values for drifts are shown in general list box, hit 'Done'"));
        const QStringList drift = {
            "DRIFT & SLIDING SNOW LOADS:", "Des. Snow Load at Top of Drift = 83.86 psf",
            "Des. Snow load at Bottom of Drift = 21.00 psf", "Width of Drift = 19.31 ft"};
        // The first three rows are the ground snow load and the two factors. The drift adds a
        // heading and three values.
        QCOMPARE(Rows(f.w.List2).mid(3), drift);
        ReportAgrees(f);

        // With sliding snow, then a step too low for a drift: the drift lines go at once and
        // the panel's values with them.
        f.w.Check3D1->setChecked(true);
        Click(f.w.Command3D11);
        // Sliding snow raises the drift until it fills the whole step of 6 ft: 6 x 17.9 = 107.40
        // psf at the top.
        QCOMPARE(RowText(f.w.List2, 4),
                 QStringLiteral("Des. Snow Load at Top of Drift = 107.40 psf"));
        // With 1.17 ft of level snow, a step of 1.4 ft leaves only 0.23 ft for a drift.
        Type(f.w.Text4, QStringLiteral("1.4"));
        Click(f.w.Command3D11);
        QCOMPARE(f.t.dialogs.Messages(),
                 QStringList{"LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !"});
        QCOMPARE(Rows(f.w.List2).size(), 3);
        QVERIFY(f.w.Label18->text().isEmpty());
        QCOMPARE(f.w.Panel3D5->caption(),
                 QStringLiteral("LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !"));

        // A refused run changes nothing.
        Type(f.w.Text4, QStringLiteral("6"));
        // This run puts valid results back, so that the refused one after it has something to
        // leave alone. Sliding snow is still ticked, so the drift height is 6 - 1.17 = 4.83 ft.
        Click(f.w.Command3D11);
        Type(f.w.Text6, QString());
        Click(f.w.Command3D11);
        QCOMPARE(f.t.dialogs.Messages().last(), QStringLiteral("YOU NEED A VALUE FOR Wb!"));
        QCOMPARE(Rows(f.w.List2).size(), 7);
        QCOMPARE(f.w.Label18->text(), QStringLiteral("4.83"));

        // Done keeps the drift; Cancel removes it.
        Click(f.w.Command3D13);
        QVERIFY(!f.w.Panel3D3->isVisible());
        // The configuration is reset when the panel closes, although the computed drift stays in
        // the results.
        QCOMPARE(f.t.state.DriftCase, int16_t(0));
        QCOMPARE(Rows(f.w.List2).size(), 7);
        // Cancel also removes a drift computed earlier: the stored one came from configuration 1,
        // while the panel is open on configuration 2 and was never run.
        Click(f.w.Command3D8);
        Click(f.w.Command3D12);
        QVERIFY(!f.w.Panel3D3->isVisible());
        QCOMPARE(Rows(f.w.List2).size(), 3);
        QCOMPARE(f.w.Picture2->Items().size(), size_t(0));
    }

    // The drift panel shows only what its inputs give now: the recomputed drift after a new pg,
    // nothing for another configuration or a panel opened again until Run.
    void driftPanelNeverShowsStaleValues() {
        Fixture f;
        f.LowerRoofDrift();
        QCOMPARE(f.w.Label18->text(), QStringLiteral("3.51"));

        // No click on Run follows. The new load alone has to make the window compute the drift
        // again from the inputs it was last run with.
        f.GroundSnow(QStringLiteral("40")); // with the panel open
        // The expected values are computed apart from the window, on a new state with the same
        // inputs. The row numbers 2 and 0 are those Basics() picks, and "100" and "6" are the
        // texts LowerRoofDrift() types.
        CalcState fresh;
        InitialiseState(fresh);
        fresh.GroundSnowLoad = 40;
        SelectSnowExposure(fresh, 2);
        SelectSnowImportance(fresh, 0);
        fresh.DriftCase = 1;
        QVERIFY(!RunDriftCalculation(fresh, {"100", "", "", "6", "", false}).stopped);
        QCOMPARE(f.w.Label18->text(), QString::fromStdString(Format(fresh.DriftHeight, "0.00")));
        QCOMPARE(f.w.Label14->text(),
                 QString::fromStdString(Format(fresh.BalancedSnowDepth, "0.00")));
        QCOMPARE(f.w.Label9->text(), QString::fromStdString(Format(fresh.DriftWidth, "0.00")));
        // Makes sure the new load really changes the result. If both loads gave 3.51, a value left
        // standing would pass the checks above.
        QVERIFY(f.w.Label18->text() != QStringLiteral("3.51"));
        ReportAgrees(f);

        // The values go, but the inputs are kept, so setting the load back to 40 brings the same
        // drift back without Run.
        f.GroundSnow(QStringLiteral("0")); // no drift any more: no values
        QVERIFY(f.w.Label18->text().isEmpty());
        QVERIFY(f.w.Panel3D5->caption().isEmpty());
        f.GroundSnow(QStringLiteral("40"));
        QCOMPARE(f.w.Label18->text(), QString::fromStdString(Format(fresh.DriftHeight, "0.00")));

        Click(f.w.Command3D8); // another configuration: blank until Run
        for (QLabel* l : {f.w.Label9, f.w.Label14, f.w.Label18})
            QVERIFY(l->text().isEmpty());
        f.GroundSnow(
            QStringLiteral("30")); // and still blank: the stored drift is configuration 1's
        QVERIFY(f.w.Label18->text().isEmpty());
        Click(f.w.Command3D7); // the same configuration opened again: blank until Run
        QVERIFY(f.w.Label18->text().isEmpty());
        // Nothing is typed before this Run, so it also shows that the width of 100 and the step of
        // 6 stay in their boxes when the configuration changes or is opened again.
        Click(f.w.Command3D11);
        QCOMPARE(f.w.Label18->text(), QStringLiteral("3.51"));

        // A new pg through the map while the window is put away: the panel shows the drift of
        // the new pg when the window is back.
        Click(f.w.Command3D1);
        // The map is a window of its own and stays open when the snow window hides, so a load can
        // arrive while the panel cannot be seen.
        Click(f.w.Command3D14); // Done
        QVERIFY(!f.w.isVisible() && f.w.SnowMap()->isVisible());
        Type(f.w.SnowMap()->Text1, QStringLiteral("100"));
        Click(f.w.SnowMap()->Command3D1);
        f.w.show();
        // At pg 100 the drift fills the step: 3.41 + 2.59 gives the 6 ft entered for hr.
        QCOMPARE(f.w.Label18->text(), QStringLiteral("3.41"));
        QCOMPARE(f.w.Label14->text(), QStringLiteral("2.59"));
        QCOMPARE(f.w.Label9->text(), QStringLiteral("13.63"));
    }

    // An empty angle is refused and the entry stays open for it.
    void emptyAngleIsRefused() {
        Fixture f;
        f.Basics();
        f.Roof(SlopedRoof, "");
        QCOMPARE(f.t.dialogs.Messages(), QStringList{"Enter the roof angle in degrees."});
        QVERIFY(f.w.Panel3D1->isVisible());
        // The refusal comes before anything is stored, so the load stays 0 and the list shows only
        // the basic lines.
        QCOMPARE(f.t.state.SnowLoads[SlopedRoof], 0.0f);
        QCOMPARE(Rows(f.w.List2), Basic);
        // The panel is used again without picking the roof case a second time, which shows that
        // the case is still the current one after the refusal.
        Type(f.w.Text1, QStringLiteral("50"));
        Click(f.w.Command3D6);
        QVERIFY(!f.w.Panel3D1->isVisible());
        QVERIFY(Rows(f.w.List2).size() > Basic.size());
    }

    // After loads were computed, each of pg, Ce and I changed through the window: the loads
    // follow, or go with a line saying why; the report agrees.
    void loadsFollowPgCeAndI() {
        // Each change starts from a flat roof load of 28 psf and a sloped one of 14 psf. The flat
        // load is the product of the three inputs, for example 40 x 0.7 x 1.1 = 30.80, and the
        // sloped one stays half of it.
        struct Row {
            const char* name;
            // A function instead of plain data, since the ground snow load goes through the map
            // dialog and the factors through their tables.
            std::function<void(Fixture&)> change;
            QStringList expected;
        } rows[] = {
            {"pg 30",
             [](Fixture& f) { f.GroundSnow(QStringLiteral("30")); },
             {"Ground Snow Load = 30 psf", "Importance Factor = 1.00",
              "Snow exposure factor = 0.70", "Des. Snow load on Flat Roof = 21.00 psf",
              "Des. Snow load on Sloped Roof, > 30 deg. = 10.50 psf"}},
            {"Ce 0.9",
             [](Fixture& f) { f.Pick(f.w.Command3D4, 1); },
             {"Ground Snow Load = 40 psf", "Importance Factor = 1.00",
              "Snow exposure factor = 0.90", "Des. Snow load on Flat Roof = 36.00 psf",
              "Des. Snow load on Sloped Roof, > 30 deg. = 18.00 psf"}},
            {"I 1.1",
             [](Fixture& f) { f.Pick(f.w.Command3D2, 1); },
             {"Ground Snow Load = 40 psf", "Importance Factor = 1.10",
              "Snow exposure factor = 0.70", "Des. Snow load on Flat Roof = 30.80 psf",
              "Des. Snow load on Sloped Roof, > 30 deg. = 15.40 psf"}},
            {"pg 0",
             [](Fixture& f) { f.GroundSnow(QStringLiteral("0")); },
             {"Ground Snow Load = 0 psf", "Importance Factor = 1.00", "Snow exposure factor = 0.70",
              "Flat Roofs < 30 deg. cleared: Your Ground snow load is 0!",
              "Sloped Roofs > 30 deg. cleared: Your Ground snow load is 0!"}},
        };
        for (const Row& r : rows) {
            Fixture f;
            f.Basics();
            f.Roof(FlatRoof);
            // This load depends on an entry as well. To follow a change it needs the 50 degrees
            // again, although the panel is closed by then.
            f.Roof(SlopedRoof, "50");
            r.change(f);
            // The reason for a cleared load goes into the list as a line. The same words in a
            // message box would interrupt a user who only changed an input.
            QVERIFY2(f.t.dialogs.Messages().isEmpty(), r.name);
            QCOMPARE(Rows(f.w.List2), r.expected);
            ReportAgrees(f);
        }
    }

    void oneUseGroupForSeismicAndSnow() {
        TestApp t;
        // Both windows are built on one app and so share one state. A pick in either has to
        // refresh the list of the other while both are open.
        SeismicWindow seismic(t.app);
        SnowWindow snow(t.app);
        seismic.show();
        snow.show();
        Click(snow.Command3D5);
        ClickRow(snow.List1, 8); // R1
        QCOMPARE(Rows(seismic.List2), QStringList{"Use Group = R1"});
        Click(seismic.Command3D2);
        // The second pick goes the other way and replaces R1, so neither window keeps a use group
        // of its own.
        ClickRow(seismic.List1, 2); // B
        QCOMPARE(Rows(snow.List2), (QStringList{"Ground Snow Load = 0 psf", "Use Group = B"}));
    }

    // A panel that opens puts the cursor in its first box.
    void panelsOpenWithTheCursorInTheirFirstBox() {
        Fixture f;
        f.Basics();
        f.Pick(f.w.Command3D3, SlopedRoof);
        // Asks the window for its focus widget, not the application, so the check holds even if
        // another window is the active one.
        QCOMPARE(f.w.focusWidget(), f.w.Text1);
        f.Pick(f.w.Command3D3, DriftSurcharge);
        Click(f.w.Command3D8);
        QCOMPARE(f.w.focusWidget(), f.w.Text6);
        Click(f.w.Command3D9);
        // Configuration 4 starts with Wb1 where configuration 2 starts with Wb, so the first box
        // is a different one. The cursor has to move although the panel was already open.
        QCOMPARE(f.w.focusWidget(), f.w.Text2);
    }
};

CORVANE_UI_TEST_MAIN(SnowWindowTest)
#include "snow_window_test.moc"
