#pragma once

// Prints the report lines in order onto a paged device (the printer of the print dialog, a PDF
// file), in the chosen font, with margins, page breaks and the page number in the footer.

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QFontMetricsF;
class QPagedPaintDevice;

namespace corvane {

// A report line as printed in `width`: wrapped at blanks where it can be, cut where a run of
// characters without a blank is wider than the page, continuations indented. Every character
// but the blanks at a break is printed, in order.
QStringList WrapReportLine(const QString& line, const QFontMetricsF& fm, qreal width);

// The report's font until one is chosen: a fixed-width face at 10 points, so that the report's
// columns line up.
QFont DefaultReportFont();

// Returns an error text when the device cannot be printed on, else an empty text.
QString PrintReport(const std::vector<std::string>& lines, QPagedPaintDevice& device,
                    const QFont& font);

} // namespace corvane
