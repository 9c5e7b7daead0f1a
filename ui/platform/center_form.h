#pragma once

class QWidget;

namespace corvane {

// The height the window system's title bar and frame take above and below a window, which Qt
// does not know before the window is first shown.
inline constexpr int WindowFrameAllowance = 40;

// Moves a window so that it sits in the middle of its screen's free area (without the task bar)
// at the size it will show at. A window larger than that area is made smaller, down to the
// least its controls take, and is placed at the area's top left. Every window calls it first
// when it loads, after it has its size.
void CenterForm(QWidget* window);

} // namespace corvane
