// Site… in the three map dialogs: a ZIP code, a place or a latitude and longitude proposes the
// value of the drawn area there, fills the dialog's own box and pins the site; a click on the map
// does the same for the point clicked; nothing is stored until the dialog's OK, which keeps the
// site with the value; wrong input says so and proposes nothing.

#include "ui_test.h"

#include "app/job_site_dialog.h"
#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "ui/platform/map_view.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/site_panel.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace corvane;

namespace {

void LookUp(SitePanel* site, const QString& text) {
    site->SiteBox->setText(text);
    Click(site->SiteButton);
}

QString Line(SitePanel* site) {
    return site->SiteLine->text();
}

bool ReportHas(const CalcState& s, const std::string& line) {
    const auto lines = BuildReport(s).lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct Wind {
    TestApp t;
    WindWindow w{t.app};
    WindMapDialog* map = nullptr;
    Wind() {
        w.show();
        Click(w.Command3D1);
        map = w.WindMap();
    }
};

template <class T> T* TopLevel(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return qobject_cast<T*>(top);
    return nullptr;
}

} // namespace

class SiteLookupTest : public QObject {
    Q_OBJECT

private slots:
    // A ZIP code fills the speed box as the buttons do and pins the site; OK stores the speed
    // with the site, which the report's header then names.
    void aZipCodeProposesAndOkKeepsTheSite() {
        Wind f;
        LookUp(f.map->Site, QStringLiteral("62701"));
        QCOMPARE(f.map->Text1->text(), QStringLiteral("70"));
        QCOMPARE(Line(f.map->Site),
                 QStringLiteral("Springfield, IL 62701 (39.80 N, 89.65 W): 70 mph "
                                "on the wind speed map. The code's own map "
                                "governs."));
        QVERIFY(f.map->Map->Pin());
        QCOMPARE(f.t.state.BaseWindSpeed, 0.0f); // nothing stored before OK
        QCOMPARE(f.t.state.SiteChosen, int16_t(0));

        Click(f.map->Command3D6);
        QCOMPARE(f.t.state.BaseWindSpeed, 70.0f);
        QCOMPARE(f.t.state.SiteChosen, int16_t(1));
        QCOMPARE(f.t.state.SiteName, std::string("Springfield, IL 62701"));
        QVERIFY(ReportHas(f.t.state, "     SITE: Springfield, IL 62701 (39.80 N, 89.65 W)"));
    }

    // The wind map hidden and shown again has forgotten a lookup that was not taken with OK, so
    // OK then keeps no site.
    void aLookupNotTakenIsGoneWhenTheMapIsShownAgain() {
        Wind f;
        f.t.state.BaseWindSpeed = 70;
        LookUp(f.map->Site, QStringLiteral("62701"));
        QCOMPARE(f.map->Text1->text(), QStringLiteral("70"));
        f.map->hide();
        Click(f.w.Command3D1);
        QVERIFY(f.map->Site->SiteLine->text().isEmpty());
        QVERIFY(!f.map->Map->Pin());
        Click(f.map->Command3D6);
        QCOMPARE(f.t.state.SiteChosen, int16_t(0));
    }

    // A lookup that finds nothing forgets the site before it: Springfield's speed stays in the
    // box, but OK stores it without Springfield, and the report names no site.
    void aFailedLookupForgetsTheSiteBefore() {
        Wind f;
        LookUp(f.map->Site, QStringLiteral("62701"));
        QCOMPARE(f.map->Text1->text(), QStringLiteral("70"));
        LookUp(f.map->Site, QStringLiteral("99999"));
        QCOMPARE(Line(f.map->Site), QStringLiteral("No ZIP code 99999 in the site table."));
        QVERIFY(!f.map->Map->Pin());
        Click(f.map->Command3D6);
        QCOMPARE(f.t.state.BaseWindSpeed, 70.0f);
        QCOMPARE(f.t.state.SiteChosen, int16_t(0));
        QCOMPARE(f.t.state.SiteName, std::string());
        QVERIFY(!ReportHas(f.t.state, "     SITE: Springfield, IL 62701 (39.80 N, 89.65 W)"));
    }

    // A value changed after the proposal is no longer the site's: OK stores it without the
    // site. The site is kept only with its own value.
    void aValueChangedAfterTheProposalKeepsNoSite() {
        Wind f;
        LookUp(f.map->Site, QStringLiteral("Springfield, IL"));
        QCOMPARE(f.map->Text1->text(), QStringLiteral("70"));
        Click(f.map->Command3D3); // 90 mph
        Click(f.map->Command3D6);
        QCOMPARE(f.t.state.BaseWindSpeed, 90.0f);
        QCOMPARE(f.t.state.SiteChosen, int16_t(0));
    }

    // A click on the map proposes the area under the pointer, as drawn, and pins it.
    void aClickOnTheMapProposesTheAreaUnderThePointer() {
        Wind f;
        f.map->resize(900, 640);
        LookUp(f.map->Site, QStringLiteral("62701"));
        const QPointF site = *f.map->Map->Pin();
        f.map->Text1->clear();
        QTest::mouseClick(f.map->Map, Qt::LeftButton, {}, f.map->Map->WidgetPoint(site).toPoint());
        QCOMPARE(f.map->Text1->text(), QStringLiteral("70"));
        QCOMPARE(Line(f.map->Site),
                 QStringLiteral("The point clicked: 70 mph on the wind speed map. The code's own "
                                "map governs."));
        QVERIFY(f.map->Map->Pin());
        // The sea off the coast (the picture's corner) is no area of the map.
        f.map->Text1->setText(QStringLiteral("80"));
        QTest::mouseClick(f.map->Map, Qt::LeftButton, {},
                          f.map->Map->WidgetPoint(QPointF(950, 500)).toPoint());
        QCOMPARE(Line(f.map->Site), QStringLiteral("The point clicked lies on no area of the map. "
                                                   "Nothing proposed."));
        QCOMPARE(f.map->Text1->text(), QStringLiteral("80"));
        // A click proposes but keeps no site: OK stores the speed alone.
        Click(f.map->Command3D6);
        QCOMPARE(f.t.state.BaseWindSpeed, 80.0f);
        QCOMPARE(f.t.state.SiteChosen, int16_t(0));
    }

    void wrongInputSaysSoAndProposesNothing() {
        Wind f;
        f.map->Text1->setText(QStringLiteral("90"));
        const struct {
            QString text, line;
        } rows[] = {
            {"", "Type a ZIP code, a place (Springfield, IL) or a latitude and longitude (39.80, "
                 "-89.65)."},
            {"99999", "No ZIP code 99999 in the site table."},
            {"95, -89.65", "A latitude lies between -90 and 90: 95 is not one."},
            {"39.80, -60", "39.80 N, 60.00 W lies on no area of the map. Nothing proposed."},
            {QString(1000, QLatin1Char('7')),
             "The site is too long: type a ZIP code, a place (Springfield, IL) or a latitude and "
             "longitude (39.80, -89.65)."},
            {"Xyzzy", "No place in the site table begins with \"Xyzzy\"."},
        };
        for (const auto& r : rows) {
            LookUp(f.map->Site, r.text);
            QCOMPARE(Line(f.map->Site), r.line);
            QCOMPARE(f.map->Text1->text(), QStringLiteral("90"));
            QVERIFY(!f.map->Map->Pin());
        }
        QCOMPARE(f.t.state.BaseWindSpeed, 0.0f);
        QCOMPARE(f.t.state.SiteChosen, int16_t(0));
    }

    // One site for the job. Kept with OK in the zone map, it is offered by the wind and snow
    // maps as they open (the box, the line, the pin and the proposed value), and stored with
    // their value only by their own OK. Job Site… then takes another site once: the three
    // values together, each with its line, stored with OK; an open map dialog and the map
    // dialogs opened after it show them.
    void oneSiteForTheWholeJob() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        Click(w.Command3D1);
        auto* seismic = TopLevel<SeismicWindow>("seismic");
        QVERIFY(seismic);
        Click(seismic->Command3D1);
        LookUp(seismic->ZoneMap()->Site, QStringLiteral("62701"));
        Click(seismic->ZoneMap()->Command3D6);
        QCOMPARE(t.state.SiteName, std::string("Springfield, IL 62701"));

        Click(w.Command3D2);
        auto* wind = TopLevel<WindWindow>("WIND");
        QVERIFY(wind);
        Click(wind->Command3D1);
        WindMapDialog* windMap = wind->WindMap();
        QCOMPARE(windMap->Site->SiteBox->text(), QStringLiteral("Springfield, IL 62701"));
        QCOMPARE(Line(windMap->Site), QStringLiteral("Springfield, IL 62701 (39.80 N, 89.65 W): "
                                                     "70 mph on the wind speed map. The code's "
                                                     "own map governs."));
        QCOMPARE(windMap->Text1->text(), QStringLiteral("70"));
        QVERIFY(windMap->Map->Pin());
        QCOMPARE(t.state.BaseWindSpeed, 0.0f); // nothing stored before the dialog's own OK
        Click(windMap->Command3D6);
        QCOMPARE(t.state.BaseWindSpeed, 70.0f);

        Click(w.Command3D3);
        auto* snow = TopLevel<SnowWindow>("SNOW");
        QVERIFY(snow);
        Click(snow->Command3D1);
        SnowMapDialog* snowMap = snow->SnowMap();
        QCOMPARE(snowMap->Text1->text(), QStringLiteral("20"));
        QVERIFY(Line(snowMap->Site).startsWith(QStringLiteral("Springfield, IL 62701 ")));
        QCOMPARE(t.state.GroundSnowLoad, 0.0f);
        QVERIFY(snowMap->isVisible()); // left open while the job's site changes

        // Job Site… takes downtown Chicago once for all three.
        w.jst->trigger();
        auto* site = TopLevel<JobSiteDialog>("JOBSITE");
        QVERIFY(site);
        QCOMPARE(site->SiteBox->text(), QStringLiteral("Springfield, IL 62701")); // the job's
        site->SiteBox->setText(QStringLiteral("60601"));
        site->SiteBox->setFocus();
        Key(site->SiteBox, Qt::Key_Return); // looks up, stores nothing
        const QString chicago = QStringLiteral("Chicago, IL 60601 (41.89 N, 87.62 W): ");
        const QString governs = QStringLiteral(" The code's own map governs.");
        QCOMPARE(site->ValueLabels[0]->text(), QStringLiteral("zone 1"));
        QCOMPARE(site->ValueLabels[1]->text(), QStringLiteral("70 mph"));
        QCOMPARE(site->ValueLabels[2]->text(), QStringLiteral("25 psf"));
        QCOMPARE(site->ProposalLines[0]->text(),
                 chicago +
                     QStringLiteral("0.2 mile off the drawn shore: the nearest area's value, "
                                    "zone 1 on the seismic zone map.") +
                     governs);
        QCOMPARE(site->ProposalLines[2]->text(),
                 chicago +
                     QStringLiteral("0.2 mile off the drawn shore: the nearest area's value, 25 "
                                    "psf on the ground snow load map.") +
                     governs);
        QCOMPARE(t.state.SiteName, std::string("Springfield, IL 62701")); // not before OK
        Click(site->OkButton);
        QCOMPARE(t.state.SiteName, std::string("Chicago, IL 60601"));
        QCOMPARE(t.state.SiteChosen, int16_t(1));
        QCOMPARE(t.state.SeismicZone, int16_t(1));
        QCOMPARE(t.state.SeismicAv, 0.1f);
        QCOMPARE(t.state.BaseWindSpeed, 70.0f);
        QCOMPARE(t.state.GroundSnowLoad, 25.0f);
        QVERIFY(ReportHas(t.state, "     SITE: Chicago, IL 60601 (41.89 N, 87.62 W)"));
        // the snow map left open shows the new site and load
        QCOMPARE(snowMap->Site->SiteBox->text(), QStringLiteral("Chicago, IL 60601"));
        QCOMPARE(snowMap->Text1->text(), QStringLiteral("25"));
        // and the wind map opened again shows the stored speed and offers the new site
        Click(wind->Command3D1);
        windMap = wind->WindMap();
        QCOMPARE(windMap->Text1->text(), QStringLiteral("70"));
        QCOMPARE(windMap->Site->SiteBox->text(), QStringLiteral("Chicago, IL 60601"));
        QVERIFY(Line(windMap->Site).startsWith(chicago));
    }

