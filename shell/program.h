#pragma once

// The program as its main runs it: the shared state, the dialogs, the help viewer and the main
// window, made in that order and released in reverse.

#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "shell/main_window.h"
#include "state/calc_state.h"

#include <QStringList>

#include <future>
#include <memory>

class QApplication;

namespace corvane {

// fontconfig's reading of its configuration and of the font caches, on a worker thread: it takes
// about as long as making the application and the main window do. Made first thing in main,
// before the QApplication, and kept until after it; StartProgram's reading of the fonts waits
// for it.
class FontConfigReading {
public:
    FontConfigReading();
    void Wait() const { done_.wait(); }

private:
    std::future<void> done_;
};

struct Program {
    CalcState state;
    QtDialogs dialogs;
    HelpViewer help;
    AppContext app{state, dialogs, help};
    std::unique_ptr<MainWindow> main;
};

// Sets the application's names and shows the main window, with the job of the first argument
// (as a file manager passes it) opened.
std::unique_ptr<Program> StartProgram(QApplication& application, const QStringList& jobs = {},
                                      const FontConfigReading* fonts = nullptr);

} // namespace corvane
