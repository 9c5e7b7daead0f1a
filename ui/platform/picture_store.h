#pragma once

// The program's pictures: SVG files in the resources, rendered crisp at the size asked for.
// The picture store window DUMMY holds them for the windows that show maps and diagrams; it is
// never shown and goes with the main window.

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QThreadPool>
#include <QWidget>

class QSvgRenderer;

namespace corvane {

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio = 1.0);
// The same as an image, which (unlike a pixmap) may be drawn on any thread.
QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio = 1.0);
QIcon SvgIcon(const QString& path, const QSize& size);

class PictureStore : public QWidget {
    Q_OBJECT
public:
    explicit PictureStore(QWidget* parent = nullptr);
    ~PictureStore() override;
    // The renderer of a picture, loaded on first use and kept.
    QSvgRenderer* Picture(const QString& path);
    // The picture drawn whole at a size (logical pixels, at the ratio given), kept for the next
    // paint at that size: a map is drawn once, not at every paint.
    QPixmap Rendered(const QString& path, const QSize& size, qreal devicePixelRatio);
    // The same drawing made beforehand, on a thread of its own, for the size a window will ask
    // for: the first paint then only copies it.
    void Prerender(const QString& path, const QSize& size, qreal devicePixelRatio);
    // How many pictures are drawn and kept, and how many of those drawings a paint had to wait
    // for.
    qsizetype Kept() const { return rendered_.size(); }
    int DrawnAtPaint() const { return drawnAtPaint_; }

private:
    void Keep(const QString& path, const QImage& image);

    QHash<QString, QSvgRenderer*> pictures_;
    QHash<QString, QPixmap> rendered_; // the latest size of each
    QThreadPool renderers_;
    int drawnAtPaint_ = 0;
};

} // namespace corvane
