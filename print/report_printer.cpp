#include "print/report_printer.h"

#include "core/documents/program_version.h"
#include "print/job_input.h"
#include "print/sheet_diagrams.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// `text` as it fits in `width` on one row: whole, or its beginning up to a blank where it can be,
// then an ellipsis. Only a beginning of about a row's length is measured, however long the text.
QString Elided(const QString& text, const QFontMetricsF& fm, qreal width) {
    const qreal average = std::max<qreal>(fm.averageCharWidth(), 0.5);
    const QString head = text.left(static_cast<qsizetype>(4 * width / average) + 2);
    if (head.size() == text.size() && fm.horizontalAdvance(text) <= width) return text;
    const QString ellipsis(QChar(0x2026));
    const qreal room = std::max<qreal>(width - fm.horizontalAdvance(ellipsis), 1);
    return WrapReportLine(head, fm, room).constFirst() + ellipsis;
}

// `text` as it fits in `width` on one row: whole, or its beginning and its end with an ellipsis
// between them. Only a beginning and an end of about a row's length are measured.
QString MiddleElided(const QString& text, const QFontMetricsF& fm, qreal width) {
    const qreal average = std::max<qreal>(fm.averageCharWidth(), 0.5);
    const qsizetype n = static_cast<qsizetype>(4 * width / average) + 2;
    if (text.size() <= 2 * n) return fm.elidedText(text, Qt::ElideMiddle, width);
    return fm.elidedText(text.left(n) + text.right(n), Qt::ElideMiddle, width);
}

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// A section's underline: asterisks only.
bool IsUnderline(const std::string& line) {
    return !line.empty() && line.find_first_not_of('*') == std::string::npos;
}

// A heading's rule: dashes only.
bool IsRule(const std::string& line) {
    return !line.empty() && line.find_first_not_of('-') == std::string::npos;
}

// The rows of one page, in order.
using Page = std::vector<const QString*>;

// Deals the lines' rows (`pieces`, one list per line) out onto pages of `height` rows. Before each
// line that is not blank, the rows that must share its page (its lead) are worked out: the line
// itself where it fits on a page (else its first row); the section or group that begins there,
// where it fits on a page; and for a line kept with the next (a heading, or the line before the
// last of a section, a group or the document), the lines up to the next line that is not blank
// and that line's own lead, where all of that fits on a page. A line whose lead does not fit in
// what is left starts a new page, as does a part of the document. Blank lines where a page would
// begin are left out. A page that begins among a table's rows begins with the table's title again,
// "(continued)" (`continued`, by table), and its column heads. The rows of a line's diagrams
// (`figures`, by line) follow it, whole on one page: where they do not fit in what is left, they
// start the next. They count in what must share a page, but a block that fits without the
// diagrams at its end is kept so.
// LayOutPages' working, line by line: what each line is, what must share its page, and then the
// dealing out.
class PageLayout {
public:
    PageLayout(const ReportLines& document, const std::vector<QStringList>& pieces,
               const std::vector<QStringList>& continued, const std::vector<QStringList>& figures,
               int height)
        : doc_(document), pieces_(pieces), continued_(continued), figures_(figures),
          height_(height), n_(pieces.size()) {
        MeasureLines();
        FindSections();
        KeepBlocks();
        FindTables();
        WorkOutLeads();
    }

    std::vector<Page> Deal() const {
        std::vector<Page> pages(1);
        qsizetype used = 0;
        for (size_t i = 0; i < n_; ++i) {
            if (partStart_[i] && used > 0) {
                pages.emplace_back();
                used = 0;
            }
            if (blank_[i] && (used == 0 || used >= height_)) continue;
            if (!blank_[i] && used > 0 && lead_[i] > height_ - used) {
                pages.emplace_back();
                used = ContinueTable(i, pages.back());
            }
            for (const QString& piece : pieces_[i]) {
                if (used >= height_) {
                    pages.emplace_back();
                    used = 0;
                }
                pages.back().push_back(&piece);
                ++used;
            }
            if (figures_[i].isEmpty()) continue;
            if (used > 0 && figures_[i].size() > height_ - used) {
                pages.emplace_back();
                used = 0;
            }
            for (const QString& row : figures_[i])
                pages.back().push_back(&row);
            used += figures_[i].size();
        }
        return pages;
    }

private:
    qsizetype RowsOf(size_t from, size_t to) const { return before_[to] - before_[from]; }

