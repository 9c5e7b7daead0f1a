/*
 * Builds and sizes plain Qt widgets and escapes tooltip text. The makers pass a parent to Qt,
 * which then owns the widget or layout, so callers keep a pointer and never delete it.
 */
#include "ui/platform/controls.h"

#include <QGridLayout>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace corvane {

QPushButton* CommandButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumSize(std::max(100, b->sizeHint().width()), 30);
    return b;
}

QLabel* BoxLabel(const QString& text, QWidget* box, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    return label;
}

QLabel* PromptLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMinimumHeight(label->fontMetrics().height() + 4);
    return label;
}

void SizeListForLines(QListWidget* list, const std::vector<std::string>& lines, int rows) {
    const QFontMetrics fm(list->font());
    int widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(line)));
    const int frame = 2 * list->frameWidth();
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // The bar's width is reserved even while no bar shows. With a widest line of 200, a total
    // frame of 2, a bar of 16, a font height of 15 and 9 rows, the minimum is 234 by 155.
    list->setMinimumSize(widest + frame + bar + 16, rows * (fm.height() + 2) + frame);
}

QGridLayout* LoadWindowGrid(QWidget* central) {
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    return grid;
}

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) return text;
    // The paragraph tag makes Qt read the text as markup and so turn the escapes back into
    // characters; pre-wrap keeps line breaks and repeated spaces.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace corvane
