#pragma once

// The main window's banner: the product mark on its strip (a picture) with the product's name and
// the line naming the building code written over it in the screen's own font.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <array>

namespace corvane {

class Banner : public QWidget {
    Q_OBJECT
public:
    explicit Banner(QWidget* parent = nullptr);
    static const QString Title;
    static const QString Subtitle;

    // A line written over the strip: its text, pixel size, weight, baseline start and colour.
    struct Line {
        QString text;
        int pixelSize;
        bool bold;
        QPointF at;
        QColor colour;
    };
    static const std::array<Line, 2> Lines;
    QFont LineFont(const Line& line) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap strip_;
};

} // namespace corvane
