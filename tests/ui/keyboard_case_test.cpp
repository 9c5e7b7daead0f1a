// A whole case in every window with the keyboard alone: Alt and a caption's letter, Tab, the
// arrow keys in the lists, typing, Enter and Escape, always sent to the control that has the
// focus, as a user's keys are.

#include "all_windows.h"

#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"
#include "ui/occupancy/impact_window.h"
#include "ui/occupancy/live_window.h"
#include "ui/occupancy/special_window.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/panel3d.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/viewer/report_window.h"
#include "ui/wind/wind_map_dialog.h"

#include <QLabel>
#include <QRadioButton>

using namespace corvane;

namespace {

QWidget* Focus() {
    QWidget* f = QApplication::focusWidget();
    return f ? f : QApplication::activeWindow();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* to = Focus();
    QVERIFY(to);
    corvane::Key(to, key, modifiers);
}

void Write(const QString& text) {
    corvane::Keys(Focus(), text);
}

// Alt and the letter the caption shows underlined.
void Alt(const QString& caption) {
    const QChar m = Mnemonic(caption);
    QVERIFY2(!m.isNull(), qPrintable(caption));
    Key(Qt::Key(m.toUpper().unicode()), Qt::AltModifier);
}
// A button pressed so shows itself pressed a moment before it acts.
void Alt(const QAbstractButton* b) {
    Alt(b->text());
    QTRY_VERIFY(!b->isDown());
}

// The arrow key, in a list that has the focus, until the row is picked (as a user watches the
// rows go by).
void DownTo(QListWidget* list, int row) {
    QCOMPARE(Focus(), list);
    for (int i = 0; i <= row && list->currentRow() < row; ++i)
        Key(Qt::Key_Down);
    QCOMPARE(list->currentRow(), row);
}

// In a list whose pick adds, computes or opens something: the arrow keys to the row, which
// only moves the highlight, then Enter picks it.
void PickWithEnter(QListWidget* list, int row) {
    DownTo(list, row);
    Key(Qt::Key_Return);
}

// Tab until the control has the focus (at most a round of the window).
void TabTo(QWidget* control) {
    for (int i = 0; i < 200 && Focus() != control; ++i)
        Key(Qt::Key_Tab);
    QCOMPARE(Focus(), control);
}

// The map the window's first button opens: the value typed into its box and entered with Enter.
template <class Window, class Map>
void EnterOnMap(Window& window, Map* (Window::*map)() const, const QString& value) {
    Alt(window.Command3D1);
    Map* opened = (window.*map)();
    QVERIFY(opened);
    Activate(opened);
    TabTo(opened->Text1);
    Write(value);
    Key(Qt::Key_Return);
    Activate(&window);
}

} // namespace

class KeyboardCaseTest : public QObject {
    Q_OBJECT

private slots:
    // Zone 4, use group B, I = K = S = 1, T = 0.5 s, two floors of 1000 lbs: V = 188.56 lbs.
    void seismicLoads() {
        TestApp t;
        SeismicWindow w(t.app);
        w.show();
        Activate(&w);

        Alt(w.Command3D1); // the zone map
        ZoneMapDialog* map = w.ZoneMap();
        QVERIFY(map);
        Activate(map);
        Alt(map->Command3D5);
        Key(Qt::Key_Return);
        QCOMPARE(t.state.SeismicZone, int16_t(4));
        Activate(&w);

        struct {
            QAbstractButton* table;
            int row;
        } const picks[] = {
            {w.Command3D2, 2}, {w.Command3D3, 1}, {w.Command3D4, 10}, {w.Command3D7, 1}};
        for (const auto& pick : picks) {
            Alt(pick.table);
            QCOMPARE(w.List1->currentRow(), -1);
            DownTo(w.List1, pick.row);
        }
        QCOMPARE(t.state.UseGroup, std::string("B"));

        Alt(w.Command3D5); // the natural period
        DownTo(w.List1, 1);
        QVERIFY(!w.Panel3D2->isVisible()); // browsing opens nothing
        Key(Qt::Key_Return);
        QVERIFY(w.Panel3D2->isVisible());
        for (QLineEdit* box : {w.Text1, w.Text2, w.Text3}) {
            TabTo(box);
            Write(QStringLiteral("100"));
        }
        Key(Qt::Key_Return);
        QVERIFY(!w.Panel3D2->isVisible());

        Alt(w.Command3D6); // the floors
        QVERIFY(w.Panel3D3->isVisible());
        TabTo(w.Text4);
        Write(QStringLiteral("2"));
        Key(Qt::Key_Return);
        int floor = 1;
        for (const char* height : {"10", "0"}) {
            TabTo(w.List3);
            DownTo(w.List3, floor++);
            TabTo(w.Text5);
            Write(QStringLiteral("1000"));
            TabTo(w.Text6);
            Write(QString::fromLatin1(height));
            Key(Qt::Key_Return);
        }
        Key(Qt::Key_Escape);
        QVERIFY(!w.Panel3D3->isVisible());

        Alt(w.Command3D10);
        QVERIFY2(t.dialogs.Messages().isEmpty(), qPrintable(t.dialogs.Messages().join(", ")));
        QCOMPARE(Rows(w.List4).value(1),
                 QStringLiteral("Total Base Shear Force, in the width dir. = 188.56 lbs"));
    }

