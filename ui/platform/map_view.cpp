/*
 * Draws a picture scaled to fit and centred in the widget, with an optional pin. Target gives the
 * rectangle it fills, and the painting and both point conversions use it, so that image, clicks
 * and pin agree. The pin is held in picture coordinates and so keeps its place on the map when the
 * widget is resized. The store is held by address and must outlive its use here.
 */
#include "ui/platform/map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "ui/platform/picture_store.h"

namespace corvane {

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Map"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MapView::SetPicture(PictureStore& store, const QString& path) {
    // Compared before path_ is overwritten; setting the same picture again keeps the pin.
    if (path != path_) pin_.reset();
    store_ = &store;
    picture_ = store.Picture(path);
    path_ = path;
    update();
}

void MapView::ClearPicture() {
    pin_.reset();
    picture_ = nullptr;
    path_.clear();
    update();
}

void MapView::SetPin(std::optional<QPointF> at) {
    pin_ = at;
    update();
}

QRectF MapView::Target() const {
    // The empty rectangle tells the point conversions to stop before they use picture_.
    if (!picture_ || !picture_->isValid()) return {};
    QSizeF size = picture_->viewBoxF().size();
    // A 200 x 100 view box in a 400 x 400 widget is drawn at 400 x 200, with its top left at (0,
    // 100).
    size.scale(this->size(), Qt::KeepAspectRatio);
    // In whole pixels, where the drawing kept for it goes.
    const QSize drawn = size.toSize();
    return QRectF(QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

std::optional<QPointF> MapView::PicturePoint(QPointF widgetPoint) const {
    const QRectF target = Target();
    if (target.isEmpty() || !target.contains(widgetPoint)) return std::nullopt;
    const QRectF box = picture_->viewBoxF();
    // In a 400 x 200 target at (0, 100), with a 200 x 100 view box from the origin, widget point
    // (100, 150) gives (50, 25).
    return QPointF(box.left() + (widgetPoint.x() - target.left()) * box.width() / target.width(),
                   box.top() + (widgetPoint.y() - target.top()) * box.height() / target.height());
}

// The inverse of PicturePoint, but without its bounds check: a point outside the view box lands
// outside the target.
QPointF MapView::WidgetPoint(QPointF picturePoint) const {
    const QRectF target = Target();
    if (target.isEmpty()) return {};
    const QRectF box = picture_->viewBoxF();
    return QPointF(target.left() + (picturePoint.x() - box.left()) * target.width() / box.width(),
                   target.top() + (picturePoint.y() - box.top()) * target.height() / box.height());
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        if (const auto at = PicturePoint(event->position())) emit PictureClicked(*at);
    QWidget::mousePressEvent(event);
}

QSize MapView::sizeHint() const {
    return {978, 594};
}

void MapView::paintEvent(QPaintEvent*) {
    if (!picture_ || !picture_->isValid()) return;
    QPainter p(this);
    const QRectF target = Target();
    p.drawPixmap(target.topLeft(), store_->Rendered(path_, DrawnSize(), devicePixelRatioF()));
    if (!pin_) return;
    // A pin: its point on the site, its head above, dark red with a white rim so that it shows
    // on every colour of the maps.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tip = WidgetPoint(*pin_);
    const qreal r = 6;
    // With r = 6 the head's centre is 18 above the tip.
    const QPointF head(tip.x(), tip.y() - 3 * r);
    QPainterPath pin;
    pin.moveTo(tip);
    pin.lineTo(head.x() - r * 0.8, head.y() + r * 0.6);
    // Angles run counter-clockwise from three o'clock: 217 is the lower left, where the line above
    // ends, and -254 sweeps clockwise over the top to the lower right. Closing the path then leads
    // back to the tip.
    pin.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 217, -254);
    pin.closeSubpath();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(170, 0, 0));
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(head, r * 0.35, r * 0.35);
}

} // namespace corvane
