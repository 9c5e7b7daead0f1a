// Printing hostile report lines: runs without a blank wider than the page, long words after an
// indent, lines of blanks, a line exactly as wide as the page. Each must finish, and every
// character of it must reach the page, in order, whatever the font. And the pages of a whole
// report, read back from the PDF: the running header and "Page n of N" on every page, the
// signature block on the last, every line once and in order, sections and groups kept on a page.

#include "ui_test.h"

#include "core/worked_building.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/package.h"
#include "core/documents/report_builder.h"
#include "core/documents/summary.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"
#include "print/report_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

using namespace corvane;

namespace {

QString WithoutBlanks(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

struct Hostile {
    const char* name;
    QString line;
};

QList<Hostile> HostileLines() {
    return {
        {"150 letters without a blank", QString(150, QLatin1Char('W'))},
        {"a long word after an indent",
         QStringLiteral("     BY: ") + QString(60, QLatin1Char('x')) +
             QStringLiteral("@engineering-firm-with-a-very-long-domain-name.example.com")},
        {"a title of 80 letters", QStringLiteral("     ") + QString(80, QLatin1Char('T'))},
        {"only blanks", QString(400, QLatin1Char(' '))},
        {"words, then a run", QStringLiteral("Des. Pres. = 12.00 psf ") +
                                  QString(120, QLatin1Char('9')) + QStringLiteral(" end")},
        {"Greek and Cyrillic", QString(70, QChar(0x03A9)) + QString(70, QChar(0x0416))},
    };
}

QFont DefaultFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

QFont LargeFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(60);
    return font;
}

QString Print(const QString& pdf, const ReportLines& document, const RunningHeader& header,
              const QFont& font = DefaultFont()) {
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setResolution(300);
    return PrintReport(document, header, writer, font);
}

ReportLines Document(const std::vector<std::string>& lines) {
    ReportLines document;
    document.lines = lines;
    return document;
}

// A printed page as pdftotext lays it out: the header's two rows, the body's rows, and the
// footer; rows without text are left out and blanks are collapsed, so that a row reads as the
// report line printed on it.
struct PrintedPage {
    QString title, byAndDate, footer;
    QStringList body, signature; // the signature block, on the last page
};

QList<PrintedPage> ReadPages(const QString& pdf) {
    QStringList texts = PdfText(pdf, 120000).value_or(QString()).split(QLatin1Char('\f'));
    if (!texts.isEmpty() && texts.back().trimmed().isEmpty()) texts.removeLast();
    QList<PrintedPage> pages;
    for (const QString& text : texts) {
        QStringList rows;
        for (const QString& row : text.split(QLatin1Char('\n')))
            if (!row.trimmed().isEmpty()) rows << row.simplified();
        PrintedPage page;
        if (rows.size() >= 3) {
            page.title = rows.takeFirst();
            page.byAndDate = rows.takeFirst();
            page.footer = rows.takeLast();
        }
        const qsizetype signature =
            rows.indexOf(QRegularExpression(QStringLiteral("^(Engineer|Prepared by):( .*)?$")));
        if (signature >= 0) {
            page.signature = rows.mid(signature);
            rows = rows.first(signature);
        }
        page.body = rows;
        pages << page;
    }
    return pages;
}

// The header of a job saved as warehouse.cdl, printed on 26 December 2026.
RunningHeader Saved(const CalcState& job) {
    return HeaderOf(job, QStringLiteral("/srv/jobs/warehouse.cdl"), QDate(2026, 12, 26));
}

// The running header, the footer with "Page n of N" and the signature block on the last page
// only.
void CheckFrame(const QList<PrintedPage>& pages, const QString& title,
                const RunningHeader& header) {
    QVERIFY(!pages.isEmpty());
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const PrintedPage& page = pages[n];
        QCOMPARE(page.title, title);
        QCOMPARE(page.byAndDate,
                 QStringLiteral("BY: %1 DATE: %2").arg(header.engineer, header.date));
        QCOMPARE(page.footer, (header.footer.isEmpty() ? QString() : header.footer + u' ') +
                                  QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size()));
        if (n + 1 < pages.size()) QCOMPARE(page.signature, QStringList());
    }
    QCOMPARE(pages.back().signature,
             (QStringList{QStringLiteral("Engineer: ") + header.engineer,
                          QStringLiteral("Signature: ____________________________"),
                          QStringLiteral("Date: ____________________"), QStringLiteral("Seal")}));
}

// The pages that a line's rows are printed on.
struct Span {
    int first = 0, last = 0;
};

