#pragma once

// A 3-D button that shows a picture with its label under it.

#include <QToolButton>

namespace corvane {

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QString& label, const QString& svgPath,
                  QWidget* parent = nullptr);
};

} // namespace corvane
