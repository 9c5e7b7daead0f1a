#pragma once

// The program as its main runs it: the shared state, the dialogs, the help viewer and the main
// window, made in that order and released in reverse.

#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "shell/main_pictures.h"
#include "shell/main_window.h"
#include "state/calc_state.h"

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