// Every line of the document printed once, in order: the rows of all the bodies are its lines
// that are not blank, a wrapped line's rows joined at a blank, and after a line with a diagram
// the diagram's labels, which are text too. And none split that fits on a
// page: a wrapped line, a section or a group; no heading at the foot of a page, nor the last line
// of a section, a group or the document alone at the top of one. Something fits on a page when
// it has no more rows, blank lines between included, than the fullest page printed shows rows of
// text. Fills `pageOf` for the lines that are not blank.
void CheckBody(const ReportLines& document, const QList<PrintedPage>& pages,
               std::map<size_t, Span>& pageOf) {
    QList<std::pair<QString, int>> rows; // each row of text with its page
    qsizetype fullest = 0;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        fullest = std::max(fullest, pages[n].body.size());
        for (const QString& row : pages[n].body)
            rows.append({row, static_cast<int>(n + 1)});
    }
    QVERIFY(fullest >= 30);
    std::map<size_t, qsizetype> extraRows; // of the wrapped lines
    qsizetype r = 0;
    for (size_t i = 0; i < document.lines.size(); ++i) {
        const QString line = QString::fromStdString(document.lines[i]).simplified();
        if (line.isEmpty()) continue;
        QVERIFY2(r < rows.size(), qPrintable(QStringLiteral("missing: ") + line));
        QString joined = rows[r].first;
        Span span{rows[r].second, rows[r].second};
        const qsizetype first = r++;
        while (joined != line && r < rows.size() && line.startsWith(joined + QLatin1Char(' '))) {
            joined += QLatin1Char(' ') + rows[r].first;
            span.last = rows[r++].second;
        }
        QVERIFY2(joined == line,
                 qPrintable(QStringLiteral("printed '%1' for '%2'").arg(joined, line)));
        if (r - first <= fullest)
            QVERIFY2(span.first == span.last, qPrintable(QStringLiteral("split: ") + line));
        extraRows[i] = r - first - 1;
        pageOf[i] = span;
        // The rows of the diagram's labels, up to the next line.
        if (std::none_of(document.diagrams.begin(), document.diagrams.end(),
                         [&](const ReportLines::Figure& f) { return f.after == i; }))
            continue;
        size_t next = i + 1;
        while (next < document.lines.size() &&
               QString::fromStdString(document.lines[next]).simplified().isEmpty())
            ++next;
        const QString after = next < document.lines.size()
                                  ? QString::fromStdString(document.lines[next]).simplified()
                                  : QString();
        qsizetype labels = 0;
        while (r < rows.size() && rows[r].first != after &&
               !(after.startsWith(rows[r].first + QLatin1Char(' ')) && !rows[r].first.isEmpty())) {
            ++r;
            ++labels;
        }
        QVERIFY2(labels > 0, qPrintable(QStringLiteral("no labels under ") + line));
    }
    QCOMPARE(r, rows.size());

    // Sections and groups, each to the next start or the next part; and the document.
    auto after = [&](const std::vector<size_t>& starts, size_t from) {
        const auto at = std::upper_bound(starts.begin(), starts.end(), from);
        return at == starts.end() ? document.lines.size() : *at;
    };
    auto partEnd = [&](size_t from) { return after(document.partStarts, from); };
    auto sectionEnd = [&](size_t from) {
        return std::min(after(document.sectionStarts, from), partEnd(from));
    };
    std::vector<std::pair<size_t, size_t>> blocks = {{0, document.lines.size()}};
    for (size_t s : document.sectionStarts)
        blocks.push_back({s, sectionEnd(s)});
    for (size_t g = 0; g < document.groupStarts.size(); ++g) {
        size_t to = sectionEnd(document.groupStarts[g]);
        if (g + 1 < document.groupStarts.size()) to = std::min(to, document.groupStarts[g + 1]);
        blocks.push_back({document.groupStarts[g], to});
    }
    QVERIFY(blocks.size() > 10);
    // Pairs of lines printed on one page: a heading (a group's first line, a section's title and
    // underline) and the line after it; the last line of a block and the one before it.
    std::vector<std::pair<size_t, size_t>> pairs;
    for (auto [from, to] : blocks) {
        const auto first = pageOf.lower_bound(from), end = pageOf.lower_bound(to);
        QVERIFY(first != end);
        const auto last = std::prev(end);
        if (first != last) pairs.push_back({std::prev(last)->first, last->first});
        if (std::next(first) != pageOf.end() && std::next(first)->first < partEnd(first->first))
            pairs.push_back({first->first, std::next(first)->first});
        qsizetype size = static_cast<qsizetype>(last->first - first->first + 1);
        for (auto at = first; at != end; ++at)
            size += extraRows[at->first];
        if (size > fullest) continue;
        QVERIFY2(last->second.last == first->second.first,
                 qPrintable(QStringLiteral("split across pages %1 and %2: %3")
                                .arg(first->second.first)
                                .arg(last->second.last)
                                .arg(QString::fromStdString(document.lines[first->first]))));
    }
    for (size_t s : document.sectionStarts)
        if (const auto title = pageOf.lower_bound(s); std::next(title, 2) != pageOf.end())
            pairs.push_back({std::next(title)->first, std::next(title, 2)->first});
    for (auto [a, b] : pairs)
        QVERIFY2(pageOf[a].last == pageOf[b].first,
                 qPrintable(QStringLiteral("parted by a page break: '%1' and '%2'")
                                .arg(QString::fromStdString(document.lines[a]),
                                     QString::fromStdString(document.lines[b]))));
}

