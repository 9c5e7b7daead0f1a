#include "ui/platform/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace corvane {

void CenterForm(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The size it shows at: never below what its layout needs, and no larger than the area.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize room(area.width(), area.height() - WindowFrameAllowance);
    const QSize size = window->size().expandedTo(least).boundedTo(room).expandedTo(least);
    if (size != window->size()) window->resize(size);
    window->move(area.x() + std::max(0, (area.width() - size.width()) / 2),
                 area.y() +
                     std::max(0, (area.height() - WindowFrameAllowance - size.height()) / 2));
}

} // namespace corvane
