// What the live, impact and special windows share: Done puts the window away and keeps it with
// its picks, Help opens the help, and at its first size each window shows every line its lists
// can hold without a crowded control. One case per window.

#include "ui_test.h"

#include "ui/occupancy/impact_window.h"
#include "ui/occupancy/live_window.h"
#include "ui/occupancy/special_window.h"
#include "ui/platform/list_box.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>
#include <vector>

using namespace corvane;

namespace {

// Looks through the window's descendants by type and object name. A miss ends the whole test
// program through qFatal, so callers use the result without a null check.
template <class T> T* Child(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no %s", name);
    return child;
}
QListWidget* List(QWidget* w, const char* name) {
    return Child<QListWidget>(w, name);
}

// One row of the table the three tests share. make returns a raw pointer that the calling test
// must delete; fits expects that all has already filled the lists.
struct Case {
    const char* name;
    std::function<QMainWindow*(AppContext&)> make;
    const char* done;                            // the Done button
    std::function<void(QWidget*)> pick;          // picks made before Done
    std::function<void(QWidget*)> kept;          // checks what shows again after Done
    std::function<void(QWidget*, TestApp&)> all; // picks every row the window has
    int allLines;                                // the lines List2 then holds
    std::function<void(QWidget*)> fits;          // the window's checks at its first size
};

// A scroll bar's maximum of 0 means that the content fits the viewport. Pass false for vertical
// where a list may scroll down but not across. A failed check returns from this helper only, so
// the caller's next checks still run.
void NoScrolling(QListWidget* list, bool vertical) {
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    if (vertical) QCOMPARE(list->verticalScrollBar()->maximum(), 0);
}

void Laid(QWidget* w, const std::vector<const char*>& names) {
    QList<QWidget*> controls;
    for (const char* name : names)
        controls << Child<QWidget>(w, name);
    const QString fault = LayoutFault(controls);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Rows are compared for exact equality, so capitals and full stops here must match what the window
// shows.
const QStringList Grandstands = {
    "For Grandstands and Assembly Structures use the following impact loads:",
    "120 lbs/ft on footboards and seatboards.",
    "Lateral Sway bracing of 24 lbs/ft parallel to seat boards.",
    "Lateral Sway bracing of 10 lbs/ft Perpendicular to seat boards."};
// The empty last string is a row of its own: without it the lists differ in length and the
// comparison fails.
const QStringList RetainingWalls = {"Retaining wall lateral loads will be based on a minimum",
                                    "equivalent fluid pressure of 30 lbs/cf. Surcharge and",
                                    "actual soil pressure loads must be considered.", ""};

// Built on the first call and kept until the program ends, so tests can hold a reference to a
// Case.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"impact", [](AppContext& app) { return new ImpactWindow(app); }, "Command3D2",
         [](QWidget* w) { ClickRow(List(w, "List1"), 5); },
         [](QWidget* w) { QCOMPARE(Rows(List(w, "List2")), Grandstands); },
         [](QWidget* w, TestApp&) {
             // Row 5 alone is expected to give the four Grandstands lines, so a total of 8 leaves
             // four lines for rows 1 to 4.
             for (int row = 1; row <= 5; ++row)
                 ClickRow(List(w, "List1"), row);
         },
         8,
         [](QWidget* w) {
             Laid(w, {"Label1", "List1", "List2", "Command3D1", "Command3D2"});
             NoScrolling(List(w, "List1"), true);
             NoScrolling(List(w, "List2"), true);
         }},
        {"live", [](AppContext& app) { return new LiveWindow(app); }, "Command3D1",
         [](QWidget* w) {
             // The option comes first because it decides which table List1 shows, and row 3 is
             // then counted in that table.
             Click(Child<QRadioButton>(w, "Option3D2"));
             ClickRow(List(w, "List1"), 3);
         },
         [](QWidget* w) {
             QVERIFY(Child<QRadioButton>(w, "Option3D2")->isChecked());
             QCOMPARE(List(w, "List1")->count(), 16);
             QCOMPARE(Rows(List(w, "List2")),
                      (QStringList{"UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS",
                                   "100 lbs on greenhouse roofbars, purlins and rafters."}));
         },
         [](QWidget* w, TestApp& t) {
             // Setting the flags in the shared state replaces a click on every row. The click on
             // row 0 must come after it, so that the window acts on the filled flags; List2 should
             // then hold 1 + 49 + 4 + 2 + 15 = 71 lines.
             t.state.UniformLiveFlags.fill(-1);
             t.state.ConcentratedLiveFlags.fill(-1);
             ClickRow(List(w, "List1"), 0);
         },
         1 + 49 + 4 + 2 + 15,
         [](QWidget* w) {
             Laid(w, {"Label1", "List1", "List2", "Option3D1", "Option3D2", "Command3D1",
                      "Command3D2"});
             // About twelve rows of the tables and ten of the loads show.
             QListWidget* list1 = List(w, "List1");
             QListWidget* list2 = List(w, "List2");
             QVERIFY(list1->viewport()->height() >= 12 * list1->sizeHintForRow(0));
             // sizeHintForRow is -1 for an empty list, so this measures something only once the
             // list has rows. The viewport's height leaves out the frame and any horizontal scroll
             // bar.
             QVERIFY(list2->viewport()->height() >= 10 * list2->sizeHintForRow(0));
             // 71 lines may scroll down, so only the width is checked.
             NoScrolling(list2, false);
             // Both tables fit their width.
             for (const char* option : {"Option3D2", "Option3D1"}) {
                 // Switching the option changes the rows of List1. Item views lay out late, so the
                 // events are processed before the scroll range is read.
                 Click(Child<QRadioButton>(w, option));
                 QCoreApplication::processEvents();
                 NoScrolling(list1, false);
             }
         }},
        {"special", [](AppContext& app) { return new SpecialWindow(app); }, "Command3D1",
         [](QWidget* w) { ClickRow(List(w, "List1"), 1); },
         [](QWidget* w) { QCOMPARE(Rows(List(w, "List2")), RetainingWalls); },
         [](QWidget* w, TestApp&) {
             // The seven picks together should give 3 + 3 + 3 + 1 + 3 + 2 + 8 + 7 = 30 lines.
             for (int row = 1; row <= 7; ++row)
                 ClickRow(List(w, "List1"), row);
         },
         3 + 3 + 3 + 1 + 3 + 2 + 8 + 7,
         [](QWidget* w) {
             // The prompt wraps: its width is what the layout gives it, its height what the
             // text needs at that width.
             const std::vector<const char*> names = {"List1", "Label1", "List2", "Command3D1",
                                                     "Command3D2"};
             for (const char* a : names) {
                 QWidget* c = Child<QWidget>(w, a);
                 QVERIFY2(c->width() >= c->minimumWidth(), a);
                 QVERIFY2(c->height() >= c->minimumHeight(), a);
                 // Both names come from the same vector, so equal pointers mean the same control,
                 // which would otherwise overlap itself. The name also serves as the failure
                 // message in the size checks.
                 for (const char* b : names)
                     QVERIFY2(a == b || !c->geometry().intersects(Child<QWidget>(w, b)->geometry()),
                              qPrintable(QString::fromLatin1(a) + " overlaps " + b));
             }
             auto* label = Child<QLabel>(w, "Label1");
             QVERIFY(label->height() >= label->heightForWidth(label->width()));
             // A button narrower than its size hint would cut off its caption.
             for (const char* b : {"Command3D1", "Command3D2"}) {
                 auto* button = Child<QPushButton>(w, b);
                 QVERIFY(button->width() >= button->sizeHint().width());
             }
             QListWidget* list2 = List(w, "List2");
             QVERIFY(list2->viewport()->height() >= 12 * list2->sizeHintForRow(0));
             NoScrolling(List(w, "List1"), true);
             NoScrolling(list2, false);
         }},
    };
    return cases;
}

