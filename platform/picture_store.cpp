/*
 * Turns SVG files into pixels. The free functions load a file, draw it once at a fixed size and
 * drop the renderer; PictureStore keeps one renderer per path, as its own child, so a pointer from
 * Picture is valid only while the store lives.
 */
#include "platform/picture_store.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace corvane {

QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    // 56 x 56 at ratio 2 makes 112 x 112 pixels, which the ratio set below shows as 56 x 56.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
    return QPixmap::fromImage(RenderSvgImage(path, size, devicePixelRatio));
}

QIcon SvgIcon(const QString& path, const QSize& size) {
    // Drawn once, at the screen's own pixel ratio.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QIcon(RenderSvg(path, size, screen ? screen->devicePixelRatio() : 1.0));
}

PictureStore::PictureStore(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DUMMY"));
    setWindowTitle(QStringLiteral("DUMMY TO HOLD BITMAPS"));
}

// Never null: a file that fails to load is kept as an invalid renderer.
QSvgRenderer* PictureStore::Picture(const QString& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.insert(path, new QSvgRenderer(path, this));
    return *it;
}

} // namespace corvane
