// Every window, with its panels and pictures shown, as laid out at the scale the test runs at
// (ctest runs it at 1, 1.5 and 2): every control lies inside the panel or window that holds it,
// none overlaps another (but for what is meant to lie on top: a floating panel, the controls on a
// map), every caption fits its control, and every picture is drawn at the screen's resolution.

#include "all_windows.h"

#include "app/job_site_dialog.h"

#include "core/wind/wind_calc.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/viewer/report_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

using namespace corvane;

namespace {

bool Container(const QWidget* w) {
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const Panel3D*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// A floating panel is drawn over the window on purpose, as are controls placed on a map.
bool OnTopByDesign(const QWidget* a, const QWidget* b) {
    return a->graphicsEffect() || b->graphicsEffect() || qobject_cast<const MapView*>(a) ||
           qobject_cast<const MapView*>(b);
}

QString Who(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// What is wrong with the controls `holder` holds, and with theirs.
void CheckHolder(const QWidget* window, const QWidget* holder, QStringList& faults) {
    QList<const QWidget*> shown;
    for (const QObject* o : holder->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(window) ||
            w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QMenuBar*>(w))
            continue;
        shown << w;
    }
    const QString where = window->objectName() + QLatin1Char('.');
    for (const QWidget* w : shown) {
        if (!holder->rect().contains(w->geometry()))
            faults << where + Who(w) + " lies outside " + Who(holder);
        for (const QWidget* other : shown)
            if (w < other && w->geometry().intersects(other->geometry()) &&
                !OnTopByDesign(w, other))
                faults << where + Who(w) + " overlaps " + Who(other);
        QString text;
        int room = w->width();
        if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            text = Plain(b->text());
            room -= 4;
        } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            if (w->sizeHint().width() > w->width()) faults << where + Who(w) + " is cut off";
        } else if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap()) {
            text = Plain(l->text());
            room = l->contentsRect().width();
        }
        if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) &&
            w->fontMetrics().horizontalAdvance(text) > room)
            faults << where + Who(w) + " cuts \"" + text + "\"";
        if (Container(w)) CheckHolder(window, w, faults);
    }
}

