#include "report/report_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace corvane {

namespace {

// How many characters of `text`, from the start, fit in `width` after `indent`: at least one, so
// that every piece takes something, and never half of a surrogate pair.
int FittingLength(const QString& indent, const QString& text, const QFontMetricsF& fm,
                  qreal width) {
    int lo = 1, hi = static_cast<int>(text.size());
    while (lo < hi) { // the longest prefix that fits, found by halving
        const int mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(indent + text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo < text.size() && text.at(lo - 1).isHighSurrogate()) lo += lo > 1 ? -1 : 1;
    return lo;
}

} // namespace

QStringList WrapReportLine(const QString& line, const QFontMetricsF& fm, qreal width) {
    QStringList out;
    QString indent;
    QString rest = line;
    for (;;) {
        if (fm.horizontalAdvance(indent + rest) <= width) {
            out << indent + rest;
            return out;
        }
        // Wrapped at the last blank that fits; a run without one is cut at the page's edge.
        const int fit = FittingLength(indent, rest, fm, width);
        const int blank = static_cast<int>(rest.lastIndexOf(QLatin1Char(' '), fit));
        const int cut = blank > 0 ? blank : fit;
        out << indent + rest.left(cut);
        int next = cut;
        while (next < rest.size() && rest.at(next) == QLatin1Char(' '))
            ++next;
        rest = rest.mid(next);
        if (rest.isEmpty()) return out;
        // Continuations are indented, where the indent leaves room for text.
        const QString continuation = QStringLiteral("    ");
        indent =
            fm.horizontalAdvance(continuation + rest.left(1)) <= width ? continuation : QString();
    }
}

QFont DefaultReportFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

QString PrintReport(const std::vector<std::string>& lines, QPagedPaintDevice& device,
                    const QFont& font) {
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("The report could not be printed: the printer could not be opened.");

    const qreal dpi = device.logicalDpiY();
    const qreal margin = 0.75 * dpi; // three quarters of an inch all round
    const QRectF page(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    QFont textFont(font, &device);
    painter.setFont(textFont);
    const QFontMetricsF fm(textFont, &device);
    const qreal lineHeight = fm.lineSpacing();
    const qreal footerHeight = 2 * lineHeight;
    const qreal bodyBottom = page.bottom() - footerHeight;

    int pageNumber = 1;
    qreal y = page.top();
    auto footer = [&] {
        painter.drawText(QRectF(page.left(), page.bottom() - lineHeight, page.width(), lineHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("Page %1").arg(pageNumber));
    };
    for (const auto& line : lines) {
        for (const QString& piece :
             WrapReportLine(QString::fromStdString(line), fm, page.width())) {
            if (y + lineHeight > bodyBottom) {
                footer();
                device.newPage();
                ++pageNumber;
                y = page.top();
            }
            painter.drawText(QPointF(page.left(), y + fm.ascent()), piece);
            y += lineHeight;
        }
    }
    footer();
    painter.end();
    return {};
}

} // namespace corvane
