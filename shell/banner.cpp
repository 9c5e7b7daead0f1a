#include "shell/banner.h"

#include "platform/picture_store.h"

#include <QPainter>

namespace corvane {

const QString Banner::Title = QStringLiteral("Corvane Design Loads");
const QString Banner::Subtitle =
    QStringLiteral("Design loads to the 1990 edition of the BOCA National Building Code");

Banner::Banner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(720, 110);
    strip_ = RenderSvg(QStringLiteral(":/banner.svg"), size(), devicePixelRatioF());
    setAccessibleName(Title);
    setAccessibleDescription(Subtitle);
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, strip_);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont title = font();
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QPointF(120, 54), Title);
    QFont line = font();
    line.setPixelSize(14);
    p.setFont(line);
    p.setPen(QColor(0xD3, 0xDE, 0xEC));
    p.drawText(QPointF(121, 82), Subtitle);
}

} // namespace corvane
