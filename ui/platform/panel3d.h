#pragma once

// A framed panel with a caption. What it holds goes into Body(); hiding the panel hides it too.
// The caption is shown as plain text; one too long for the panel ends in an ellipsis and the
// whole of it is the tooltip.

#include <QFrame>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace corvane {

class Panel3D : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Panel3D(const QString& name, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    QVBoxLayout* Body() const { return body_; }
    QLabel* CaptionLabel() const { return label_; }

    // A panel shown over the window: raised, with a shadow, so that it reads as lying on top.
    void SetFloating();
    // The box the caption names, for screen readers (it follows the caption).
    void NameBox(QWidget* box);
    // A panel that acts when clicked, or with Enter or Space once it has the focus: a button to a
    // screen reader, named by the label beside it (its buddy), its caption the value it shows.
    // Other panels are groups named by their caption.
    void SetClickable();
    bool Clickable() const { return clickable_; }
    void Click() { emit Clicked(); }

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_;
    QVBoxLayout* body_;
    QWidget* box_ = nullptr;
    bool clickable_ = false;
};

} // namespace corvane
