#include "platform/picture_store.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace corvane {

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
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

QSvgRenderer* PictureStore::Picture(const QString& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.insert(path, new QSvgRenderer(path, this));
    return *it;
}

} // namespace corvane
