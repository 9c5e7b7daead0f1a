#pragma once

// A map or diagram from the picture store, drawn to fill the widget while keeping its shape.

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace corvane {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);
    void SetPicture(QSvgRenderer* picture, const QString& path);
    QString PicturePath() const { return path_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer* picture_ = nullptr;
    QString path_;
};

} // namespace corvane
