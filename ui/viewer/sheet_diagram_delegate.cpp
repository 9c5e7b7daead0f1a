/*
 * Draws a list row's text as usual and, where the row has a diagram, the diagram beneath it. Show
 * stores the diagrams and marks their rows with an index, which DiagramOf turns back into a
 * diagram for sizeHint and paint. Both take the height from DiagramHeightIn, so the room reserved
 * matches what is drawn.
 */
#include "ui/viewer/sheet_diagram_delegate.h"

#include "print/sheet_diagrams.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>

#include <cmath>

namespace corvane {

namespace {

// Where a row keeps the number of its diagram.
constexpr int DiagramRole = Qt::UserRole + 7;

// A printed page holds about 84 characters of the sheet's face across.
constexpr int PageCharacters = 84;

} // namespace

// The list must hold fresh rows: a row still marked from an earlier call is skipped, though
// diagrams_ has been emptied.
void SheetDiagramDelegate::Show(QListWidget* list, const ReportLines& sheet) {
    diagrams_.clear();
    for (const ReportLines::Figure& f : sheet.diagrams) {
        QListWidgetItem* item = list->item(static_cast<int>(f.after));
        if (!item || item->data(DiagramRole).isValid()) continue; // one a row
        // The number is taken before the push, so the first diagram gets 0.
        item->setData(DiagramRole, static_cast<int>(diagrams_.size()));
        diagrams_.push_back(f.diagram);
    }
    list->doItemsLayout();
}

// The pointer leads into diagrams_ and is good only until the next Show.
const SheetDiagram* SheetDiagramDelegate::DiagramOf(const QModelIndex& index) const {
    const QVariant k = index.data(DiagramRole);
    if (!k.isValid()) return nullptr;
    const int at = k.toInt();
    return at >= 0 && at < static_cast<int>(diagrams_.size()) ? &diagrams_[at] : nullptr;
}

qreal SheetDiagramDelegate::DiagramWidth(const QStyleOptionViewItem& option) {
    return QFontMetricsF(option.font).horizontalAdvance(QString(PageCharacters, QLatin1Char('0')));
}

qreal SheetDiagramDelegate::DiagramHeightIn(const SheetDiagram& d,
                                            const QStyleOptionViewItem& option) {
    const QFontMetricsF fm(option.font);
    // One line spacing is the margin, half on each side. At a spacing of 14, paint insets by 7 all
    // round, so the diagram is measured 14 narrower and the area made 14 taller.
    return DiagramHeight(d, fm, DiagramWidth(option) - fm.lineSpacing()) + fm.lineSpacing();
}

void SheetDiagramDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
}

QSize SheetDiagramDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const SheetDiagram* d = DiagramOf(index)) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        size.setWidth(std::max(size.width(), static_cast<int>(std::ceil(DiagramWidth(opt)))));
        // Rounded up, as in paint: text 14 high with a diagram of 120.3 gives a row of 135, and
        // paint takes 121 off again to leave 14 for the text.
        size.setHeight(size.height() + static_cast<int>(std::ceil(DiagramHeightIn(*d, opt))));
    }
    return size;
}

void SheetDiagramDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const SheetDiagram* d = DiagramOf(index);
    if (!d) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The line in the row's top, the diagram on white under it.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const qreal height = DiagramHeightIn(*d, opt);
    QStyleOptionViewItem line = option;
    line.rect.setHeight(std::max(1, option.rect.height() - static_cast<int>(std::ceil(height))));
    QStyledItemDelegate::paint(painter, line, index);
    // QRect's bottom is its last pixel row, so the diagram starts one below it.
    const QRectF area(option.rect.left(), line.rect.bottom() + 1, DiagramWidth(opt), height);
    // The view uses the same painter for other rows, so the font set here must not leak into them.
    painter->save();
    painter->fillRect(area, Qt::white);
    painter->setFont(opt.font);
    const qreal margin = QFontMetricsF(opt.font).lineSpacing() / 2;
    DrawDiagram(*painter, *d, area.adjusted(margin, margin, -margin, -margin));
    painter->restore();
}

} // namespace corvane
