#include "ui_test.h"

#include "platform/list_box.h"
#include "platform/map_view.h"
#include "platform/panel3d.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "report/report_builder.h"
#include "seismic/seismic_window.h"
#include "seismic/zone_map_dialog.h"
#include "shell/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace corvane;

namespace {

void Click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
}

void Type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

// A window shown as the main window shows it.
struct Fixture {
    TestApp t;
    SeismicWindow w{t.app};
    Fixture() {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    ZoneMapDialog* OpenZoneMap() {
        Click(w.Command3D1);
        return w.ZoneMap();
    }
    void PickZone(int zoneButton, const QString& av = {}) {
        ZoneMapDialog* map = OpenZoneMap();
        QPushButton* buttons[] = {map->Command3D1, map->Command3D2, map->Command3D3,
                                  map->Command3D4, map->Command3D5};
        Click(buttons[zoneButton]);
        if (!av.isEmpty()) Type(map->Text1, av);
        Click(map->Command3D6);
    }
    void Period(int buildingType, const QString& h, const QString& d1, const QString& d2) {
        Click(w.Command3D5);
        ClickRow(w.List1, buildingType);
        Type(w.Text1, h);
        Type(w.Text2, d1);
        Type(w.Text3, d2);
        Click(w.Command3D9);
    }
    void Floors(const QString& count, std::initializer_list<std::pair<QString, QString>> floors) {
        Click(w.Command3D6);
        Type(w.Text4, count);
        Click(w.Command3D14);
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

} // namespace

class SeismicWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMainWindowOnce() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        main.sei->setChecked(false);
        Click(main.Command3D1);
        SeismicWindow* first = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("seismic"))
                first = qobject_cast<SeismicWindow*>(top);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("Seismic (EarthQuake) Loads"));
        QVERIFY(main.sei->isChecked());
        Click(first->Command3D8); // refused, and hidden all the same
        QVERIFY(!first->isVisible());
        main.sei->setChecked(false);
        Click(main.Command3D1);
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == QLatin1String("seismic");
        QCOMPARE(count, 1);
        QVERIFY(first->isVisible());
        QVERIFY(main.sei->isChecked());
    }

    void controlsByName() {
        Fixture f;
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
                Find<QPushButton>(&f.w, QStringLiteral("Command3D%1").arg(i).toLatin1())->text(),
                buttons[i - 1]);
        QCOMPARE(f.w.Panel3D1->caption(), QStringLiteral("Final Lateral Loads"));
        QVERIFY(f.w.Panel3D1->isAncestorOf(f.w.List4));
        QVERIFY(!f.w.Panel3D2->isVisible());
        QVERIFY(!f.w.Panel3D3->isVisible());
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
        QCOMPARE(f.t.state.ForceFactorK, 4.0f);
        ClickRow(f.w.List1, 8); // a heading: K stays
        QCOMPARE(f.t.state.ForceFactorK, 4.0f);

        Click(f.w.Command3D7);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Soil Factor, click!"));
        QCOMPARE(f.w.List1->item(3)->text(),
                 QStringLiteral("1.50   Soft to medium clays and sands, 30 ft or more with no "
                                "layers of sands or cohesionless soils"));
        ClickRow(f.w.List1, 2);
        QCOMPARE(f.t.state.SoilFactorS, 1.2f);
        QCOMPARE(Rows(f.w.List2), (QStringList{"Use Group = ", "Importance Factor = 1.50",
                                               "Force Factor K = 4.00", "Soil Factor = 1.20"}));

        Click(f.w.Command3D5);
        QCOMPARE(f.w.Label1->text(), QStringLiteral("Select Natural Period, click!"));
        QCOMPARE(f.w.List1->item(3)->text(),
                 QStringLiteral("Buildings with moment resisting frames, capable of resisting "
                                "100% of the lateral forces."));
    }

    void blankImportanceRowIsRefusedByTheCalculation() {
        Fixture f;
        f.t.state.PeriodWidth = f.t.state.PeriodDepth = 1;
        f.t.state.SeismicAv = 0.4f;
        Click(f.w.Command3D3);
        ClickRow(f.w.List1, 1);
        const QStringList periods = {"Nat. Period, width dir. = 1.000",
                                     "Nat. Period, depth dir. = 1.000"};
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Av = 0.400", "Importance Factor = 1.00"} + periods));
        ClickRow(f.w.List1, 0);
        QCOMPARE(f.t.state.SeismicImportance, 0.0f);
        QCOMPARE(Rows(f.w.List2), (QStringList{"Av = 0.400"} + periods));
        Click(f.w.Command3D10);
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
        QCOMPARE(f.w.Picture1->Count(K::Box), 3);
        QCOMPARE(f.w.Picture1->Count(K::Line), 12);
        QCOMPARE(f.w.Picture1->Count(K::Text), 3);
        QCOMPARE(f.w.Picture1->Items().front().a, QPoint(405, 225));

        // Steel, then concrete, moment frames of 100 ft.
        f.Period(3, "100", "50", "40");
        QVERIFY(!f.w.Panel3D2->isVisible());
        QCOMPARE(Format(f.t.state.PeriodWidth, "0.000"), std::string("1.107"));
        QCOMPARE(f.t.state.PeriodDepth, f.t.state.PeriodWidth);
        Click(f.w.Command3D5);
        ClickRow(f.w.List1, 3);
        Click(f.w.Option2);
        Type(f.w.Text1, "100");
        Click(f.w.Command3D9);
        QVERIFY(Rows(f.w.List2).contains(QStringLiteral("Nat. Period, width dir. = 0.949")));

        f.Period(1, "100 ft", "100", "100");
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Building Width = 100.0 FT", "Building Depth = 100.0 FT",
                              "Building Height = 100.0 FT", "Nat. Period, width dir. = 0.500",
                              "Nat. Period, depth dir. = 0.500"}));
    }

    void periodChecksKeepThePanelOpen() {
        Fixture f;
        f.Period(1, "36", "", "20");
        f.Period(1, "36", "20", "abc");
        f.Period(1, "", "20", "20");
        QCOMPARE(f.t.dialogs.Messages(),
                 (QStringList{"YOU NEED A VALUE FOR D1!", "YOU NEED A VALUE FOR D2!",
                              "YOU NEED A VALUE FOR H!"}));
        QVERIFY(f.w.Panel3D2->isVisible());
        QCOMPARE(f.t.state.BuildingWidth, 20.0f); // stored before the checks
        Click(f.w.Command3D15);
        QVERIFY(!f.w.Panel3D2->isVisible());
        QVERIFY(Rows(f.w.List2).isEmpty());
    }

    void floorEntry() {
        Fixture f;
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
        Type(f.w.Text6, "30");
        Click(f.w.Command3D12);
        QCOMPARE(Rows(f.w.List3).last(), QStringLiteral("FLOOR 3 = 125000.00 lbs, 36.0 ft"));
        QCOMPARE(f.w.Label9->text(), QStringLiteral("3")); // the label does not advance
        ClickRow(f.w.List3, 1);
        Type(f.w.Text5, "98000.5");
        Type(f.w.Text6, "12");
        Click(f.w.Command3D12);
        QCOMPARE(Rows(f.w.List3)[1], QStringLiteral("FLOOR 1 = 98000.50 lbs, 12.0 ft"));

        // The count entered again clears every floor.
        Click(f.w.Command3D14);
        QCOMPARE(Rows(f.w.List3), fresh);
        QCOMPARE(f.w.Label9->text(), QStringLiteral("1"));

        // Counts beyond the tables and floors not in the list are refused, nothing changes.
        ClickRow(f.w.List3, 2);
        Type(f.w.Text5, "500");
        Click(f.w.Command3D12);
        Type(f.w.Text4, "101");
        Click(f.w.Command3D14);
        ClickRow(f.w.List3, 0);
        Click(f.w.Command3D12);
        QCOMPARE(f.t.dialogs.Messages(),
                 (QStringList{"The number of floors must be a whole number from 0 to 100.",
                              "Floor 0 is not in the list of floors. Click a floor in the list to "
                              "edit it."}));
        QCOMPARE(f.t.state.FloorCount, int16_t(3));
        QCOMPARE(Rows(f.w.List3)[2], QStringLiteral("FLOOR 2 = 500.00 lbs, 0.0 ft"));

        Click(f.w.Command3D11); // Cancel keeps what was entered
        QVERIFY(!f.w.Panel3D3->isVisible());
        QVERIFY(Rows(f.w.List2).isEmpty());
        Click(f.w.Command3D6);
        Click(f.w.Command3D13);
        QCOMPARE(Rows(f.w.List2),
                 (QStringList{"Building Height = 36.0 FT", "FLOOR WEIGHTS & HEIGHTS",
                              "FLOOR 1 = 0.00 lbs, 0.0 ft", "FLOOR 2 = 500.00 lbs, 0.0 ft",
                              "FLOOR 3 = 0.00 lbs, 36.0 ft"}));
    }

    void refusedComputationClearsForcesAndKeepsShears() {
        Fixture f;
        CalcState& s = f.t.state;
        s.SeismicAv = 0.4f;
        s.SeismicImportance = s.ForceFactorK = s.SoilFactorS = 1;
        s.PeriodWidth = s.PeriodDepth = 1;
        s.FloorCount = 2;
        s.FloorWeights[1] = s.FloorWeights[2] = 1000;
        s.FloorHeights[1] = 10;
        s.FloorHeights[2] = 20;
        Click(f.w.Command3D10);
        const QStringList computed = Rows(f.w.List4);
        QCOMPARE(
            computed,
            (QStringList{"", "Total Base Shear Force, in the width dir. = 133.33 lbs",
                         "Total Base Shear Force, in the depth dir. = 133.33 lbs", "",
                         "LATERAL LOADS AT EACH FLOOR", "Floor 1 = 41.33 lbs, in the width dir.",
                         "Floor 1 = 41.33 lbs, in the depth dir.", "",
                         "Floor 2 = 92.00 lbs, in the width dir.",
                         "Floor 2 = 92.00 lbs, in the depth dir."}));
        Click(f.w.Command3D7);
        ClickRow(f.w.List1, 0); // no soil factor
        Click(f.w.Command3D10);
        QCOMPARE(f.t.dialogs.Messages(), QStringList{"YOU NEED TO PICK A SOIL FACTOR!"});
        QCOMPARE(Rows(f.w.List4), computed); // not rewritten
        QCOMPARE(Format(s.BaseShearWidth, "0.00"), std::string("133.33"));
        QCOMPARE(s.FloorForceWidth[1], 0.0f);
        QCOMPARE(s.FloorForceDepth[2], 0.0f);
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
        Click(f.w.Command3D8); // computes, then hides
        QVERIFY(!f.w.isVisible());
        QVERIFY(f.t.dialogs.Messages().isEmpty());

        // C = 1/(15 sqrt 0.5) = 0.0942809; V = 2.5 x 0.40 x C x 2000 = 188.5618;
        // Ft = 0.07 x 0.5 x V = 6.59966; w h = 10000 and 100000 (the top floor at H = 100 ft):
        // F1 = 181.96214 x 10000/110000 = 16.54; F2 = 181.96214 x 100000/110000 + Ft = 172.02.
        f.t.state.ReportContents = {0, 1, 0, 0, 0, 0, 0};
        const auto lines = BuildReport(f.t.state).lines;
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
        QCOMPARE(Rows(f.w.List4).last(), QStringLiteral("Floor 2 = 172.02 lbs, in the depth dir."));
    }
};

CORVANE_UI_TEST_MAIN(SeismicWindowTest)
#include "seismic_window_test.moc"
