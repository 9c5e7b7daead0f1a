/*
 * An event filter on the application checks a window as it is shown or activated, and moves the
 * focus only when the window's current focus widget cannot take keys.
 */
#include "ui/platform/focus_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace corvane {

namespace {

bool Usable(const QWidget* window, const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && window->isAncestorOf(w);
}

class FocusGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        // An application filter also sees events of objects that are not widgets; the cast below
        // depends on this test.
        if ((type == QEvent::WindowActivate || type == QEvent::Show) && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && !Usable(window, window->focusWidget())) Refocus(window);
        }
        return false;
    }

private:
    static void Refocus(QWidget* window) {
        // The focus chain is a ring, so coming back to the window ends a search that found
        // nothing.
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (Usable(window, w) && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    }
};

} // namespace

void KeepFocusOnVisibleControls(QApplication& application) {
    static FocusGuard* guard = nullptr;
    if (guard) return;
    guard = new FocusGuard(&application);
    application.installEventFilter(guard);
}

} // namespace corvane
