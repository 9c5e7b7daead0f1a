#pragma once

class QWidget;

namespace corvane {

// Moves a window so that it sits in the middle of its screen. Every window calls it first when it
// loads, after it has its size.
void CenterForm(QWidget* window);

} // namespace corvane
