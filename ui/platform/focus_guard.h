#pragma once

// The keys always go somewhere useful: a window shown or activated whose focus control is
// hidden or disabled (a panel put away while the window was in the background, a box of another
// structure type) gives the focus to its first visible control, so that the first Tab and the
// first keys are not lost.

class QApplication;

namespace corvane {

// Watches every window of the application, once however often it is called.
void KeepFocusOnVisibleControls(QApplication& application);

} // namespace corvane
