#pragma once

// The program as its main runs it: the shared state, the dialogs, the help viewer and the main
// window, made in that order and released in reverse.

#include "app/main_pictures.h"
#include "app/main_window.h"
#include "core/state/calc_state.h"
#include "ui/platform/app_context.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"

#include <QStringList>

#include <memory>

class QApplication;

namespace corvane {

class FontConfigReading;

struct Program {
    CalcState state;
    QtDialogs dialogs;
    HelpViewer help;
    AppContext app{state, dialogs, help};
    // The first paint's pictures, drawn meanwhile at start; the thread is joined at the end.
    std::unique_ptr<MainPicturesDrawing> pictures;
    std::unique_ptr<MainWindow> main;
};

// Sets the application's names and shows the main window, with the job of the first argument
// (as a file manager passes it) opened; the fonts are read once fontconfig has read its own.
std::unique_ptr<Program> StartProgram(QApplication& application, const QStringList& jobs = {},
                                      const FontConfigReading* fonts = nullptr);

} // namespace corvane
