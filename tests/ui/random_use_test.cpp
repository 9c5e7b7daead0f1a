// A careless user, with a fixed seed (or the one CORVANE_RANDOM_SEED gives, for
// CORVANE_RANDOM_EVENTS events): thousands of clicks on every visible button, list picks and
// double clicks, menu items and hostile text typed into every box, message boxes answered at
// random. After each event the program is alive, the report builds with every line formatted,
// and the state is one a job file can hold.

#include "ui_test.h"

#include "app/main_window.h"
#include "core/documents/report_builder.h"
#include "core/state/job_file.h"
#include "fuzz/report_checks.h"
#include "ui/platform/list_box.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <random>

using namespace corvane;

namespace {

const QStringList Hostile = {
    QString(),
    QStringLiteral("-"),
    QStringLiteral("."),
    QStringLiteral("1e999"),
    QStringLiteral("-1e999"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QString(10000, QLatin1Char('9')),
    QStringLiteral("12abc"),
    QString::fromUtf8("\xCE\xA9\xD0\x96 \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x8F\x97"),
    QString(200, QLatin1Char('W')),
    // and what an engineer types, so that the calculations are reached
    QStringLiteral("10"),
    QStringLiteral("30"),
    QStringLiteral("100"),
    QStringLiteral("0.5"),
    QStringLiteral("-5"),
    QStringLiteral("3"),
    QStringLiteral("45"),
    QStringLiteral("1e38"),
    QStringLiteral("9e9223372036854775807"),
    QStringLiteral("0.01e-9223372036854775808"),
    QStringLiteral("Hall\u2028SITE: Boston"),
    QStringLiteral("\u202Eevil"),
};

// A whole number from the environment, or `fallback` where it is unset or no such number.
unsigned long long FromEnvironment(const char* name, unsigned long long fallback) {
    bool ok = false;
    const unsigned long long n = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? n : fallback;
}

// Keeps what a user could really hit: hidden, disabled and zero-sized widgets are left out. The
// pointers are good only until the next event is sent, since a click may destroy widgets, so the
// list is gathered anew for each event.
template <class T> QList<T*> Visible(QWidget* window) {
    QList<T*> out;
    for (T* w : window->findChildren<T*>())
        if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0) out << w;
    return out;
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfCarelessEvents() {
        TestApp t;
        MainWindow main(t.app);
        main.show();
        // A worked job (a copy: Save writes to it): seismic loads, walls, towers, snow and a
        // drift computed, so that the careless inputs change what results follow.
        QTemporaryDir dir;
        QVERIFY(OpenWorkedJob(main, dir));
        const auto start = BuildReport(t.state).lines;
        QVERIFY(std::count_if(start.begin(), start.end(),
                              [](const std::string& l) { return l.rfind("Des. ", 0) == 0; }) > 2);
        const QStringList files = {QString(), dir.filePath(QStringLiteral("job.cdl")),
                                   dir.filePath(QStringLiteral("none/job.cdl"))};
        // A longer or another run without editing the test: CORVANE_RANDOM_SEED=7
        // CORVANE_RANDOM_EVENTS=200000 (the README says how).
        const auto seed = static_cast<std::mt19937::result_type>(
            FromEnvironment("CORVANE_RANDOM_SEED", 20261222));
        const int events = static_cast<int>(std::clamp<unsigned long long>(
            FromEnvironment("CORVANE_RANDOM_EVENTS", 4000), 100, 100'000'000));
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const QStringList programWindows = {"MAIN", "seismic", "SMAP",    "WIND",   "windmap",
                                            "SNOW", "SNOW1",   "LIVE",    "impact", "SPECIAL",
                                            "VIEW", "ABOUT",   "SNOW1MAP"};
        int clicks = 0, rows = 0, typed = 0, items = 0;
        for (int event = 0; event < events; ++event) {
            // The dialogs answer at random.
            t.dialogs.answers = {pick(2) == 0, pick(2) == 0};
            t.dialogs.inputs = {Hostile[pick(Hostile.size())], std::nullopt};
            t.dialogs.files = {files[pick(files.size())]};
            t.dialogs.saveChoices = {Dialogs::SaveChoice(pick(3))};
            t.dialogs.pdfFile = pick(20) == 0 ? dir.filePath(QStringLiteral("r.pdf")) : QString();
            if (t.dialogs.shown.size() > 1000) t.dialogs.shown.clear();

            QList<QWidget*> windows;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && programWindows.contains(top->objectName())) windows << top;
            QWidget* w = windows.isEmpty() ? &main : windows[pick(windows.size())];
            QString what;
            switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                QList<QAbstractButton*> buttons = Visible<QAbstractButton>(w);
                if (buttons.isEmpty()) break;
                QAbstractButton* b = buttons[pick(buttons.size())];
                what = QStringLiteral("click ") + b->objectName();
                QTest::mouseClick(b, Qt::LeftButton);
                ++clicks;
                break;
            }
            case 4:
            case 5: {
                QList<ListBox*> lists = Visible<ListBox>(w);
                if (lists.isEmpty()) break;
                ListBox* list = lists[pick(lists.size())];
                if (list->count() == 0) break;
                const int row = pick(list->count());
                what = QStringLiteral("row %1 of %2").arg(row).arg(list->objectName());
                if (pick(5) == 0)
                    DoubleClickRow(list, row);
                else if (pick(4) == 0)
                    Key(list, pick(2) ? Qt::Key_Down : Qt::Key_Up);
                else
                    ClickRow(list, row);
                ++rows;
                break;
            }
            case 6:
            case 7: {
                QList<QLineEdit*> boxes = Visible<QLineEdit>(w);
                if (boxes.isEmpty()) break;
                QLineEdit* box = boxes[pick(boxes.size())];
                const QString text = Hostile[pick(Hostile.size())];
                what = QStringLiteral("type into ") + box->objectName();
                box->setFocus();
                box->clear();
                // Long or non-Latin texts arrive as pasted; the rest key by key.
                bool latin = true;
                for (const QChar c : text)
                    latin = latin && c.unicode() < 128;
                if (text.size() > 100 || !latin)
                    box->insert(text);
                else
                    Keys(box, text);
                Key(box, Qt::Key_Return);
                ++typed;
                break;
            }
            default: {
                auto* window = qobject_cast<QMainWindow*>(w);
                if (!window) break;
                QList<QAction*> actions;
                for (QAction* a : window->menuBar()->actions()) {
                    if (a->menu())
                        actions << a->menu()->actions();
                    else
                        actions << a;
                }
                if (actions.isEmpty()) break;
                QAction* a = actions[pick(actions.size())];
                // (Quit ends the session the events run in.)
                if (a->isSeparator() || !a->isEnabled() || a->objectName() == "qt") break;
                what = QStringLiteral("menu ") + a->objectName();
                a->trigger();
                ++items;
                break;
            }
            }
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // Every line of every section formats, and nothing is stored that a job refuses.
            CalcState all = t.state;
            all.ReportContents = {0, 1, 1, 1, 1, 1, 1};
            const ReportLines report = BuildReport(all);
            const QString at =
                QStringLiteral("seed %1, after event %2 (%3)").arg(seed).arg(event).arg(what);
            QVERIFY2(report.faults.empty(), qPrintable(at));
            // (The header's three lines are the user's own text.)
            for (size_t i = 3; i < report.lines.size(); ++i)
                QVERIFY2(!PrintsNotANumber(report.lines[i]) && !PrintsMinusZero(report.lines[i]),
                         qPrintable(at + QStringLiteral(": ") +
                                    QString::fromStdString(report.lines[i])));
            if (event % 10 == 0) {
                std::string error;
                QVERIFY2(ReadJob(WriteJob(t.state, {}), error),
                         qPrintable(at + QStringLiteral(": ") + QString::fromStdString(error)));
            }
        }
        // The user reached every kind of control.
        QVERIFY(clicks > events / 5 && rows > events / 20 && typed > events / 40 &&
                items > events / 20);
        QVERIFY(main.isVisible());
    }
};

CORVANE_UI_TEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
