/*
 * Draws one SVG picture at the largest size that fits the widget in its own proportions, centred
 * on a white ground.
 */
#include "platform/map_view.h"

#include <QPainter>
#include <QSvgRenderer>

namespace corvane {

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Map"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MapView::SetPicture(QSvgRenderer* picture, const QString& path) {
    // The renderer is borrowed, not owned: it must stay alive until another one, or null, is set
    // here.
    picture_ = picture;
    path_ = path;
    update();
}

QSize MapView::sizeHint() const {
    return {978, 594};
}

void MapView::paintEvent(QPaintEvent*) {
    if (!picture_ || !picture_->isValid()) return;
    QPainter p(this);
    QSizeF size = picture_->viewBoxF().size();
    // A view box of 200 x 100 in a widget of 978 x 594 becomes 978 x 489, with 52.5 left above and
    // below.
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    picture_->render(&p, target);
}

} // namespace corvane
