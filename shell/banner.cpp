/*
 * Renders the strip picture once at construction, then at each paint draws it and writes the two
 * lines over it.
 */
#include "shell/banner.h"

#include "platform/picture_store.h"

#include <QPainter>

namespace corvane {

const QString Banner::Title = QStringLiteral("Corvane Design Loads");
const QString Banner::Subtitle =
    QStringLiteral("Design loads to the 1990 edition of the BOCA National Building Code");

// Copies Title and Subtitle, so it must stay below them: statics in one file are initialised in
// order.
const std::array<Banner::Line, 2> Banner::Lines = {{
    {Title, 34, true, QPointF(120, 54), Qt::white},
    {Subtitle, 14, false, QPointF(121, 82), QColor(0xD3, 0xDE, 0xEC)},
}};

Banner::Banner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(720, 110);
    // size() gives the 720 by 110 just fixed, so this must follow setFixedSize.
    strip_ = RenderSvg(QStringLiteral(":/banner.svg"), size(), devicePixelRatioF());
    setAccessibleName(Title);
    setAccessibleDescription(Subtitle);
}

QFont Banner::LineFont(const Line& line) const {
    QFont f = font();
    // Pixels, not points, as the strip's size is fixed in pixels too.
    f.setPixelSize(line.pixelSize);
    f.setBold(line.bold);
    return f;
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, strip_);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Line& line : Lines) {
        p.setFont(LineFont(line));
        p.setPen(line.colour);
        p.drawText(line.at, line.text);
    }
}

} // namespace corvane
