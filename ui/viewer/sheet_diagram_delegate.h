#pragma once

// The calculation sheet's rows in the viewer: each line as its row shows it, and under the line a
// diagram stands under (ReportLines::diagrams), that diagram, drawn by the print library as the
// printed sheet draws it, a page's width of text wide. A row is read, not picked: it never shows
// the focus.

#include "core/state/line_sink.h"

#include <QStyledItemDelegate>

#include <vector>

class QListWidget;

namespace corvane {

class SheetDiagramDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The diagrams of `sheet`, whose lines `list` shows one a row, under their rows.
    void Show(QListWidget* list, const ReportLines& sheet);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // The diagram under a row, if any; its width and height in the row's font.
    const SheetDiagram* DiagramOf(const QModelIndex& index) const;
    static qreal DiagramWidth(const QStyleOptionViewItem& option);
    static qreal DiagramHeightIn(const SheetDiagram& d, const QStyleOptionViewItem& option);
    std::vector<SheetDiagram> diagrams_;
};

} // namespace corvane
