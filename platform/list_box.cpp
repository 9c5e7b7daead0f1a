#include "platform/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace corvane {

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::SetLines(const std::vector<std::string>& lines) {
    clear();
    for (const auto& line : lines)
        addItem(QString::fromStdString(line));
    // A fresh list opens at its first row, with no row picked.
    setCurrentRow(-1);
    scrollToTop();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // The view would make its first row the current one; a list with no row picked stays so, and
    // the first arrow key picks the first row, however the focus came.
    const bool none = currentRow() < 0;
    QListWidget::focusInEvent(event);
    if (none) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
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
    if (click) emit Click(row);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    if (event->button() != Qt::LeftButton || row < 0) return;
    inDoubleClick_ = true;
    emit DblClick(row);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (currentRow() >= 0) emit DblClick(currentRow());
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) emit Click(currentRow());
}

} // namespace corvane
