#pragma once

// Ends a start-up run at the first paint of the given window and prints when that paint ended
// (the clock's nanoseconds since the epoch) and the process's peak resident memory (kB), so that
// the comparison script can time the first paint and the whole run.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

inline timespec& PaintedAt() {
    static timespec at{};
    return at;
}

class ExitOnFirstPaint : public QObject {
public:
    explicit ExitOnFirstPaint(QWidget* window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Once the paint and its flush are through, the event loop comes back here.
            QTimer::singleShot(0, qApp, [] {
                clock_gettime(CLOCK_REALTIME, &PaintedAt());
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

inline void PrintPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const timespec& at = PaintedAt();
    std::printf("%lld %ld\n", static_cast<long long>(at.tv_sec) * 1000000000LL + at.tv_nsec,
                usage.ru_maxrss);
}
