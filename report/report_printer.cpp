#include "report/report_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace corvane {

namespace {

// How many characters of `text`, from the start, fit in `width` after `indent`: at least one, so
// that every piece takes something, and never half of a surrogate pair. Only prefixes of about
// the answer's length are measured (a guess from the font's widths, then halving), so a long line
// costs in proportion to its length, and no measured width grows beyond a few pages.
qsizetype FittingLength(const QString& indent, QStringView text, const QFontMetricsF& fm,
                        qreal width) {
    auto fits = [&](qsizetype k) {
        QString piece = indent;
        piece.append(text.left(k));
        return fm.horizontalAdvance(piece) <= width;
    };
    const qsizetype size = text.size();
    const qreal average = std::max<qreal>(fm.averageCharWidth(), 0.5);
    // lo fits (or is the least a piece takes); hi does not (size + 1: the whole text fits). No
    // piece is longer than the page holds of characters a quarter of the average width.
    qsizetype lo = 1;
    qsizetype hi = std::min<qsizetype>(size + 1, static_cast<qsizetype>(4 * width / average) + 2);
    const qsizetype guess = std::clamp<qsizetype>(static_cast<qsizetype>(width / average), 1,
                                                  std::max<qsizetype>(hi - 1, 1));
    if (guess > lo && fits(guess)) {
        lo = guess;
        for (qsizetype step = 1; lo + step < hi; step *= 2) { // upwards, doubling the step
            if (!fits(lo + step)) {
                hi = lo + step;
                break;
            }
            lo += step;
        }
    } else if (guess > lo) {
        hi = guess;
        for (qsizetype step = 1; hi - step > lo; step *= 2) { // downwards, the same
            if (fits(hi - step)) {
                lo = hi - step;
                break;
            }
            hi -= step;
        }
    }
    while (lo + 1 < hi) { // the longest prefix that fits, found by halving
        const qsizetype mid = lo + (hi - lo) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    if (lo < size && text.at(lo - 1).isHighSurrogate()) lo += lo > 1 ? -1 : 1;
    return lo;
}

} // namespace

QStringList WrapReportLine(const QString& line, const QFontMetricsF& fm, qreal width) {
    QStringList out;
    const QString continuation = QStringLiteral("    ");
    QString indent;
    qsizetype at = 0; // where the rest of the line starts: nothing is copied but the pieces
    for (;;) {
        const QStringView rest = QStringView(line).mid(at);
        const qsizetype fit = FittingLength(indent, rest, fm, width);
        if (fit >= rest.size()) {
            out << indent + rest.toString();
            return out;
        }
        // Wrapped at the last blank that fits; a run without one is cut at the page's edge.
        const qsizetype blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype cut = blank > 0 ? blank : fit;
        out << indent + rest.left(cut).toString();
        qsizetype next = cut;
        while (next < rest.size() && rest.at(next) == QLatin1Char(' '))
            ++next;
        at += next;
        if (at >= line.size()) return out;
        // Continuations are indented, where the indent leaves room for text.
        indent = fm.horizontalAdvance(continuation + line.mid(at, 1)) <= width ? continuation
                                                                               : QString();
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
