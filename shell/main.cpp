/*
 * Runs the program on Qt's event loop.
 */
#include "shell/program.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // corvane-loads [JOB.cdl]
    QStringList jobs = QApplication::arguments();
    jobs.removeFirst();
    // Held in a local because the windows must outlive the event loop.
    auto program = corvane::StartProgram(application, jobs);
    return application.exec();
}
