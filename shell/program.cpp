#include "shell/program.h"

#include <QApplication>

namespace corvane {

std::unique_ptr<Program> StartProgram(QApplication& application) {
    application.setApplicationName(QStringLiteral("Corvane Design Loads"));
    application.setApplicationDisplayName(AppTitle);
    auto program = std::make_unique<Program>();
    program->main = std::make_unique<MainWindow>(program->app);
    // Closing the main window closes every other window, so the program ends with it.
    program->main->show();
    return program;
}

} // namespace corvane
