#include "report/report_printer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace corvane {

namespace {

// A line wider than the page is wrapped at blanks, never cut off.
QStringList WrapLine(const QString& line, const QFontMetricsF& fm, qreal width) {
    if (fm.horizontalAdvance(line) <= width) return {line};
    QStringList out;
    QString rest = line;
    while (!rest.isEmpty() && fm.horizontalAdvance(rest) > width) {
        int cut = rest.size();
        while (cut > 1 && fm.horizontalAdvance(rest.left(cut)) > width)
            --cut;
        const int blank = rest.lastIndexOf(QLatin1Char(' '), cut);
        if (blank > 0) cut = blank;
        out << rest.left(cut);
        rest = rest.mid(cut).trimmed().prepend(QStringLiteral("    "));
    }
    out << rest;
    return out;
}

} // namespace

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
        for (const QString& piece : WrapLine(QString::fromStdString(line), fm, page.width())) {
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
