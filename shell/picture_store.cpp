/*
 * Draws SVG files into pixmaps and icons of a given size, and keeps one parsed renderer per path
 * for repeated use.
 */
#include "shell/picture_store.h"

#include <QPainter>
#include <QSvgRenderer>

namespace corvane {

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // A 16x16 size at ratio 2.0 has 32x32 pixels but still lays out as 16x16.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon SvgIcon(const QString& path, const QSize& size) {
    QIcon icon;
    icon.addPixmap(RenderSvg(path, size, 1.0));
    icon.addPixmap(RenderSvg(path, size, 2.0));
    return icon;
}

PictureStore::PictureStore(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DUMMY"));
    setWindowTitle(QStringLiteral("DUMMY TO HOLD BITMAPS"));
}

QSvgRenderer* PictureStore::Picture(const QString& path) {
    auto it = pictures_.find(path);
    // Parsed on the first request only; the store owns the renderer, so callers must not delete
    // it.
    if (it == pictures_.end())
        it = pictures_.insert(path, new QSvgRenderer(path, this));
    return *it;
}

} // namespace corvane
