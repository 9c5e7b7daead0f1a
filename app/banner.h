#pragma once

// The main window's banner: the product mark on its strip (a picture) with the product's name and
// the line naming the building code written over it in the screen's own font.

#include "app/meanwhile.h"

#include <QColor>
#include <QFont>
#include <QImage>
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
    static constexpr QSize Size{720, 110};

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

    // The banner as it shows, its lines in `font`'s family, at this pixel ratio: the strip, then
    // the lines written on it. Any thread may draw it: at start-up a worker does, while the main
    // window is built.
    static QImage Draw(const QFont& font, qreal devicePixelRatio);
    static QImage Strip(qreal devicePixelRatio);
    static void WriteLines(QImage& strip, const QFont& font);
    // Shows the banner Draw is drawing in `font` elsewhere, waited for at the first paint.
    void ShowWhenDrawn(const Meanwhile<QImage>* drawing, const QFont& font);

protected:
    // Draws the banner again first if its font or its screen's pixel ratio has changed since.
    void paintEvent(QPaintEvent*) override;

private:
    const Meanwhile<QImage>* drawing_ = nullptr;
    QImage picture_; // drawn as it is, on whichever thread drew it
    QFont drawnIn_;
};

} // namespace corvane