    // The rows before each line, which lines are blank, and the first line not blank at or after
    // each (n if none) and one past the last one before it.
    void MeasureLines() {
        before_.assign(n_ + 1, 0);
        blank_.assign(n_, false);
        for (size_t i = 0; i < n_; ++i) {
            blank_[i] = IsBlank(doc_.lines[i]);
            before_[i + 1] = before_[i] + pieces_[i].size() + figures_[i].size();
        }
        nextText_.assign(n_ + 1, n_);
        textEnd_.assign(n_ + 1, 0);
        for (size_t i = n_; i-- > 0;)
            nextText_[i] = blank_[i] ? nextText_[i + 1] : i;
        for (size_t i = 0; i < n_; ++i)
            textEnd_[i + 1] = blank_[i] ? textEnd_[i] : i + 1;
    }

    std::vector<size_t> Sorted(std::vector<size_t> starts) const {
        std::erase_if(starts, [this](size_t s) { return s >= n_; });
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        return starts;
    }

    // Where sections and parts begin, and where the section holding each line ends. A part
    // starts a page of its own, and ends the section and the group before it.
    void FindSections() {
        sections_ = Sorted(doc_.sectionStarts);
        groups_ = Sorted(doc_.groupStarts);
        sectionStart_.assign(n_ + 1, false);
        partStart_.assign(n_ + 1, false);
        for (size_t s : sections_)
            sectionStart_[s] = true;
        for (size_t p : Sorted(doc_.partStarts))
            sectionStart_[p] = partStart_[p] = true;
        sectionEnd_.assign(n_ + 1, n_);
        for (size_t i = n_; i-- > 0;)
            sectionEnd_[i] = sectionStart_[i + 1] ? i + 1 : sectionEnd_[i + 1];
    }

    // A block kept on one page, by the first line of its that is not blank (the blank lines
    // before it are left at the foot of the page before, where they show nothing); its last
    // line kept with the next.
    void Keep(size_t from, size_t to) {
        const size_t first = nextText_[from], end = textEnd_[to];
        if (first >= end) return;
        const qsizetype rows = RowsOf(first, end), text = rows - figures_[end - 1].size();
        if (rows <= height_ || text <= height_)
            block_[first] = std::max(block_[first], rows <= height_ ? rows : text);
        if (textEnd_[end - 1] > first) withNext_[textEnd_[end - 1] - 1] = true;
    }

    // The document, each section with its title and underline kept with what follows, and each
    // group with its heading and rule.
    void KeepBlocks() {
        block_.assign(n_, 0);
        withNext_.assign(n_, false);
        Keep(0, n_);
        for (size_t s : sections_) {
            Keep(s, sectionEnd_[s]);
            size_t k = nextText_[s]; // the title, then its underline
            if (k >= sectionEnd_[s]) continue;
            withNext_[k] = true;
            while (++k < sectionEnd_[s] && IsUnderline(doc_.lines[k]))
                withNext_[k] = true;
        }
        for (size_t g = 0; g < groups_.size(); ++g) {
            const size_t end =
                std::min(sectionEnd_[groups_[g]], g + 1 < groups_.size() ? groups_[g + 1] : n_);
            Keep(groups_[g], end);
            for (size_t k = nextText_[groups_[g]];
                 k < end && (k == nextText_[groups_[g]] || IsRule(doc_.lines[k])); ++k)
                withNext_[k] = true;
        }
    }

