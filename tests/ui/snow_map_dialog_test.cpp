/*
 * Drives the ground snow load map dialog through clicks and typed text, then checks the shared
 * state, the recorded messages and the snow window's result list. The fixture opens the dialog
 * from the snow window and holds it in a guarded pointer, which turns null when the dialog is
 * deleted. ENTER stores a load and unloads the dialog, CANCEL unloads it without storing, and a
 * refused text leaves both the dialog and the load as they were.
 */
#include "ui_test.h"

#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"

#include <QLabel>
#include <QPushButton>

using namespace corvane;

namespace {

struct Fixture {
    // The app has to be declared before the window, which is built on it and is destroyed before
    // it.
    TestApp t;
    SnowWindow w{t.app};
    QPointer<SnowMapDialog> map;
    Fixture() {
        w.show();
        Open();
    }
    // Also called again after a close, so that map points to the dialog now open. A failed check
    // returns from this helper, not from the test that called it.
    void Open() {
        Click(w.Command3D1);
        map = w.SnowMap();
        QVERIFY(map && map->isVisible());
    }
};

} // namespace

class SnowMapDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAndMap() {
        Fixture f;
        QCOMPARE(f.map->objectName(), QStringLiteral("SNOW1"));
        QCOMPARE(f.map->windowTitle(), QStringLiteral("Ground Snow Load (Eastern U.S.)"));
        QCOMPARE(Caption(f.map->Label1), QStringLiteral("Enter Ground Snow Load"));
        QVERIFY(f.map->Text1->text().isEmpty());
        const QStringList captions = {"ENTER", "CANCEL", "Central U.S.", "Western U.S.", "HELP"};
        QPushButton* buttons[] = {f.map->Command3D1, f.map->Command3D2, f.map->Command3D3,
                                  f.map->Command3D4, f.map->Command3D5};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Caption(buttons[i]), captions[i]);
        QCOMPARE(f.map->Map->PicturePath(), SnowMapEastern);
        QVERIFY(!f.map->isModal());
        Click(f.map->Command3D5);
        QVERIFY(f.t.help.Window() && f.t.help.Window()->isVisible());
        // The entry sits on the map, the buttons beside it.
        QVERIFY(f.map->Map->geometry().contains(f.map->Text1->geometry()));
        QVERIFY(f.map->Command3D3->x() >= f.map->Map->geometry().right());
    }

    void enterStoresAndCloses() {
        // Blanks around the number are ignored, an empty box counts as 0 and a negative number is
        // accepted. The state keeps the value as typed while the list rounds it: 22.6 is stored as
        // 22.6 and shown as 23 psf.
        struct Row {
            const char* typed;
            float pg;
            const char* first;
        } rows[] = {
            {"30", 30, "Ground Snow Load = 30 psf"}, {" 25 ", 25, "Ground Snow Load = 25 psf"},
            {"", 0, "Ground Snow Load = 0 psf"},     {"22.6", 22.6f, "Ground Snow Load = 23 psf"},
            {"-5", -5, "Ground Snow Load = -5 psf"},
        };
        for (const Row& r : rows) {
            Fixture f;
            Type(f.map->Text1, QString::fromLatin1(r.typed));
            Click(f.map->Command3D1);
            QCOMPARE(f.t.state.GroundSnowLoad, r.pg);
            // Deletion happens in the event loop, so the check has to wait and retry.
            QTRY_VERIFY(f.map.isNull()); // unloaded
            QCOMPARE(RowText(f.w.List2, 0), QString::fromLatin1(r.first));
        }
    }

    void cancelKeepsTheEarlierLoadAndEachOpeningStartsEmpty() {
        Fixture f;
        Type(f.map->Text1, QStringLiteral("35"));
        Click(f.map->Command3D1);
        QTRY_VERIFY(f.map.isNull());
        f.Open();
        QVERIFY(f.map->Text1->text().isEmpty());
        // The 50 is typed but cancelled, so the 35 entered before must survive.
        Type(f.map->Text1, QStringLiteral("50"));
        Click(f.map->Command3D2);
        QTRY_VERIFY(f.map.isNull());
        QCOMPARE(f.t.state.GroundSnowLoad, 35.0f);
    }

    void otherMapsOpenBesideIt() {
        Fixture f;
        Click(f.map->Command3D3);
        QVERIFY(f.map->OtherMap() && f.map->OtherMap()->isVisible());
        QCOMPARE(f.map->OtherMap()->windowTitle(),
                 QStringLiteral("Ground Snow Load (Central U.S.)"));
        auto* view = static_cast<MapView*>(f.map->OtherMap()->centralWidget());
        QCOMPARE(view->PicturePath(), SnowMapCentral);
        Click(f.map->Command3D4);
        // The view was fetched before this click, so the check also proves that the second map
        // replaces the picture in the same window.
        QCOMPARE(view->PicturePath(), SnowMapWestern);
        QPointer<QMainWindow> other = f.map->OtherMap();
        Click(f.map->Command3D2); // it goes with the dialog
        QTRY_VERIFY(other.isNull());
    }

    void aTextThatIsNoLoadIsRefused() {
        // 1e39 is a valid number but exceeds the largest float, about 3.4e38. A number followed by
        // a unit, or written with a comma, gets a hint with the corrected entry; "psf" has no
        // number to suggest.
        const std::pair<const char*, const char*> rows[] = {
            {"1e39", "The ground snow load \"1e39\" is too large for the program."},
            {"25 psf", "The ground snow load \"25 psf\" is not a number. Type the number alone, "
                       "without its unit: 25."},
            {"psf", "The ground snow load \"psf\" is not a number."},
            {"22,6", "The ground snow load \"22,6\" is not a number. Type a point for the "
                     "decimals: 22.6."}};
        for (const auto& [typed, message] : rows) {
            Fixture f;
            // A load other than 0 shows that a refusal keeps the old value instead of resetting
            // it.
            f.t.state.GroundSnowLoad = 20;
            Type(f.map->Text1, QString::fromLatin1(typed));
            Click(f.map->Command3D1);
            QCOMPARE(f.t.dialogs.Messages(), QStringList{QString::fromLatin1(message)});
            QCOMPARE(f.t.state.GroundSnowLoad, 20.0f);
            QVERIFY(f.map->isVisible());
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here.
CORVANE_UI_TEST_MAIN(SnowMapDialogTest)
#include "snow_map_dialog_test.moc"
