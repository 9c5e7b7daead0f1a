#include "ui/platform/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace corvane {

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A line longer than the list is wide wraps at its words: never a sideways scroll bar.
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
}

void ListBox::SetLines(const std::vector<std::string>& lines) {
    clear();
    picked_ = -1;
    for (const auto& line : lines)
        addItem(QString::fromStdString(line));
    // Heard as what it is, should the mouse reach it.
    if (BlankFirstRow()) item(0)->setData(Qt::AccessibleTextRole, QStringLiteral("not chosen"));
    // A fresh list opens at its first row, with no row picked.
    setCurrentRow(-1);
    scrollToTop();
}

void ListBox::ShowChosen(const std::vector<bool>& chosen) {
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* it = item(row);
        if (row == 0 && BlankFirstRow()) continue;
        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        const bool on = static_cast<size_t>(row) < chosen.size() && chosen[row];
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    const int current = currentRow();
    if (current >= 0 && !(static_cast<size_t>(current) < chosen.size() && chosen[current]))
        setCurrentRow(-1);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // The view would make its first row the current one; a list with no row picked stays so, and
    // the first arrow key picks the first row, however the focus came.
    const bool none = currentRow() < 0;
    QListWidget::focusInEvent(event);
    if (none) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentRow() >= 0) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(viewport());
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    pressedRow_ =
        event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    const bool click =
        event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_ && !inDoubleClick_;
    // The release that ends a double click is not another click.
    inDoubleClick_ = false;
    pressedRow_ = -1;
    if (click) Pick(row);
}

void ListBox::Pick(int row) {
    picked_ = row;
    emit Click(row);
}

bool ListBox::BlankFirstRow() const {
    return count() > 0 && item(0)->text().trimmed().isEmpty();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    if (event->button() != Qt::LeftButton || row < 0) return;
    inDoubleClick_ = true;
    picked_ = row;
    emit DblClick(row);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // "Not chosen" is never chosen by a key.
    const int current = currentRow() == 0 && BlankFirstRow() ? -1 : currentRow();
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Delete) {
            if (current >= 0) emit DblClick(current);
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (current >= 0) Pick(current);
            return;
        }
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    int now = currentRow();
    if (now == before || now < 0) return;
    if (now == 0 && BlankFirstRow()) {
        // The keys go to the first real row instead (from nowhere, on the way up, with Home),
        // whether they choose or only move the highlight.
        now = count() > 1 ? 1 : -1;
        setCurrentRow(now);
        if (now < 0 || now == before) return;
    }
    if (arrowKeys_ == ArrowKeys::Choose) Pick(now);
}

} // namespace corvane