    // A site moved to one without a value for what the job has: Job Site says the job's value
    // came from before it, and OK takes it out (the snow window then asks for it as for a new
    // job) unless "Keep the job's 25 psf" is ticked.
    void aSiteMoveKeepsNoValueOfTheSiteBefore() {
        for (const bool keep : {false, true}) {
            TestApp t;
            MainWindow w(t.app);
            w.show();
            for (const char* zip : {"60601", "80302"}) {
                w.jst->trigger();
                auto* site = TopLevel<JobSiteDialog>("JOBSITE");
                QVERIFY(site);
                Type(site->SiteBox, QString::fromLatin1(zip));
                Key(site->SiteBox, Qt::Key_Return);
                if (zip == std::string("80302")) {
                    QCOMPARE(site->ValueLabels[2]->text(), QStringLiteral("none"));
                    QVERIFY(site->ProposalLines[2]->text().endsWith(
                        QStringLiteral("The job's 25 psf came from before this site: OK takes it "
                                       "out unless it is kept.")));
                    QVERIFY(site->KeepBoxes[2]->isVisibleTo(site));
                    QCOMPARE(Caption(site->KeepBoxes[2]), QStringLiteral("Keep the job's 25 psf"));
                    QVERIFY(!site->KeepBoxes[2]->isChecked());
                    QVERIFY(!site->KeepBoxes[0]->isVisibleTo(site)); // Boulder has its zone
                    if (keep) Click(site->KeepBoxes[2]);
                }
                Click(site->OkButton);
                QVERIFY(!TopLevel<JobSiteDialog>("JOBSITE"));
                // gone, as the event loop deletes it before the next click
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QCOMPARE(t.state.SiteName, std::string("Boulder, CO 80302"));
            QCOMPARE(t.state.GroundSnowLoad, keep ? 25.0f : 0.0f);
            QCOMPARE(t.state.SeismicZone, int16_t(1));
        }
    }

    // A load window opened after Job Site… shows the site's values at once.
    void theLoadWindowsShowTheSitesValuesWhenTheyOpen() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        w.jst->trigger();
        auto* site = TopLevel<JobSiteDialog>("JOBSITE");
        QVERIFY(site);
        Type(site->SiteBox, QStringLiteral("60601"));
        Key(site->SiteBox, Qt::Key_Return);
        Click(site->OkButton);
        QCOMPARE(t.state.SeismicZone, int16_t(1));
        const struct {
            PictureButton* MainWindow::*button;
            const char* window;
            const char* list;
            const char* line;
        } rows[] = {{&MainWindow::Command3D1, "seismic", "List2", "ZONE = 1"},
                    {&MainWindow::Command3D2, "WIND", "List2", "Base Wind Speed = 70.0 mph"},
                    {&MainWindow::Command3D3, "SNOW", "List2", "25"}};
        for (const auto& r : rows) {
            Click(w.*r.button);
            auto* window = TopLevel<QWidget>(r.window);
            QVERIFY2(window, r.window);
            auto* list = window->findChild<QListWidget*>(QLatin1String(r.list));
            QVERIFY(list);
            QVERIFY2(Rows(list).join(QLatin1Char('|')).contains(QLatin1String(r.line)),
                     qPrintable(QLatin1String(r.window) + QStringLiteral(": ") +
                                Rows(list).join(QLatin1Char('|'))));
        }
    }

    // A map dialog whose box holds the job's own value keeps it when the job's site proposes
    // another: the line shows the proposal, and OK stores the job's value without a new site.
    void theJobsOwnValueStaysWhenTheSiteIsOffered() {
        Wind f;
        f.t.state.BaseWindSpeed = 90;
        f.t.state.SiteChosen = 1;
        f.t.state.SiteName = "Springfield, IL 62701";
        f.map->close();
        Click(f.w.Command3D1);
        f.map = f.w.WindMap();
        QCOMPARE(f.map->Text1->text(), QStringLiteral("90"));
        QVERIFY(Line(f.map->Site).contains(QStringLiteral("70 mph on the wind speed map")));
        Click(f.map->Command3D6);
        QCOMPARE(f.t.state.BaseWindSpeed, 90.0f);
    }

    // A job site kept as a latitude and longitude is offered as its two numbers, written with
    // a point whatever the locale.
    void aSiteWithoutANameIsOfferedByItsPoint() {
        Wind f;
        f.t.state.SiteChosen = 1;
        f.t.state.SiteLatitude = 39.8f;
        f.t.state.SiteLongitude = -89.65f;
        f.map->close();
        Click(f.w.Command3D1);
        f.map = f.w.WindMap();
        QCOMPARE(f.map->Site->SiteBox->text(), QStringLiteral("39.8000, -89.6500"));
        QCOMPARE(Line(f.map->Site), QStringLiteral("39.80 N, 89.65 W: 70 mph on the wind speed "
                                                   "map. The code's own map governs."));
        QCOMPARE(f.map->Text1->text(), QStringLiteral("70"));
    }