    // 90 mph, exposure B, I = 1.00, the wall of the worked case.
    void windLoads() {
        TestApp t;
        WindWindow w(t.app);
        w.show();
        Activate(&w);
        EnterOnMap(w, &WindWindow::WindMap, QStringLiteral("90"));
        QCOMPARE(t.state.BaseWindSpeed, 90.0f);
        for (QAbstractButton* table : {w.Command3D4, w.Command3D2}) {
            Alt(table);
            DownTo(w.List1, 1);
        }
        Alt(w.Command3D3);
        PickWithEnter(w.List1, WallStructure);
        const char* dimensions[] = {"10", "30", "100", "50"};
        QLineEdit* boxes[] = {w.Text1, w.Text2, w.Text3, w.Text4};
        for (int i = 0; i < 4; ++i) {
            TabTo(boxes[i]);
            Write(QString::fromLatin1(dimensions[i]));
        }
        Key(Qt::Key_Return);
        QVERIFY(Rows(w.List2).contains(
            QStringLiteral("Design Pressure, top of winward wall = 13.60 psf")));
        // Delete on the type picked clears its results, after the question.
        t.dialogs.answers = {true};
        Alt(w.Command3D3);
        DownTo(w.List1, WallStructure);
        Key(Qt::Key_Delete);
        QCOMPARE(t.state.WindwardWallTop, 0.0f);
    }

    // pg 30, Ce 0.7, I 1.0: a roof of 50 degrees and a drift, each through its panel.
    void snowLoads() {
        TestApp t;
        SnowWindow w(t.app);
        w.show();
        Activate(&w);
        EnterOnMap(w, &SnowWindow::SnowMap, QStringLiteral("30"));
        QCOMPARE(t.state.GroundSnowLoad, 30.0f);
        Alt(w.Command3D4);
        DownTo(w.List1, 2);
        Alt(w.Command3D2);
        DownTo(w.List1, 0);
        Alt(w.Command3D3);
        DownTo(w.List1, SlopedRoof);
        // Passing the flat roof and the greenhouse added neither.
        QCOMPARE(t.state.SnowLoads[FlatRoof], 0.0f);
        QCOMPARE(t.state.SnowLoads[HeatedGreenhouse], 0.0f);
        QVERIFY(!w.Panel3D1->isVisible());
        Key(Qt::Key_Return);
        TabTo(w.Text1);
        Write(QStringLiteral("50"));
        Key(Qt::Key_Return);
        QCOMPARE(t.state.SnowLoads[SlopedRoof], 10.5f);

        PickWithEnter(w.List1, DriftSurcharge);
        for (int c = CurvedRoof; c < DriftSurcharge; ++c)
            QCOMPARE(t.state.SnowLoads[c], 0.0f);
        Alt(w.Command3D7); // the lower roof
        QVERIFY(w.Panel3D3->isVisible());
        TabTo(w.Text6);
        Write(QStringLiteral("100"));
        TabTo(w.Text4);
        Write(QStringLiteral("6"));
        Key(Qt::Key_Return); // Run
        const float drift = t.state.DriftTopLoad;
        QVERIFY(drift > 0);
        Key(Qt::Key_Escape);
        QVERIFY(!w.Panel3D3->isVisible());
        QCOMPARE(t.state.DriftTopLoad, drift);
        QVERIFY(t.dialogs.Messages().isEmpty());
    }

