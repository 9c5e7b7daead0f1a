#pragma once

// The program's pictures: SVG files in the resources, rendered crisp at the size asked for.
// The picture store window DUMMY holds them for the windows that show maps and diagrams; it is
// never shown and goes with the main window.

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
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
    // The renderer of a picture, loaded on first use and kept.
    QSvgRenderer* Picture(const QString& path);

private:
    QHash<QString, QSvgRenderer*> pictures_;
};

} // namespace corvane