    // Typing the start of a place lists the matching places; picking one looks it up.
    void typingAPlaceListsTheMatches() {
        Wind f;
        f.map->Site->SiteBox->setFocus();
        Keys(f.map->Site->SiteBox, QStringLiteral("Springf"));
        QAbstractItemModel* model = f.map->Site->SiteBox->completer()->model();
        QVERIFY(model->rowCount() > 1);
        QStringList places;
        for (int i = 0; i < model->rowCount(); ++i)
            places << model->index(i, 0).data().toString();
        QVERIFY(places.contains(QStringLiteral("Springfield, IL")));
        for (const QString& place : places)
            QVERIFY(place.startsWith(QStringLiteral("Springf")));
    }

    // Alaska is on Map 2: the dialog turns to it; the zone's button value comes with the zone;
    // closing without OK stores nothing.
    void seismicSiteOnTheSecondMapAndCancel() {
        TestApp t;
        SeismicWindow w(t.app);
        w.show();
        Click(w.Command3D1);
        ZoneMapDialog* map = w.ZoneMap();
        QCOMPARE(map->Map->PicturePath(), SeismicMap1);
        LookUp(map->Site, QStringLiteral("99501"));
        QCOMPARE(map->Map->PicturePath(), SeismicMap2);
        QCOMPARE(map->Label3->text(), QStringLiteral("4"));
        QCOMPARE(map->Text1->text(), QStringLiteral(".40"));
        QCOMPARE(Line(map->Site), QStringLiteral("Anchorage, AK 99501 (61.21 N, 149.88 W): zone 4 "
                                                 "on the seismic zone map. The code's own map "
                                                 "governs."));
        QVERIFY(map->Map->Pin());
        map->close();
        QCOMPARE(t.state.SeismicZone, int16_t(-1));
        QCOMPARE(t.state.SiteChosen, int16_t(0));

        Click(w.Command3D1);
        map = w.ZoneMap();
        LookUp(map->Site, QStringLiteral("62701"));
        QCOMPARE(map->Map->PicturePath(), SeismicMap1);
        QCOMPARE(map->Label3->text(), QStringLiteral("1"));
        QCOMPARE(map->Text1->text(), QStringLiteral(".10"));
        Click(map->Command3D6);
        QCOMPARE(t.state.SeismicZone, int16_t(1));
        QCOMPARE(t.state.SeismicAv, 0.1f);
        QCOMPARE(t.state.SiteChosen, int16_t(1));
        QCOMPARE(t.state.SiteName, std::string("Springfield, IL 62701"));
    }

    // The snow dialog: near a higher zone the higher load is proposed; a western site opens
    // the western map with the pin; a No Data site proposes nothing and takes the value of the
    // site before out of the box.
    void snowNearABoundaryOnAnotherMapAndNoData() {
        TestApp t;
        SnowWindow w(t.app);
        w.show();
        Click(w.Command3D1);
        SnowMapDialog* map = w.SnowMap();
        LookUp(map->Site, QStringLiteral("04401"));
        QCOMPARE(map->Text1->text(), QStringLiteral("70"));
        QCOMPARE(Line(map->Site),
                 QStringLiteral("Bangor, ME 04401 (44.82 N, 68.79 W): Near the 70 psf line: 70 psf "
                                "proposed (7.8 miles away). The code's own map governs."));
        QVERIFY(map->Map->Pin());

        LookUp(map->Site, QStringLiteral("81611"));
        // No value of another site's stays in the box for this one.
        QCOMPARE(Line(map->Site),
                 QStringLiteral("Aspen, CO 81611 (39.20 N, 106.82 W): No Data on the ground snow "
                                "load map: a site study is needed. Nothing proposed. The value "
                                "the box held, from before this site, is taken out: enter the "
                                "value for this site (Cancel keeps the job's)."));
        QCOMPARE(map->Text1->text(), QString());

        LookUp(map->Site, QStringLiteral("80202"));
        QCOMPARE(map->Text1->text(), QStringLiteral("25"));
        QVERIFY(map->OtherMap() && map->OtherMap()->isVisible());
        auto* other = static_cast<MapView*>(map->OtherMap()->centralWidget());
        QCOMPARE(other->PicturePath(), SnowMapWestern);
        QVERIFY(other->Pin());

        Click(map->Command3D1); // ENTER
        QCOMPARE(t.state.GroundSnowLoad, 25.0f);
        QCOMPARE(t.state.SiteChosen, int16_t(1));
        QCOMPARE(t.state.SiteName, std::string("Denver, CO 80202"));
    }
};

QTEST_MAIN(SiteLookupTest)
#include "site_lookup_test.moc"
