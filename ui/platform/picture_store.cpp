/*
 * Renders SVG files to images, pixmaps and icons, and keeps one pixmap for each path. Rendered
 * serves a paint from that cache and draws on a miss; Prerender draws on a worker thread and hands
 * the image back to the store's thread, where Keep turns it into a pixmap. The worker touches
 * neither hash, so they go without a lock as long as the other methods are called on the GUI
 * thread.
 */
#include "ui/platform/picture_store.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace corvane {

namespace {

QImage RenderImage(QSvgRenderer& renderer, const QSize& size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Set after painting, so that the painter works in the image's real pixels: 100 by 50 at ratio
    // 2 is painted as 200 by 100, then shown as 100 by 50.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    return RenderImage(renderer, size, devicePixelRatio);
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
    renderers_.setMaxThreadCount(1); // one picture after another, beside the windows
}

// Drawings not yet started are dropped, and the one running is waited for: it holds `this` and
// would otherwise post its image to a destroyed store.
PictureStore::~PictureStore() {
    renderers_.clear();
    renderers_.waitForDone();
}

// The store is the renderer's parent and deletes it, so callers must not.
QSvgRenderer* PictureStore::Picture(const QString& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.insert(path, new QSvgRenderer(path, this));
    return *it;
}

QPixmap PictureStore::Rendered(const QString& path, const QSize& size, qreal devicePixelRatio) {
    const auto it = rendered_.constFind(path);
    // The pixmap's size is in real pixels: 300 by 200 at 1.5 matches 450 by 300. The ratio is
    // compared as well, since the same pixels at ratio 1 would show larger.
    if (it != rendered_.cend() && it->size() == size * devicePixelRatio &&
        it->devicePixelRatio() == devicePixelRatio)
        return *it;
    ++drawnAtPaint_;
    Keep(path, RenderImage(*Picture(path), size, devicePixelRatio));
    return rendered_.value(path);
}

void PictureStore::Prerender(const QString& path, const QSize& size, qreal devicePixelRatio) {
    if (size.isEmpty()) return;
    renderers_.start([this, path, size, devicePixelRatio] {
        // Loads a renderer of its own, as those from Picture belong to the store's thread.
        const QImage image = RenderSvgImage(path, size, devicePixelRatio);
        QMetaObject::invokeMethod(this, [this, path, image] { Keep(path, image); });
    });
}

void PictureStore::Keep(const QString& path, const QImage& image) {
    rendered_.insert(path, QPixmap::fromImage(image));
}

} // namespace corvane
