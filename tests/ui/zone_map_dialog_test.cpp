/*
 * Drives the seismic zone map with simulated clicks and typing, and checks when a zone and its Av
 * reach the shared state and the seismic window's summary list. Each test builds a fresh fixture:
 * the test application, the window on it and the dialog opened from that window. Zone buttons fill
 * the dialog's boxes; Command3D6 then either stores the values and lets the dialog go, or reports
 * a message and keeps it open. The dialog may be destroyed a little later than the click, so the
 * tests wait for the pointer to turn null before opening the map again.
 */
#include "ui_test.h"

#include "core/documents/report_builder.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSvgRenderer>

using namespace corvane;

namespace {

struct Fixture {
    TestApp t;
    // Declared after t because it is built from t.app, and so destroyed before it.
    SeismicWindow w{t.app};
    // Turns null when the dialog is destroyed, which is how the tests see that it was unloaded; a
    // plain pointer would dangle.
    QPointer<ZoneMapDialog> map;
    Fixture() {
        w.show();
        Open();
    }
    void Open() {
        Click(w.Command3D1);
        // Fetched again on each opening, since the dialog of an earlier opening is gone.
        map = w.ZoneMap();
    }
    // Clears the box first, as a zone button may have left its proposed value there and the keys
    // would be added to it.
    void TypeAv(const QString& av) {
        map->Text1->clear();
        Keys(map->Text1, av);
    }
};

} // namespace

class ZoneMapDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensEmptyAndKeepsTheZoneUntilOk() {
        Fixture f;
        // -1 means no zone accepted yet; 0 could not mean that, being a zone itself.
        QCOMPARE(f.t.state.SeismicZone, int16_t(-1));
        // A zone accepted on an earlier opening stays while the map is open again.
        Click(f.map->Command3D3);
        Click(f.map->Command3D6);
        QTRY_VERIFY(f.map.isNull());
        QCOMPARE(f.t.state.SeismicZone, int16_t(2));
        f.Open();
        QCOMPARE(f.t.state.SeismicAv, 0.2f); // kept until the next OK
        QCOMPARE(f.map->objectName(), QStringLiteral("SMAP"));
        QCOMPARE(f.map->windowTitle(), QStringLiteral("Seismic Zones"));
        // The reopened map does not show the accepted zone: its boxes are empty while the state
        // still holds zone 2 and 0.2.
        QVERIFY(f.map->Text1->text().isEmpty());
        QVERIFY(f.map->Label3->text().isEmpty());
        QCOMPARE(f.t.state.SeismicZone, int16_t(2));
        QCOMPARE(f.map->Label4->text(),
                 QStringLiteral("You can edit Av if the default average Av is to low. The "
                                "contours may show larger values for Av."));
        QStringList menus;
        for (QAction* a : f.map->menuBar()->actions())
            menus << a->objectName() + ":" + a->text();
        // Name and caption are joined, so one comparison covers both and the order of the menus.
        QCOMPARE(menus, (QStringList{"mp1:&Map 1", "mp2:&Map 2", "hlp:&Help"}));
    }

    void zoneButtonsProposeAv() {
        Fixture f;
        QPushButton* buttons[] = {f.map->Command3D1, f.map->Command3D2, f.map->Command3D3,
                                  f.map->Command3D4, f.map->Command3D5};
        const char* av[] = {".05", ".10", ".20", ".30", ".40"};
        // z is both the zone number and the array position: z = 3 clicks Command3D4 and expects
        // ".30" and "3".
        for (int z = 0; z <= 4; ++z) {
            QCOMPARE(Caption(buttons[z]), QStringLiteral("Zone %1").arg(z));
            Click(buttons[z]);
            QCOMPARE(f.map->Text1->text(), QString::fromLatin1(av[z]));
            QCOMPARE(f.map->Label3->text(), QString::number(z));
        }
    }

    void okStoresZoneAndAvAndCloses() {
        struct Row {
            const char* name;
            // A pointer to member lets the table name a button before a dialog exists; it is
            // applied to the new dialog of each row.
            QPushButton* ZoneMapDialog::*button;
            const char* typedAv; // nullptr: keep the proposed Av
            int16_t zone;
            float av;
            QStringList summary;
        } rows[] = {
            {"zone 3", &ZoneMapDialog::Command3D4, nullptr, 3, 0.3f, {"ZONE = 3", "Av = 0.300"}},
            {"zone 4 with Av read off a contour",
             &ZoneMapDialog::Command3D5,
             ".48",
             4,
             0.48f,
             {"ZONE = 4", "Av = 0.480"}},
            {"Av typed, no zone button: zone 0",
             nullptr,
             ".15",
             0,
             0.15f,
             {"ZONE = 0", "Av = 0.150"}},
        };
        for (const Row& r : rows) {
            Fixture f;
            if (r.button) Click(f.map->*r.button);
            // Typed after the zone button, so it replaces the proposal: zone 4 proposes .40, then
            // .48 is typed and 0.48 is stored.
            if (r.typedAv) f.TypeAv(QString::fromLatin1(r.typedAv));
            Click(f.map->Command3D6);
            QVERIFY2(f.t.dialogs.Messages().isEmpty(), r.name);
            QCOMPARE(f.t.state.SeismicZone, r.zone);
            QCOMPARE(f.t.state.SeismicAv, r.av);
            QCOMPARE(Rows(f.w.List2), r.summary);
            QTRY_VERIFY2(f.map.isNull(), r.name); // unloaded
        }
    }

    void refusedAvStoresNothingAndStaysOpen() {
        // Empty, negative and zero input share one message. 1.2e29 fits a float and so meets the
        // limit of 1, while the huge exponent is refused as too large for the program.
        const std::pair<const char*, const char*> rows[] = {
            {"", "You need to enter a value for Av!"},
            {"-.1", "You need to enter a value for Av!"},
            {"0", "You need to enter a value for Av!"},
            {"abc", "The value of Av \"abc\" is not a number."},
            {"1.2e29", "Av is a fraction of the acceleration of gravity: enter a value of at most "
                       "1."},
            {"9e9223372036854775807", "The value of Av \"9e9223372036854775807\" is too large "
                                      "for the program."},
            {"0,15", "The value of Av \"0,15\" is not a number. Type a point for the decimals: "
                     "0.15."}};
        for (const auto& [typed, message] : rows) {
            Fixture f;
            // Differs from the .30 that the zone button proposes, so a value stored by mistake
            // would show.
            f.t.state.SeismicAv = 0.2f;
            Click(f.map->Command3D4);
            f.TypeAv(QString::fromLatin1(typed));
            Click(f.map->Command3D6);
            QCOMPARE(f.t.dialogs.Messages(), QStringList{QString::fromLatin1(message)});
            QCOMPARE(f.t.state.SeismicZone, int16_t(-1));
            QCOMPARE(f.t.state.SeismicAv, 0.2f);
            // The null test comes first, so a dialog that closed fails the check instead of being
            // dereferenced.
            QVERIFY(!f.map.isNull() && f.map->isVisible());
            QVERIFY(Rows(f.w.List2).isEmpty());
        }
    }

    void closingWithoutOkLeavesZoneAndAvAsTheyWere() {
        Fixture f;
        Click(f.map->Command3D3);
        f.map->close();
        QTRY_VERIFY(f.map.isNull());
        QCOMPARE(f.t.state.SeismicZone, int16_t(-1));
        QVERIFY(Rows(f.w.List2).isEmpty());

        // Zone 3 accepted, then the map opened again, another zone pressed and closed.
        f.Open();
        Click(f.map->Command3D4);
        Click(f.map->Command3D6);
        QTRY_VERIFY(f.map.isNull());
        f.Open();
        // Proposes zone 1 and .10, neither of which may replace the accepted 3 and 0.3.
        Click(f.map->Command3D2);
        f.map->close();
        QTRY_VERIFY(f.map.isNull());
        QCOMPARE(f.t.state.SeismicZone, int16_t(3));
        QCOMPARE(f.t.state.SeismicAv, 0.3f);
        const QStringList summary = {"ZONE = 3", "Av = 0.300"};
        QCOMPARE(Rows(f.w.List2), summary);
        // With this entry set, the report must carry the same two lines as the summary list, at
        // indexes 6 and 7.
        f.t.state.ReportContents[1] = 1;
        const auto report = BuildReport(f.t.state).lines;
        QCOMPARE(QString::fromStdString(report[6]), summary[0]);
        QCOMPARE(QString::fromStdString(report[7]), summary[1]);
    }

    void bothMapsAndHelp() {
        Fixture f;
        QCOMPARE(f.map->Map->PicturePath(), SeismicMap1);
        f.map->mp2->trigger();
        QCOMPARE(f.map->Map->PicturePath(), SeismicMap2);
        f.map->mp1->trigger();
        QCOMPARE(f.map->Map->PicturePath(), SeismicMap1);
        // Comparing paths would not notice a missing or broken picture, so both are loaded as
        // well.
        for (const QString& path : {SeismicMap1, SeismicMap2}) {
            QSvgRenderer picture(path);
            QVERIFY2(picture.isValid(), qPrintable(path));
        }
        f.map->hlp->trigger();
        QVERIFY(f.t.help.Window() && f.t.help.Window()->isVisible());
    }

    void theSeismicWindowStaysUsableWhileTheMapIsOpen() {
        Fixture f;
        QVERIFY(!f.map->isModal());
        Click(f.w.Command3D2);
        ClickRow(f.w.List1, 1);
        QCOMPARE(f.t.state.UseGroup, std::string("A"));
        Click(f.w.Command3D1); // pressed again: the same dialog comes forward
        // ZoneMap() is read anew here, while f.map still holds the dialog from the first opening.
        QCOMPARE(f.w.ZoneMap(), f.map.data());
    }
};

CORVANE_UI_TEST_MAIN(ZoneMapDialogTest)
#include "zone_map_dialog_test.moc"
