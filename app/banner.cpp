/*
 * Paints the banner as one image: a strip rendered from SVG with two text lines written over it.
 * The image comes from a drawing handed in through ShowWhenDrawn or is drawn by paintEvent itself,
 * and is kept until the font or the pixel ratio changes.
 */
#include "app/banner.h"

#include "ui/platform/picture_store.h"

#include <QPainter>

namespace corvane {

const QString Banner::Title = QStringLiteral("Corvane Design Loads");
const QString Banner::Subtitle =
    QStringLiteral("Design loads to the 1990 edition of the BOCA National Building Code");

// Copies Title and Subtitle, so it must stay below them: these statics are initialised in the
// order they are written.
const std::array<Banner::Line, 2> Banner::Lines = {{
    {Title, 34, true, QPointF(120, 54), Qt::white},
    {Subtitle, 14, false, QPointF(121, 82), QColor(0xD3, 0xDE, 0xEC)},
}};

namespace {

QFont InLineFont(QFont font, const Banner::Line& line) {
    font.setPixelSize(line.pixelSize);
    font.setBold(line.bold);
    return font;
}

} // namespace

Banner::Banner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(Size);
    setAccessibleName(Title);
    setAccessibleDescription(Subtitle);
}

QFont Banner::LineFont(const Line& line) const {
    return InLineFont(font(), line);
}

QImage Banner::Draw(const QFont& font, qreal devicePixelRatio) {
    QImage banner = Strip(devicePixelRatio);
    WriteLines(banner, font);
    return banner;
}

QImage Banner::Strip(qreal devicePixelRatio) {
    return RenderSvgImage(QStringLiteral(":/banner.svg"), Size, devicePixelRatio);
}

void Banner::WriteLines(QImage& strip, const QFont& font) {
    QPainter p(&strip);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Line& line : Lines) {
        p.setFont(InLineFont(font, line));
        p.setPen(line.colour);
        p.drawText(line.at, line.text);
    }
}

// The drawing is not owned and must live until the first paint. `font` must be the one it is drawn
// in, or that paint draws the banner again.
void Banner::ShowWhenDrawn(const Meanwhile<QImage>* drawing, const QFont& font) {
    drawing_ = drawing;
    drawnIn_ = font;
}

void Banner::paintEvent(QPaintEvent*) {
    if (drawing_) {
        // Waits if the worker is still drawing. The pointer is then cleared, so later paints use
        // the kept image.
        picture_ = drawing_->Result();
        drawing_ = nullptr;
    }
    if (picture_.isNull() || drawnIn_ != font() ||
        picture_.devicePixelRatio() != devicePixelRatioF()) {
        picture_ = Draw(font(), devicePixelRatioF());
        drawnIn_ = font();
    }
    QPainter(this).drawImage(0, 0, picture_);
}

} // namespace corvane
