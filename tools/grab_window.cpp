// Takes a screenshot of one of the program's windows on the offscreen platform, after clicking
// through it as a user would:
//   grab-window OUT.png WINDOW [WINDOW:CONTROL ...]
// Each step clicks the button, or triggers the menu item, named CONTROL in the window named
// WINDOW (a list row is WINDOW:LIST#ROW, a text typed into a box WINDOW:BOX=TEXT, a new size
// WINDOW:size=WIDTHxHEIGHT, a page of a tab widget WINDOW:TABS@INDEX); then
// WINDOW's picture is written to OUT.png. WINDOW given as MODAL takes the dialog a step opens
// (a print preview, a message), once it has been up a moment, and closes it. With GRAB_JOB set in
// the environment, the program starts with that job open; GRAB_SCREEN takes the whole screen.

#include "app/program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

bool Step(const QString& step) {
    const QString windowName = step.section(QLatin1Char(':'), 0, 0);
    QString control = step.section(QLatin1Char(':'), 1);
    QWidget* window = TopLevel(windowName);
    if (!window) return false;
    if (control.startsWith(QLatin1String("size="))) { // WINDOW:size=WIDTHxHEIGHT
        const QStringList wh = control.mid(5).split(QLatin1Char('x'));
        if (wh.size() != 2) return false;
        window->resize(wh[0].toInt(), wh[1].toInt());
        return true;
    }
    if (control.contains(QLatin1Char('='))) {
        auto* box = window->findChild<QLineEdit*>(control.section(QLatin1Char('='), 0, 0));
        if (!box) return false;
        box->clear();
        QTest::keyClicks(box, control.section(QLatin1Char('='), 1));
        return true;
    }
    if (control.contains(QLatin1Char('@'))) {
        auto* tabs = window->findChild<QTabWidget*>(control.section(QLatin1Char('@'), 0, 0));
        if (!tabs) return false;
        tabs->setCurrentIndex(control.section(QLatin1Char('@'), 1).toInt());
        return true;
    }
    int row = -1;
    if (control.contains(QLatin1Char('#'))) {
        row = control.section(QLatin1Char('#'), 1).toInt();
        control = control.section(QLatin1Char('#'), 0, 0);
    }
    if (auto* list = window->findChild<QListWidget*>(control); list && row >= 0) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        return true;
    }
    if (auto* button = window->findChild<QAbstractButton*>(control)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    if (auto* action = window->findChild<QAction*>(control)) {
        action->trigger();
        return true;
    }
    return false;
}

// The window as the program paints it; with GRAB_SCREEN set (under a window system), the whole
// screen as the user sees it, the window manager's frames with it, once the window has settled.
QPixmap Picture(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("GRAB_SCREEN")) return window->grab();
    QTest::qWait(500);
    return window->screen()->grabWindow(0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: grab-window OUT.png WINDOW [WINDOW:CONTROL ...]\n");
        return 2;
    }
    const QString job = qEnvironmentVariable("GRAB_JOB");
    auto program =
        corvane::StartProgram(application, job.isEmpty() ? QStringList() : QStringList{job});
    int status = 0;
    const QString target = QString::fromLocal8Bit(argv[2]);
    bool modalTaken = false;
    if (target == QLatin1String("MODAL")) {
        auto* poll = new QTimer(&application);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            poll->stop();
            QTimer::singleShot(700, [&, modal] {
                if (!modal->grab().save(QString::fromLocal8Bit(argv[1]))) status = 1;
                modalTaken = true;
                modal->close();
            });
        });
        poll->start(100);
    }
    QTimer::singleShot(0, [&] {
        // As a user sees it: the main window on screen, and with it a job's load windows.
        if (!QTest::qWaitForWindowExposed(program->main.get())) status = 1;
        QCoreApplication::processEvents();
        for (int i = 3; i < argc; ++i) {
            if (!Step(QString::fromLocal8Bit(argv[i]))) {
                std::fprintf(stderr, "step not found: %s\n", argv[i]);
                status = 1;
            }
            QCoreApplication::processEvents();
        }
        QWidget* window = TopLevel(target);
        if (!window && !modalTaken) {
            std::fprintf(stderr, "no window named %s\n", argv[2]);
            status = 1;
        } else if (window && !Picture(window).save(QString::fromLocal8Bit(argv[1]))) {
            status = 1;
        }
        QCoreApplication::exit(status);
    });
    application.exec();
    program.reset();
    return status;
}