    // The table each line is a row of, if any.
    void FindTables() {
        tableOf_.assign(n_, -1);
        for (size_t t = 0; t < doc_.tables.size(); ++t) {
            const ReportLines::Table& table = doc_.tables[t];
            if (table.title >= n_ || table.heads >= n_) continue;
            for (size_t i = table.heads + 1; i < std::min(table.end, n_); ++i)
                tableOf_[i] = static_cast<int>(t);
        }
    }

    // The rows that must share each line's page, from the last line up.
    void WorkOutLeads() {
        lead_.assign(n_, 0);
        for (size_t i = n_; i-- > 0;) {
            if (blank_[i]) continue;
            const qsizetype own = pieces_[i].size();
            qsizetype need = std::max(own <= height_ ? own : 1, block_[i]);
            if (const size_t next = nextText_[i + 1]; withNext_[i] && next < sectionEnd_[i]) {
                const qsizetype with = RowsOf(i, next) + lead_[next];
                if (with <= height_) need = std::max(need, with);
            }
            lead_[i] = need;
        }
    }

    // A new page that begins among a table's rows: the table's title again and its column heads,
    // where they fit with the line. The rows used.
    qsizetype ContinueTable(size_t i, Page& page) const {
        const int t = tableOf_[i];
        if (t < 0) return 0;
        const ReportLines::Table& table = doc_.tables[t];
        static const QStringList none;
        const QStringList& heads = table.heads == table.title ? none : pieces_[table.heads];
        if (continued_[t].size() + heads.size() + pieces_[i].size() > height_) return 0;
        for (const QStringList* rows : {&continued_[t], &heads})
            for (const QString& row : *rows)
                page.push_back(&row);
        return continued_[t].size() + heads.size();
    }

    const ReportLines& doc_;
    const std::vector<QStringList>&pieces_, &continued_, &figures_;
    const int height_;
    const size_t n_;
    std::vector<qsizetype> before_, block_, lead_;
    std::vector<bool> blank_, sectionStart_, partStart_, withNext_;
    std::vector<size_t> nextText_, textEnd_, sectionEnd_, sections_, groups_;
    std::vector<int> tableOf_;
};

