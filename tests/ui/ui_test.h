#pragma once

// Shared by the window tests: a program context of the test's own, real clicks on list rows,
// and a main that runs on the offscreen platform.

#include "core/state/calc_state.h"
#include "scripted_dialogs.h"
#include "ui/platform/app_context.h"
#include "ui/platform/help_viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace corvane {

// The state, dialogs and help of one test, initialised as the main window does.
struct TestApp {
    CalcState state;
    ScriptedDialogs dialogs;
    HelpViewer help;
    AppContext app{state, dialogs, help};
    TestApp() { InitialiseState(state); }
};

// A caption as shown, without its mnemonic marker ("&Zone" shows as "Zone").
inline QString Plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}
template <class T> QString Caption(const T* control) {
    return Plain(control->text());
}

// The program's top-level window of that name, as its class.
template <class W = QWidget> W* Top(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name)) return qobject_cast<W*>(top);
    return nullptr;
}

#ifdef CORVANE_WORKED_JOB
// The worked job of the fuzz corpus, copied into `dir` (so that saving it writes no file of the
// tree) and opened.
template <class Main> bool OpenWorkedJob(Main& main, const QTemporaryDir& dir) {
    const QString job = dir.filePath(QStringLiteral("worked.cdl"));
    return QFile::copy(QStringLiteral(CORVANE_WORKED_JOB), job) && main.OpenJob(job);
}
#endif

inline void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Keys as the window system delivers them: to the window that holds `target`, the focus put on
// `target` first (unless it is the window itself), so that each key passes the application's
// event filters and its shortcuts (a ShortcutOverride addressed to the window first) as under X.
// A user types into the window they have made active. Under X the window manager activates it as
// when the user clicks it (the program's own request carries no user time, and a window manager
// may refuse it); the key waits for the activation. A window not shown yet has no window of the
// window system: the key then goes to the widget.
inline void Activate(QWidget* window) {
    const bool x = QGuiApplication::platformName() == QLatin1String("xcb");
    // Under X every window shown is mapped first: the window manager gives the focus to a window
    // as it maps it, which would take it from the one activated before.
    if (x) {
        // Held as they may go while the events are waited for (a closed dialog deletes itself).
        QList<QPointer<QWidget>> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) shown << top;
        for (const QPointer<QWidget>& top : shown)
            if (top && top->isVisible()) (void)QTest::qWaitForWindowExposed(top);
    }
    if (!window->isVisible() || window->isActiveWindow()) return;
    window->raise();
    window->activateWindow();
    // The window is active once it stays so.
    if (x)
        for (int tries = 0; tries < 20; ++tries) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QString::number(window->winId())});
            if (QTest::qWaitFor([window] { return window->isActiveWindow(); }, 200)) {
                QTest::qWait(100);
                if (window->isActiveWindow()) break;
            }
        }
    QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(window->objectName()));
}
// The keys on a control, its window active: under X the window manager may still move the focus
// to another window just after, as a user's click would, and the control is focused again.
inline void FocusOn(QWidget* control) {
    for (int tries = 0; tries < 5 && !control->hasFocus(); ++tries) {
        Activate(control->window());
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    QVERIFY2(control->hasFocus(), qPrintable(control->objectName()));
}
inline QWindow* WindowOf(QWidget* target) {
    QWidget* window = target->window();
    Activate(window);
    if (target != window) target->setFocus(Qt::OtherFocusReason);
    return window->windowHandle();
}
inline void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWindow* w = WindowOf(target))
        QTest::keyClick(w, key, modifiers);
    else
        QTest::keyClick(target, key, modifiers);
}
inline void Keys(QWidget* target, const QString& text) {
    QWindow* w = WindowOf(target);
    if (!w) {
        QTest::keyClicks(target, text);
        return;
    }
    const QPointer<QWidget> box = target;
    for (const QChar c : text) {
        // A key may close the window, or give it another window of the window system.
        if (!box || !(w = box->window()->windowHandle())) return;
        const char latin = c.toLatin1();
        const Qt::Key key = latin > 0 ? QTest::asciiToKey(latin) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
    }
}

// Types into a box as a user does after selecting what it held.
inline void Type(QLineEdit* box, const QString& text) {
    box->clear();
    Keys(box, text);
}

inline QPoint RowCentre(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

inline void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

// The events of a real double click: press, release, press, double click, release. (The widget
// form of QTest::mouseDClick sends the double-click event alone, without its closing release.)
inline void DoubleClickRow(QListWidget* list, int row) {
    const QPoint p = RowCentre(list, row);
    QWidget* v = list->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, p);
    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
    QTest::mousePress(v, Qt::LeftButton, {}, p);
    QTest::mouseDClick(v, Qt::LeftButton, {}, p);
    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
}

