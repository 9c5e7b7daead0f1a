#pragma once

// A 3-D button that shows a picture with its label under it.

#include <QToolButton>

namespace corvane {

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QString& label, const QString& svgPath,
                  QWidget* parent = nullptr);
    // With its picture drawn already, as Picture(svgPath) draws it.
    PictureButton(const QString& name, const QString& label, const QString& svgPath,
                  const QIcon& picture, QWidget* parent = nullptr);

    // The picture a button shows, drawn at its size.
    static constexpr QSize PictureSize{56, 56};
    static QIcon Picture(const QString& svgPath);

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