std::vector<Page> LayOutPages(const ReportLines& document, const std::vector<QStringList>& pieces,
                              const std::vector<QStringList>& continued,
                              const std::vector<QStringList>& figures, int height) {
    return PageLayout(document, pieces, continued, figures, height).Deal();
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

RunningHeader HeaderOf(const CalcState& s, const QString& jobFile, const QDate& printed) {
    return {QString::fromStdString(s.ReportTitle),     QString::fromStdString(s.ReportEngineer),
            QString::fromStdString(s.ReportDate),      PageFooter(jobFile, printed),
            QString::fromStdString(s.ReportCheckedBy), QString::fromStdString(s.ReportRevision)};
}

QString PageFooter(const QString& jobFile, const QDate& printed) {
    const QString file =
        jobFile.isEmpty() ? QStringLiteral("not saved") : ShownName(QFileInfo(jobFile).fileName());
    return QStringLiteral("%1 %2 \u00B7 %3 \u00B7 printed %4")
        .arg(QString::fromUtf8(ProgramName), QString::fromUtf8(ProgramVersion), file,
             printed.toString(Qt::ISODate));
}

namespace {

// The document with lines of its own before it (the whole title, where the page header shortens
// it), its marks moved with its lines.
ReportLines Prepended(const ReportLines& document, const std::vector<std::string>& lines) {
    ReportLines out = document;
    const size_t k = lines.size();
    out.lines.insert(out.lines.begin(), lines.begin(), lines.end());
    for (auto* starts : {&out.sectionStarts, &out.groupStarts, &out.partStarts})
        for (size_t& at : *starts)
            at += k;
    out.groupStarts.insert(out.groupStarts.begin(), 0);
    for (ReportLines::Table& t : out.tables) {
        t.title += k;
        t.heads += k;
        t.end += k;
    }
    for (ReportLines::Figure& f : out.diagrams)
        f.after += k;
    return out;
}

// The footer as it fits in `width`: the job file's name shortened in its middle, so that the
// program, the version and the day printed stay whole; cut at its end only where even they do
// not fit.
QString FittedFooter(const QString& footer, const QFontMetricsF& fm, qreal width) {
    if (fm.horizontalAdvance(footer) <= width) return footer;
    const QString dot = QStringLiteral(" \u00B7 ");
    const qsizetype a = footer.indexOf(dot), b = footer.lastIndexOf(dot);
    if (a >= 0 && b > a) {
        const QString head = footer.left(a + dot.size()), tail = footer.mid(b);
        const qreal room = width - fm.horizontalAdvance(head) - fm.horizontalAdvance(tail);
        const QString file = footer.mid(a + dot.size(), b - a - dot.size());
        const QString shortened = MiddleElided(file, fm, room);
        if (room > fm.horizontalAdvance(QStringLiteral("W\u2026W")) && !shortened.isEmpty())
            return head + shortened + tail;
    }
    return Elided(footer, fm, width);
}

// Each diagram takes whole rows under its line, one more than it wants for the space around it,
// and at most a page's body; one that a page is too short for is left out. The blank rows by
// line, and each diagram by its first row.
struct DiagramRows {
    struct Figure {
        const SheetDiagram* diagram;
        size_t line;
        qsizetype start, rows;
    };
    std::vector<QStringList> rows;
    std::vector<Figure> figures;
    std::map<const QString*, const Figure*> at;
};

DiagramRows RowsForDiagrams(const ReportLines& document, const QFontMetricsF& fm, qreal width,
                            int pageRows) {
    DiagramRows d;
    d.rows.resize(document.lines.size());
    const qreal lineHeight = fm.lineSpacing();
    for (const ReportLines::Figure& f : document.diagrams) {
        if (f.after >= d.rows.size()) continue;
        const qreal wanted = DiagramHeight(f.diagram, fm, width) / lineHeight;
        const qsizetype take = std::min<qsizetype>(static_cast<qsizetype>(std::ceil(wanted)) + 1,
                                                   pageRows - d.rows[f.after].size());
        if (take < 8) continue;
        d.figures.push_back({&f.diagram, f.after, d.rows[f.after].size(), take});
        d.rows[f.after].append(QStringList(take, QString()));
    }
    for (const DiagramRows::Figure& f : d.figures)
        d.at[&std::as_const(d.rows[f.line]).at(f.start)] = &f;
    return d;
}

// The texts beside the seal, each cut to `width`: the package's preparer's and checker's lines
// and the revision, or the engineer's lines.
QStringList SignatureTexts(const RunningHeader& header, const QFontMetricsF& fm, qreal width) {
    const QString blank = QStringLiteral("____________________");
    const QString signed_ = QStringLiteral("Signature: ____________________  Date: ____________");
    const QStringList texts =
        header.checkerBlock
            ? QStringList{QStringLiteral("Prepared by: ") + header.engineer,
                          signed_,
                          QString(),
                          QStringLiteral("Checked by: ") +
                              (header.checkedBy.isEmpty() ? blank : header.checkedBy),
                          signed_,
                          QString(),
                          QStringLiteral("Revision: ") + (header.revision.isEmpty()
                                                              ? QStringLiteral("________")
                                                              : header.revision)}
            : QStringList{QStringLiteral("Engineer: ") + header.engineer,
                          QStringLiteral("Signature: ____________________________"),
                          QStringLiteral("Date: ____________________")};
    QStringList signature;
    for (const QString& text : texts)
        signature << Elided(text, fm, width);
    return signature;
}

// The signature block in `area` (the seal's box at its right, `area.height()` square): the
// texts beside it, and the box's caption under it.
void DrawSignatureBlock(QPainter& painter, const QFontMetricsF& fm, const QRectF& area,
                        bool checkerBlock, const QStringList& signature) {
    const qreal seal = area.height(), lineHeight = fm.lineSpacing(), y = area.top();
    const QRectF box(area.right() - seal, y, seal, seal);
    painter.drawRect(box);
    painter.drawText(QRectF(box.left(), box.bottom(), seal, lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Seal"));
    if (checkerBlock) {
        for (qsizetype k = 0; k < signature.size(); ++k)
            painter.drawText(
                QPointF(area.left(), y + static_cast<qreal>(k) * lineHeight + fm.ascent()),
                signature[k]);
        return;
    }
    painter.drawText(QPointF(area.left(), y + fm.ascent()), signature[0]);
    painter.drawText(QPointF(area.left(), y + (seal - lineHeight) / 2 + fm.ascent()), signature[1]);
    painter.drawText(QPointF(area.left(), y + seal - lineHeight + fm.ascent()), signature[2]);
}

// The header's first row: the title, shortened in its middle where it is too long beside the
// revision, and the revision.
std::pair<QString, QString> TitleRow(const RunningHeader& header, const QFontMetricsF& fm,
                                     qreal width, qreal gap) {
    const QString revision =
        header.revision.isEmpty()
            ? QString()
            : Elided(QStringLiteral("Revision ") + header.revision, fm, width / 3);
    const qreal titleWidth =
        std::max<qreal>(width - (revision.isEmpty() ? 0 : fm.horizontalAdvance(revision) + gap), 1);
    return {MiddleElided(header.title, fm, titleWidth), revision};
}

// The lines of the document, each wrapped to the page's width.
std::vector<QStringList> WrappedLines(const ReportLines& document, const QFontMetricsF& fm,
                                      qreal width) {
    std::vector<QStringList> pieces;
    pieces.reserve(document.lines.size());
    for (const auto& line : document.lines)
        pieces.push_back(WrapReportLine(QString::fromStdString(line), fm, width));
    return pieces;
}

// Each table's title again, "(continued)", for a page that begins among its rows.
std::vector<QStringList> ContinuedTitles(const ReportLines& document, const QFontMetricsF& fm,
                                         qreal width) {
    std::vector<QStringList> continued;
    for (const ReportLines::Table& t : document.tables)
        continued.push_back(t.title < document.lines.size()
                                ? WrapReportLine(QString::fromStdString(document.lines[t.title]) +
                                                     QStringLiteral(" (continued)"),
                                                 fm, width)
                                : QStringList());
    return continued;
}

// The running header's two rows, each a text at the left and one at the right, and the rule
// under them.
void DrawPageHeader(QPainter& painter, const QFontMetricsF& fm, const QRectF& page,
                    const std::pair<QString, QString>& first,
                    const std::pair<QString, QString>& second) {
    const qreal lineHeight = fm.lineSpacing();
    painter.drawText(QPointF(page.left(), page.top() + fm.ascent()), first.first);
    if (!first.second.isEmpty())
        painter.drawText(
            QPointF(page.right() - fm.horizontalAdvance(first.second), page.top() + fm.ascent()),
            first.second);
    const qreal y = page.top() + lineHeight + fm.ascent();
    painter.drawText(QPointF(page.left(), y), second.first);
    painter.drawText(QPointF(page.right() - fm.horizontalAdvance(second.second), y), second.second);
    const qreal rule = page.top() + 2.25 * lineHeight;
    painter.drawLine(QPointF(page.left(), rule), QPointF(page.right(), rule));
}

// The page's number at the right of the footer, what printed it at the left.
void DrawPageFooter(QPainter& painter, const QFontMetricsF& fm, const QRectF& page, int number,
                    int count, const QString& footer, qreal gap) {
    const QString text = QStringLiteral("Page %1 of %2").arg(number).arg(count);
    const qreal numberWidth = fm.horizontalAdvance(text);
    const qreal foot = page.bottom() - fm.lineSpacing() + fm.ascent();
    painter.drawText(QPointF(page.right() - numberWidth, foot), text);
    if (!footer.isEmpty())
        painter.drawText(
            QPointF(page.left(), foot),
            FittedFooter(footer, fm, std::max<qreal>(page.width() - numberWidth - gap, 1)));
}

} // namespace

QString PrintReport(const ReportLines& given, const RunningHeader& header,
                    QPagedPaintDevice& device, const QFont& font) {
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
    // The header's two rows and its rule above the body; the footer's row, after a blank one,
    // below it.
    const qreal bodyTop = page.top() + 3 * lineHeight;
    const qreal bodyBottom = page.bottom() - 2 * lineHeight;
    const int rows = std::max(1, static_cast<int>((bodyBottom - bodyTop) / lineHeight));

    // The title, shortened in its middle where it is too long for the header's row beside the
    // revision; then printed whole at the top of the first page, unless the document begins
    // with it.
    const qreal gap = 2 * fm.averageCharWidth();
    const auto [title, revision] = TitleRow(header, fm, page.width(), gap);
    const bool wholeInBody =
        !given.lines.empty() &&
        QString::fromStdString(given.lines.front()).trimmed() == header.title.trimmed();
    const ReportLines document = title != header.title && !wholeInBody
                                     ? Prepended(given, {header.title.toStdString(), " "})
                                     : given;

    const std::vector<QStringList> pieces = WrappedLines(document, fm, page.width());
    const std::vector<QStringList> continued = ContinuedTitles(document, fm, page.width());
    const DiagramRows figures = RowsForDiagrams(document, fm, page.width(), rows);
    const std::vector<QStringList>& figureRows = figures.rows;
    std::vector<Page> pages = LayOutPages(document, pieces, continued, figureRows, rows);

    // The signature block: a blank row, then the seal's box with its texts beside it, then the
    // box's caption. It follows the last line, or starts a page of its own. The package's has
    // the preparer's and the checker's lines and the revision: seven rows beside the seal.
    const int blockRows = header.checkerBlock ? 7 : 3;
    const qreal seal = std::max(1.5 * dpi, blockRows * lineHeight);
    const int sealRows = static_cast<int>(std::ceil(seal / lineHeight)) + 1;
    if (!pages.back().empty() && static_cast<int>(pages.back().size()) + 1 + sealRows > rows)
        pages.emplace_back();

    const qreal thin = dpi / 144; // half a point
    const QString date =
        Elided(QStringLiteral("DATE: ") + header.date, fm, std::max<qreal>(page.width() / 2, 1));
    const QString by = Elided(QStringLiteral("BY: ") + header.engineer, fm,
                              std::max<qreal>(page.width() - fm.horizontalAdvance(date) - gap, 1));
    const qreal textWidth = std::max<qreal>(page.width() - seal - gap, 1);
    const QStringList signature = SignatureTexts(header, fm, textWidth);

    const int count = static_cast<int>(pages.size());
    for (int n = 0; n < count; ++n) {
        if (n > 0) device.newPage();
        painter.setPen(QPen(Qt::black, thin));
        DrawPageHeader(painter, fm, page, {title, revision}, {by, date});

        qreal y = bodyTop;
        for (const QString* row : pages[n]) {
            if (const auto f = figures.at.find(row); f != figures.at.end())
                DrawDiagram(painter, *f->second->diagram,
                            QRectF(page.left(), y + lineHeight / 2, page.width(),
                                   static_cast<qreal>(f->second->rows - 1) * lineHeight));
            else
                painter.drawText(QPointF(page.left(), y + fm.ascent()), *row);
            y += lineHeight;
        }
        if (n == count - 1) {
            if (!pages[n].empty()) y += lineHeight;
            DrawSignatureBlock(painter, fm, QRectF(page.left(), y, page.width(), seal),
                               header.checkerBlock, signature);
        }
        DrawPageFooter(painter, fm, page, n + 1, count, header.footer, gap);
    }
    painter.end();
    return {};
}

} // namespace corvane
