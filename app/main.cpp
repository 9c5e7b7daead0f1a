#include "app/font_config_reading.h"
#include "app/program.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    const corvane::FontConfigReading fonts; // first of all, to go on while the rest starts
    QApplication application(argc, argv);
    // corvane-loads [JOB.cdl]
    QStringList jobs = QApplication::arguments();
    jobs.removeFirst();
    auto program = corvane::StartProgram(application, jobs, &fonts);
    return application.exec();
}
