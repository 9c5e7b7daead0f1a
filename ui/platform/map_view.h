#pragma once

// A map or diagram from the picture store, drawn to fill the widget while keeping its shape. A
// pin can mark a point of the picture, and a click on the picture says where, in the picture's
// own coordinates.

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class QSvgRenderer;

namespace corvane {

class PictureStore;

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);
    void SetPicture(PictureStore& store, const QString& path);
    void ClearPicture();
    QString PicturePath() const { return path_; }
    // The size the picture is drawn at, in the widget as it is laid out.
    QSize DrawnSize() const { return Target().size().toSize(); }
    QSize sizeHint() const override;

    // The pin at a point of the picture (its view box coordinates), or none. A new picture takes
    // the pin away.
    void SetPin(std::optional<QPointF> at);
    std::optional<QPointF> Pin() const { return pin_; }
    // The point of the picture under a point of the widget; nothing beside the picture.
    std::optional<QPointF> PicturePoint(QPointF widgetPoint) const;
    // Where a point of the picture is drawn in the widget.
    QPointF WidgetPoint(QPointF picturePoint) const;

signals:
    void PictureClicked(QPointF picturePoint);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF Target() const;
    PictureStore* store_ = nullptr;
    QSvgRenderer* picture_ = nullptr;
    QString path_;
    std::optional<QPointF> pin_;
};

} // namespace corvane
