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

private:
    QLabel* label_;
    QVBoxLayout* body_;
};

} // namespace corvane