// A page that begins among a table's rows begins with the table's title, "(continued)", and its
// column heads: these repeated rows are taken from the pages, which then hold the document's
// lines alone. Returns how many pages began so.
int TakeContinuedHeads(const ReportLines& document, QList<PrintedPage>& pages) {
    auto text = [&](size_t line) {
        return QString::fromStdString(document.lines[line]).simplified();
    };
    int continued = 0;
    for (qsizetype n = 1; n < pages.size(); ++n) {
        QStringList& body = pages[n].body;
        // A page without a line holds the diagram of the line that ends the page before, which
        // did not fit under it there, the lines after it being kept together on the next; or, the
        // last, the signature block that did not fit under the last line.
        if (body.isEmpty() && n + 1 == pages.size() && !pages[n].signature.isEmpty()) continue;
        if (body.isEmpty() && n + 1 < pages.size() && !pages[n - 1].body.isEmpty() &&
            std::any_of(document.diagrams.begin(), document.diagrams.end(),
                        [&](const ReportLines::Figure& f) {
                            return text(f.after) == pages[n - 1].body.last();
                        }))
            continue;
        if (body.isEmpty()) {
            QTest::qFail("a page without a line", __FILE__, __LINE__);
            return continued;
        }
        const auto table =
            std::find_if(document.tables.begin(), document.tables.end(), [&](const auto& t) {
                return body.first() == text(t.title) + QStringLiteral(" (continued)");
            });
        bool amongRows = false;
        for (const auto& t : document.tables)
            for (size_t i = t.heads + 1; i < t.end; ++i)
                amongRows =
                    amongRows || (table == document.tables.end() && body.first() == text(i));
        if (amongRows) {
            QTest::qFail(qPrintable(QStringLiteral("a row without its heads: ") + body.first()),
                         __FILE__, __LINE__);
            return continued;
        }
        if (table == document.tables.end()) continue;
        const bool heads = table->heads != table->title; // a list has none
        if (heads && body.value(1) != text(table->heads)) {
            QTest::qFail(qPrintable(QStringLiteral("no heads under ") + body.first()), __FILE__,
                         __LINE__);
            return continued;
        }
        body.remove(0, heads ? 2 : 1); // the rows repeated: not lines of the document
        ++continued;
    }
    return continued;
}

// Every section of the report filled: seismic with `floors` floors, every wind pressure, every
// snow case with a drift, and picks of live, impact and special loads.
CalcState FullJob(int floors) {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Warehouse 3, Lot 12";
    s.ReportEngineer = "J. Smith, P.E.";
    s.ReportDate = "4/12/1990";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    s.SeismicZone = 2;
    s.SeismicAv = 0.2f;
    s.UseGroup = "B";
    s.SeismicImportance = 1;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    s.PeriodWidth = 0.35f;
    s.PeriodDepth = 0.4f;
    s.BuildingWidth = 60;
    s.BuildingDepth = 40;
    s.BuildingHeight = 12.0f * static_cast<float>(floors);
    s.FloorCount = static_cast<int16_t>(floors);
    for (int i = 1; i <= floors; ++i) {
        s.FloorWeights[i] = 1000.0f * static_cast<float>(i);
        s.FloorHeights[i] = 12.0f * static_cast<float>(i);
        s.FloorForceWidth[i] = 10.5f * static_cast<float>(i);
        s.FloorForceDepth[i] = 9.25f * static_cast<float>(i);
    }
    s.BaseShearWidth = 5000;
    s.BaseShearDepth = 4500;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.05f;
    s.WindExposure = 2;
    float pressure = 10;
    for (float* p :
         {&s.WindwardWallBottom, &s.WindwardWallTop, &s.SideWallBottom,  &s.SideWallTop,
          &s.LeewardWallBottom,  &s.LeewardWallTop,  &s.RoofNormalWind,  &s.RoofNormalLee,
          &s.RoofParallel,       &s.ArchWindward,    &s.ArchCenter,      &s.ArchLeeward,
          &s.MonoslopePressure,  &s.ChimneyNormal,   &s.ChimneyDiagonal, &s.TowerPressure,
          &s.SolidSignBottom,    &s.SolidSignTop,    &s.OpenSignBottom,  &s.OpenSignTop})
        *p = (pressure += 1.25f);
    s.LeewardWallTop = -8.5f;
    s.GroundSnowLoad = 30;
    s.SnowImportance = 1.1f;
    s.SnowExposure = 0.9f;
    s.SnowLoads = {0, 21, 18, 15, 20, 22, 24, 19, 23, 0};
    s.GableUnbalancedCase = 2;
    s.DriftTopLoad = 60;
    s.DriftBottomLoad = 25;
    s.DriftWidth = 12;
    for (int i : {3, 9, 25, 39, 47})
        s.UniformLiveFlags[i] = -1;
    for (int i : {2, 8, 15})
        s.ConcentratedLiveFlags[i] = -1;
    s.ImpactFlags = {0, 1, 1, 1, 1, 1};
    for (int i = 1; i <= 7; ++i)
        s.SpecialLoadFlags[i] = -1;
    return s;
}

