#pragma once

// What every window is handed: the shared calculation state, the dialogs, the help viewer and
// the picture store. The program owns one; tests make their own.

#include <QPointer>

namespace corvane {

struct CalcState;
class Dialogs;
class HelpViewer;
class PictureStore;

class AppContext {
public:
    AppContext(CalcState& state, Dialogs& dialogs, HelpViewer& help)
        : state(state), dialogs(dialogs), help(help) {}
    ~AppContext();

    CalcState& state;
    Dialogs& dialogs;
    HelpViewer& help;

    // The hidden picture store, loaded on first use.
    PictureStore& Pictures();

private:
    QPointer<PictureStore> pictures_;
};

} // namespace corvane
