#include "app/program.h"

#include "app/font_config_reading.h"
#include "print/save_file.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QThreadPool>

namespace corvane {

namespace {

// Reading the system's fonts takes about as long as building the main window, so it goes on
// meanwhile on a worker thread (the font database may be asked from any thread); the first text
// the window measures waits for it.
void LookUpFontsMeanwhile(const FontConfigReading* fonts) {
    QThreadPool::globalInstance()->start([fonts] {
        if (fonts) fonts->Wait(); // fontconfig read once, not twice at the same time
        QFontDatabase::families();
    });
}

} // namespace

std::unique_ptr<Program> StartProgram(QApplication& application, const QStringList& jobs,
                                      const FontConfigReading* fonts) {
    IgnoreFileSizeSignal(); // a write past ulimit -f is said, not the end of an unsaved job
    LookUpFontsMeanwhile(fonts);
    application.setApplicationName(AppTitle);
    application.setOrganizationName(QStringLiteral("Corvane")); // where the settings are kept
    // No display name: the window system would add it to every caption. The desktop file gives
    // the program's name to the desktop.
    application.setDesktopFileName(QStringLiteral("corvane-loads"));
    auto program = std::make_unique<Program>();
    program->pictures = std::make_unique<MainPicturesDrawing>(fonts); // drawn meanwhile too
    program->main = std::make_unique<MainWindow>(program->app, fonts, program->pictures.get());
    // Closing the main window closes every other window, so the program ends with it.
    program->main->show();
    if (!jobs.isEmpty()) program->main->OpenJobAtStart(jobs.first());
    return program;
}

} // namespace corvane
