// What a screen reader hears: every window's tree of accessible objects, walked as an assistive
// tool walks it.

#include "all_windows.h"

#include "core/wind/wind_calc.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/site_panel.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/viewer/report_window.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>

#include <functional>
#include <utility>

using namespace corvane;

namespace {

// The roles a user acts on or looks at: each needs a name that says what it is.
bool Named(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ComboBox:
    case QAccessible::Graphic:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::Grouping:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

QString Plain(const QString& text) {
    return QTextDocumentFragment::fromHtml(text).toPlainText().remove(QLatin1Char('&'));
}

// What the walk finds wrong under one object: each fault as "where: what".
void Walk(QAccessibleInterface* a, const QString& where, QStringList& faults, int depth = 0) {
    if (!a || depth > 40 || a->state().invisible) return;
    const QString name = a->text(QAccessible::Name);
    const QAccessible::Role role = a->role();
    auto* widget = qobject_cast<QWidget*>(a->object());
    const QString here = where + "/" + (widget ? widget->objectName() : QString()) + "(" +
                         QString::number(role) + ")";
    // Qt's own groups (a dialog's row of buttons) are no panels of ours.
    const bool ours = !widget || !widget->objectName().startsWith(QLatin1String("qt_"));
    if (Named(role) && (ours || role != QAccessible::Grouping) && name.trimmed().isEmpty())
        faults << here + ": no name";
    for (const QString& heard : {name, a->text(QAccessible::Description)})
        if (heard.contains(QLatin1Char('<')) && heard.contains(QLatin1Char('>')))
            faults << here + ": markup in what is heard \"" + heard + "\"";
    // A panel inside a window is no window of its own.
    if (widget && !widget->isWindow() &&
        (role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Border))
        faults << here + ": a window's role";
    // A label that shows a value says it: its text is in what is heard.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        const QString shown = Plain(label->text()).simplified();
        if (!name.simplified().contains(shown))
            faults << here + ": heard as \"" + name + "\", shows \"" + shown + "\"";
    }
    for (int i = 0; i < a->childCount(); ++i)
        Walk(a->child(i), here, faults, depth + 1);
}

QStringList FaultsOf(QWidget* window) {
    QStringList faults;
    Walk(QAccessible::queryAccessibleInterface(window), window->objectName(), faults);
    return faults;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Every window, and again with the values, panels and pages a user brings up in it.
    void everyControlAndPictureIsNamed() {
        AllWindows all;
        all.main.jst->trigger();
        QStringList faults;
        QList<QWidget*> windows = all.windows;
        windows << Top("JOBSITE");
        for (QWidget* w : windows)
            faults << FaultsOf(w);
        auto* seismic = static_cast<SeismicWindow*>(Top("seismic"));
        auto* zones = seismic->ZoneMap();
        auto* wind = static_cast<WindWindow*>(Top("WIND"));
        auto* snow = static_cast<SnowWindow*>(Top("SNOW"));
        auto* view = Top("VIEW")->findChild<QTabWidget*>(QStringLiteral("TabStrip1"));
        const std::pair<const char*, std::function<void()>> states[] = {
            {"a zone and a site",
             [&] {
                 Click(zones->Command3D4);
                 Type(zones->Site->SiteBox, QStringLiteral("60601"));
                 Click(zones->Site->SiteButton);
             }},
            {"the floors",
             [&] {
                 Click(seismic->Command3D7);
                 Type(seismic->Text4, QStringLiteral("2"));
                 Key(seismic->Text4, Qt::Key_Return);
             }},
            {"the natural period",
             [&] {
                 Click(seismic->Command3D5);
                 ClickRow(seismic->List1, 3);
             }},
            {"a structure",
             [&] {
                 Click(wind->Command3D3);
                 ClickRow(wind->List1, TowerStructure);
             }},
            {"the drift", [&] { Click(snow->Command3D5); }},
            {"the report", [&] { view->setCurrentIndex(1); }},
            {"the sheet", [&] { view->setCurrentIndex(2); }},
        };
        for (const auto& [state, bringUp] : states) {
            bringUp();
            QApplication::processEvents();
            for (QWidget* w : windows)
                for (const QString& fault : FaultsOf(w))
                    faults << QString::fromLatin1(state) + ": " + fault;
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The viewer is read like a document: the keys are on the page shown, Page Down turns a
    // screenful at once, and the page tabs say which page is shown.
    void theViewerIsReadLikeADocument() {
        QTemporaryDir dir;
        TestApp t;
        MainWindow main(t.app);
        main.show();
        QVERIFY(OpenWorkedJob(main, dir));
        Click(main.Command3D10);
        auto* view = static_cast<ReportWindow*>(Top("VIEW"));
        Activate(view);
        QCOMPARE(QApplication::focusWidget(), view->List1);
        const auto heard = [view] {
            return QAccessible::queryAccessibleInterface(view->TabStrip1)
                ->text(QAccessible::Description);
        };
        QCOMPARE(heard(), QStringLiteral("The Report is shown"));
        QScrollBar* bar = view->List1->verticalScrollBar();
        QVERIFY(bar->maximum() > bar->pageStep());
        Key(view->List1, Qt::Key_PageDown);
        QCOMPARE(bar->value(), bar->pageStep());
        Key(view->List1, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        Key(view->List1, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(view->TabStrip1->currentWidget(), view->List2);
        QCOMPARE(QApplication::focusWidget(), view->List2);
        QCOMPARE(heard(), QStringLiteral("The Calculation Sheet is shown"));
    }

    // The program's own message boxes: their icon is named.
    void messageBoxesAreNamed() {
        QtDialogs dialogs;
        QStringList faults;
        QTimer::singleShot(0, [&faults] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            faults = FaultsOf(box);
            box->close();
        });
        QVERIFY(!dialogs.Question(nullptr, QStringLiteral("Save the job?")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

CORVANE_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
