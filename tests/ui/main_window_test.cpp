/*
 * Drives the main window and the windows opened from it with Qt Test, from start-up and menus
 * through the report viewer to printed PDFs and exported files. Most slots build their own TestApp
 * and MainWindow, so little carries over between them. A test puts answers into t.dialogs,
 * triggers an action or clicks a button, then reads t.state, the widgets and the dialogs' record
 * of what was shown or offered. Expected texts often come from the core builders, such as
 * BuildReport, and are compared with list rows or with text read back from the PDF. The TestApp is
 * declared before the window, which takes t.app, and so outlives it.
 */
#include "ui_test.h"

#include "app/about_box.h"
#include "app/banner.h"
#include "app/font_config_reading.h"
#include "app/main_pictures.h"
#include "app/main_window.h"
#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/documents/results_export.h"
#include "core/documents/summary.h"
#include "core/wind/wind_calc.h"
#include "print/report_printer.h"
#include "ui/platform/center_form.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/picture_store.h"
#include "ui/seismic/seismic_window.h"
#include "ui/snow/snow_window.h"
#include "ui/viewer/report_window.h"
#include "ui/wind/wind_window.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <tuple>

#include <sys/stat.h>

using namespace corvane;

// Qt Test runs the private slots one after another in the order they are declared. A failed
// QVERIFY or QCOMPARE returns from the function it stands in, so the rest of that slot is skipped.
// Inside a lambda it leaves only the lambda, and the slot itself goes on.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The state is filled with other values before the window is built, so the checks below prove
    // that the constructor writes them: 7 becomes -1 and "A" becomes "ZERO". It follows that a
    // test must set its job values after constructing MainWindow, or they are overwritten.
    void loadCentresAndInitialisesTheState() {
        TestApp t;
        t.state.SeismicZone = 7; // the main window's load sets the markers again
        t.state.UseGroup = "A";
        MainWindow w(t.app);
        QCOMPARE(w.objectName(), QStringLiteral("MAIN"));
        QCOMPARE(w.windowTitle(), QStringLiteral("MAIN MENU - Untitled[*]"));
        QCOMPARE(t.state.SeismicZone, int16_t(-1));
        QCOMPARE(t.state.UseGroup, std::string("ZERO"));
        QCOMPARE(t.state.ForceFactorTexts[17],
                 std::string("Structures other than buildings and those listed above"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = w.frameGeometry();
        // A difference of one pixel is allowed because QRect::center() works in whole pixels and
        // rounds. A frame covering pixels 0 to 99 has its centre at 49, while one covering 0 to
        // 100 has it at 50.
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        // Centred with the room the window system's title bar takes above it.
        QVERIFY(qAbs(frame.center().y() + WindowFrameAllowance / 2 - screen.center().y()) <= 1);
        for (Panel3D* p : {w.Panel3D1, w.Panel3D2, w.Panel3D3})
            QVERIFY(p->property("caption").toString().isEmpty());
        QCOMPARE(w.Panel3D1->width(), w.Panel3D3->width());
    }

    void controlsAndMenusByName() {
        TestApp t;
        MainWindow w(t.app);
        // The buttons' places are compared further down. The window is shown and waited for first,
        // so that x() and y() are read after the widgets have been laid out.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(Caption(Find<QPushButton>(&w, "Command3D10")), QStringLiteral("View Report"));
        const char* labels[] = {"Seismic", "Wind", "Snow", "Impact", "Live Loads", "Special"};
        // Control names count from 1 and the array from 0: for k = 4 the test finds Command3D4 and
        // expects labels[3], "Impact". The byte array made by toLatin1() lives until the end of
        // the whole expression, so the lookup can still read it.
        for (int k = 1; k <= 6; ++k) {
            auto* b = Find<PictureButton>(&w, QStringLiteral("Command3D%1").arg(k).toLatin1());
            QCOMPARE(Caption(b), QString::fromLatin1(labels[k - 1]));
            QVERIFY(!b->icon().isNull());
        }
        // Buttons in two rows of three: Seismic, Wind, Snow above Impact, Live Loads, Special.
        QVERIFY(w.Command3D1->y() < w.Command3D4->y());
        QCOMPARE(w.Command3D1->y(), w.Command3D3->y());
        QVERIFY(w.Command3D1->x() < w.Command3D2->x() && w.Command3D2->x() < w.Command3D3->x());

        const QStringList menus = {"&Files",           "&Edit",        "&Print",
                                   "&Report Contents", "&Report Des.", "&Help"};
        const QStringList names = {"fi", "edt", "prrt", "rc", "rd", "hlp"};
        const QList<QAction*> bar = w.menuBar()->actions();
        // The number of menus is compared first. The loop below indexes the menu bar by the length
        // of the expected list, and a shorter bar would be read past its end.
        QCOMPARE(bar.size(), menus.size());
        // Each entry joins an action's object name and its caption with a colon. The lone ":"
        // stands for the separator before Quit, which has neither name nor text. Order counts too,
        // because the whole list is compared at once.
        const QList<QStringList> items = {
            {"nw:New", "sav:Save", "sas:Save As", "op:Open", "rcn:Open Recent",
             "exr:Export Results…", "jst:Job Site…", ":", "qt:Quit"},
            {"und:Undo", "rdo:Redo"},
            {"fnt:Fonts", "prt:Print Report", "prv:Print Preview", "prs:Print Calculation Sheet",
             "prp:Print Package…"},
            {"sei:Seismic", "wnd:Wind", "sno:Snow", "impu:Impact", "liv:Live", "speci:Special"},
            {"tit:Report Title", "eng:Engineer", "dat:Date", "chk:Checked By", "rev:Revision"},
            {"abt:About", "hhlp:Help"}};
        for (int m = 0; m < menus.size(); ++m) {
            QCOMPARE(bar[m]->text(), menus[m]);
            QMenu* menu = bar[m]->menu();
            QCOMPARE(menu->objectName(), names[m]);
            QStringList got;
            for (QAction* a : menu->actions())
                got << a->objectName() + ":" + Caption(a);
            QCOMPARE(got, items[m]);
        }
        // The report contents items act as switches for the sections of the report. A new window
        // starts with all of them off, and later tests rely on this when a single trigger() is
        // enough to switch a section on.
        for (QAction* a : w.rc->actions()) {
            QVERIFY(a->isCheckable());
            QVERIFY(!a->isChecked());
        }
    }

    // At start-up a worker draws the window's pictures while the window is built, the banner's
    // lines included: the window shows what it draws for itself.
    void thePicturesDrawnAtStartAreTheWindowsOwn() {
        // Both drawings and the first window take the address of this object, so it is declared
        // ahead of them and destroyed after them.
        const FontConfigReading fonts;
        // Drawing for a window that never comes keeps no thread waiting.
        std::make_unique<MainPicturesDrawing>(&fonts).reset();
        TestApp t;
        const MainPicturesDrawing drawing(&fonts);
        // One window is given the worker's drawing and the other gets none, so it has to draw for
        // itself. The comparisons below are pixel for pixel, which means both ways of drawing must
        // use the same fonts, sizes and colours.
        const MainWindow started(t.app, &fonts, &drawing);
        const MainWindow own(t.app);
        const QImage banner = started.Picture1->grab().toImage();
        QCOMPARE(banner, own.Picture1->grab().toImage());
        // Counts the pure white pixels of the banner. The comparison gives a bool, which adds 0 or
        // 1 to n. Two equal but empty banners would pass the comparison above, and this count is
        // what rules that out.
        const auto white = [&banner] {
            int n = 0;
            for (int y = 0; y < banner.height(); ++y)
                for (int x = 0; x < banner.width(); ++x)
                    n += banner.pixel(x, y) == qRgb(255, 255, 255);
            return n;
        };
        QVERIFY2(white() > 500, "the title is written on the strip"); // the strip has none
        // Asks an icon for its picture at one fixed size, so both windows' icons are compared at
        // the same scale: 32 for the window icon and 56 for the buttons.
        const auto picture = [](const QIcon& icon, int size) {
            return icon.pixmap(QSize(size, size)).toImage();
        };
        QVERIFY(!started.windowIcon().isNull());
        QCOMPARE(picture(started.windowIcon(), 32), picture(own.windowIcon(), 32));
        const PictureButton* const startedButtons[] = {started.Command3D1, started.Command3D2,
                                                       started.Command3D3, started.Command3D4,
                                                       started.Command3D5, started.Command3D6};
        const PictureButton* const ownButtons[] = {own.Command3D1, own.Command3D2, own.Command3D3,
                                                   own.Command3D4, own.Command3D5, own.Command3D6};
        for (int k = 0; k < 6; ++k) {
            const QImage drawn = picture(startedButtons[k]->icon(), 56);
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn, picture(ownButtons[k]->icon(), 56));
            // Neighbouring buttons must differ, from button 2 against 1 up to button 6 against 5.
            // Without this, one picture handed to all six buttons in both windows would still pass
            // the equality check.
            if (k > 0) QVERIFY(drawn != picture(startedButtons[k - 1]->icon(), 56));
        }
    }

    // The maps are drawn while the main window is read, at the sizes their dialogs lay them out at:
    // a map dialog's first paint only copies its drawing, the same as one drawn at the paint.
    void theMapsAreDrawnBeforeTheirDialogsOpen() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        PictureStore& store = t.app.Pictures();
        // The retrying form runs the event loop until the count is reached or its time runs out,
        // which gives background drawing the chance to deliver its results. The number is cast to
        // qsizetype because QCOMPARE wants both sides to have the same type.
        QTRY_COMPARE(store.Kept(), qsizetype(4)); // the wind map, both zone maps, the snow map
        // The load windows are opened first because the map buttons sit in them. The store is
        // already full at this point, so a map that still needs drawing when it is painted would
        // show up in DrawnAtPaint().
        Click(main.Command3D1);
        Click(main.Command3D2);
        Click(main.Command3D3);
        Click(Top<SeismicWindow>("seismic")->Command3D1);
        Click(Top<WindWindow>("WIND")->Command3D1);
        Click(Top<SnowWindow>("SNOW")->Command3D1);
        for (const char* name : {"SMAP", "windmap", "SNOW1"}) {
            auto* map = Top<QWidget>(name)->findChild<MapView*>(QStringLiteral("Map"));
            QVERIFY(QTest::qWaitForWindowExposed(map->window()));
            const QImage shown = map->grab().toImage();
            // Read after grab(), since grabbing makes the view paint. The count covers the maps
            // opened so far, so it has to stay at 0 through all three rounds of the loop.
            QCOMPARE(store.DrawnAtPaint(), 0);
            const QImage drawn =
                RenderSvgImage(map->PicturePath(), map->DrawnSize(), map->devicePixelRatioF());
            // On the map's white ground, where the view draws it.
            QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
            // The ratio is set before painting so that the painter works in the same logical units
            // as the view. On a screen with ratio 2 the offset below would otherwise land at half
            // its distance.
            expected.setDevicePixelRatio(shown.devicePixelRatio());
            expected.fill(Qt::white);
            const QSize size = map->DrawnSize();
            // The drawing is centred in the view: a map 500 wide with a drawing 460 wide starts at
            // (500 - 460) / 2 = 20. The painter is a temporary that ends with this statement, so
            // the image is finished before it is compared.
            QPainter(&expected).drawImage(
                QPoint((map->width() - size.width()) / 2, (map->height() - size.height()) / 2),
                drawn);
            // Both images are brought to one format without alpha, so that only the visible
            // colours are compared and not the way each image stores its transparency.
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
        }
    }

    // Start-up work is waited for until it is done, not until its thread has cleaned up after it.
    void startUpWorkIsThereBeforeItsThreadEnds() {
        // The flags are declared before the work that uses them. The worker's thread still reads
        // and writes them while it is ending, and they are atomic because two threads touch them.
        std::atomic<bool> waited{false}, ended{false};
        // Makes the end of a thread slow on purpose. Its destructor holds the thread until the
        // test sets waited, but for no more than 5000 sleeps of one millisecond, so a test that
        // fails early ends after some seconds instead of hanging.
        struct AtThreadEnd {
            std::atomic<bool>* waited;
            std::atomic<bool>* ended;
            ~AtThreadEnd() {
                for (int i = 0; i < 5000 && !*waited; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                *ended = true;
            }
        };
        Meanwhile<int> work([&] {
            // A thread_local object is built when its declaration is first reached and destroyed
            // when the thread exits. Here that is after 42 has been returned, so the result exists
            // while the thread is still held in the destructor.
            thread_local AtThreadEnd end{&waited, &ended};
            return 42;
        });
        QCOMPARE(work.Result(), 42);
        // If Result() waited for the thread to exit, the destructor would use up its whole waiting
        // time and set ended before this line, and the check would fail.
        QVERIFY(!ended);
        // Lets the destructor finish, so the thread can end at once when the work object goes
        // away.
        waited = true;
    }

    // The banner is drawn once, and again when its font changes.
    void theBannerFollowsItsFont() {
        TestApp t;
        MainWindow w(t.app);
        const QImage before = w.Picture1->grab().toImage();
        // The changed font is a copy of the banner's own with only the slant altered, so a
        // different picture can come from nothing but the font change.
        QFont italic = w.Picture1->font();
        italic.setItalic(true);
        w.Picture1->setFont(italic);
        QVERIFY(w.Picture1->grab().toImage() != before);
        // Going back to the window's font must give the first picture again, pixel for pixel. That
        // shows the banner started in this font, and that neither the italic picture nor a stale
        // copy is kept.
        w.Picture1->setFont(w.font());
        QCOMPARE(w.Picture1->grab().toImage(), before);
    }

    void checkItemsToggleAndAreStoredOnlyByStoreReportContents() {
        TestApp t;
        MainWindow w(t.app);
        // trigger() flips a checkable action just as a click on the menu item does. The Special
        // item is triggered twice and so ends unchecked, which tests the way back as well.
        w.sei->trigger();
        QVERIFY(w.sei->isChecked());
        w.liv->trigger();
        w.speci->trigger();
        w.speci->trigger();
        QVERIFY(!w.speci->isChecked());
        QCOMPARE(t.state.ReportContents[1], int16_t(0)); // copied only on View Report
        // The array starts full of ones so that StoreReportContents() must write zeros as well as
        // ones. Entries 1 to 6 follow the menu order: Seismic fills [1] and Live fills [5]. Entry
        // 0 belongs to no item, and its 9 must survive.
        t.state.ReportContents = {9, 1, 1, 1, 1, 1, 1};
        w.StoreReportContents();
        // The extra parentheses keep the commas of the array's type and values from being read as
        // separate macro arguments.
        QCOMPARE(t.state.ReportContents, (std::array<int16_t, 7>{9, 1, 0, 0, 0, 1, 0}));
    }

    void headerInputBoxes() {
        TestApp t;
        MainWindow w(t.app);
        // The answers are used up in the order the boxes open, and std::nullopt stands for Cancel.
        // The first three go to title, engineer and date; the fourth goes to the title box when it
        // is opened again. The spaces around the first answer must be kept, in the state as well
        // as in the panel.
        t.dialogs.inputs = {QStringLiteral("  Warehouse 3 "), QStringLiteral("J. Smith"),
                            QStringLiteral("12/22/2026"), std::nullopt};
        w.tit->trigger();
        w.eng->trigger();
        w.dat->trigger();
        QCOMPARE(t.state.ReportTitle, std::string("  Warehouse 3 "));
        QCOMPARE(w.Panel3D1->property("caption").toString(), QStringLiteral("  Warehouse 3 "));
        QCOMPARE(t.state.ReportEngineer, std::string("J. Smith"));
        QCOMPARE(w.Panel3D2->property("caption").toString(), QStringLiteral("J. Smith"));
        QCOMPARE(t.state.ReportDate, std::string("12/22/2026"));
        QCOMPARE(w.Panel3D3->property("caption").toString(), QStringLiteral("12/22/2026"));
        // Each box opens with the value as it stands; Cancel keeps it.
        w.tit->trigger();
        QCOMPARE(t.state.ReportTitle, std::string("  Warehouse 3 "));
        QCOMPARE(w.Panel3D1->property("caption").toString(), QStringLiteral("  Warehouse 3 "));
        // An empty answer (OK on an emptied box) does empty it.
        t.dialogs.inputs = {QString()};
        w.dat->trigger();
        QCOMPARE(t.state.ReportDate, std::string());
        QVERIFY(w.Panel3D3->property("caption").toString().isEmpty());

        // Three boxes for the first round, then the title box again and the date box again. The
        // count is checked before the loop indexes the record up to 4.
        QCOMPARE(t.dialogs.shown.size(), size_t(5));
        const QStringList prompts = {"Enter the Report Title", "Enter your name.", "Enter the date",
                                     "Enter the Report Title", "Enter the date"};
        const QStringList titles = {"Report Title", "Engineer", "Report Date", "Report Title",
                                    "Report Date"};
        // The text each box opened with. The first three fields were still empty, while the last
        // two boxes had to show the title and the date entered earlier.
        const QStringList current = {"", "", "", "  Warehouse 3 ", "12/22/2026"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t.dialogs.shown[i].kind, QStringLiteral("input"));
            QCOMPARE(t.dialogs.shown[i].text, prompts[i]);
            QCOMPARE(t.dialogs.shown[i].title, titles[i]);
            QCOMPARE(t.dialogs.shown[i].current, current[i]);
        }
    }

    void headerPanelsShowTheTextAsTyped() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString tags = QStringLiteral("Bay <b>3</b> & Annex");
        // Ten characters and 190 wide letters make a title of 200 characters, meant to be wider
        // than the panel at any usual font size.
        const QString longTitle = QStringLiteral("Warehouse ") + QString(190, QLatin1Char('W'));
        t.dialogs.inputs = {tags, longTitle};
        w.tit->trigger();
        // The label is looked up once and read again after each later title. The test therefore
        // also needs the panel to keep the same label and only change its text.
        QLabel* label = w.Panel3D1->findChild<QLabel*>();
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(w.Panel3D1->property("caption").toString(), tags);
        QVERIFY(label->toolTip().isEmpty()); // fits
        const int width = w.Panel3D1->width();
        w.tit->trigger();
        // The panel keeps its width; the caption ends in an ellipsis, whole in the tooltip.
        QCOMPARE(w.Panel3D1->width(), width);
        QCOMPARE(w.Panel3D1->property("caption").toString(), longTitle);
        // Qt shows a tooltip as rich text when it looks like markup, so the text has to be escaped
        // on its way in. Reading the tooltip as HTML and turning it back to plain text must give
        // what was typed.
        QCOMPARE(QTextDocumentFragment::fromHtml(label->toolTip()).toPlainText(), longTitle);
        QVERIFY(label->width() <= w.Panel3D1->width());
        QCOMPARE(t.state.ReportTitle, longTitle.toStdString());
        // Markup in a long title is shown as typed in the tooltip too, never read.
        const QString markup = QStringLiteral("<h1>Big</h1><img src=\"x.png\"><a href=\"http://"
                                              "example.com\">link</a>") +
                               QString(150, QLatin1Char('W'));
        t.dialogs.inputs = {markup};
        w.tit->trigger();
        QCOMPARE(QTextDocumentFragment::fromHtml(label->toolTip()).toPlainText(), markup);
        // A control character is refused, and the title stays.
        t.dialogs.inputs = {QStringLiteral("Hall\x1b[2J")};
        w.tit->trigger();
        QCOMPARE(t.dialogs.Messages().last(),
                 QStringLiteral("The Report Title cannot hold a control character (code 27); it "
                                "is kept as it was."));
        QCOMPARE(t.state.ReportTitle, markup.toStdString());
        // So is a bidirectional control, which would reorder the header's own text.
        for (const auto& [typed, code] : {std::pair{QStringLiteral("Springfield\u202E"), "U+202E"},
                                          {QStringLiteral("\u2067Hall"), "U+2067"},
                                          {QStringLiteral("A\u200FB"), "U+200F"},
                                          {QStringLiteral("Hall\u2028SITE: Boston"), "U+2028"},
                                          {QStringLiteral("Hall\u2029"), "U+2029"},
                                          {QStringLiteral("\uFEFFHall"), "U+FEFF"}}) {
            t.dialogs.inputs = {typed};
            w.tit->trigger();
            QCOMPARE(t.dialogs.Messages().last(),
                     QStringLiteral("The Report Title cannot hold a control character (%1); it "
                                    "is kept as it was.")
                         .arg(QLatin1String(code)));
            // The state still holds the long markup title, since a refused text must not be stored
            // in part or with the character cut out.
            QCOMPARE(t.state.ReportTitle, markup.toStdString());
        }
    }

    // The program's own boxes show a text from a job as written: a heading, an image or a link
    // in it is never read as markup, in a message, a question or an input prompt.
    void realDialogsShowOutsideTextAsWritten() {
        QtDialogs dialogs;
        const QString markup = QStringLiteral("<h1>Big</h1><img src=\"x.png\"><a href=\"http://"
                                              "example.com\">link</a>");
        QList<Qt::TextFormat> formats;
        // A modal dialog blocks its caller until it closes, so the inspection is scheduled before
        // the dialog opens and runs inside the dialog's own event loop. It notes the text format
        // of the label and then closes the box, which lets the blocked call return.
        auto inspect = [&] {
            QTimer::singleShot(50, [&] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                for (QLabel* label : box->findChildren<QLabel*>())
                    if (label->text() == markup) formats << label->textFormat();
                // Message and question are message boxes and the input prompt is an input dialog.
                // The cast that does not match gives null and is skipped, so one lambda serves all
                // three.
                if (auto* m = qobject_cast<QMessageBox*>(box)) m->done(QMessageBox::No);
                if (auto* i = qobject_cast<QInputDialog*>(box)) i->reject();
            });
        };
        inspect();
        dialogs.Message(nullptr, markup);
        inspect();
        dialogs.Question(nullptr, markup);
        inspect();
        dialogs.Input(nullptr, markup, QStringLiteral("Title"), QString());
        QCOMPARE(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText, Qt::PlainText}));
    }

    void viewReportShowsTheReportAsItStands() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        w.liv->trigger();
        t.state.ReportTitle = "First";
        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        ReportWindow* view = w.Viewer();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->objectName(), QStringLiteral("VIEW"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Final Loads Report"));
        const QStringList first = Rows(view->List1);
        // The title line of the report begins with five spaces, which belong to the report's
        // layout and not to the title.
        QCOMPARE(first.first(), QStringLiteral("     First"));
        QVERIFY(first.contains(QStringLiteral("LIVE LOADS")));
        QCOMPARE(first.last(), QStringLiteral("END OF REPORT"));

        // Pressed again while open: contents are copied, the same viewer comes forward with the
        // report as it now stands, once.
        w.liv->trigger();
        w.sei->trigger();
        t.state.ReportTitle = "Second";
        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        QCOMPARE(w.Viewer(), view);
        const QStringList second = Rows(view->List1);
        QCOMPARE(second.first(), QStringLiteral("     Second"));
        QVERIFY(second.contains(QStringLiteral("SEISMIC (EARTH QUAKE LOADS)")));
        QVERIFY(!second.contains(QStringLiteral("LIVE LOADS")));
        // A single end line shows that the list was emptied before it was filled again. Rows added
        // below the old ones would leave two.
        QCOMPARE(second.count(QStringLiteral("END OF REPORT")), 1);
        QCOMPARE(t.state.ReportContents[1], int16_t(1));
        QCOMPARE(t.state.ReportContents[5], int16_t(0));

        // Done discards it; the next View Report builds a fresh report.
        QPointer<ReportWindow> gone = view;
        QTest::mouseClick(view->Command3D1, Qt::LeftButton);
        QTRY_VERIFY(gone.isNull());
        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        const QStringList fresh = Rows(w.Viewer()->List1);
        QCOMPARE(fresh.first(), QStringLiteral("     Second"));
        QVERIFY(fresh.contains(QStringLiteral("SEISMIC (EARTH QUAKE LOADS)")));
        QVERIFY(!fresh.contains(QStringLiteral("LIVE LOADS")));
        QCOMPARE(fresh.count(QStringLiteral("END OF REPORT")), 1);
    }

    // Open, the viewer follows every change of the job at once, each page where it was: an
    // exposure picked in the wind window is in its summary before anything else is pressed.
    void theViewerFollowsTheJob() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        Click(w.Command3D2);
        WindWindow* wind = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("WIND")) wind = qobject_cast<WindWindow*>(top);
        QVERIFY(wind);
        // The wind values are set and the pressures worked out before the viewer opens, so that
        // the summary already has a "Walls:" row to compare with. Exposure starts at 1, and the
        // pick further down has to change it.
        t.state.BaseWindSpeed = 90;
        t.state.WindImportance = 1;
        t.state.WindExposure = 1;
        QVERIFY(!CalculateWindPressures(t.state, {{"10", "30", "100", "50", ""}, WallStructure, 0})
                     .stopped);
        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        ReportWindow* view = w.Viewer();
        // Reads the row afresh from the summary list at every call, so that it can be compared
        // before and after the change. It gives an empty string when there is no such row, which
        // the check below excludes.
        auto walls = [&] {
            for (const QString& row : Rows(view->List3))
                if (row.startsWith(QLatin1String("Walls:"))) return row;
            return QString();
        };
        const QString before = walls();
        QVERIFY(!before.isEmpty());
        view->TabStrip1->setCurrentWidget(view->List2);
        // The window is made low enough for the sheet to need scrolling, and events are processed
        // so that the scroll bar knows its new range. Half of the maximum is a place that neither
        // a jump to the top nor one to the end could match.
        view->resize(view->width(), 300);
        QApplication::processEvents();
        view->List2->verticalScrollBar()->setValue(view->List2->verticalScrollBar()->maximum() / 2);
        const int scrolled = view->List2->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        Click(wind->Command3D4);
        ClickRow(wind->List1, 2); // exposure C
        QApplication::processEvents();
        QCOMPARE(t.state.WindExposure, int16_t(2));
        // The row must differ from the old one, and the loop below also requires it to equal what
        // BuildSummary gives for the new state. A row that changed to something wrong would pass
        // the first check but not the second.
        QVERIFY(walls() != before);
        // rfind with start position 0 can match only at the very beginning, so this asks whether
        // the line starts with "Walls:".
        for (const std::string& line : BuildSummary(t.state).lines)
            if (line.rfind("Walls:", 0) == 0) QCOMPARE(walls(), QString::fromStdString(line));
        // Refilling the lists must not move the reader: the page in front and its scroll position
        // are the ones set before the change.
        QCOMPARE(view->TabStrip1->currentWidget(), view->List2);
        QCOMPARE(view->List2->verticalScrollBar()->value(), scrolled);
    }

    void everyLoadButtonOpensItsWindowAndChecksItsSection() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        // Ties each button to the menu item it must check, the object name of the window it must
        // open and that window's caption. A load added to the main window needs a row here to be
        // covered.
        const struct {
            PictureButton* button;
            QAction* item;
            const char* window;
            const char* caption;
        } loads[] = {{w.Command3D1, w.sei, "seismic", "Seismic (EarthQuake) Loads"},
                     {w.Command3D2, w.wnd, "WIND", "WIND LOADS"},
                     {w.Command3D3, w.sno, "SNOW", "SNOW LOADS"},
                     {w.Command3D4, w.impu, "impact", "Impact Loads"},
                     {w.Command3D5, w.liv, "LIVE", "Live Loads"},
                     {w.Command3D6, w.speci, "SPECIAL", "Special Loads"}};
        for (const auto& l : loads) {
            QTest::mouseClick(l.button, Qt::LeftButton);
            QWidget* window = nullptr;
            // Load windows are top-level widgets, so they are looked for among the application's
            // windows by object name. The name is also the failure text, which tells which row of
            // the table went wrong.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(l.window)) window = top;
            QVERIFY2(window && window->isVisible(), l.window);
            QCOMPARE(window->windowTitle(), QString::fromLatin1(l.caption));
            QVERIFY2(l.item->isChecked(), l.window);
        }
        // None of the six windows may put up a message or a question merely because it is opened.
        QVERIFY(t.dialogs.shown.empty());
    }

    void aboutBoxWritesItsTitlesAndContactBlock() {
        TestApp t;
        MainWindow w(t.app);
        w.abt->trigger();
        // The lambda is called on the spot and returns the window named ABOUT. Its null result is
        // cast to QWidget* because both return statements must have the same type. If nothing is
        // found, the outer cast gives null as well and the next check fails cleanly.
        auto* about = qobject_cast<AboutBox*>([] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("ABOUT")) return top;
            return static_cast<QWidget*>(nullptr);
        }());
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("ABOUT"));
        const auto& titles = about->Picture2->Items();
        QCOMPARE(titles.size(), size_t(2));
        QCOMPARE(titles[0].text, QStringLiteral("Design Loads"));
        QVERIFY(titles[0].bold && titles[0].italic);
        QCOMPARE(titles[0].color, QColor(255, 0, 0));
        QCOMPARE(titles[0].fontSize, 15.0);
        QCOMPARE(titles[1].text, QStringLiteral("BOCA Load Specification"));
        QVERIFY(!titles[1].bold && !titles[1].italic);
        QCOMPARE(titles[1].color, QColor(255, 255, 0));
        const auto& contact = about->Picture1->Items();
        QVERIFY(contact.size() >= 3);
        QCOMPARE(contact[0].fontName, QStringLiteral("Times New Roman"));
        QVERIFY(contact[0].italic);
        QCOMPARE(contact[0].fontSize, 15.0);
        // Starts at 1 because the first line is the heading, in italics at size 15. All lines
        // after it share one plain style at size 10.
        for (size_t i = 1; i < contact.size(); ++i) {
            QVERIFY(!contact[i].italic);
            QCOMPARE(contact[i].fontSize, 10.0);
            QCOMPARE(contact[i].fontName, QStringLiteral("Times New Roman"));
        }
        // The sources of the maps and of the ZIP code places are credited.
        QStringList lines;
        for (const auto& item : contact)
            lines << item.text;
        QVERIFY(lines.contains(QStringLiteral(
            "ZIP code places: zipcodes 8.0.0, copyright 2007 Dav Glass, BSD licence")));
        QVERIFY(lines.contains(
            QStringLiteral("Maps drawn on the US Census Bureau's state outlines (us-atlas)")));
        // The program's one version, as its printed pages and its package give it.
        QVERIFY(lines.contains(QStringLiteral("Corvane Design Loads, version 1.0")));
        // Shown again, it is written afresh, not twice over.
        about->hide();
        about->show();
        QCOMPARE(about->Picture2->Items().size(), size_t(2));
        QPointer<AboutBox> gone = about;
        QTest::mouseClick(about->Command1, Qt::LeftButton);
        QTRY_VERIFY(gone.isNull());
    }

    void helpOpensAtContentsAndClosesWithTheProgram() {
        TestApp t;
        {
            // The window lives in an inner block while the TestApp outlives it. The check after
            // the block can then ask the help object for its window once the main window is gone.
            MainWindow w(t.app);
            w.show();
            w.hhlp->trigger();
            HelpWindow* help = t.help.Window();
            QVERIFY(help && help->isVisible());
            QCOMPARE(help->Browser()->source().toString(), HelpContentsPage);
            QVERIFY(!help->Browser()->toPlainText().trimmed().isEmpty());
            // Moves the browser to another page first. Otherwise the second Help command could do
            // nothing at all and the contents page would still be showing.
            help->Browser()->setSource(QUrl(QStringLiteral("qrc:/help/main_window.html")));
            w.hhlp->trigger();
            QCOMPARE(help->Browser()->source().toString(), HelpContentsPage);
            w.close();
        }
        QVERIFY(t.help.Window() == nullptr);
    }

    void closingUnloadsEveryWindowInOrder() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        QStringList unloaded;
        std::vector<QWidget*> windows;
        // Stand-ins for every window the main window closes, made in a scrambled order.
        for (const char* name : {"VIEW", "LIVE", "seismic", "DUMMY", "SPECIAL", "impact", "SMAP",
                                 "ABOUT", "windmap", "SNOW1", "WIND", "SNOW"}) {
            // These windows have no parent, so nothing but the main window's closing destroys
            // them. They are found by object name, which is why plain QWidgets are enough.
            auto* other = new QWidget;
            other->setObjectName(QString::fromLatin1(name));
            other->show();
            // The name is copied into the lambda because destroyed() is sent while the widget is
            // being taken apart. The list is captured by reference and is declared ahead of the
            // connections that fill it.
            QObject::connect(other, &QObject::destroyed, &w,
                             [&unloaded, n = QString::fromLatin1(name)] { unloaded << n; });
        }
        w.hhlp->trigger();
        QVERIFY(t.help.Window());
        w.close();
        // No events run between close() and this line. The windows must be destroyed during
        // close() itself, as a deferred deletion would leave the list empty here.
        QCOMPARE(unloaded, MainWindow::UnloadOrder());
        // The order is also written out in full. The comparison above uses the program's own list
        // on one side and would not notice if that list were changed by mistake.
        QCOMPARE(MainWindow::UnloadOrder(),
                 (QStringList{"SPECIAL", "seismic", "SMAP", "SNOW", "SNOW1", "WIND", "windmap",
                              "LIVE", "ABOUT", "impact", "DUMMY", "VIEW"}));
        QVERIFY(t.help.Window() == nullptr);
    }

    void printsTheReportToAPdfInTheChosenFont() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("report.pdf"));
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSize(11);
        t.dialogs.font = font;
        w.fnt->trigger();
        QCOMPARE(w.PrintFont().family(), QStringLiteral("Liberation Serif"));

        t.state.ReportTitle = "Printed Job";
        // Floors are numbered from 1 in the report, so the last one is "Floor 40" and its value is
        // held at index 40. A width set there gives that floor a figure of its own.
        t.state.FloorCount = 40; // enough lines for more than one page
        t.state.FloorForceWidth[40] = 1234.5f;
        w.sei->trigger();
        w.speci->trigger();
        t.state.SpecialLoadFlags[7] = -1;
        w.prt->trigger(); // needs no viewer
        QVERIFY(!w.Viewer());
        QCOMPARE(t.dialogs.offeredPage.id(), QPageSize::Letter); // the printer starts on Letter
        QVERIFY(t.dialogs.offeredFile.isEmpty());

        const auto pdfText = PdfText(t.dialogs.pdfFile);
        QVERIFY(pdfText);
        const QString text = *pdfText;
        QVERIFY2(text.contains(QStringLiteral("Page 2")), qPrintable(text.left(400)));
        // The pdffonts tool lists the fonts the PDF uses. The family "Liberation Serif" appears
        // there without its space, hence the different spelling in the check.
        const QString fonts = [&] {
            QProcess pdffonts;
            pdffonts.start(QStringLiteral("pdffonts"), {t.dialogs.pdfFile});
            pdffonts.waitForFinished(20000);
            return QString::fromUtf8(pdffonts.readAllStandardOutput());
        }();
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts));

        // Every non-blank report line appears, in order.
        t.state.ReportContents = {0, 1, 0, 0, 0, 0, 1};
        qsizetype at = 0;
        int checked = 0;
        // Each search starts where the last match ended, so a line that is present but out of
        // order is not found. Lines are trimmed because the PDF text may space them differently,
        // and blank ones are skipped because an empty string is found everywhere.
        for (const auto& line : BuildReport(t.state).lines) {
            const QString l = QString::fromStdString(line).trimmed();
            if (l.isEmpty()) continue;
            const qsizetype found = text.indexOf(l, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + l));
            at = found + l.size();
            ++checked;
        }
        // Makes sure the loop really compared a long report. With few or no lines it would pass
        // without proving anything.
        QVERIFY(checked > 100);

        // The next print, the job still without a file of its own, offers no other job's name:
        // Untitled.pdf, in the folder printed to.
        t.dialogs.pdfFile.clear(); // cancelled
        // The dialog notes the file name it is offered even when it is cancelled, so a cancelled
        // print is enough to look at the suggestion.
        w.prt->trigger();
        QCOMPARE(t.dialogs.offeredFile, dir.filePath(QStringLiteral("Untitled.pdf")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("report.pdf"))});
        QVERIFY(info.waitForFinished(20000));
        QVERIFY(
            QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(letter)")));
        // Compares positions in the PDF text. If the end line were missing, indexOf would give -1,
        // which is greater than no position, and the check would fail.
        QVERIFY(text.indexOf(QStringLiteral("END OF REPORT")) >
                text.indexOf(QStringLiteral("Floor 40")));
    }

    // Printing to a file starts at the job's own name, beside the job.
    void printingToAFileStartsAtTheJobsName() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("elsewhere.pdf"));
        t.dialogs.pdfFile = pdf;
        w.prt->trigger(); // a PDF printed before the job had a file
        // The earlier print leaves a remembered folder behind, and the job is now saved in a
        // different one. The name offered next must come from the job's folder and not from the
        // last print.
        t.dialogs.files = {dir.filePath(QStringLiteral("jobs/warehouse.cdl"))};
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("jobs")));
        w.sas->trigger();
        QVERIFY(t.dialogs.Messages().isEmpty());
        t.dialogs.pdfFile.clear(); // only look at what is offered
        w.prt->trigger();
        QCOMPARE(t.dialogs.offeredFile, dir.filePath(QStringLiteral("jobs/warehouse.pdf")));
    }

    // A PDF file that cannot be written whole (a full disk) is said, and nothing half written
    // is left in its place.
    void aPdfThatCannotBeWrittenIsSaid() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("report.pdf"));
        {
            // The limit is held in a block of its own so that it covers just this one print. The
            // checks after the block, and whatever files they need, run without it.
            const FileSizeLimit full(1000);
            w.prt->trigger();
        }
        QCOMPARE(t.dialogs.Messages(),
                 QStringList{QStringLiteral("The report could not be written to %1: %2")
                                 .arg(t.dialogs.pdfFile, SystemReason(EFBIG))});
        // The folder must be quite empty, which rules out a leftover temporary file as well as a
        // cut-off report.PDF.
        QVERIFY(QDir(dir.path()).isEmpty());

        // The print preview's own Print to a PDF file: the same checked write.
        t.dialogs.shown.clear();
        t.dialogs.previewPdfFile = t.dialogs.pdfFile;
        {
            const FileSizeLimit full(1000);
            w.prv->trigger();
        }
        QVERIFY(t.dialogs.previewPages >= 1); // the preview itself drew its pages
        QCOMPARE(t.dialogs.Messages(),
                 QStringList{QStringLiteral("The report could not be written to %1: %2")
                                 .arg(t.dialogs.pdfFile, SystemReason(EFBIG))});
        QVERIFY(QDir(dir.path()).isEmpty());
        t.dialogs.shown.clear();
        // The same command with the same path now succeeds, so the failure before it came from the
        // size limit and left nothing behind that blocks a later write.
        w.prv->trigger(); // with room: a whole PDF
        QVERIFY(t.dialogs.Messages().isEmpty());
        QVERIFY(PdfText(t.dialogs.pdfFile)
                    .value_or(QString())
                    .contains(QStringLiteral("END OF REPORT")));
    }

    // A FIFO is no file to print or export onto: said at once, naming what was to be written.
    void aFifoIsNoFileToWriteOnto() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        // Opening a FIFO for writing normally blocks until some reader opens it, so the program
        // has to look at the kind of file before it opens it. Otherwise this test would hang
        // instead of failing.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        t.dialogs.pdfFile = fifo;
        w.prt->trigger();
        // The name already ends in .csv, so the export targets exactly the second FIFO. That one
        // is made before the export is triggered.
        t.dialogs.files = {fifo + QStringLiteral(".csv")};
        QVERIFY(::mkfifo(QFile::encodeName(fifo + QStringLiteral(".csv")).constData(), 0600) == 0);
        w.exr->trigger();
        QCOMPARE(t.dialogs.Messages(),
                 (QStringList{QStringLiteral("The report could not be written to %1: it is a FIFO, "
                                             "not a file a PDF can be written onto")
                                  .arg(fifo),
                              QStringLiteral("The results could not be written to %1.csv: it is a "
                                             "FIFO, not a file the results can be written onto")
                                  .arg(fifo)}));
    }

    // The preview lays out the pages the printer gets, from the main window's menu and from the
    // viewer's Print button, and the program's own preview dialog does the same.
    void previewShowsThePagesThatPrint() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        QTemporaryDir dir;
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("report.pdf"));
        // Sixty floors are enough to fill at least two pages. With a single page, a preview that
        // always counted 1 would go unnoticed.
        t.state.FloorCount = 60;
        w.sei->trigger();
        w.prt->trigger();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {t.dialogs.pdfFile});
        QVERIFY(info.waitForFinished(20000));
        const QString pdf = QString::fromUtf8(info.readAllStandardOutput());
        const qsizetype at = pdf.indexOf(QStringLiteral("Pages:"));
        QVERIFY2(at >= 0, qPrintable(pdf));
        // Takes the text after "Pages:", which is six characters long, up to the end of the line.
        // A line such as "Pages:   3" gives 3; text that is no number gives 0 and fails the next
        // check.
        const int printed = pdf.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        QVERIFY(printed >= 2);

        w.prv->trigger();
        QCOMPARE(t.dialogs.shown.back().kind, QStringLiteral("preview"));
        QCOMPARE(t.dialogs.previewPages, printed);
        QCOMPARE(t.dialogs.previewPage.id(), QPageSize::Letter);

        // The viewer previews the report as the state stands, and shows that report.
        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        t.state.ReportTitle = "Changed since";
        // Reset to a value no preview can give, so the count compared below must come from the
        // viewer's own preview and not from the earlier one.
        t.dialogs.previewPages = -1;
        QTest::mouseClick(w.Viewer()->Command3D2, Qt::LeftButton);
        QCOMPARE(t.dialogs.previewPages, printed);
        QCOMPARE(w.Viewer()->List1->item(0)->text(), QStringLiteral("     Changed since"));

        QtDialogs real;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        int shownPages = -1;
        // Queued before the preview opens, because the dialog then blocks this function. The timer
        // fires inside the dialog's event loop, reads the page count and closes it. If no preview
        // dialog is found, shownPages stays at -1 and the comparison at the end fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownPages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
            dialog->reject();
        });
        const ReportLines report = BuildReport(t.state);
        // The dialog calls this function to paint its pages. PrintReport gives back an error text,
        // so an empty one means success. Report and font are the ones the other prints use, which
        // makes the page counts comparable.
        real.Preview(&w, printer, [&](QPrinter& device) {
            QVERIFY(PrintReport(report, HeaderOf(t.state, w.JobPath()), device, DefaultReportFont())
                        .isEmpty());
        });
        QCOMPARE(shownPages, printed);
    }

    // The viewer's second page shows the calculation sheet as the state stands; its Print
    // previews the page shown. The main window prints the sheet and exports the results.
    void calculationSheetIsViewedPrintedAndExported() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        t.state.ReportTitle = "Sheet job";
        t.state.WindExposure = 2;
        t.state.BaseWindSpeed = 90;
        t.state.WindImportance = 1;
        // Four structures of different kinds are worked out in turn in the same state, and the
        // sheet then records enough to need several pages. The casts are needed because narrowing
        // an int inside braces is not allowed.
        for (const auto& [type, boxes, sub] :
             {std::tuple{WallStructure, std::array<std::string, 5>{"10", "30", "100", "50", ""}, 0},
              {ChimneyStructure, {"40", "", "8", "", ""}, 1},
              {SolidSignStructure, {"2", "14", "30", "", ""}, 0},
              {ArchedRoofStructure, {"20", "32", "40", "", ""}, 1}})
            QVERIFY(!CalculateWindPressures(t.state, {boxes, int16_t(type), int16_t(sub)}).stopped);
        w.wnd->trigger();
        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        ReportWindow* view = w.Viewer();
        QCOMPARE(view->TabStrip1->count(), 3);
        QCOMPARE(view->TabStrip1->tabText(0), QStringLiteral("Summary"));
        QCOMPARE(view->TabStrip1->tabText(1), QStringLiteral("Report"));
        QCOMPARE(view->TabStrip1->tabText(2), QStringLiteral("Calculation Sheet"));
        QCOMPARE(view->TabStrip1->widget(0), view->List3);
        // The viewer opens on the report although the summary is the first tab. The later steps
        // therefore choose a page by its list widget and not by its position.
        QCOMPARE(view->TabStrip1->currentWidget(), view->List1);
        QStringList sheet;
        for (const auto& line : BuildCalculationSheet(t.state).lines)
            sheet << QString::fromStdString(line);
        QCOMPARE(Rows(view->List2), sheet);
        QCOMPARE(sheet.first(), QStringLiteral("     Sheet job"));

        // Print previews the page shown: the report fits on one page, the sheet takes more.
        QTest::mouseClick(view->Command3D2, Qt::LeftButton);
        QCOMPARE(t.dialogs.previewPages, 1);
        view->TabStrip1->setCurrentWidget(view->List2);
        t.state.WindImportance = 1.05f; // the sheet previewed is the one the state gives now
        // The factor is written straight into the state, past the wind window, so this call makes
        // the change known to the rest of the program. The viewer's Print must then show 1.05 and
        // not the 1 used earlier.
        WindInputsChanged(t.state);
        QTest::mouseClick(view->Command3D2, Qt::LeftButton);
        QVERIFY(t.dialogs.previewPages > 1);
        QCOMPARE(t.dialogs.shown.back().text, QStringLiteral("Calculation Sheet"));
        QVERIFY(Rows(view->List2)
                    .contains(QStringLiteral("    I = 1.05 (the importance table: All structures "
                                             "except those listed below (Within 100 miles from "
                                             "Gulf or Atlantic coast))")));

        // The summary, on the first page: its Print previews the summary alone, as the state
        // stands, which its list then shows.
        view->TabStrip1->setCurrentWidget(view->List3);
        t.dialogs.previewPages = -1;
        QTest::mouseClick(view->Command3D2, Qt::LeftButton);
        QCOMPARE(t.dialogs.previewPages, 1);
        QCOMPARE(t.dialogs.shown.back().text, QStringLiteral("Summary of Design Loads"));
        QStringList summary;
        for (const auto& line : BuildSummary(t.state).lines)
            summary << QString::fromStdString(line);
        QCOMPARE(Rows(view->List3), summary);
        QVERIFY(summary.contains(QStringLiteral("Walls: positive 23.81 psf, negative -20.84 psf")));
        view->TabStrip1->setCurrentWidget(view->List1);
        QTest::mouseClick(view->Command3D2, Qt::LeftButton);
        QCOMPARE(t.dialogs.shown.back().text, QStringLiteral("Final Loads Report"));

        // Print Calculation Sheet, to a PDF.
        QTemporaryDir dir;
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("sheet.pdf"));
        w.prs->trigger();
        const auto pdfText = PdfText(t.dialogs.pdfFile);
        QVERIFY(pdfText);
        const QString text = *pdfText;
        QVERIFY2(text.contains(QStringLiteral("CALCULATION SHEET")), qPrintable(text.left(400)));
        // Shows that the new importance factor reached the printed sheet. The factor is squared,
        // so the line stands for 31 x 1.1025 x 1.4, about 47.85 psf.
        QVERIFY(text.contains(QStringLiteral("= 31 psf x 1.05^2 x 1.4")));
        QVERIFY(text.contains(QStringLiteral("END OF CALCULATION SHEET")));

        // Export Results: CSV or JSON by the name, beside the job; Cancel writes nothing; a
        // write that fails is said.
        t.dialogs.files = {dir.filePath(QStringLiteral("out")),
                           dir.filePath(QStringLiteral("out.json")), QString()};
        w.exr->trigger();
        w.exr->trigger();
        w.exr->trigger();
        QCOMPARE(t.dialogs.shown.back().text, QStringLiteral("Export Results"));
        QFile csv(dir.filePath(QStringLiteral("out.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), QByteArray::fromStdString(ResultsCsv(t.state)));
        QFile json(dir.filePath(QStringLiteral("out.json")));
        QVERIFY(json.open(QIODevice::ReadOnly));
        QCOMPARE(json.readAll(), QByteArray::fromStdString(ResultsJson(t.state)));
        QVERIFY(t.dialogs.Messages().isEmpty());
        // The three files are sheet.pdf, out.csv and out.json. A cancelled export that still wrote
        // something would make a fourth.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
        t.dialogs.files = {dir.filePath(QStringLiteral("full.csv"))};
        {
            const FileSizeLimit full(10);
            w.exr->trigger();
        }
        QCOMPARE(
            t.dialogs.Messages(),
            QStringList{QStringLiteral("The results could not be written to %1: %2")
                            .arg(dir.filePath(QStringLiteral("full.csv")), SystemReason(EFBIG))});
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("full.csv"))));
    }

    // Each print command's dialog says what it prints and offers a file of that document's own
    // name: beside a saved job NAME.pdf, NAME-sheet.pdf and NAME-package.pdf; for a job not yet
    // saved, Untitled.pdf, Untitled-sheet.pdf and Untitled-package.pdf in the folder printed to
    // last. The printer's document is named so too.
    void eachPrintDialogNamesItsDocument() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("jobs")));
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("first.pdf"));
        w.prt->trigger();          // a PDF printed before the job had a file
        t.dialogs.pdfFile.clear(); // from here on, only what is offered
        // For each print command: the title of its dialog, the file offered while the job is
        // unsaved, the document name in that state, and the base name once the job is saved as
        // warehouse. The last serves both as the file name before .pdf and as the document name.
        const struct {
            QAction* item;
            const char* title;
            const char* untitled;
            const char* unsavedDoc;
            const char* saved;
        } rows[] = {
            {w.prt, "Print Report", "Untitled.pdf", "Final Loads Report", "warehouse"},
            {w.prs, "Print Calculation Sheet", "Untitled-sheet.pdf", "Calculation Sheet",
             "warehouse-sheet"},
            {w.prp, "Print Package", "Untitled-package.pdf", "Design Loads Package",
             "warehouse-package"},
        };
        for (const auto& r : rows) {
            // Cleared before each print so that a command which sets no title cannot pass with the
            // one left by the command before it. The prints are cancelled, so the remembered
            // folder stays that of first.pdf.
            t.dialogs.offeredTitle.clear();
            r.item->trigger();
            QCOMPARE(t.dialogs.offeredTitle, QString::fromLatin1(r.title));
            QCOMPARE(t.dialogs.offeredFile, dir.filePath(QString::fromLatin1(r.untitled)));
            QCOMPARE(t.dialogs.offeredDocName, QString::fromLatin1(r.unsavedDoc));
        }
        t.dialogs.files = {dir.filePath(QStringLiteral("jobs/warehouse.cdl"))};
        w.sas->trigger();
        QVERIFY(t.dialogs.Messages().isEmpty());
        for (const auto& r : rows) {
            r.item->trigger();
            QCOMPARE(t.dialogs.offeredTitle, QString::fromLatin1(r.title));
            QCOMPARE(t.dialogs.offeredFile,
                     dir.filePath(QStringLiteral("jobs/%1.pdf").arg(QLatin1String(r.saved))));
            QCOMPARE(t.dialogs.offeredDocName, QString::fromLatin1(r.saved));
        }
    }

    // Print Package: the summary, the report and the sheet in one PDF, each from a new page, the
    // pages counted across them, the footer naming the program, the job's file and today on every
    // page, and the signature block once, on the last.
    // A job whose site's maps give more than it uses: each print says so once, naming the
    // quantities, and prints all the same; the summary and the sheet say by how much.
    void printingSaysWhereTheJobIsLowerThanItsSite() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        // The site's maps give zone 2 with Av = 0.20, and the job is set to zone 1 with 0.1, one
        // step lower. The wind speed of 90 equals the map value, so only the seismic zone may be
        // named. The negative longitude is shown as 71.07 W.
        t.state.SiteChosen = 1;
        t.state.SiteName = "Boston, MA 02108";
        t.state.SiteLatitude = 42.36f;
        t.state.SiteLongitude = -71.07f;
        t.state.SeismicZone = 1;
        t.state.SeismicAv = 0.1f;
        t.state.BaseWindSpeed = 90;
        const QString said = QStringLiteral(
            "The job's seismic zone is lower than the maps give for its site, Boston, MA 02108 "
            "(42.36 N, 71.07 W): the summary's site check says by how much.");
        const std::pair<QAction*, QString> prints[] = {{w.prt, QStringLiteral("report.pdf")},
                                                       {w.prs, QStringLiteral("sheet.pdf")},
                                                       {w.prp, QStringLiteral("package.pdf")}};
        for (const auto& [action, file] : prints) {
            t.dialogs.shown.clear();
            t.dialogs.pdfFile = dir.filePath(file);
            action->trigger();
            // Exactly one message is expected, also for the package, although that print joins
            // three documents which each depend on the same site.
            QCOMPARE(t.dialogs.Messages(), QStringList{said});
            QVERIFY(QFileInfo::exists(t.dialogs.pdfFile));
        }
        const QString package =
            PdfText(dir.filePath(QStringLiteral("package.pdf"))).value_or(QString());
        // simplified() turns line breaks and runs of spaces into single spaces. The sentence can
        // then be found even where the page wraps it.
        QVERIFY(package.simplified().contains(QStringLiteral(
            "Seismic zone: LOWER than the maps give: the job uses zone 1, Av = 0.10; the maps "
            "give zone 2, Av = 0.20 for this site.")));
        QVERIFY(package.simplified().contains(
            QStringLiteral("Basic wind speed: agrees with the maps (90 mph).")));
        // As high as the maps: printed without a word.
        t.state.SeismicZone = 2;
        t.state.SeismicAv = 0.2f;
        t.dialogs.shown.clear();
        // The dialog still holds the package's file name, so this print goes onto that file. Its
        // text has been read by then, and only the absence of a message matters here.
        w.prs->trigger();
        QVERIFY(t.dialogs.Messages().isEmpty());
    }

    void printsThePackageAsOneDocument() {
        TestApp t;
        MainWindow w(t.app);
        QTemporaryDir dir;
        t.state.ReportTitle = "Package job";
        t.state.WindExposure = 2;
        t.state.BaseWindSpeed = 90;
        t.state.WindImportance = 1;
        QVERIFY(!CalculateWindPressures(t.state, {{"10", "30", "100", "50", ""}, WallStructure, 0})
                     .stopped);
        w.wnd->trigger();
        w.liv->trigger();
        t.state.UniformLiveFlags[9] = -1;
        t.dialogs.files = {dir.filePath(QStringLiteral("warehouse.cdl"))};
        w.sas->trigger();
        t.dialogs.pdfFile = dir.filePath(QStringLiteral("package.pdf"));
        const QDate day = QDate::currentDate();
        w.prp->trigger();
        QVERIFY(t.dialogs.Messages().isEmpty());
        // The extracted text has a form feed between pages. One after the last page leaves an
        // empty piece at the end, which is dropped so that the count matches the real number of
        // pages.
        QStringList pages = PdfText(t.dialogs.pdfFile).value_or(QString()).split(u'\f');
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        QVERIFY(pages.size() >= 3);
        // The first line of each page's body, and its last row: the footer.
        QStringList firsts;
        for (qsizetype n = 0; n < pages.size(); ++n) {
            QStringList rows;
            for (const QString& row : pages[n].split(u'\n'))
                if (!row.trimmed().isEmpty()) rows << row.simplified();
            QVERIFY(rows.size() >= 4);
            // The first two rows of a page are its header, so the third is where the body begins.
            // This is why at least four rows are required: two of header, one of body and the
            // footer.
            firsts << rows[2];
            const QString footer = rows.last();
            const QString number = QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size());
            // The day was read before printing. If midnight passes in between, the footer carries
            // the next day, so both are accepted. The page number counts from 1, as in "Page 1 of
            // 3" for n = 0.
            QVERIFY2(footer == PageFooter(w.JobPath(), day) + u' ' + number ||
                         footer == PageFooter(w.JobPath(), day.addDays(1)) + u' ' + number,
                     qPrintable(footer));
            // Compares two truth values, so one line checks both directions: the signature must be
            // on the last page and must be absent from the others.
            QCOMPARE(pages[n].contains(QStringLiteral("Signature: ")), n + 1 == pages.size());
            QCOMPARE(pages[n].contains(QStringLiteral("Checked by: ")), n + 1 == pages.size());
        }
        QVERIFY(PageFooter(w.JobPath(), day).contains(QStringLiteral(" warehouse.cdl ")));
        QCOMPARE(firsts.first(), QStringLiteral("SUMMARY OF DESIGN LOADS"));
        // The report and the sheet begin under the page header, without their own title block.
        QCOMPARE(firsts.count(QStringLiteral("Package job")), 0);
        // Looks for the first page whose body starts with the report's opening section. It must
        // come after page 0, where the summary begins, and the page before it must hold the
        // summary's end, so the report starts on a page of its own.
        const qsizetype report = firsts.indexOf(QStringLiteral("WIND LOADS"));
        QVERIFY(report > 0);
        QVERIFY(pages[report - 1].contains(QStringLiteral("END OF SUMMARY")));
        const qsizetype sheet = firsts.indexOf(QStringLiteral("CALCULATION SHEET"));
        QVERIFY(sheet > report);
        QVERIFY(pages[sheet - 1].contains(QStringLiteral("END OF REPORT")));
        QVERIFY(
            pages.mid(sheet).join(QString()).contains(QStringLiteral("END OF CALCULATION SHEET")));
    }

    void occupancyWindowsReachTheReport() {
        TestApp t;
        MainWindow w(t.app);
        w.show();
        // Presses a load button and gives back the window of that name, or null if there is none.
        // It is used again later to show that a second press brings back the same window.
        auto open = [&](PictureButton* button, const char* name) {
            QTest::mouseClick(button, Qt::LeftButton);
            QWidget* window = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(name)) window = top;
            return window;
        };
        QWidget* live = open(w.Command3D5, "LIVE");
        QWidget* impact = open(w.Command3D4, "impact");
        QWidget* special = open(w.Command3D6, "SPECIAL");
        QVERIFY(live && impact && special);
        QVERIFY(w.liv->isChecked() && w.impu->isChecked() && w.speci->isChecked());

        ClickRow(Find<QListWidget>(live, "List1"), 9); // cornices
        // Switches the live load window from uniform to concentrated loads. The cornices picked
        // before it appear in the report as a uniform load, and the libraries picked after it as a
        // concentrated one.
        QTest::mouseClick(Find<QRadioButton>(live, "Option3D2"), Qt::LeftButton);
        ClickRow(Find<QListWidget>(live, "List1"), 5); // libraries
        ClickRow(Find<QListWidget>(impact, "List1"), 4);
        ClickRow(Find<QListWidget>(special, "List1"), 6);
        ClickRow(Find<QListWidget>(special, "List1"), 4);
        // Row 6 was chosen first and is removed again by the double click, so only the
        // construction loads from row 4 may remain in the report.
        DoubleClickRow(Find<QListWidget>(special, "List1"), 6); // taken back

        // Done only hides a window: opened again, it is the same one with its lists.
        QTest::mouseClick(Find<QPushButton>(live, "Command3D1"), Qt::LeftButton);
        QVERIFY(!live->isVisible());
        QCOMPARE(open(w.Command3D5, "LIVE"), live);
        QVERIFY(live->isVisible());
        // The five rows match the report lines from "UNIFORM LIVE LOADS" to "1000 lbs in
        // libraries.": two headings, two loads and the blank line between them. Hiding the window
        // must not have lost any of them.
        QCOMPARE(Rows(Find<QListWidget>(live, "List2")).size(), 5);

        QTest::mouseClick(w.Command3D10, Qt::LeftButton);
        const QStringList report = Rows(w.Viewer()->List1);
        // Title, engineer and date were left empty, so the header shows only its five spaces and
        // labels. Each row of stars is as long as the heading above it, for example 10 for "LIVE
        // LOADS" and 12 for "IMPACT LOADS". Spelling and blank lines count, because the whole list
        // is compared.
        const QStringList expected = {
            "     ",
            "     BY: ",
            "     DATE: ",
            " ",
            " ",
            "LIVE LOADS",
            "**********",
            "UNIFORM LIVE LOADS",
            "60 lbs/sf on cornices.",
            "",
            "CONSENTRATED LIVE LOADS",
            "1000 lbs in libraries.",
            " ",
            "IMPACT LOADS",
            "************",
            "Increase hanger for Floors or Balconies Loads by 33%",
            " ",
            "SPECIAL LOADS",
            "*************",
            "Construction loads, including wind loads will be considered.",
            "",
            " ",
            "END OF REPORT"};
        QCOMPARE(report, expected);
    }

    void cancelledPrintDialogPrintsNothing() {
        TestApp t;
        MainWindow w(t.app);
        // No PDF file name has been set, which the dialogs treat as Cancel. Cancelling is a normal
        // choice by the user, so it must pass without a message.
        w.prt->trigger();
        QVERIFY(t.dialogs.Messages().isEmpty());
    }
};

// Makes this class the test program that is run. As the class is declared in a source file and
// uses Q_OBJECT, the output of moc has to be included after it, or its meta-object code would be
// missing at link time.
CORVANE_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
