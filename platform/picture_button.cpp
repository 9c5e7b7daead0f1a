/*
 * Shows an SVG picture as an icon above its label, and can switch to the picture alone, made again
 * from the same path at another size.
 */
#include "platform/picture_button.h"

#include "platform/picture_store.h"

namespace corvane {

PictureButton::PictureButton(const QString& name, const QString& label, const QString& svgPath,
                             QWidget* parent)
    : QToolButton(parent), path_(svgPath) {
    setObjectName(name);
    setText(label);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize icon(56, 56);
    setIcon(SvgIcon(svgPath, icon));
    setIconSize(icon);
    setMinimumSize(120, 96);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoRaise(false);
}

void PictureButton::ShowPictureOnly(const QSize& size) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(text());
    setIcon(SvgIcon(path_, size));
    setIconSize(size);
    // Replaces the constructor's minimum of 120 x 96, which would keep a small picture's button
    // larger than its picture.
    setMinimumSize(size);
}

} // namespace corvane
