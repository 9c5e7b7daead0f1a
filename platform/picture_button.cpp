#include "platform/picture_button.h"

#include "platform/picture_store.h"

namespace corvane {

PictureButton::PictureButton(const QString& name, const QString& label, const QString& svgPath,
                             QWidget* parent)
    : QToolButton(parent) {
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

} // namespace corvane
