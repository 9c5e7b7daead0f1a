/*
 * Centres a window's frame on its screen, or on the primary screen when it has none.
 */
#include "platform/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace corvane {

void CenterForm(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    // On a 1000-wide screen starting at x = 1920, an 800-wide frame lands at 2020.
    window->move(area.x() + area.width() / 2 - size.width() / 2,
                 area.y() + area.height() / 2 - size.height() / 2);
}

} // namespace corvane
