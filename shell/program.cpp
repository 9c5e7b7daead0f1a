#include "shell/program.h"

#include <QApplication>
#include <QStringList>

namespace corvane {

std::unique_ptr<Program> StartProgram(QApplication& application, const QStringList& jobs) {
    application.setApplicationName(AppTitle);
    application.setOrganizationName(QStringLiteral("Corvane")); // where the settings are kept
    // No display name: the window system would add it to every caption. The desktop file gives
    // the program's name to the desktop.
    application.setDesktopFileName(QStringLiteral("corvane-loads"));
    auto program = std::make_unique<Program>();
    program->main = std::make_unique<MainWindow>(program->app);
    // Closing the main window closes every other window, so the program ends with it.
    program->main->show();
    if (!jobs.isEmpty()) program->main->OpenJob(jobs.first());
    return program;
}

} // namespace corvane
