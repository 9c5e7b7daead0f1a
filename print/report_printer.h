#pragma once

// Prints a document of report lines onto a paged device (the printer of the print dialog, a PDF
// file), in the chosen font: every page under a running header and over a footer that names the
// program, the job's file and the day printed beside "Page n of N", sections and groups kept on
// one page where they fit, each part of the document from a new page, and the engineer's
// signature, seal and date after the last line.

#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>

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

// What the top of every page says: the job's title, engineer and date, and its revision where it
// has one; and what the foot of every page says beside its number. The package ends with a
// checker's block (`checkerBlock`): prepared by and checked by, each with signature and date, and
// the revision, in place of the engineer's alone.
struct RunningHeader {
    QString title, engineer, date;
    QString footer = {};
    QString checkedBy = {}, revision = {};
    bool checkerBlock = false;
};
// The header of the job, with its file (empty: not saved yet) and the day printed in the footer.
RunningHeader HeaderOf(const CalcState& s, const QString& jobFile,
                       const QDate& printed = QDate::currentDate());

// The footer: the program and its version, the job's file name (or "not saved") and the day
// printed, in ISO form so that it reads the same in every locale: "Corvane Design Loads 1.0 ·
// warehouse.cdl · printed 2026-12-26". A printed page says which program, and which job, made it.
QString PageFooter(const QString& jobFile, const QDate& printed);

// Prints `document` under `header` on every page. The header's title and the footer's job file
// are shortened in their middle where a page is too narrow for them ("c4_drift…sliding.cdl"),
// never the footer's date; a title shortened so is printed whole once, at the top of the first
// page, where the document does not begin with it. A section or a group that fits in a page's
// body starts a page rather than be split; a longer one flows, its groups kept whole where they
// fit. A heading (a group's first line; a section's title and underline) is printed with the line
// after it, a wrapped line in one piece where it fits, and the last line of a section, a group or
// the document with the line before it; blank lines at the top of a page are left out. A diagram
// under a line (ReportLines::diagrams) is printed whole after it, at the top of the next page
// where it does not fit. A part of the document (ReportLines::partStarts) begins a new page;
// "Page n of N" counts the pages of all the parts, and the signature block comes once, after the
// last part. The last page ends with the engineer's signature, seal and date. Returns an error
// text when the device cannot be printed on, else an empty text.
QString PrintReport(const ReportLines& document, const RunningHeader& header,
                    QPagedPaintDevice& device, const QFont& font);

} // namespace corvane
