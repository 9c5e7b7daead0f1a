/*
 * Drives the wind speed map as a user would: opens it from the wind window, fills its box by
 * button or by typing, and checks what reaches the shared state and the result list. A speed goes
 * from the button or keyboard to the box, and from the box to BaseWindSpeed when OK accepts it,
 * after which the dialog is destroyed. The tests therefore open the map again when they need it
 * after an OK.
 */
#include "ui_test.h"

#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using namespace corvane;

namespace {

// The window is built from t.app, so t must stay declared before w: members are built in that
// order and destroyed in reverse. The QPointer turns null when the dialog is deleted, which is how
// the tests see it unload.
struct Fixture {
    TestApp t;
    WindWindow w{t.app};
    QPointer<WindMapDialog> map;
    Fixture() {
        w.show();
        Open();
    }
    // Fetches the pointer again after the click, since opening after a close yields a new dialog.
    void Open() {
        Click(w.Command3D1);
        map = w.WindMap();
        QVERIFY(map && map->isVisible());
    }
};

} // namespace

class WindMapDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAndMap() {
        Fixture f;
        QCOMPARE(f.map->objectName(), QStringLiteral("windmap"));
        QCOMPARE(f.map->windowTitle(), QStringLiteral("Wind Speeds (MPH)"));
        QCOMPARE(Caption(f.map->Label1), QStringLiteral("Wind Speed"));
        QVERIFY(f.map->Text1->text().isEmpty());
        QCOMPARE(Caption(f.map->Command3D6), QStringLiteral("OK"));
        QCOMPARE(f.map->Map->PicturePath(), WindSpeedMap);
        QStringList menus;
        for (QAction* a : f.map->menuBar()->actions())
            menus << a->objectName() + ":" + a->text();
        QCOMPARE(menus, QStringList{"hlp:&Help"});
        f.map->hlp->trigger();
        QVERIFY(f.t.help.Window() && f.t.help.Window()->isVisible());
        QVERIFY(!f.map->isModal());
    }

    void speedButtonsOnlyFillTheBox() {
        Fixture f;
        // Differs from the last button's 110, so a click that stored its speed would show in the
        // final check.
        f.t.state.BaseWindSpeed = 80;
        QPushButton* buttons[] = {f.map->Command3D1, f.map->Command3D2, f.map->Command3D3,
                                  f.map->Command3D4, f.map->Command3D5};
        const QStringList speeds = {"70", "80", "90", "100", "110"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(Caption(buttons[i]), speeds[i]);
            Click(buttons[i]);
            QCOMPARE(f.map->Text1->text(), speeds[i]);
        }
        QCOMPARE(f.t.state.BaseWindSpeed, 80.0f); // in force only on OK
    }

    void okStoresClosesAndTheWindListFollows() {
        struct Row {
            // An empty string is not nullptr: the last row types it and expects a speed of 0.
            const char* typed; // nullptr: the 90 button
            float speed;
            const char* first;
        } rows[] = {
            {nullptr, 90, "Base Wind Speed = 90.0 mph"},
            {"85", 85, "Base Wind Speed = 85.0 mph"},
            {" 100 ", 100, "Base Wind Speed = 100.0 mph"},
            {"90.5", 90.5f, "Base Wind Speed = 90.5 mph"},
            {"", 0, "Base Wind Speed = 0.0 mph"},
        };
        for (const Row& r : rows) {
            Fixture f;
            // No row expects 70, so a speed that was never stored cannot pass.
            f.t.state.BaseWindSpeed = 70;
            if (r.typed)
                Type(f.map->Text1, QString::fromLatin1(r.typed));
            else
                Click(f.map->Command3D3);
            Click(f.map->Command3D6);
            QCOMPARE(f.t.state.BaseWindSpeed, r.speed);
            // Waits with the event loop running, so the dialog may be deleted a little after the
            // click.
            QTRY_VERIFY(f.map.isNull()); // unloaded
            QCOMPARE(RowText(f.w.List2, 0), QString::fromLatin1(r.first));
            QVERIFY(f.t.dialogs.Messages().isEmpty());
        }
    }

    // Made afresh for every opening, its box holding the speed in force.
    void madeAfreshAtTheSpeedInForce() {
        Fixture f;
        Click(f.map->Command3D5);
        Click(f.map->Command3D6);
        QTRY_VERIFY(f.map.isNull());
        f.Open();
        QCOMPARE(f.map->Text1->text(), QStringLiteral("110"));
        // Closed through its frame it is unloaded, and nothing is stored.
        Click(f.map->Command3D1);
        // The box now holds 70 while the state holds 110, so a frame close that stored the box
        // would be caught below.
        f.map->close();
        QTRY_VERIFY(f.map.isNull());
        QCOMPARE(f.t.state.BaseWindSpeed, 110.0f);
        f.Open();
        QCOMPARE(f.map->Text1->text(), QStringLiteral("110"));
        // Pressed again while it is open: the same dialog comes forward.
        QPointer<WindMapDialog> open = f.map;
        f.Open();
        QCOMPARE(f.map.data(), open.data());
    }

    void aTextThatIsNoSpeedIsRefused() {
        const std::pair<const char*, const char*> rows[] = {
            {"1e999", "The wind speed \"1e999\" is too large for the program."},
            {"100 mph", "The wind speed \"100 mph\" is not a number. Type the number alone, "
                        "without its unit: 100."},
            {"fast", "The wind speed \"fast\" is not a number."},
            {"90,5", "The wind speed \"90,5\" is not a number. Type a point for the decimals: "
                     "90.5."}};
        for (const auto& [typed, message] : rows) {
            Fixture f;
            f.t.state.BaseWindSpeed = 90;
            Type(f.map->Text1, QString::fromLatin1(typed));
            Click(f.map->Command3D6);
            QCOMPARE(f.t.dialogs.Messages(), QStringList{QString::fromLatin1(message)});
            QCOMPARE(f.t.state.BaseWindSpeed, 90.0f);
            // A refusal gives one message, keeps the old speed and leaves the dialog open, so the
            // text can be corrected.
            QVERIFY(f.map->isVisible());
        }
    }
};

CORVANE_UI_TEST_MAIN(WindMapDialogTest)
#include "wind_map_dialog_test.moc"
