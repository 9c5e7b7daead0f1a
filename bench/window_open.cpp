// Click to painted: the time from a button's click to the first paint of the window it opens,
// for the load windows and their maps, the first time (the window is made) and again (it is
// shown once more; median of 15), a second after the main window shows. Runs the program as its
// main does, offscreen.
//   build/bench/window_open [MAIN:Command3D2=WIND ...]

#include "app/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QWidget* Top(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// Waits for the first paint of any widget of the named window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QString window) : window_(std::move(window)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == window_)
            painted = true;
        return false;
    }

private:
    QString window_;
};

// One click of the button (WINDOW:BUTTON), in ms to the first paint of the target window.
double ClickToPaint(const QString& owner, const QString& button, const QString& target) {
    QWidget* window = Top(owner);
    auto* b = window ? window->findChild<QAbstractButton*>(button) : nullptr;
    if (!b) {
        std::fprintf(stderr, "no button %s in %s\n", qPrintable(button), qPrintable(owner));
        std::exit(1);
    }
    PaintWatch watch(target);
    QElapsedTimer timer;
    timer.start();
    b->click();
    while (!watch.painted && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // the
    // offscreen platform's notes on every raise()
    QApplication application(argc, argv);
    auto program = corvane::StartProgram(application);
    while (QApplication::topLevelWidgets().isEmpty())
        QApplication::processEvents();
    // A user reads the main window a moment before the first click: the program draws the maps
    // meanwhile.
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QStringList steps = application.arguments().mid(1);
    if (steps.isEmpty())
        steps = {"MAIN:Command3D2=WIND",  "WIND:Command3D1=windmap", "MAIN:Command3D3=SNOW",
                 "SNOW:Command3D1=SNOW1", "MAIN:Command3D1=seismic", "seismic:Command3D1=SMAP"};
    for (const QString& step : steps) {
        const QString owner = step.section(QLatin1Char(':'), 0, 0);
        const QString button = step.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
        const QString target = step.section(QLatin1Char('='), 1);
        const double first = ClickToPaint(owner, button, target);
        std::vector<double> again;
        for (int i = 0; i < 15; ++i) {
            if (QWidget* t = Top(target)) t->close(); // a map is made afresh, a window shown again
            QApplication::processEvents();
            again.push_back(ClickToPaint(owner, button, target));
        }
        std::sort(again.begin(), again.end());
        std::printf("%-8s %-11s -> %-8s first %7.1f ms, again %7.1f ms\n", qPrintable(owner),
                    qPrintable(button), qPrintable(target), first, again[again.size() / 2]);
    }
    return 0;
}
