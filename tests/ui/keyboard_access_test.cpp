// Every window without a mouse and with a screen reader: a mnemonic of its own on every caption,
// Enter and Escape in panels and dialogs, the standard shortcuts, a name for every control and a
// description for every list and picture, every control reachable with Tab.

#include "all_windows.h"

#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "core/snow/snow_calc.h"
#include "core/state/numbers.h"
#include "core/wind/wind_calc.h"
#include "ui/occupancy/impact_window.h"
#include "ui/occupancy/live_window.h"
#include "ui/occupancy/special_window.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_button.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

#include <map>

using namespace corvane;

namespace {

QString Name(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

QString Description(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Description) : QString();
}

} // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

private slots:
    // Buttons, check boxes, option buttons and menus each have a letter of their own in their
    // window; a label beside a box has one where a letter is left. The menu bar's titles keep
    // the letters they are given (the two Report menus share R, the two maps M).
    void everyCaptionHasAMnemonicOfItsOwn() {
        AllWindows all;
        for (QWidget* w : all.windows) {
            QVERIFY(w);
            const QString window = w->objectName();
            std::map<QChar, QString> used;
            auto take = [&](const QString& text, const QString& who, bool required) {
                const QChar m = Mnemonic(text);
                if (m.isNull()) {
                    QVERIFY2(!required, qPrintable(window + ": " + who + " \"" + text + "\""));
                    return;
                }
                if (used.count(m))
                    QFAIL(qPrintable(window + ": " + who + " and " + used[m] + " share " + m));
                used[m] = who;
            };
            if (auto* main = qobject_cast<QMainWindow*>(w); main && main->menuWidget())
                for (QAction* a : main->menuBar()->actions()) {
                    used[Mnemonic(a->text())] = a->objectName();
                    if (!a->menu()) continue;
                    std::map<QChar, QString> items;
                    for (QAction* item : a->menu()->actions()) {
                        if (item->isSeparator()) continue;
                        const QChar m = Mnemonic(item->text());
                        QVERIFY2(!m.isNull() && !items.count(m), qPrintable(item->text()));
                        items[m] = item->objectName();
                    }
                }
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (!b->text().isEmpty()) take(b->text(), b->objectName(), true);
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy()) take(l->text(), l->text(), false);
        }
    }

    void everyControlHasANameAndListsAndPicturesADescription() {
        AllWindows all;
        QStringList missing;
        for (QWidget* w : all.windows) {
            const QString window = w->objectName();
            for (QWidget* c : w->findChildren<QWidget*>()) {
                const bool input = qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c);
                const bool shown = qobject_cast<QListWidget*>(c) || qobject_cast<PictureBox*>(c) ||
                                   qobject_cast<MapView*>(c);
                if (!input && !shown) continue;
                if (c->objectName().startsWith(QLatin1String("qt_"))) continue; // Qt's own parts
                if (Name(c).isEmpty()) missing << window + ": " + c->objectName() + " name";
                if (shown && Description(c).isEmpty())
                    missing << window + ": " + c->objectName() + " description";
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // A box is named by the label beside it.
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        QCOMPARE(Name(seismic->Text5), QStringLiteral("Weight (lbs)"));
        QCOMPARE(Name(seismic->Text1), QStringLiteral("H"));
        auto* wind = static_cast<WindWindow*>(Top("WIND"));
        Click(wind->Command3D3);
        ClickRow(wind->List1, OpenSignStructure);
        QCOMPARE(Name(wind->Text3), QStringLiteral("Gross Area(sf)"));
    }

    void everyControlIsReachedWithTab() {
        AllWindows all;
        for (QWidget* w : all.windows) {
            QSet<QWidget*> reached;
            QWidget* next = w;
            for (int i = 0; i < 2000; ++i) {
                next = next->nextInFocusChain();
                if (next == w) break;
                reached << next;
            }
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisibleTo(w) && (c->focusPolicy() & Qt::TabFocus) && c->isEnabled())
                    QVERIFY2(reached.contains(c),
                             qPrintable(w->objectName() + ": " + c->objectName()));
        }
    }

    void enterAndEscapeInPanelsAndDialogs() {
        TestApp t;
        SeismicWindow w(t.app);
        w.show();
        Activate(&w);
        // The natural period panel: Enter presses OK, Escape Cancel.
        Click(w.Command3D5);
        ClickRow(w.List1, 1);
        Type(w.Text1, QStringLiteral("100"));
        Type(w.Text2, QStringLiteral("100"));
        Type(w.Text3, QStringLiteral("100"));
        Key(w.Text3, Qt::Key_Return);
        QVERIFY(!w.Panel3D2->isVisible());
        QCOMPARE(Format(t.state.PeriodWidth, "0.000"), std::string("0.500"));
        Click(w.Command3D5);
        ClickRow(w.List1, 1);
        w.Text2->setFocus();
        Key(w.Text2, Qt::Key_Escape);
        QVERIFY(!w.Panel3D2->isVisible());
        // The floor panel: Enter in the count enters it, in a floor's boxes stores the floor.
        Click(w.Command3D6);
        Type(w.Text4, QStringLiteral("2"));
        Key(w.Text4, Qt::Key_Return);
        QCOMPARE(t.state.FloorCount, int16_t(2));
        ClickRow(w.List3, 1);
        Type(w.Text5, QStringLiteral("1500"));
        Key(w.Text5, Qt::Key_Enter);
        QCOMPARE(t.state.FloorWeights[1], 1500.0f);
        w.Text6->setFocus();
        Key(w.Text6, Qt::Key_Escape);
        QVERIFY(!w.Panel3D3->isVisible());

        // The zone map: Enter presses OK; Escape closes it without a change.
        Click(w.Command3D1);
        QPointer<ZoneMapDialog> map = w.ZoneMap();
        Activate(map);
        Click(map->Command3D4);
        Key(map->Text1, Qt::Key_Return);
        QTRY_VERIFY(map.isNull());
        QCOMPARE(t.state.SeismicZone, int16_t(3));
        Click(w.Command3D1);
        map = w.ZoneMap();
        Activate(map);
        Click(map->Command3D1);
        map->Text1->setFocus();
        Key(map->Text1, Qt::Key_Escape);
        QTRY_VERIFY(map.isNull());
        QCOMPARE(t.state.SeismicZone, int16_t(3));

        // The snow window's drift panel: Escape puts it away and keeps the drift.
        SnowWindow snow(t.app);
        snow.show();
        Activate(&snow);
        t.state.GroundSnowLoad = 30;
        t.state.SnowExposure = 0.7f;
        t.state.SnowImportance = 1;
        Click(snow.Command3D3);
        ClickRow(snow.List1, DriftSurcharge);
        Click(snow.Command3D7);
        Type(snow.Text6, QStringLiteral("100"));
        Type(snow.Text4, QStringLiteral("6"));
        Key(snow.Text4, Qt::Key_Return); // Run
        QVERIFY(t.state.DriftTopLoad > 0);
        snow.Text4->setFocus();
        Key(snow.Text4, Qt::Key_Escape);
        QVERIFY(!snow.Panel3D3->isVisible());
        QVERIFY(t.state.DriftTopLoad > 0);
        // The angle panel: Enter presses ENTER.
        Click(snow.Command3D3);
        ClickRow(snow.List1, SlopedRoof);
        Type(snow.Text1, QStringLiteral("50"));
        Key(snow.Text1, Qt::Key_Return);
        QVERIFY(!snow.Panel3D1->isVisible());
        QCOMPARE(t.state.SnowLoads[SlopedRoof], 10.5f);
    }

    void mainWindowKeys() {
        AllWindows all;
        MainWindow& main = all.main;
        QCOMPARE(main.sav->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(main.op->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(main.prt->shortcut(), QKeySequence(QKeySequence::Print));
        // F1 opens the help from every window and dialog, with the keys where it has them.
        main.jst->trigger();
        QList<QWidget*> dialogs = all.windows;
        dialogs << Top("JOBSITE");
        for (QWidget* w : dialogs) {
            if (QWidget* focus = w->focusWidget()) focus->clearFocus();
            Key(w, Qt::Key_F1);
            QVERIFY2(all.t.help.Window() && all.t.help.Window()->isVisible(),
                     qPrintable(w->objectName()));
            all.t.help.Window()->close();
        }

        // A header panel opens its box when clicked, or with Enter.
        all.t.dialogs.inputs = {QStringLiteral("Clicked"), QStringLiteral("Entered")};
        QTest::mouseClick(main.Panel3D1, Qt::LeftButton);
        QCOMPARE(main.Panel3D1->caption(), QStringLiteral("Clicked"));
        main.Panel3D2->setFocus();
        Key(main.Panel3D2, Qt::Key_Return);
        QCOMPARE(all.t.state.ReportEngineer, std::string("Entered"));

        // The viewer and the about box close with Escape.
        for (const char* name : {"VIEW", "ABOUT"}) {
            QPointer<QWidget> w = Top(name);
            Activate(w);
            Key(w, Qt::Key_Escape);
            QTRY_VERIFY2(w.isNull() || !w->isVisible(), name);
        }
    }

    // Browsing is not choosing: in a list whose pick adds a load, computes a case or opens a
    // panel, the arrow keys move the highlight only, and Enter picks the row reached. A factor
    // list chooses with the arrow keys, but never its blank "not chosen" row.
    void arrowKeysBrowseAddingListsAndChooseValues() {
        AllWindows all;
        all.t.state.ReportContents = {0, 1, 1, 1, 1, 1, 1};
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        auto* wind = static_cast<WindWindow*>(Top("WIND"));
        auto* snow = static_cast<SnowWindow*>(Top("SNOW"));
        struct Case {
            const char* name;
            QAbstractButton* table; // fills the list; none where it is always there
            ListBox* list;
        } const cases[] = {
            {"seismic building types", seismic->Command3D5, seismic->List1},
            {"wind structure types", wind->Command3D3, wind->List1},
            {"snow roof cases", snow->Command3D3, snow->List1},
            {"live loads", nullptr, static_cast<LiveWindow*>(Top("LIVE"))->List1},
            {"impact loads", nullptr, static_cast<ImpactWindow*>(Top("impact"))->List1},
            {"special loads", nullptr, static_cast<SpecialWindow*>(Top("SPECIAL"))->List1},
        };
        for (const Case& c : cases) {
            if (c.table) Click(c.table);
            QWidget* window = c.list->window();
            const auto report = BuildReport(all.t.state).lines;
            const size_t shown = all.t.dialogs.shown.size();
            const QList<QWidget*> before = window->findChildren<QWidget*>();
            QList<QWidget*> visible;
            for (QWidget* w : before)
                if (w->isVisible()) visible << w;
            c.list->setFocus();
            for (int i = 0; i < c.list->count() + 2; ++i)
                Key(c.list, Qt::Key_Down);
            Key(c.list, Qt::Key_Up);
            QVERIFY2(c.list->currentRow() == c.list->count() - 2, c.name);
            QVERIFY2(BuildReport(all.t.state).lines == report, c.name);
            QVERIFY2(all.t.dialogs.shown.size() == shown, c.name);
            QVERIFY2(c.list->PickedRow() == -1, c.name);
            for (QWidget* w : window->findChildren<QWidget*>())
                QVERIFY2(!w->isVisible() || visible.contains(w) ||
                             w->objectName().startsWith(QLatin1String("qt_")) ||
                             qobject_cast<QScrollBar*>(w), // a list scrolled to its end
                         qPrintable(QString::fromLatin1(c.name) + ": " + w->objectName()));
            // Enter picks the row reached, as a click does.
            Key(c.list, Qt::Key_Return);
            QVERIFY2(c.list->PickedRow() == c.list->count() - 2, c.name);
            // The keys never reach the blank "not chosen" row, and Enter there picks nothing.
            for (const Qt::Key way : {Qt::Key_Up, Qt::Key_Home}) {
                for (int i = 0; i < c.list->count() + 2; ++i)
                    Key(c.list, way);
                QVERIFY2(c.list->currentRow() == 1, c.name);
                Key(c.list, Qt::Key_End);
            }
            c.list->setCurrentRow(0); // as a click on it leaves it
            Key(c.list, Qt::Key_Return);
            QVERIFY2(c.list->PickedRow() == c.list->count() - 2, c.name);
            const bool window_only = c.list == seismic->List1 || c.list == wind->List1;
            QVERIFY2(window_only || BuildReport(all.t.state).lines != report ||
                         all.t.dialogs.shown.size() > shown,
                     c.name);
        }
        QVERIFY(seismic->Panel3D2->isVisible()); // the period panel of the building type picked
        QCOMPARE(wind->StructureType(), int16_t(wind->List1->count() - 2)); // set up for it

        // A factor: the first Down chooses the first real row, Up stops there.
        Click(seismic->Command3D3);
        seismic->List1->setFocus();
        Key(seismic->List1, Qt::Key_Down);
        QCOMPARE(seismic->List1->currentRow(), 1);
        QCOMPARE(all.t.state.SeismicImportance, all.t.state.ImportanceValues[1]);
        Key(seismic->List1, Qt::Key_Up);
        QCOMPARE(seismic->List1->currentRow(), 1);
        QCOMPARE(all.t.state.SeismicImportance, all.t.state.ImportanceValues[1]);
        Key(seismic->List1, Qt::Key_Down);
        QCOMPARE(all.t.state.SeismicImportance, all.t.state.ImportanceValues[2]);
        // A snow factor table has no blank row: its first row is a choice like the others.
        Click(snow->Command3D2);
        snow->List1->setFocus();
        Key(snow->List1, Qt::Key_Down);
        QCOMPARE(all.t.state.SnowImportance, SnowImportanceValues[0]);
    }

    // The first Tab in every window lands on a visible control, also where the control that had
    // the focus was hidden while the window was in the background.
    void theFirstTabLandsOnAVisibleControl() {
        AllWindows all;
        for (QWidget* w : all.windows) {
            QList<QWidget*> focusable;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                    focusable << c;
            QVERIFY2(!focusable.isEmpty(), qPrintable(w->objectName()));
            for (const bool hideFocus : {false, true}) {
                if (hideFocus && focusable.size() < 2) continue; // nothing else to go to
                QWidget* hidden = nullptr;
                if (hideFocus) { // the focus control hidden while another window is active
                    Activate(&all.main == w ? all.windows[1] : &all.main);
                    hidden = focusable.first();
                    hidden->setFocus();
                    hidden->hide();
                }
                Activate(w);
                QCOMPARE(QApplication::activeWindow(), w);
                QWidget* from = QApplication::focusWidget();
                Key(from ? from : w, Qt::Key_Tab);
                QWidget* to = QApplication::focusWidget();
                QVERIFY2(to && to->isVisible() && w->isAncestorOf(to),
                         qPrintable(w->objectName() + (hideFocus ? ", focus hidden" : "")));
                if (hidden) hidden->show();
            }
        }
    }

    // A list with the keys and nothing picked shows a focus frame round its rows.
    void aFocusedListWithNothingPickedShowsAFrame() {
        AllWindows all;
        auto* live = Top("LIVE");
        auto* list = live->findChild<QListWidget*>(QStringLiteral("List1"));
        Activate(live);
        QCOMPARE(QApplication::activeWindow(), live);
        auto seen = [&] {
            QApplication::processEvents();
            return list->viewport()->grab().toImage();
        };
        list->clearFocus();
        const QImage without = seen();
        FocusOn(list);
        QCOMPARE(list->currentRow(), -1);
        const QImage with = seen();
        int framed = 0; // pixels along the left and right edges that the frame changed
        for (int y = 0; y < with.height(); ++y)
            for (int x : {0, 1, 2, with.width() - 3, with.width() - 2, with.width() - 1})
                framed += with.pixelColor(x, y) != without.pixelColor(x, y);
        QVERIFY2(framed > with.height(), qPrintable(QString::number(framed)));
        // Once a row is picked, the row shows where the keys are, and the frame goes.
        ClickRow(list, 2);
        const QImage picked = seen();
        int left = 0;
        for (int y = picked.height() / 2; y < picked.height(); ++y)
            left += picked.pixelColor(1, y) != without.pixelColor(1, y);
        QCOMPARE(left, 0);
    }

    void listsOpenAtTheirFirstRowWithNothingPicked() {
        AllWindows all;
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        Click(seismic->Command3D4);
        QCOMPARE(seismic->List1->currentRow(), -1);
        QVERIFY(seismic->List1->selectedItems().isEmpty());
        auto* view = Top("VIEW")->findChild<QListWidget*>(QStringLiteral("List1"));
        QCOMPARE(view->currentRow(), -1);
        // With the keys in the report, the line they move from does not look picked.
        Activate(Top("VIEW"));
        view->setFocus();
        Key(view, Qt::Key_Down);
        const QRect first = view->visualItemRect(view->currentItem());
        const QImage seen = view->viewport()->grab().toImage();
        const QColor ground = view->palette().color(QPalette::Base);
        for (int x = first.right() - 40; x < first.right() - 2; x += 6)
            QCOMPARE(seen.pixelColor(x, first.center().y()), ground);
        const auto atTheirFirstRows = [&](const char* when) {
            for (QWidget* w : all.windows)
                for (QListWidget* list : w->findChildren<QListWidget*>())
                    if (list->count() > 0 && list->isVisible()) {
                        const QString name = w->objectName() + ": " + list->objectName() + when;
                        QVERIFY2(list->verticalScrollBar()->value() == 0, qPrintable(name));
                        QVERIFY2(list->selectedItems().isEmpty(), qPrintable(name));
                    }
        };
        atTheirFirstRows("");
        // Scrolled down, put away and opened again from the main window.
        auto* live = all.windows[7];
        Click(live->findChild<QRadioButton*>(QStringLiteral("Option3D2")));
        QApplication::processEvents();
        const std::pair<PictureButton*, const char*> opens[] = {
            {all.main.Command3D1, "seismic"}, {all.main.Command3D2, "WIND"},
            {all.main.Command3D3, "SNOW"},    {all.main.Command3D4, "impact"},
            {all.main.Command3D5, "LIVE"},    {all.main.Command3D6, "SPECIAL"}};
        for (const auto& [open, name] : opens) {
            QWidget* w = Top(name);
            for (QListWidget* list : w->findChildren<QListWidget*>())
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            w->hide();
            Click(open);
        }
        atTheirFirstRows(", opened again");
    }
};

CORVANE_UI_TEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
