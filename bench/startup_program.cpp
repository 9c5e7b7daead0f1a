// The program's own start-up path, as its main runs it, up to the first paint of MAIN.
#include "startup_exit.h"

#include "app/font_config_reading.h"
#include "app/program.h"

int main(int argc, char** argv) {
    const corvane::FontConfigReading fonts;
    QApplication application(argc, argv);
    auto program = corvane::StartProgram(application, {}, &fonts);
    ExitOnFirstPaint exit(program->main.get());
    const int status = application.exec();
    PrintPeakMemory();
    return status;
}
