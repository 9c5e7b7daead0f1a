// Printing hostile report lines: runs without a blank wider than the page, long words after an
// indent, lines of blanks, a line exactly as wide as the page. Each must finish, and every
// character of it must reach the page, in order, whatever the font.

#include "ui_test.h"

#include "report/report_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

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
                {
                    QPdfWriter writer(pdf);
                    writer.setPageSize(QPageSize(QPageSize::Letter));
                    writer.setResolution(300);
                    const std::vector<std::string> lines = {"     Title", h.line.toStdString(),
                                                            "END OF REPORT"};
                    QCOMPARE(PrintReport(lines, writer, font), QString());
                }
                QProcess pdftotext;
                pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
                QVERIFY(pdftotext.waitForFinished(20000));
                const QString text =
                    WithoutBlanks(QString::fromUtf8(pdftotext.readAllStandardOutput()));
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

    // A title of a million characters without a blank: every character reaches the page, in
    // order, and nothing else (the widths of such a line once overflowed, and printing it took
    // time growing with the square of its length).
    void aMillionCharactersPrintWhole() {
        QString title;
        title.reserve(1000000);
        for (int i = 0; title.size() < 1000000; ++i) // letters only: no footer can pass for them
            title += QChar(u'a' + (i * 7 + i / 26) % 26);
        title.truncate(1000000);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setResolution(300);
            const std::vector<std::string> lines = {"     Title", title.toStdString(),
                                                    "END OF REPORT"};
            QCOMPARE(PrintReport(lines, writer, DefaultFont()), QString());
        }
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(120000));
        QString text = WithoutBlanks(QString::fromUtf8(pdftotext.readAllStandardOutput()));
        text.remove(QRegularExpression(QStringLiteral("Page\\d+")));
        QCOMPARE(text.size(), title.size() + 16);
        QVERIFY(text == QStringLiteral("Title") + title + QStringLiteral("ENDOFREPORT"));
    }
};

CORVANE_UI_TEST_MAIN(ReportPrinterTest)
#include "report_printer_test.moc"
