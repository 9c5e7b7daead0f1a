/*
 * A raised panel with a caption above a body layout, which can also act as a button. SetClickable
 * turns on focus, the hand cursor and the mouse and key handling that emit Clicked. CaptionText
 * shortens a long caption only while painting, so the full text stays available to caption() and
 * the tooltip. PanelAccessible asks Clickable at every query, so a panel may become clickable
 * after it is built, and assistive tools then find a button instead of a group.
 */
#include "ui/platform/panel3d.h"

#include "ui/platform/controls.h"

#include <QAccessibleWidget>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A caption shown as typed (never read as markup) and, when it is wider than the panel, cut off
// at its end with an ellipsis; the whole caption is then the tooltip.
class CaptionText : public QLabel {
public:
    explicit CaptionText(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void SetCaption(const QString& caption) {
        setText(caption);
        // A new text need not resize the label, so the tooltip is brought up to date here as well
        // as in resizeEvent.
        UpdateToolTip();
    }

    // However long the caption, the panel decides the width; a line of text and a little more,
    // the height. Asked for once the window is laid out: no text is measured while it is built.
    QSize minimumSizeHint() const override {
        // Room for just the dots lets the layout shrink the label; the full text width would push
        // the panel wider.
        return {fontMetrics().horizontalAdvance(QStringLiteral("...")),
                qMax(QLabel::minimumSizeHint().height(), fontMetrics().height() + 4)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        // The flags hold the alignment alone, without a mnemonic flag, so a '&' in the caption is
        // drawn as typed.
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                              Elided(), foregroundRole());
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        UpdateToolTip();
    }

private:
    QString Elided() const {
        return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    }
    void UpdateToolTip() { setToolTip(Elided() == text() ? QString() : PlainToolTip(text())); }
};

// What assistive tools are told about a panel: a button with a press action when it is clickable,
// otherwise a group named by its caption.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel3D* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return Panel()->Clickable() ? QAccessible::Button : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins over the caption. A clickable panel gives its
        // caption as the value instead, and its name comes from the base class.
        if (t == QAccessible::Name && !Panel()->Clickable() && widget()->accessibleName().isEmpty())
            return Panel()->caption();
        if (t == QAccessible::Value && Panel()->Clickable()) return Panel()->caption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Panel()->Clickable()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        // Clickable is tested here too, since an action can be asked for by name without having
        // been listed.
        if (name == pressAction() && Panel()->Clickable())
            Panel()->Click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Panel3D* Panel() const { return static_cast<Panel3D*>(widget()); }
};

QAccessibleInterface* PanelInterface(const QString& className, QObject* object) {
    // The text must match the class's full name, namespace included: after a rename it would still
    // compile, but panels would lose this interface. Returning null lets Qt go on to other
    // factories.
    if (className == QLatin1String("corvane::Panel3D") && object && object->isWidgetType())
        return new PanelAccessible(static_cast<Panel3D*>(object));
    return nullptr;
}

} // namespace

Panel3D::Panel3D(const QString& name, QWidget* parent) : QFrame(parent) {
    // A static local, so the factory is installed once, with the first panel; the comma expression
    // supplies the value true.
    static const bool heard = (QAccessible::installFactory(PanelInterface), true);
    Q_UNUSED(heard);
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    label_ = new CaptionText(this);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_);
    body_ = new QVBoxLayout;
    // The stretch of 1 gives spare height to the body and leaves the caption at its own height.
    layout->addLayout(body_, 1);
}

QString Panel3D::caption() const {
    return label_->text();
}

void Panel3D::setCaption(const QString& caption) {
    // The cast holds because the constructor makes label_ a CaptionText; setting the text directly
    // would skip the tooltip.
    static_cast<CaptionText*>(label_)->SetCaption(caption);
    if (box_) box_->setAccessibleName(caption);
}

void Panel3D::SetFloating() {
    setAutoFillBackground(true);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(4, 5);
    shadow->setColor(QColor(0, 0, 0, 110));
    // The widget takes ownership and deletes an earlier effect, so a repeated call replaces the
    // shadow.
    setGraphicsEffect(shadow);
}

void Panel3D::NameBox(QWidget* box) {
    box_ = box;
    // Named at once, so it makes no difference whether the caption is set before or after this
    // call.
    box_->setAccessibleName(caption());
}

void Panel3D::SetClickable() {
    clickable_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // A release outside the panel is no click, so the user can still back out by dragging away.
    if (clickable_ && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit Clicked();
}

void Panel3D::paintEvent(QPaintEvent* event) {
    // The frame is painted first, so that the focus rectangle lies on top of it.
    QFrame::paintEvent(event);
    if (!clickable_ || !hasFocus()) return;
    // The focus shows as on any control that acts on Enter.
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = contentsRect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void Panel3D::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (clickable_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit Clicked();
        // The key stops here; passed on, Enter could also act on a parent of the panel.
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane
