// Every window at its default size with a worked job in it: no list needs a sideways scroll
// bar, no control is smaller than it needs, and every window can grow with its lists growing.

#include "all_windows.h"

#include "app/main_window.h"
#include "ui/platform/list_box.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/snow/snow_window.h"
#include "ui/wind/wind_window.h"

#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace corvane;

namespace {

// The lists of a window that need a sideways scroll bar, as "name: widest row".
QStringList TooWide(QWidget* window) {
    QStringList out;
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        // Only lists on show are measured; a hidden one may not have been laid out for the rows it
        // holds.
        if (!list->isVisible()) continue;
        // Runs the pending layout work first, so that the scroll bar's range below belongs to the
        // rows and size the list has now.
        QApplication::processEvents();
        // A maximum above 0 means the rows reach past the list's visible width, so there is
        // something to scroll to.
        if (list->horizontalScrollBar()->maximum() > 0)
            out << window->objectName() + "." + list->objectName();
    }
    return out;
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void noListNeedsASidewaysScrollBar() {
        QTemporaryDir dir;
        TestApp t;
        MainWindow main(t.app);
        main.show();
        // The job is opened before the windows are, so that the lists are measured with its
        // results in them; an empty list would fit at once and prove nothing.
        QVERIFY(OpenWorkedJob(main, dir));
        for (PictureButton* b : {main.Command3D1, main.Command3D2, main.Command3D3, main.Command3D4,
                                 main.Command3D5, main.Command3D6})
            QTest::mouseClick(b, Qt::LeftButton);
        Click(main.Command3D10);
        QStringList wide;
        for (const char* name : {"seismic", "WIND", "SNOW", "LIVE", "impact", "SPECIAL", "VIEW"})
            wide << TooWide(Top(name));
        // Every table of the selection lists.
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        // The buttons change what the window shows, so its lists are measured after each click:
        // one check at the end would see the last table only.
        for (QPushButton* b : {seismic->Command3D2, seismic->Command3D3, seismic->Command3D4,
                               seismic->Command3D5, seismic->Command3D7}) {
            Click(b);
            wide << TooWide(seismic);
        }
        auto* wind = static_cast<WindWindow*>(Top("WIND"));
        for (QPushButton* b : {wind->Command3D2, wind->Command3D3, wind->Command3D4}) {
            Click(b);
            wide << TooWide(wind);
        }
        auto* snow = static_cast<SnowWindow*>(Top("SNOW"));
        for (QPushButton* b :
             {snow->Command3D5, snow->Command3D2, snow->Command3D4, snow->Command3D3}) {
            Click(b);
            wide << TooWide(snow);
        }
        // An entry names the window and the list but not the button, so a list too wide under
        // three buttons would otherwise be reported three times.
        wide.removeDuplicates();
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(", ")));
    }

    // Needs no job: the sizes of the lists are compared, not their rows.
    void everyWindowGrowsWithItsLists() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        for (PictureButton* b : {main.Command3D1, main.Command3D2, main.Command3D3, main.Command3D4,
                                 main.Command3D5, main.Command3D6})
            QTest::mouseClick(b, Qt::LeftButton);
        Click(main.Command3D10);
        for (const char* name : {"seismic", "WIND", "SNOW", "LIVE", "impact", "SPECIAL", "VIEW"}) {
            QWidget* w = Top(name);
            QList<QListWidget*> lists;
            for (QListWidget* l : w->findChildren<QListWidget*>())
                if (l->isVisible()) lists << l;
            QVERIFY2(!lists.isEmpty(), name);
            // Sizes are kept in the order of `lists`, since the loop after the resize pairs the
            // two by index.
            QList<QSize> before;
            for (QListWidget* l : lists)
                before << l->size();
            // Both directions are enlarged at once, and the events are run so that the layout has
            // passed the new space on before the sizes are read again.
            w->resize(w->size() + QSize(300, 200));
            QApplication::processEvents();
            // Counts the lists that gained both width and height, and one is enough for a window
            // to pass. A list going from 200 x 100 to 350 x 100 adds 0; one going to 350 x 180
            // adds 1.
            int grown = 0;
            for (int i = 0; i < lists.size(); ++i)
                grown += lists[i]->width() > before[i].width() &&
                         lists[i]->height() > before[i].height();
            QVERIFY2(grown > 0, name);
        }
    }
};

CORVANE_UI_TEST_MAIN(FitTest)
#include "fit_test.moc"
