/*
 * Builds a raised frame with a centred caption row above an empty layout for the content; the
 * caption is stored only in its label.
 */
#include "platform/panel3d.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

Panel3D::Panel3D(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    // Keeps a row's height even while the caption is empty.
    label_->setMinimumHeight(label_->fontMetrics().height() + 4);
    layout->addWidget(label_);
    body_ = new QVBoxLayout;
    // The stretch of 1 gives spare height to the body, not to the caption.
    layout->addLayout(body_, 1);
}

QString Panel3D::caption() const {
    return label_->text();
}

void Panel3D::setCaption(const QString& caption) {
    label_->setText(caption);
}

} // namespace corvane
