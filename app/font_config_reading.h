#pragma once

// fontconfig's reading of its configuration and of the font caches, on a worker thread: it takes
// about as long as making the application and the main window do. Made first thing in main,
// before the QApplication, and kept until after it; StartProgram's reading of the fonts waits
// for it.

#include "app/meanwhile.h"

namespace corvane {

class FontConfigReading {
public:
    FontConfigReading();
    void Wait() const { done_.Wait(); }

private:
    Meanwhile<void> done_;
};

} // namespace corvane