    // The arrow keys move through the rows, Enter marks the one reached; Delete takes a special
    // load back.
    void occupancyLoads() {
        TestApp t;
        LiveWindow live(t.app);
        live.show();
        Activate(&live);
        TabTo(live.List1);
        PickWithEnter(live.List1, 2);
        QCOMPARE(t.state.UniformLiveFlags[2], int16_t(-1));
        QCOMPARE(t.state.UniformLiveFlags[1], int16_t(0)); // passed on the way: not marked
        Alt(live.Option3D2);
        QVERIFY(live.Option3D2->isChecked());
        TabTo(live.List1);
        PickWithEnter(live.List1, 1);
        QCOMPARE(t.state.ConcentratedLiveFlags[1], int16_t(-1));
        QVERIFY(Rows(live.List2).size() > 3);
        Alt(live.Command3D1); // Done
        QVERIFY(!live.isVisible());

        ImpactWindow impact(t.app);
        impact.show();
        Activate(&impact);
        TabTo(impact.List1);
        PickWithEnter(impact.List1, 3);
        QVERIFY(t.state.ImpactFlags[3] != 0);
        QCOMPARE(t.state.ImpactFlags[2], int16_t(0));
        Alt(impact.Command3D1); // Clear
        QCOMPARE(t.state.ImpactFlags[3], int16_t(0));

        SpecialWindow special(t.app);
        special.show();
        Activate(&special);
        TabTo(special.List1);
        PickWithEnter(special.List1, 4);
        QCOMPARE(t.state.SpecialLoadFlags[4], int16_t(-1));
        QCOMPARE(t.state.SpecialLoadFlags[3], int16_t(0)); // passed on the way: not marked
        const auto notes = Rows(special.List2).size();
        Key(Qt::Key_Delete);
        QCOMPARE(t.state.SpecialLoadFlags[4], int16_t(0));
        QVERIFY(Rows(special.List2).size() < notes);
    }

    // The header from its panels, a load window opened and left, the report viewed, previewed
    // and put away, printing and help from their keys.
    void mainWindow() {
        AllWindows all;
        TestApp& t = all.t;
        MainWindow& main = all.main;
        for (QWidget* w : all.windows)
            if (w != &main) w->close();
        Activate(&main);
        t.dialogs.inputs = {QStringLiteral("Warehouse 3")};
        TabTo(main.Panel3D1);
        Key(Qt::Key_Return);
        QCOMPARE(t.state.ReportTitle, std::string("Warehouse 3"));
        Alt(main.Command3D4); // Impact
        QWidget* impact = Top("impact");
        QVERIFY(impact->isVisible());
        Activate(impact);
        Alt(Find<QPushButton>(impact, "Command3D2")); // Done
        QVERIFY(!impact->isVisible());
        Activate(&main);
        Alt(main.Command3D10);
        auto* view = static_cast<ReportWindow*>(Top("VIEW"));
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->List1->item(0)->text(), QStringLiteral("     Warehouse 3"));
        Activate(view);
        Alt(view->Command3D2);
        QCOMPARE(t.dialogs.shown.back().kind, QStringLiteral("preview"));
        QVERIFY(t.dialogs.previewPages >= 1);
        Activate(view); // back from the preview
        Key(Qt::Key_Escape);
        QTRY_VERIFY(Top("VIEW") == nullptr || !Top("VIEW")->isVisible());
        Activate(&main);
        Key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(t.dialogs.offeredPage.id(), QPageSize::Letter); // the print dialog, cancelled
        Key(Qt::Key_F1);
        QWidget* help = t.help.Window();
        QVERIFY(help && help->isVisible());
        Activate(help);
        Key(Qt::Key_Escape);
        QTRY_VERIFY(t.help.Window() == nullptr || !help->isVisible());
    }
};

CORVANE_UI_TEST_MAIN(KeyboardCaseTest)
#include "keyboard_case_test.moc"