void AddCases() {
    // The column carries an index into Cases() and not the Case itself, since an int needs no
    // metatype registration. The name and type must match QFETCH(int, at) in each test.
    QTest::addColumn<int>("at");
    for (size_t i = 0; i < Cases().size(); ++i)
        QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

} // namespace

// Qt Test calls each _data slot first, then runs the test of the same name once per case. Every
// run makes its own TestApp, so no picks or state pass from one case to the next.
class OccupancyWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void doneHidesAndKeepsTheWindow_data() { AddCases(); }
    // Done only puts the window away: shown again, it has its picks and its table.
    void doneHidesAndKeepsTheWindow() {
        QFETCH(int, at);
        const Case& c = Cases()[static_cast<size_t>(at)];
        TestApp t;
        // QPointer turns null when its window is deleted, which is how the test can tell hiding
        // from deleting. It doesn't own the window, hence the delete at the end, while t still
        // exists.
        QPointer<QMainWindow> w = c.make(t.app);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        c.pick(w);
        Click(Child<QPushButton>(w, c.done));
        QVERIFY(!w->isVisible());
        // A deleteLater() request takes effect only when its event is delivered. Sending those
        // events here makes a deletion asked for by Done show up in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w);
        w->show();
        c.kept(w);
        delete w;
    }

    void helpOpensTheViewer_data() { AddCases(); }
    void helpOpensTheViewer() {
        QFETCH(int, at);
        TestApp t;
        // Declared after t, so the window is destroyed before the application objects it was made
        // with.
        std::unique_ptr<QMainWindow> w(Cases()[static_cast<size_t>(at)].make(t.app));
        w->show();
        auto* help = Child<QAction>(w.get(), "hlp");
        QCOMPARE(help->text(), QStringLiteral("&Help"));
        help->trigger();
        // Window() is tested for null before its visibility is asked for.
        QVERIFY(t.help.Window() && t.help.Window()->isVisible());
    }

    void defaultSizeFitsEverything_data() { AddCases(); }
    // At its first size every control has its room, none overlaps another, and every line its
    // lists can hold fits without scrolling across.
    void defaultSizeFitsEverything() {
        QFETCH(int, at);
        const Case& c = Cases()[static_cast<size_t>(at)];
        TestApp t;
        std::unique_ptr<QMainWindow> w(c.make(t.app));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The order matters: the lists are filled, the line count proves that they are full,
        // pending layout work runs, and only then are sizes and scroll ranges measured.
        c.all(w.get(), t);
        QCOMPARE(List(w.get(), "List2")->count(), c.allLines);
        QCoreApplication::processEvents();
        c.fits(w.get());
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included here, after the
// class definition.
CORVANE_UI_TEST_MAIN(OccupancyWindowsTest)
#include "occupancy_windows_test.moc"