QStringList LayoutFaults(const QWidget* window) {
    QStringList faults;
    const auto* main = qobject_cast<const QMainWindow*>(window);
    CheckHolder(window, main ? main->centralWidget() : window, faults);
    return faults;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowAsOpened() {
        AllWindows all;
        QStringList faults;
        for (QWidget* w : all.windows)
            faults << LayoutFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void panelsAndPicturesShown() {
        AllWindows all;
        QStringList faults;
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        for (QPushButton* b : {seismic->Command3D5, seismic->Command3D6}) {
            Click(b);
            faults << LayoutFaults(seismic);
        }
        auto* wind = static_cast<WindWindow*>(Top("WIND"));
        for (int type = 1; type <= 8; ++type) {
            Click(wind->Command3D3);
            ClickRow(wind->List1, type);
            faults << LayoutFaults(wind);
        }
        auto* snow = static_cast<SnowWindow*>(Top("SNOW"));
        for (QPushButton* b : {snow->Command3D5, snow->Command3D2, snow->Command3D4}) {
            Click(b);
            faults << LayoutFaults(snow);
        }
        Click(snow->Command3D7);
        faults << LayoutFaults(snow);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The snow window as the others: at its first size the roof cases need no scroll bar and
    // the results show 14 lines; made larger, the lists take the room and the buttons keep
    // their height.
    void snowWindowShowsItsRowsAndKeepsItsButtons() {
        AllWindows all;
        auto* snow = static_cast<SnowWindow*>(Top("SNOW"));
        Click(snow->Command3D3);
        QApplication::processEvents();
        QCOMPARE(snow->List1->count(), 10);
        QVERIFY(!snow->List1->verticalScrollBar()->isVisible());
        QVERIFY(snow->List1->visualItemRect(snow->List1->item(9)).bottom() <=
                snow->List1->viewport()->height());
        const int line = snow->List2->fontMetrics().height() + 2;
        QVERIFY2(snow->List2->viewport()->height() >= 14 * line,
                 qPrintable(QString::number(snow->List2->viewport()->height() / line)));
        const int button = snow->Command3D3->height();
        const QSize results = snow->List2->size();
        snow->resize(snow->size() + QSize(400, 400));
        QApplication::processEvents();
        for (QPushButton* b : snow->findChildren<QPushButton*>())
            if (b->isVisible()) QCOMPARE(b->height(), button);
        QVERIFY(snow->List2->width() > results.width() && snow->List2->height() > results.height());
    }

    // On a laptop's screen (1280 x 720 logical pixels: a 1920 x 1080 screen at 150 %, or a
    // 1366 x 768 one): every window opens on the screen with room for its title bar, every
    // button it shows lies inside it, and none grows when a type, an option or a panel is shown.
    // (The test runs on such screens; on a smaller one it has nothing to check.)
    void everyWindowFitsTheScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (screen.width() < 1280 || screen.height() < 720)
            QSKIP("a screen smaller than a laptop's");
        AllWindows all;
        QStringList faults;
        auto fits = [&](QWidget* w, const QString& when) {
            QApplication::processEvents();
            const QRect frame = w->frameGeometry();
            const int titleBar = 40; // the window system's, not in the offscreen frame
            if (frame.width() > screen.width() || w->height() + titleBar > screen.height() ||
                !screen.contains(frame))
                faults << QStringLiteral("%1%2 is %3 x %4 at (%5, %6)")
                              .arg(w->objectName(), when)
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(frame.x())
                              .arg(frame.y());
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(w) || b->window() != w) continue;
                const QRect at(b->mapTo(w, QPoint(0, 0)), b->size());
                if (!w->rect().contains(at))
                    faults << w->objectName() + when + ": " + Who(b) + " lies outside the window";
            }
        };
        for (QWidget* w : all.windows)
            fits(w, QString());
        auto same = [&](QWidget* w, QSize was, const QString& when) {
            QApplication::processEvents();
            if (w->size() != was)
                faults << QStringLiteral("%1 grows%2: %3 x %4 to %5 x %6")
                              .arg(w->objectName(), when)
                              .arg(was.width())
                              .arg(was.height())
                              .arg(w->width())
                              .arg(w->height());
            fits(w, when);
        };
        auto* wind = static_cast<WindWindow*>(Top("WIND"));
        const QSize windSize = wind->size();
        for (int type = 1; type <= WindStructureCount; ++type)
            for (int sub = 0; sub <= 3; ++sub) {
                Click(wind->Command3D3);
                ClickRow(wind->List1, type);
                if (sub > 0 && wind->List3->isVisible() && sub < wind->List3->count())
                    ClickRow(wind->List3, sub);
                for (QPushButton* option : {wind->Command3D7, wind->Command3D6})
                    if (option->isVisible()) Click(option);
                same(wind, windSize, QStringLiteral(" with type %1.%2").arg(type).arg(sub));
            }
        auto* snow = static_cast<SnowWindow*>(Top("SNOW"));
        const QSize snowSize = snow->size();
        for (int roof = 1; roof <= 9; ++roof) {
            Click(snow->Command3D3);
            ClickRow(snow->List1, roof);
            same(snow, snowSize, QStringLiteral(" with roof case %1").arg(roof));
        }
        for (QAbstractButton* drift :
             {snow->Command3D7, snow->Command3D8, snow->Command3D10, snow->Command3D9}) {
            Click(drift);
            same(snow, snowSize, QStringLiteral(" with a drift panel"));
        }
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        const QSize seismicSize = seismic->size();
        for (QPushButton* b : {seismic->Command3D5, seismic->Command3D6}) {
            Click(b);
            if (b == seismic->Command3D5) ClickRow(seismic->List1, 3);
            same(seismic, seismicSize, QStringLiteral(" with a panel"));
        }
        // The viewer, widened for a job's long lines, whole on the screen on each of its pages.
        all.t.state.ReportTitle = std::string(200, 'W');
        all.t.state.WindExposure = 2;
        all.t.state.BaseWindSpeed = 90;
        all.t.state.WindImportance = 1;
        CalculateWindPressures(all.t.state,
                               {{"10", "30", "100", "50", ""}, WallStructure, int16_t{0}});
        Click(all.main.Command3D10);
        auto* view = static_cast<ReportWindow*>(Top("VIEW"));
        for (int page = 0; page < view->TabStrip1->count(); ++page) {
            view->TabStrip1->setCurrentIndex(page);
            fits(view, QStringLiteral(" on page %1").arg(page));
        }
        QVERIFY(view->width() > 620); // it was widened
        // Job Site, at its widest: a site with every value, then one where the snow map has
        // none, with the line and the box that keep the job's value.
        auto lookUp = [&](const char* zip) {
            all.main.jst->trigger();
            auto* site = static_cast<JobSiteDialog*>(Top("JOBSITE"));
            Type(site->SiteBox, QString::fromLatin1(zip));
            Key(site->SiteBox, Qt::Key_Return);
            return site;
        };
        Click(lookUp("60601")->OkButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // gone, as for a user
        JobSiteDialog* site = lookUp("80302");
        QVERIFY(site->KeepBoxes[2]->isVisible());
        fits(site, QStringLiteral(" after a site move"));
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Pictures are rendered for the screen's pixels, not scaled up from a smaller image.
    void picturesAtTheScreensResolution() {
        AllWindows all;
        const qreal ratio = all.main.devicePixelRatioF();
        QCOMPARE(ratio,
                 qreal(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble()));
        for (QWidget* w : all.windows)
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w)) continue;
                QPixmap drawn;
                if (auto* l = qobject_cast<QLabel*>(c); l && !l->pixmap().isNull())
                    drawn = l->pixmap();
                else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->icon().isNull())
                    drawn = b->icon().pixmap(b->iconSize(), ratio);
                if (drawn.isNull()) continue;
                QVERIFY2(drawn.devicePixelRatio() == ratio,
                         qPrintable(w->objectName() + "." + Who(c)));
            }
    }
};

CORVANE_UI_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
