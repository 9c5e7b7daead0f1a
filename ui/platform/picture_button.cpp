/*
 * Draws a 3-D button with its picture and label centred as one group, instead of using the style's
 * own layout. The constructors store text, icon and sizes in the QToolButton, and paintEvent reads
 * them back at each paint. ShowPictureOnly therefore only changes those properties, and draws the
 * picture anew from the path kept.
 */
#include "ui/platform/picture_button.h"

#include "ui/platform/picture_store.h"

#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace corvane {

QIcon PictureButton::Picture(const QString& svgPath) {
    return SvgIcon(svgPath, PictureSize);
}

PictureButton::PictureButton(const QString& name, const QString& label, const QString& svgPath,
                             QWidget* parent)
    : PictureButton(name, label, svgPath, Picture(svgPath), parent) {}

// The path is needed even though the picture comes ready drawn: ShowPictureOnly renders from it,
// not from this icon.
PictureButton::PictureButton(const QString& name, const QString& label, const QString& svgPath,
                             const QIcon& picture, QWidget* parent)
    : QToolButton(parent), path_(svgPath) {
    setObjectName(name);
    setText(label);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIcon(picture);
    setIconSize(PictureSize);
    setMinimumSize(120, 96);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoRaise(false);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style gets a copy without text or icon, so it draws the bevel and background alone; with
    // them, picture and label would appear twice.
    QStyleOptionToolButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, frame);

    const QSize icon = iconSize();
    const bool label = toolButtonStyle() != Qt::ToolButtonIconOnly && !text().isEmpty();
    const int gap = label ? fontMetrics().height() / 2 : 0;
    const int height = icon.height() + (label ? gap + fontMetrics().height() : 0);
    const QRect r = rect();
    // QRect::center rounds down, hence the + 1. With a 56 pixel icon and a font height of 16, the
    // group is 56 + 8 + 16 = 80; in a button 96 high the centre is 47, so top is 47 - 40 + 1 = 8,
    // with 8 pixels left below too.
    const int top = r.center().y() - height / 2 + 1;
    const QRect iconRect(r.center().x() - icon.width() / 2 + 1, top, icon.width(), icon.height());
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(iconRect, this->icon().pixmap(icon, devicePixelRatio(), mode));
    if (label) {
        int flags = Qt::AlignHCenter | Qt::AlignTop;
        flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                     ? Qt::TextShowMnemonic
                     : Qt::TextHideMnemonic;
        const QRect textRect(r.left(), top + icon.height() + gap, r.width(),
                             fontMetrics().height());
        style()->drawItemText(&painter, textRect, flags, palette(), isEnabled(), text(),
                              QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The label, no longer painted, becomes the tooltip. The new minimum replaces the constructor's
// 120 by 96, so the button may shrink to the picture.
void PictureButton::ShowPictureOnly(const QSize& size) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(text());
    setIcon(SvgIcon(path_, size));
    setIconSize(size);
    setMinimumSize(size);
}

} // namespace corvane
