#include "ui/platform/twips_layout.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace corvane {

TwipsLayout::TwipsLayout(QWidget* container, QSize designTwips, QPoint origin)
    : QLayout(container), design_(designTwips), origin_(origin) {
    setContentsMargins(0, 0, 0, 0);
}

TwipsLayout::~TwipsLayout() {
    for (const Entry& e : entries_)
        delete e.item;
}

double TwipsLayout::Scale() const {
    double scale = 1.0 / 15.0;
    for (const Entry& e : entries_) {
        const QWidget* w = e.item->widget();
        if (!w || e.twips.isEmpty()) continue;
        // Hidden panels count too: they are shown at the same scale later.
        QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        // A push button's hint holds the style's smallest button width; the design wants its
        // caption to fit, and no more.
        if (const auto* button = qobject_cast<const QPushButton*>(w))
            least = QSize(button->fontMetrics().horizontalAdvance(button->text()) + 12,
                          button->fontMetrics().height() + 6);
        if (least.width() > 0) scale = std::max(scale, least.width() / double(e.twips.width()));
        if (least.height() > 0) scale = std::max(scale, least.height() / double(e.twips.height()));
    }
    return scale;
}

namespace {

// Rectangles of the design that overlap by no more than a pixel (15 twips) are meant to touch: the
// upper, or left, one ends where the other begins.
constexpr int Hairline = 15;

void Touch(QRect& a, QRect& b) {
    const int across = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
    const int down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    if (across > Hairline && down > 0 && down <= Hairline) {
        QRect& upper = a.top() < b.top() ? a : b;
        upper.setBottom((a.top() < b.top() ? b : a).top() - 1);
    } else if (down > Hairline && across > 0 && across <= Hairline) {
        QRect& left = a.left() < b.left() ? a : b;
        left.setRight((a.left() < b.left() ? b : a).left() - 1);
    }
}

} // namespace

void TwipsLayout::Add(QWidget* widget, QRect twips) {
    addChildWidget(widget);
    QRect placed = twips.translated(-origin_);
    for (Entry& e : entries_)
        if (!e.twips.isEmpty()) Touch(e.twips, placed);
    entries_.append({new QWidgetItem(widget), placed});
    invalidate();
}

void TwipsLayout::addItem(QLayoutItem* item) {
    entries_.append({item, QRect()});
}

QLayoutItem* TwipsLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* TwipsLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size()) return nullptr;
    return entries_.takeAt(index).item;
}

int TwipsLayout::count() const {
    return static_cast<int>(entries_.size());
}

QSize TwipsLayout::sizeHint() const {
    return minimumSize();
}

QSize TwipsLayout::minimumSize() const {
    const double scale = Scale();
    return {qRound(design_.width() * scale), qRound(design_.height() * scale)};
}

void TwipsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const double sx = rect.width() / double(design_.width());
    const double sy = rect.height() / double(design_.height());
    for (const Entry& e : entries_) {
        // Edges are rounded, not sizes, so that rectangles that touch in the design touch on
        // the screen.
        const QRect& t = e.twips;
        const QPoint from(qRound(t.x() * sx), qRound(t.y() * sy));
        const QPoint to(qRound((t.x() + t.width()) * sx), qRound((t.y() + t.height()) * sy));
        const QRect r = QRect(from, to - QPoint(1, 1)).translated(rect.topLeft());
        // The rectangle as drawn, whatever the widget's own size policy would make of it.
        if (QWidget* w = e.item->widget())
            w->setGeometry(r);
        else
            e.item->setGeometry(r);
    }
}

} // namespace corvane