// Worked jobs for the calculation sheet: `floors` floors of a computed building, every wind
// type, and every snow case with a drift of configuration `drift`.
CalcState SheetJob(int floors, bool wind, int drift) {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Sheet " + std::to_string(floors);
    s.ReportEngineer = "J. Smith";
    s.ReportDate = "12/25/2026";
    if (const auto refused = WorkBuilding(s, floors, wind, drift); !refused.empty())
        qFatal("the sheet job's %s is refused", refused.front().c_str());
    return s;
}

} // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void wrapsEveryLineIntoPiecesThatFit() {
        QList<Hostile> lines = HostileLines();
        lines.append({"surrogate pairs", QString::fromUtf8("\xF0\x9F\x8F\x97").repeated(90)});
        for (const QFont& font : {DefaultFont(), LargeFont()}) {
            const QFontMetricsF fm(font);
            const qreal width = 40 * fm.horizontalAdvance(QLatin1Char('n'));
            for (const Hostile& h : lines) {
                const QStringList pieces = WrapReportLine(h.line, fm, width);
                QString joined;
                for (const QString& piece : pieces) {
                    QVERIFY2(fm.horizontalAdvance(piece) <= width, h.name);
                    QVERIFY2(!piece.isEmpty() && !piece.back().isHighSurrogate(), h.name);
                    joined += piece;
                }
                QCOMPARE(WithoutBlanks(joined), WithoutBlanks(h.line));
            }
            // Exactly as wide as the page: one piece; one letter more: two.
            QString exact;
            while (fm.horizontalAdvance(exact + QLatin1Char('M')) <= width)
                exact += QLatin1Char('M');
            QCOMPARE(WrapReportLine(exact, fm, fm.horizontalAdvance(exact)), QStringList{exact});
            QCOMPARE(
                WrapReportLine(exact + QLatin1Char('M'), fm, fm.horizontalAdvance(exact)).size(),
                2);
        }
        // A page narrower than one letter still prints it, a letter a line.
        const QFontMetricsF fm(LargeFont());
        QCOMPARE(WrapReportLine(QStringLiteral("ABC"), fm, 1.0), (QStringList{"A", "B", "C"}));
    }

    void everyHostileLinePrintsToPdf() {
        QTemporaryDir dir;
        for (const QFont& font : {DefaultFont(), LargeFont()}) {
            for (const Hostile& h : HostileLines()) {
                const QString pdf = dir.filePath(QStringLiteral("hostile.pdf"));
                QCOMPARE(Print(pdf, Document({"     Title", h.line.toStdString(), "END OF REPORT"}),
                               {QStringLiteral("Hostile"), QStringLiteral("J. Smith"),
                                QStringLiteral("1/2/90")},
                               font),
                         QString());
                QString text;
                for (const PrintedPage& page : ReadPages(pdf))
                    text += WithoutBlanks(page.body.join(QString()));
                // Every character of the line, in order, between the title and the end.
                const QString expected = QStringLiteral("Title") + WithoutBlanks(h.line);
                qsizetype at = 0;
                for (const QChar c : expected) {
                    at = text.indexOf(c, at);
                    QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 at %2 pt: '%3' missing")
                                                     .arg(QString::fromLatin1(h.name))
                                                     .arg(font.pointSize())
                                                     .arg(c)));
                    ++at;
                }
                QVERIFY2(text.indexOf(QStringLiteral("ENDOFREPORT"), at) >= 0, h.name);
            }
        }
    }

    // A title of a million characters without a blank, as a report line and in the running
    // header: every character of the line reaches the page, in order, and nothing else; the
    // header keeps to its rows, the title shortened in its middle with an ellipsis, and printed
    // whole at the top of the first page, the document not beginning with it. (The widths of
    // such a line once overflowed, and printing it took time growing with the square of its
    // length.)
    void aMillionCharactersPrintWhole() {
        QString title;
        title.reserve(1000000);
        for (int i = 0; title.size() < 1000000; ++i) // letters only: no footer can pass for them
            title += QChar(u'a' + (i * 7 + i / 26) % 26);
        title.truncate(1000000);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        const RunningHeader header{title, QStringLiteral("J. Smith"), QStringLiteral("1/2/90")};
        QCOMPARE(Print(pdf, Document({"     Title", title.toStdString(), "END OF REPORT"}), header),
                 QString());
        const QList<PrintedPage> pages = ReadPages(pdf);
        QVERIFY(pages.size() > 100);
        const QString shown = pages.front().title;
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        QVERIFY2(shown.size() < 100 && cut > 10 && cut < shown.size() - 10, qPrintable(shown));
        QVERIFY(title.startsWith(shown.left(cut)) && title.endsWith(shown.mid(cut + 1)));
        CheckFrame(pages, shown, header);
        QString text;
        for (const PrintedPage& page : pages)
            text += WithoutBlanks(page.body.join(QString()));
        QCOMPARE(text.size(), 2 * title.size() + 16);
        QVERIFY(text == title + QStringLiteral("Title") + title + QStringLiteral("ENDOFREPORT"));
    }

    // A whole report, with 1 to 14 floors: each floor moves the later sections by four lines, so
    // that over more than a page's length of shifts each section and group would straddle a page
    // break in some print, were it not kept. Its sections and groups begin at the titles and
    // headings.
    void everyPageOfAWholeReport() {
        {
            const CalcState job = FullJob(2);
            const ReportLines report = BuildReport(job);
            auto texts = [&](const std::vector<size_t>& starts) {
                QStringList out;
                for (size_t at : starts)
                    out << (at < report.lines.size() ? QString::fromStdString(report.lines[at])
                                                     : QStringLiteral("(none)"));
                return out;
            };
            QCOMPARE(texts(report.sectionStarts),
                     (QStringList{"SEISMIC (EARTH QUAKE LOADS)", "WIND LOADS", "SNOW LOADS",
                                  "LIVE LOADS", "IMPACT LOADS", "SPECIAL LOADS"}));
            QCOMPARE(
                texts(report.groupStarts),
                (QStringList{
                    "     Warehouse 3, Lot 12", "FLOOR WEIGHTS & HEIGHTS",
                    "", // the base shears
                    "LATERAL LOADS AT EACH FLOOR", "WALL WIND PRESSURE LOADS", "NORMAL ROOF LOADS",
                    "ARCHED ROOF LOADS", "MONOSLOPED ROOF", "CHIMNEYS OR TANKS", "TRUSSED TOWERS",
                    "SOLID SIGNS", "OPEN SIGNS OR LATTICE FRAMES",
                    "UNBALANCED SNOW LOADS, GABLE & HIP:", "UNBALANCED SNOW LOADS, CURVED ROOFS:",
                    "UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:", "DRIFT & SLIDING SNOW LOADS:",
                    "UNIFORM LIVE LOADS", "CONSENTRATED LIVE LOADS"}));
        }
        QTemporaryDir dir;
        for (int floors = 1; floors <= 14; ++floors) {
            const CalcState job = FullJob(floors);
            const ReportLines report = BuildReport(job);
            const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
            QCOMPARE(Print(pdf, report, Saved(job)), QString());
            const QList<PrintedPage> pages = ReadPages(pdf);
            QVERIFY(pages.size() >= 2);
            CheckFrame(pages, QString::fromStdString(job.ReportTitle), Saved(job));
            std::map<size_t, Span> pageOf;
            CheckBody(report, pages, pageOf);
            QVERIFY2(!QTest::currentTestFailed(),
                     qPrintable(QStringLiteral("%1 floors").arg(floors)));
        }
    }

    // 100 floors: the seismic section and its two floor lists are longer than a page; they
    // start where they are, on the first page, and flow, while the groups between and after
    // them are kept whole.
    void aSectionLongerThanAPageFlows() {
        const CalcState job = FullJob(100);
        const ReportLines report = BuildReport(job);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tall.pdf"));
        QCOMPARE(Print(pdf, report, Saved(job)), QString());
        QList<PrintedPage> pages = ReadPages(pdf);
        CheckFrame(pages, QString::fromStdString(job.ReportTitle), Saved(job));
        // The floor list carries its heading onto the next page.
        QCOMPARE(pages[1].body.value(0), QStringLiteral("FLOOR WEIGHTS & HEIGHTS (continued)"));
        QVERIFY(TakeContinuedHeads(report, pages) >= 1);
        std::map<size_t, Span> pageOf;
        CheckBody(report, pages, pageOf);
        QVERIFY(!QTest::currentTestFailed());
        auto pageOfLine = [&](const std::string& line) {
            const auto at = std::find(report.lines.begin(), report.lines.end(), line);
            return at == report.lines.end() ? 0 : pageOf.at(at - report.lines.begin()).first;
        };
        QCOMPARE(pageOfLine("SEISMIC (EARTH QUAKE LOADS)"), 1);
        QCOMPARE(pageOfLine("FLOOR WEIGHTS & HEIGHTS"), 1);
    }

    // Sections longer than a page, each a line longer than the one before, so that their titles,
    // headings, wrapped lines and last lines come to every row of a page.
    void headingsWrappedAndLastLinesKeepTheirPage() {
        LineSink out;
        for (int k = 0; k < 50; ++k) {
            const std::string name = std::to_string(k);
            SectionTitle(out, "SECTION " + name);
            out.StartGroup();
            out.Add("LIST " + name + ":");
            for (int j = 1; j <= 60 + k; ++j) {
                out.Add("item " + name + "." + std::to_string(j));
                if (j != 20) continue;
                std::string note = "Note " + name + ":";
                for (int w = 0; w < 40; ++w)
                    note += " w" + name + "." + std::to_string(w);
                out.Add(note);
            }
            out.Add("end of list " + name);
        }
        out.Add(" ");
        out.Add("END OF REPORT");
        const ReportLines document = out.Take();
        const RunningHeader header{QStringLiteral("Shifting"), QStringLiteral("J. Smith"),
                                   QStringLiteral("1/2/90")};
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("shifting.pdf"));
        QCOMPARE(Print(pdf, document, header), QString());
        const QList<PrintedPage> pages = ReadPages(pdf);
        CheckFrame(pages, header.title, header);
        std::map<size_t, Span> pageOf;
        CheckBody(document, pages, pageOf);
    }

    // The sheets of six jobs: no heading (a structure type, a roof case) ends a page apart from
    // the step under it, and a table that runs onto another page begins there again with its
    // title, "(continued)", and its column heads; every line is printed once, in order.
    void theSheetKeepsItsHeadingsAndContinuesItsTables() {
        const CalcState jobs[] = {SheetJob(100, false, 0), SheetJob(40, true, 1),
                                  SheetJob(3, true, 4),    SheetJob(55, true, 2),
                                  SheetJob(12, false, 3),  SheetJob(70, true, 4)};
        QTemporaryDir dir;
        int continuedPages = 0;
        for (const CalcState& job : jobs) {
            const ReportLines sheet = BuildCalculationSheet(job);
            QVERIFY(!sheet.tables.empty());
            QVERIFY(!sheet.diagrams.empty()); // printed among the lines, which stay as they were
            const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
            QCOMPARE(Print(pdf, sheet, Saved(job)), QString());
            QList<PrintedPage> pages = ReadPages(pdf);
            CheckFrame(pages, QString::fromStdString(job.ReportTitle), Saved(job));
            continuedPages += TakeContinuedHeads(sheet, pages);
            QVERIFY2(!QTest::currentTestFailed(), job.ReportTitle.c_str());
            std::map<size_t, Span> pageOf;
            CheckBody(sheet, pages, pageOf);
            // A heading, its rule and the first line of the step under it share a page.
            for (size_t i = 0; i + 2 < sheet.lines.size(); ++i)
                if (!sheet.lines[i].empty() &&
                    sheet.lines[i + 1] == std::string(sheet.lines[i].size(), '-'))
                    QVERIFY2(pageOf[i].last == pageOf[i + 2].first, sheet.lines[i].c_str());
            QVERIFY2(!QTest::currentTestFailed(), job.ReportTitle.c_str());
        }
        QVERIFY(continuedPages >= 4);
    }

    // The summary, the report and the sheet printed as one document: each part begins at the top
    // of the page after the one the part before ends on, the summary first; "Page n of N" counts
    // the pages of all three; the signature block comes once, at the end; the footer is on every
    // page; every line of each part is printed once, in order, its sections and groups kept.
    void aPackageIsOneSignedDocument() {
        CalcState job = SheetJob(30, true, 2);
        job.ReportContents = {0, 1, 1, 1, 1, 1, 1};
        job.UniformLiveFlags[39] = -1; // the grandstands: a pick of several lines
        job.ConcentratedLiveFlags[2] = -1;
        job.ImpactFlags[1] = 1;
        job.SpecialLoadFlags[7] = -1;
        const ReportLines package = BuildPackage(job);
        const ReportLines parts[] = {BuildSummary(job), BuildReport(job, TitleBlock::LeftOut),
                                     BuildCalculationSheet(job, TitleBlock::LeftOut)};
        QCOMPARE(package.partStarts,
                 (std::vector<size_t>{parts[0].lines.size(),
                                      parts[0].lines.size() + parts[1].lines.size()}));
        const RunningHeader header = Saved(job);
        QCOMPARE(header.footer,
                 QStringLiteral("Corvane Design Loads 1.0 \u00B7 warehouse.cdl \u00B7 printed "
                                "2026-12-26"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("package.pdf"));
        QCOMPARE(Print(pdf, package, header), QString());
        QList<PrintedPage> pages = ReadPages(pdf);
        CheckFrame(pages, QString::fromStdString(job.ReportTitle), header);
        TakeContinuedHeads(package, pages);
        std::map<size_t, Span> pageOf;
        CheckBody(package, pages, pageOf);
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(pages.first().body.value(0), QStringLiteral("SUMMARY OF DESIGN LOADS"));
        size_t at = 0;
        int last = 0; // the page the part before ends on
        for (const ReportLines& part : parts) {
            const auto first = pageOf.lower_bound(at);
            QVERIFY(first != pageOf.end());
            QCOMPARE(first->second.first, last + 1);
            QCOMPARE(pages[last].body.value(0),
                     QString::fromStdString(package.lines[first->first]).simplified());
            at += part.lines.size();
            last = std::prev(pageOf.lower_bound(at))->second.last;
        }
        // The last page of lines, or the page after it where the signature block did not fit.
        QVERIFY(last == pages.size() || (last + 1 == pages.size() && pages.back().body.isEmpty() &&
                                         !pages.back().signature.isEmpty()));
        // The page before a part's first ends with the part before it.
        auto lastRowBefore = [&](size_t part) {
            const QStringList& body = pages[pageOf.at(package.partStarts[part]).first - 2].body;
            return body.isEmpty() ? QString() : body.constLast();
        };
        QCOMPARE(lastRowBefore(0), QStringLiteral("END OF SUMMARY"));
        QCOMPARE(lastRowBefore(1), QStringLiteral("END OF REPORT"));
        QVERIFY(pages.size() >= 4);
    }

    // The footer names the program and its version, the job's file by its name alone (or that
    // the job is not saved) and the day printed, in ISO form under every locale; HeaderOf puts
    // it on the job's pages, printed today. Where the row is short, the footer is cut short
    // beside the page's number, never over it.
    void theFooterNamesTheProgramTheJobAndTheDay() {
        const struct {
            QString jobFile;
            QDate printed;
            QString footer;
        } rows[] = {
            {QStringLiteral("/srv/jobs/warehouse.cdl"), QDate(2026, 12, 26),
             QStringLiteral(
                 "Corvane Design Loads 1.0 \u00B7 warehouse.cdl \u00B7 printed 2026-12-26")},
            {QStringLiteral("office tower.v2.cdl"), QDate(2027, 1, 5),
             QStringLiteral("Corvane Design Loads 1.0 \u00B7 office tower.v2.cdl \u00B7 printed "
                            "2027-01-05")},
            {QString(), QDate(2026, 12, 26),
             QStringLiteral("Corvane Design Loads 1.0 \u00B7 not saved \u00B7 printed 2026-12-26")},
        };
        const QLocale before;
        for (const QLocale& locale :
             {QLocale(QLocale::C), QLocale(QLocale::German, QLocale::Germany),
              QLocale(QLocale::Arabic, QLocale::Egypt)}) {
            QLocale::setDefault(locale);
            for (const auto& r : rows)
                QCOMPARE(PageFooter(r.jobFile, r.printed), r.footer);
        }
        QLocale::setDefault(before);
        CalcState s;
        InitialiseState(s);
        const QDate today = QDate::currentDate();
        const QString footer = HeaderOf(s, QStringLiteral("a.cdl")).footer;
        QVERIFY2(footer == PageFooter(QStringLiteral("a.cdl"), today) ||
                     footer == PageFooter(QStringLiteral("a.cdl"), today.addDays(1)),
                 qPrintable(footer));

        const RunningHeader header{
            QStringLiteral("Large"), QStringLiteral("J. Smith"), QStringLiteral("1/2/90"),
            PageFooter(QString(120, QLatin1Char('n')) + QStringLiteral(".cdl"),
                       QDate(2026, 12, 26))};
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("large.pdf"));
        QCOMPARE(Print(pdf, Document({"line 1", "line 2"}), header, LargeFont()), QString());
        const QList<PrintedPage> pages = ReadPages(pdf);
        QVERIFY(!pages.isEmpty());
        for (qsizetype n = 0; n < pages.size(); ++n) {
            const QString& foot = pages[n].footer;
            const QString number = QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size());
            QVERIFY2(foot.endsWith(QChar(0x2026) + QLatin1Char(' ') + number), qPrintable(foot));
            QVERIFY2(header.footer.startsWith(foot.chopped(number.size() + 2)), qPrintable(foot));
        }
    }

    // Whatever the lengths, the footer keeps the program, the version, the job file and the day
    // printed: a long file name is shortened in its middle, never the date. A long title is
    // shortened the same way in the header, and printed whole once, at the top of the first page.
    void theFooterAndTheHeaderKeepTheirFacts() {
        QTemporaryDir dir;
        const QString head = QStringLiteral("Corvane Design Loads 1.0 \u00B7 ");
        const QString tail = QStringLiteral(" \u00B7 printed 2027-01-04 Page 1 of 1");
        const QChar ellipsis(0x2026);
        for (const int length : {10, 30, 60, 120}) {
            QString name = QStringLiteral("c4_drift_reentrant_sliding_").repeated(5);
            name = name.left(length - 4) + QStringLiteral(".cdl");
            const QString pdf = dir.filePath(QStringLiteral("f%1.pdf").arg(length));
            const RunningHeader header{
                QStringLiteral("Hall"), QStringLiteral("J. Smith"), QStringLiteral("1/2/90"),
                PageFooter(QStringLiteral("/srv/") + name, QDate(2027, 1, 4))};
            QCOMPARE(Print(pdf, Document({"     Hall", "END OF REPORT"}), header), QString());
            const QString footer = ReadPages(pdf).value(0).footer;
            QVERIFY2(footer.startsWith(head) && footer.endsWith(tail), qPrintable(footer));
            const QString shown =
                footer.mid(head.size(), footer.size() - head.size() - tail.size());
            if (length <= 10) {
                QCOMPARE(shown, name);
                continue;
            }
            const qsizetype cut = shown.indexOf(ellipsis);
            QVERIFY2(cut > 4 && cut < shown.size() - 5, qPrintable(shown)); // the 30 of them too
            QVERIFY(name.startsWith(shown.left(cut)) && name.endsWith(shown.mid(cut + 1)));
        }
        QString title;
        for (int i = 0; title.size() < 200; ++i)
            title += QStringLiteral("Hall%1 ").arg(i);
        title = title.left(200);
        const QString pdf = dir.filePath(QStringLiteral("title.pdf"));
        const RunningHeader header{title, QStringLiteral("J. Smith"), QStringLiteral("1/2/90")};
        QCOMPARE(Print(pdf, Document({"SUMMARY OF DESIGN LOADS", "END OF SUMMARY"}), header),
                 QString());
        const QList<PrintedPage> pages = ReadPages(pdf);
        QCOMPARE(pages.size(), 1);
        const qsizetype cut = pages[0].title.indexOf(ellipsis);
        QVERIFY2(cut > 10, qPrintable(pages[0].title));
        QVERIFY(title.startsWith(pages[0].title.left(cut)));
        QVERIFY(WithoutBlanks(pages[0].body.join(QString()))
                    .startsWith(WithoutBlanks(title) + QStringLiteral("SUMMARYOFDESIGNLOADS")));
    }

    // The package ends with the preparer's and the checker's lines, each with signature and date,
    // and the revision; every page's header shows the revision.
    void thePackageHasAChecker() {
        CalcState job = SheetJob(3, false, 1);
        job.ReportCheckedBy = "A. Checker";
        job.ReportRevision = "B";
        RunningHeader header = Saved(job);
        header.checkerBlock = true;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("package.pdf"));
        QCOMPARE(Print(pdf, BuildPackage(job), header), QString());
        const QList<PrintedPage> pages = ReadPages(pdf);
        QVERIFY(pages.size() >= 2);
        for (const PrintedPage& page : pages)
            QVERIFY2(page.title.endsWith(QStringLiteral(" Revision B")), qPrintable(page.title));
        const QString signature =
            QStringLiteral("Signature: ____________________ Date: ____________");
        QCOMPARE(pages.back().signature,
                 (QStringList{QStringLiteral("Prepared by: ") + header.engineer, signature,
                              QStringLiteral("Checked by: A. Checker"), signature,
                              QStringLiteral("Revision: B"), QStringLiteral("Seal")}));
        // Without a checker or a revision: lines to write them on, and no revision in the header.
        job.ReportCheckedBy.clear();
        job.ReportRevision.clear();
        header = Saved(job);
        header.checkerBlock = true;
        QCOMPARE(Print(pdf, BuildPackage(job), header), QString());
        const QList<PrintedPage> blank = ReadPages(pdf);
        QVERIFY(!blank.front().title.contains(QStringLiteral("Revision")));
        QVERIFY(
            blank.back().signature.contains(QStringLiteral("Checked by: ____________________")));
        QVERIFY(blank.back().signature.contains(QStringLiteral("Revision: ________")));
    }

    // The signature block after the last line, or on a page of its own when what is left of the
    // last page is too short for it; never over the footer.
    void theSignatureBlockEndsTheLastPage() {
        const RunningHeader header{QStringLiteral("Short"), QStringLiteral("J. Smith"),
                                   QStringLiteral("1/2/90")};
        QTemporaryDir dir;
        bool after = false, alone = false;
        for (int count = 20; count <= 60; ++count) {
            std::vector<std::string> lines;
            QStringList expected;
            for (int i = 1; i <= count; ++i) {
                lines.push_back("line " + std::to_string(i));
                expected << QString::fromStdString(lines.back());
            }
            const QString pdf = dir.filePath(QStringLiteral("short.pdf"));
            QCOMPARE(Print(pdf, Document(lines), header), QString());
            const QList<PrintedPage> pages = ReadPages(pdf);
            CheckFrame(pages, header.title, header);
            QVERIFY2(!QTest::currentTestFailed(),
                     qPrintable(QStringLiteral("%1 lines").arg(count)));
            QStringList printed;
            for (const PrintedPage& page : pages)
                printed << page.body;
            QCOMPARE(printed, expected);
            (pages.back().body.isEmpty() ? alone : after) = true;
        }
        QVERIFY(after && alone);
    }
};

CORVANE_UI_TEST_MAIN(ReportPrinterTest)
#include "report_printer_test.moc"