inline QStringList Rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// One row's text; a row the list does not have reads so, and fails the comparison.
inline QString RowText(const QListWidget* list, int row) {
    if (row < 0 || row >= list->count())
        return QStringLiteral("(no row %1: the list has %2)").arg(row).arg(list->count());
    return list->item(row)->text();
}
inline QString LastRowText(const QListWidget* list) {
    return RowText(list, list->count() - 1);
}

// The rows with a check mark, and whether any row is highlighted.
// A table a load window's selection list shows, as the job keeps it: the button that shows it,
// the number the window's state stores, the mode it stands for and its heading.
template <class Window, class List> struct KeptList {
    QPushButton* Window::*button;
    const char* number;
    List list;
    const char* heading;
};

// Each table's button stores its number; 0 read back empties the list, and the number read back
// shows that table again, its heading and its rows.
template <class Fixture, class Window, class List>
void CheckListsKeptByNumber(std::initializer_list<KeptList<Window, List>> tables, List none) {
    for (const auto& r : tables) {
        Fixture f;
        QCOMPARE(f.w.KeptValues().at("ListMode"), std::string("0"));
        Click(f.w.*r.button);
        QCOMPARE(f.w.KeptValues().at("ListMode"), std::string(r.number));
        const QStringList shown = Rows(f.w.List1);
        f.w.RestoreKeptValues({{"ListMode", "0"}});
        QCOMPARE(f.w.ListMode(), none);
        QVERIFY(f.w.Label1->text().isEmpty());
        QCOMPARE(f.w.List1->count(), 0);
        f.w.RestoreKeptValues({{"ListMode", r.number}});
        QCOMPARE(f.w.ListMode(), r.list);
        QCOMPARE(f.w.Label1->text(), QString::fromLatin1(r.heading));
        QCOMPARE(Rows(f.w.List1), shown);
    }
}

inline QList<int> CheckedRows(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) out << i;
    return out;
}
inline bool AnyRowHighlighted(const QListWidget* list) {
    return list->currentRow() >= 0 || !list->selectedItems().isEmpty();
}

// Every control has at least its minimum size (and all but lists their preferred width) and none
// overlaps another. Empty when so, else what is wrong.
inline QString LayoutFault(const QList<QWidget*>& controls) {
    for (QWidget* c : controls) {
        const bool list = qobject_cast<QListWidget*>(c) != nullptr;
        if ((!list && c->width() < std::max(c->minimumWidth(), c->sizeHint().width())) ||
            c->height() < c->minimumHeight())
            return c->objectName() + QStringLiteral(" is cramped");
        for (QWidget* d : controls)
            if (c != d && c->geometry().intersects(d->geometry()))
                return c->objectName() + QStringLiteral(" overlaps ") + d->objectName();
    }
    return {};
}

// The system's own words for an error, in the user's language as the program gives them.
inline QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// While it lives, no file of the process grows beyond `bytes`, for root as for anyone, and the
// signal of a write past it is at its default, as a user's shell leaves it after ulimit -f: a
// write the program does not guard kills the test.
struct FileSizeLimit {
    rlimit before{};
    void (*signal)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        signal = std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
    }
};

// The text of a PDF file as pdftotext lays it out, its pages parted by form feeds; nothing when
// pdftotext did not run to its end.
inline std::optional<QString> PdfText(const QString& pdf, int timeoutMs = 20000) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(timeoutMs)) return std::nullopt;
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

template <class T> T* Find(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control named %s", name);
    return w;
}

// A run asked to be under a decimal-comma locale (CORVANE_COMMA_LOCALE) is one only when the
// C library took it: a missing locale would pass every test under the C locale unseen.
inline bool CommaLocaleTaken() {
    if (qEnvironmentVariableIsEmpty("CORVANE_COMMA_LOCALE")) return true;
    if (std::string(std::localeconv()->decimal_point) == ",") return true;
    std::fprintf(stderr, "the locale %s has no decimal comma here: ./dev test makes it\n",
                 qgetenv("LC_ALL").constData());
    return false;
}

} // namespace corvane

#define CORVANE_UI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        /* Settings of the run's own, fresh for each run: the same program may run twice at once   \
         */                                                                                        \
        /* (offscreen, and under X) */                                                             \
        const QTemporaryDir home;                                                                  \
        for (const char* place : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})           \
            qputenv(place, home.filePath(QString::fromLatin1(place)).toLocal8Bit());               \
        QApplication app(argc, argv);                                                              \
        if (!corvane::CommaLocaleTaken()) return 1;                                                \
        TestClass tc;                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
