#pragma once

// A 3-D button that shows a picture with its label under it.

#include <QToolButton>

namespace corvane {

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QString& label, const QString& svgPath,
                  QWidget* parent = nullptr);

    // For a picture that carries its own title: the picture alone, at this size (the label
    // stays the button's text for the keyboard and screen readers).
    void ShowPictureOnly(const QSize& size);

protected:
    // The picture and its label as one group in the middle of the button, however large it is.
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
};

} // namespace corvane
