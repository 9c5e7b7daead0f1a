// corvane-report: the lines of a job's report on standard output, the same as the viewer's, or
// the printed report as a PDF; a clear one-line message for a bad job or output.

#include "ui_test.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/package.h"
#include "core/documents/report_builder.h"
#include "core/documents/results_export.h"
#include "core/documents/stored_loads.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/job_file.h"
#include "print/report_printer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;

namespace {

// What one run of the program left behind. `exit` is -1 when the program crashed, so it cannot be
// mistaken for the codes the tests expect: 0 for success, 1 for a failure, 2 for a usage fault.
struct Run {
    int exit;
    QString out, err;
};

// `input`: standard input, closed after it; `inChild`, where given, runs in the child before the
// program starts; standard output goes to `output` where one is named.
Run Report(const QStringList& arguments, const QByteArray& input = {},
           const std::function<void()>& inChild = {}, const QString& output = {}) {
    QProcess p;
    // No display: the report must not need one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    if (inChild) p.setChildProcessModifier(inChild);
    if (!output.isEmpty()) p.setStandardOutputFile(output);
    p.start(QStringLiteral(CORVANE_REPORT), arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The same with a limit on the size of the run's files (ulimit -f) and the signal of a write
// past it at its default, as a user's shell leaves them, in the run alone.
Run ReportUnderLimit(const QStringList& arguments, rlim_t bytes, const QString& output = {}) {
    return Report(
        arguments, {},
        [bytes] {
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        output);
}

// The same run by a user who is not root (root may write any file).
Run ReportAsAnotherUser(const QStringList& arguments) {
    return Report(arguments, {}, [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    });
}

// A job with a seismic, a snow and a special section, its loads computed: two floors, T = 1 s,
// V = 66.67 lbs; a flat roof of 21 psf.
CalcState Sample() {
    // The order matters: each calculation reads the inputs set above it. The factors are mostly 1
    // to keep the figures easy to follow, and the tests below quote them literally, so a change
    // here changes their expected texts.
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Warehouse 3";
    s.ReportEngineer = "J. Smith";
    // The switches at 1, 3 and 6 are on: seismic, snow and special. The others stay off so that a
    // test can see a section being left out.
    s.ReportContents = {0, 1, 0, 1, 0, 0, 1};
    s.SeismicZone = 2;
    s.SeismicAv = 0.2f;
    s.SeismicImportance = s.ForceFactorK = s.SoilFactorS = 1;
    s.PeriodWidth = s.PeriodDepth = 1;
    s.FloorCount = 2;
    // Floors are counted from 1, so with a FloorCount of 2 the entries used are 1 and 2.
    s.FloorWeights[1] = s.FloorWeights[2] = 1000;
    s.FloorHeights[1] = 10;
    s.FloorHeights[2] = 20;
    // Every expected text below rests on these loads, so a refused calculation ends the test
    // program at once and does not let each test fail for a reason hard to trace.
    if (CalculateLateralLoads(s).stopped) qFatal("the sample's loads are refused");
    s.GroundSnowLoad = 30;
    s.SnowExposure = 0.7f;
    s.SnowImportance = 1;
    // The flat roof load is 0.7 x 1 x 30 = 21 psf, the product that the calculation sheet spells
    // out.
    if (SelectRoofCase(s, FlatRoof).stopped) qFatal("the sample's roof is refused");
    // Chosen loads are flagged with -1, not 1.
    s.SpecialLoadFlags[2] = -1;
    return s;
}

// The name is always job.cdl, which the footer of the printed report shows, so a second call with
// the same folder writes over the first job.
QString WriteJobFile(const QTemporaryDir& dir, const CalcState& s) {
    const QString path = dir.filePath(QStringLiteral("job.cdl"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(WriteJob(s, {})));
    return path;
}

} // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheReportLinesOfTheJob() {
        QTemporaryDir dir;
        const CalcState s = Sample();
        const Run r = Report({WriteJobFile(dir, s)});
        QCOMPARE(r.exit, 0);
        QVERIFY(r.err.isEmpty());
        QStringList expected;
        for (const auto& line : BuildReport(s).lines)
            expected << QString::fromStdString(line);
        // join puts a newline between the lines only, and the program ends the last one too, hence
        // the one added.
        QCOMPARE(r.out, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(r.out.contains(QStringLiteral("SPECIAL LOADS")));
        QVERIFY(!r.out.contains(QStringLiteral("WIND LOADS"))); // the job's switches apply
    }

    void writesThePrintedReportAsPdf() {
        QTemporaryDir dir;
        const CalcState s = Sample();
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        const Run r = Report({WriteJobFile(dir, s), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.exit, 0);
        const auto text = PdfText(pdf);
        QVERIFY(text);
        const QString printed = *text;
        // The end of the last line found. Each search starts from here, so the lines must come in
        // the report's order, and a line that occurs twice in the report must occur twice in the
        // PDF.
        qsizetype at = 0;
        for (const auto& line : BuildReport(s).lines) {
            // Indentation is cut off and blank lines are skipped, because the text taken from a
            // PDF need not keep the spacing of the report.
            const QString l = QString::fromStdString(line).trimmed();
            if (l.isEmpty()) continue;
            const qsizetype found = printed.indexOf(l, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + l));
            at = found + l.size();
        }
        // The job's title heads the pages, its engineer signs the last one, and the footer counts
        // the pages.
        QVERIFY(printed.indexOf(QStringLiteral("Engineer: J. Smith"), at) > at);
        QVERIFY(printed.startsWith(QStringLiteral("Warehouse 3\n")));
        // The \1 stands for the number just matched, so only a last page such as "Page 3 of 3"
        // passes, and only at the very end of the text.
        QVERIFY(QRegularExpression(QStringLiteral("Page (\\d+) of \\1\\s*$"))
                    .match(printed)
                    .hasMatch());
        // Beside the number, the program, the job's file and the day printed.
        QVERIFY2(
            QRegularExpression(QStringLiteral("\n *Corvane Design Loads 1\\.0 \u00B7 job\\.cdl "
                                              "\u00B7 printed \\d{4}-\\d\\d-\\d\\d +Page "
                                              "(\\d+) of \\1\\s*$"))
                .match(printed)
                .hasMatch(),
            qPrintable(printed.right(200)));
    }

    // --package: the summary, the report and the sheet as one document, on standard output or
    // printed: each part from a new page, the pages counted across them, the footer on every
    // page, the signature once, at the end. It takes no sheet, CSV or JSON beside it.
    void printsThePackage() {
        QTemporaryDir dir;
        const CalcState s = Sample();
        const QString job = WriteJobFile(dir, s);
        const Run text = Report({job, QStringLiteral("--package")});
        QCOMPARE(text.exit, 0);
        QVERIFY(text.err.isEmpty());
        QString expected;
        for (const auto& line : BuildPackage(s).lines)
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        QCOMPARE(text.out, expected);
        QVERIFY(text.out.startsWith(QStringLiteral("SUMMARY OF DESIGN LOADS\n")));
        QVERIFY(text.out.contains(
            QStringLiteral("\nBase shear V, width dir. = 0.07 kips (66.67 lbs)\n")));

        const QString pdf = dir.filePath(QStringLiteral("package.pdf"));
        const QDate day = QDate::currentDate();
        QCOMPARE(Report({QStringLiteral("--pdf"), pdf, QStringLiteral("--package"), job}).exit, 0);
        QStringList pages = PdfText(pdf).value_or(QString()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        QVERIFY(pages.size() >= 3);
        QStringList firsts; // each page's first line under the running header
        for (qsizetype n = 0; n < pages.size(); ++n) {
            QStringList rows;
            for (const QString& row : pages[n].split(QLatin1Char('\n')))
                if (!row.trimmed().isEmpty()) rows << row.simplified();
            QVERIFY(rows.size() >= 4);
            QCOMPARE(rows[0], QStringLiteral("Warehouse 3"));
            firsts << rows[2];
            const QString number = QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size());
            QVERIFY2(rows.last() == PageFooter(job, day) + u' ' + number ||
                         rows.last() == PageFooter(job, day.addDays(1)) + u' ' + number,
                     qPrintable(rows.last()));
            QCOMPARE(pages[n].count(QStringLiteral("Prepared by: J. Smith")),
                     n + 1 == pages.size() ? 1 : 0);
        }
        QCOMPARE(firsts.first(), QStringLiteral("SUMMARY OF DESIGN LOADS"));
        // The report and the sheet begin under the page header, without their own title block.
        QCOMPARE(firsts.count(QStringLiteral("Warehouse 3")), 0);
        const qsizetype report = firsts.indexOf(QStringLiteral("SEISMIC (EARTH QUAKE LOADS)"));
        const qsizetype sheet = firsts.indexOf(QStringLiteral("CALCULATION SHEET"));
        QVERIFY(report == 1 && sheet > report);
        QVERIFY(pages[report - 1].contains(QStringLiteral("END OF SUMMARY")));
        QVERIFY(pages[sheet - 1].contains(QStringLiteral("END OF REPORT")));

        for (const QStringList& wrong :
             {QStringList{job, QStringLiteral("--package"), QStringLiteral("--sheet")},
              QStringList{job, QStringLiteral("--sheet"), QStringLiteral("--package"),
                          QStringLiteral("--pdf"), pdf},
              QStringList{job, QStringLiteral("--package"), QStringLiteral("--csv")},
              QStringList{job, QStringLiteral("--json"), QStringLiteral("--package")},
              QStringList{QStringLiteral("--site"), QStringLiteral("62701"),
                          QStringLiteral("--package")}}) {
            const Run r = Report(wrong);
            QCOMPARE(r.exit, 2);
            QVERIFY(r.out.isEmpty());
            QVERIFY(r.err.startsWith(QStringLiteral("usage: corvane-report")));
        }
    }

    // --sheet puts the calculation sheet in the report's place, on standard output or printed;
    // --csv and --json write the stored results; they take no sheet and no PDF.
    void printsTheSheetAndTheResults() {
        QTemporaryDir dir;
        const CalcState s = Sample();
        const QString job = WriteJobFile(dir, s);
        // Ends each line with a newline, the last one included, as the program does on standard
        // output.
        auto joined = [](const ReportLines& lines) {
            QString text;
            for (const auto& line : lines.lines)
                text += QString::fromStdString(line) + QLatin1Char('\n');
            return text;
        };
        const Run sheet = Report({job, QStringLiteral("--sheet")});
        QCOMPARE(sheet.exit, 0);
        QCOMPARE(sheet.out, joined(BuildCalculationSheet(s)));
        // The line shows the sum with the sample's own figures: exposure 0.7, importance 1 and a
        // ground load of 30 psf. The result, 21.00 psf, is looked for in the PDF below.
        QVERIFY(sheet.out.contains(QStringLiteral("      = 0.7 x 1 x 30 psf\n")));

        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QCOMPARE(Report({job, QStringLiteral("--sheet"), QStringLiteral("--pdf"), pdf}).exit, 0);
        const auto text = PdfText(pdf);
        QVERIFY(text);
        const QString printed = *text;
        QVERIFY(printed.startsWith(QStringLiteral("Warehouse 3\n")));
        QVERIFY(printed.indexOf(QStringLiteral("CALCULATION SHEET")) <
                printed.indexOf(QStringLiteral("= 21.00 psf")));
        QVERIFY(printed.contains(QStringLiteral("END OF CALCULATION SHEET")));

        const Run csv = Report({job, QStringLiteral("--csv")});
        QCOMPARE(csv.exit, 0);
        QCOMPARE(csv.out, QString::fromStdString(ResultsCsv(s)));
        // The comparison above would also pass if both sides lacked the snow loads; this makes
        // sure they are there.
        QVERIFY(csv.out.contains(QStringLiteral("Snow,")));
        const Run json = Report({job, QStringLiteral("--json")});
        QCOMPARE(json.exit, 0);
        QCOMPARE(json.out, QString::fromStdString(ResultsJson(s)));

        // The three pairs each name two outputs for one run. The program must choose neither:
        // nothing goes to standard output, and the exit code is that of a usage fault.
        for (const QStringList& wrong :
             {QStringList{job, QStringLiteral("--csv"), QStringLiteral("--json")},
              QStringList{job, QStringLiteral("--csv"), QStringLiteral("--sheet")},
              QStringList{job, QStringLiteral("--json"), QStringLiteral("--pdf"), pdf}}) {
            const Run r = Report(wrong);
            QCOMPARE(r.exit, 2);
            QVERIFY(r.out.isEmpty());
            QVERIFY(r.err.startsWith(QStringLiteral("usage: corvane-report")));
        }
    }

    // A job whose stored loads its inputs do not give: every mode prints the loads the inputs
    // give, the same figures in each, and says on standard error what was worked out again.
    void loadsAreWorkedOutAgainInEveryMode() {
        QTemporaryDir dir;
        const CalcState s = Sample();
        // The job is edited as text, as a user with an editor might do it, because WriteJob itself
        // would store the right figure.
        std::string text = WriteJob(s, {});
        const std::string key = "\"BaseShearWidth\": ";
        const size_t at = text.find(key) + key.size();
        // Replaces what stands between the key and the next comma, so the 66.67 worked out for the
        // sample becomes 1.0 and the JSON around it stays well formed. This needs another entry
        // after the key; as the last in its object it would have no comma of its own.
        text.replace(at, text.find(',', at) - at, "1.0");
        const QString job = dir.filePath(QStringLiteral("edited.cdl"));
        {
            QFile f(job);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(text));
        }
        // Only the width total was changed, so it is the only load named. The message goes to
        // standard error, which keeps the report and the CSV and JSON files free of it.
        const QString said =
            QStringLiteral("The loads stored with the job are not what its inputs give; they were "
                           "worked out again:\nTotal base shear, width: 1.00 lbs stored, 66.67 lbs "
                           "from the inputs\n");
        auto joined = [](const ReportLines& lines) {
            QString out;
            for (const auto& line : lines.lines)
                out += QString::fromStdString(line) + QLatin1Char('\n');
            return out;
        };
        // The expected output is built from s, whose loads are the right ones, and not from the
        // edited file. The exit code is 0: loads worked out again are reported but are no failure.
        const Run report = Report({job});
        QCOMPARE(report.exit, 0);
        QCOMPARE(report.err, said);
        QCOMPARE(report.out, joined(BuildReport(s)));
        QVERIFY(report.out.contains(
            QStringLiteral("Total Base Shear Force, in the width dir. = 66.67 lbs\n")));
        const Run sheet = Report({job, QStringLiteral("--sheet")});
        QCOMPARE(sheet.err, said);
        QCOMPARE(sheet.out, joined(BuildCalculationSheet(s)));
        const Run csv = Report({job, QStringLiteral("--csv")});
        QCOMPARE(csv.err, said);
        QCOMPARE(csv.out, QString::fromStdString(ResultsCsv(s)));
        // Looks for the figure itself in the CSV: 66.67 must be there and not the stored 1.00.
        QVERIFY(csv.out.contains(QStringLiteral("Seismic,Base shear,width,66.67,lbs,")));
        const Run json = Report({job, QStringLiteral("--json")});
        QCOMPARE(json.err, said);
        QCOMPARE(json.out, QString::fromStdString(ResultsJson(s)));
        const QString pdf = dir.filePath(QStringLiteral("edited.pdf"));
        const Run printed = Report({job, QStringLiteral("--pdf"), pdf});
        // With --pdf the notice must still reach standard error, since the printed pages are
        // compared only for the load.
        QCOMPARE(printed.exit, 0);
        QCOMPARE(printed.err, said);
        QVERIFY(PdfText(pdf).value_or(QString()).contains(
            QStringLiteral("Total Base Shear Force, in the width dir. = 66.67 lbs")));
        // The job as the program wrote it: not a word.
        QVERIFY(Report({WriteJobFile(dir, s)}).err.isEmpty());
    }

    // A job whose site's maps give more than it uses: said on standard error, in the report's,
    // the sheet's and the package's runs; the exit status is as it would be.
    void aValueLowerThanTheSitesIsSaid() {
        QTemporaryDir dir;
        CalcState s = Sample(); // zone 2, Av 0.20; 30 psf
        s.SiteChosen = 1;
        s.SiteName = "Boston, MA 02108";
        s.SiteLatitude = 42.36f;
        s.SiteLongitude = -71.07f;
        const QString job = WriteJobFile(dir, s);
        const QString said = QStringLiteral(
            "corvane-report: The job's ground snow load is lower than the maps give for its site, "
            "Boston, MA 02108 (42.36 N, 71.07 W): the summary's site check says by how much.\n");
        for (const QStringList& mode : {QStringList{}, QStringList{QStringLiteral("--sheet")},
                                        QStringList{QStringLiteral("--package")}}) {
            const Run r = Report(QStringList{job} + mode);
            QCOMPARE(r.exit, 0);
            QCOMPARE(r.err, said);
        }
        const Run sheet = Report({job, QStringLiteral("--sheet")});
        QVERIFY(sheet.out.contains(QStringLiteral(
            "Ground snow load: LOWER than the maps give: the job uses 30 psf; the maps give 40 psf "
            "for this site.\n")));
        QVERIFY(Report({job, QStringLiteral("--csv")}).err.isEmpty()); // the results: no word
    }

    // A load whose inputs the job holds but that they cannot give (the window cleared the drift
    // when pg became too small) is named once on standard error, with the window's reason, in
    // every mode; the report is printed without it, and the run does not fail.
    void aLoadTheInputsCannotGiveIsNamed() {
        QTemporaryDir dir;
        CalcState s = Sample();
        s.DriftCase = 1;
        QVERIFY(!RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);
        s.GroundSnowLoad = 1e-40f;
        QCOMPARE(SnowInputsChanged(s).size(), size_t{1}); // the window's line, once
        QCOMPARE(s.DriftTopLoad, 0.0f);
        const QString job = WriteJobFile(dir, s);
        const QString said = QStringLiteral(
            "corvane-report: Surcharge due to Drifts & Sliding snow could not be worked out from "
            "the job's inputs: The ground snow load is so small that the balanced snow depth hb "
            "is 0 ft: there is no snow to drift. Check the ground snow load.\n");
        for (const QStringList& mode :
             {QStringList{}, QStringList{QStringLiteral("--sheet")},
              QStringList{QStringLiteral("--csv")},
              QStringList{QStringLiteral("--pdf"), dir.filePath(QStringLiteral("out.pdf"))}}) {
            const Run r = Report(QStringList{job} + mode);
            QCOMPARE(r.exit, 0);
            QCOMPARE(r.err, said);
        }
    }

    // A load too large to print: the rest is printed, the load is named, and the run fails.
    void aLineThatCannotBeBuiltFailsTheRun() {
        QTemporaryDir dir;
        CalcState s = Sample();
        // The flat roof's 21 psf was worked out from a ground load of 30 psf, which the next line
        // replaces, so it is taken out first.
        EraseSnowResult(s, FlatRoof);
        // Just under the largest float, about 3.4e38. The peak load, 0.7 x 3e38 = 2.1e38, still
        // fits, but the valley load is three times that, 6.3e38, and does not.
        s.GroundSnowLoad = 3e38f;
        // Only the snow section is on, so its one line that cannot be formed is the only cause of
        // failure.
        s.ReportContents = {0, 0, 0, 1, 0, 0, 0};
        // The calculation itself is not refused. The overflow shows only when the line for the
        // valleys is put together.
        QVERIFY(!SelectRoofCase(s, UnbalancedMultiPeak).stopped);
        const QString job = WriteJobFile(dir, s);
        const QString said =
            QStringLiteral("corvane-report: Des. Snow Load in Valleys = 3 x 2.1E+38 psf cannot be "
                           "formed: it is beyond the largest number the program holds.\n");
        const Run report = Report({job});
        // The run fails, yet the peaks' line and the closing line are printed, so a single bad
        // load does not cost the reader the others.
        QCOMPARE(report.exit, 1);
        QCOMPARE(report.err, said);
        QVERIFY(report.out.contains(QStringLiteral("Des. Snow Load at peaks = ")));
        QVERIFY(report.out.endsWith(QStringLiteral("END OF REPORT\n")));
        // The CSV goes through the same failure: the same sentence on standard error, the same
        // exit code and the peaks' row kept.
        const Run csv = Report({job, QStringLiteral("--csv")});
        QCOMPARE(csv.exit, 1);
        QCOMPARE(csv.err, said);
        QVERIFY(csv.out.contains(QStringLiteral("Snow,Unbalanced load on Multiple Roofs,peaks,")));
    }

    // --site ZIP: three lines for scripts, the proposals of the three map dialogs from the
    // table and maps the program ships; "none" where a dialog proposes nothing.
    void printsTheSitesProposals() {
        const QString governs = QStringLiteral(" The code's own map governs.\n");
        const QString nothing = QStringLiteral(" Nothing proposed.\n");
        const QString uncovered = QStringLiteral("  The map does not cover this site.") + nothing;
        struct Row {
            QString site;
            QString out;
        } rows[] = {
            {QStringLiteral("62701"),
             "Seismic zone: 1 (Av = .10)\n  Zone 1 on the seismic zone map." + governs +
                 "Basic wind speed: 70 mph\n  70 mph on the wind speed map." + governs +
                 "Ground snow load: 20 psf\n  20 psf on the ground snow load map." + governs},
            // the map's own zone, the higher one proposed, how far it lies, and Av
            {QStringLiteral("12345"),
             "Seismic zone: 2 (Av = .20)\n  Zone 1 at the site. Near the zone 2 line: zone 2 "
             "proposed (9.7 miles away)." +
                 governs + "Basic wind speed: 80 mph\n  80 mph on the wind speed map." + governs +
                 "Ground snow load: 50 psf\n  40 psf at the site. Near the 50 psf line: 50 psf "
                 "proposed (19.5 miles away)." +
                 governs},
            // Alaska is on no snow map; the wind map's note for Hawaii
            {QStringLiteral("99501"),
             "Seismic zone: 4 (Av = .40)\n  Zone 4 on the seismic zone map." + governs +
                 "Basic wind speed: 90 mph\n  80 mph at the site. Near the 90 mph line: 90 mph "
                 "proposed (12.5 miles away)." +
                 governs + "Ground snow load: none\n" + uncovered},
            {QStringLiteral("96813"),
             "Seismic zone: 2 (Av = .20)\n  Zone 2 on the seismic zone map." + governs +
                 "Basic wind speed: 110 mph\n  110 mph, the map's note for Hawaii." + governs +
                 "Ground snow load: none\n" + uncovered},
            // which kind of none: no map, a special wind region, No Data
            {QStringLiteral("00901"),
             "Seismic zone: 3 (Av = .30)\n  Zone 3 on the seismic zone map." + governs +
                 "Basic wind speed: none\n" + uncovered + "Ground snow load: none\n" + uncovered},
            {QStringLiteral("80517"),
             "Seismic zone: 1 (Av = .10)\n  Zone 1 on the seismic zone map." + governs +
                 "Basic wind speed: none\n  A special wind region: the basic wind speed needs a "
                 "site study." +
                 nothing +
                 "Ground snow load: none\n  No Data on the ground snow load map: a site study is "
                 "needed." +
                 nothing},
            // a place, as the Site box takes it; and the miles to a special wind region and
            // to No Data
            {QStringLiteral("Boulder, Colorado"),
             "Seismic zone: 1 (Av = .10)\n  Zone 1 on the seismic zone map." + governs +
                 "Basic wind speed: 70 mph\n  70 mph on the wind speed map. A special wind "
                 "region lies 4.1 miles away: a site study may be needed." +
                 governs +
                 "Ground snow load: 25 psf\n  25 psf on the ground snow load map. A No Data area "
                 "of the map lies 0.8 mile away: a site study may be needed." +
                 governs},
        };
        for (const Row& r : rows) {
            const Run run = Report({QStringLiteral("--site"), r.site});
            QCOMPARE(run.exit, 0);
            QCOMPARE(run.out, r.out);
            QVERIFY(run.err.isEmpty());
        }
        const struct {
            QStringList arguments;
            int exit;
            QString err;
        } refused[] = {
            {{QStringLiteral("--site"), QStringLiteral("99999")},
             1,
             QStringLiteral("corvane-report: No ZIP code 99999 in the site table.\n")},
            {{QStringLiteral("--site"), QStringLiteral("6270")},
             1,
             QStringLiteral("corvane-report: A ZIP code has five digits: 6270 is not one.\n")},
            // the command line has no list of places to pick from
            {{QStringLiteral("--site"), QStringLiteral("Springfield")},
             1,
             QStringLiteral("corvane-report: \"Springfield\" matches 27 places: add the state "
                            "(Springfield, IL).\n")},
            {{QStringLiteral("--site"), QStringLiteral("-89.65, 39.80")},
             1,
             QStringLiteral("corvane-report: 89.65 S, 39.80 E lies on no area of the map. "
                            "Nothing proposed. Did you mean 39.80, -89.65?\n")},
            {{QStringLiteral("--site"), QStringLiteral("Denvr, CO")},
             1,
             QStringLiteral("corvane-report: No place in the site table begins with \"Denvr, "
                            "CO\". Did you mean Denver, CO?\n")},
            {{QStringLiteral("--site")},
             1,
             QStringLiteral("corvane-report: --site needs a site: a ZIP code, a place or a "
                            "latitude and longitude\n")},
        };
        for (const auto& r : refused) {
            const Run run = Report(r.arguments);
            QCOMPARE(run.exit, r.exit);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err, r.err);
        }
        // A site is no job: with a job or another output it is a usage fault.
        QTemporaryDir dir;
        const QString job = WriteJobFile(dir, Sample());
        for (const QStringList& wrong :
             {QStringList{job, QStringLiteral("--site"), QStringLiteral("62701")},
              QStringList{QStringLiteral("--site"), QStringLiteral("62701"),
                          QStringLiteral("--json")},
              QStringList{QStringLiteral("--site"), QStringLiteral("62701"),
                          QStringLiteral("--site"), QStringLiteral("62702")},
              QStringList{QStringLiteral("--site"), QStringLiteral("-"),
                          QStringLiteral("62701")}}) {
            const Run run = Report(wrong);
            QCOMPARE(run.exit, 2);
            QVERIFY(run.out.isEmpty());
            QVERIFY(run.err.startsWith(QStringLiteral("usage: corvane-report")));
        }
        QVERIFY(Report({QStringLiteral("--help")})
                    .out.contains(QStringLiteral("       corvane-report --site SITE [SITE ...] "
                                                 "[--csv]\n       corvane-report --site - "
                                                 "[--csv]\n")));
    }

    // Several sites, from the command line or standard input (anything the Site box takes): a
    // block for each, under the site's name, or with --csv a row for each; a site not found is
    // said, fails the run, and keeps its row.
    void answersSeveralSites_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString governs = QStringLiteral(" The code's own map governs.\n");
        const QString springfield =
            "Seismic zone: 1 (Av = .10)\n  Zone 1 on the seismic zone map." + governs +
            "Basic wind speed: 70 mph\n  70 mph on the wind speed map." + governs +
            "Ground snow load: 20 psf\n  20 psf on the ground snow load map." + governs;
        const QString springfieldBlock =
            QStringLiteral("Springfield, IL 62701 (39.80 N, 89.65 W)\n") + springfield;
        const QString header =
            QStringLiteral("query,site,lat,lon,zone,zone_nearby,zone_miles,zone_offshore,wind,"
                           "wind_nearby,wind_miles,wind_offshore,snow,snow_nearby,snow_miles,"
                           "snow_offshore,av,zone_map,wind_map,snow_map,wind_study_miles,"
                           "snow_study_miles\r\n");
        const QString springfieldRow =
            QStringLiteral("62701,\"Springfield, IL 62701 (39.80 N, 89.65 W)\",39.8000,-89.6495,"
                           "1,no,,,70,no,,,20,no,,,.10,1,70,20,,\r\n");
        const QString site = QStringLiteral("--site");
        QTest::newRow("several sites, a ZIP+4 code by its first five digits")
            << QStringList{site, QStringLiteral("62701"), QStringLiteral("01001-0001"),
                           QStringLiteral("St. Louis, MO")}
            << QByteArray() << 0
            << springfieldBlock +
                   "\nAgawam, MA 01001 (42.07 N, 72.62 W)\nSeismic zone: 2 (Av = .20)\n  Zone 1 "
                   "at the site. Near the zone 2 line: zone 2 proposed (15.2 miles away)." +
                   governs +
                   "Basic wind speed: 90 mph\n  80 mph at the site. Near the 90 mph line: 90 mph "
                   "proposed (7.3 miles away)." +
                   governs +
                   "Ground snow load: 35 psf\n  30 psf at the site. Near the 35 psf line: 35 psf "
                   "proposed (3.5 miles away)." +
                   governs +
                   "\nSaint Louis, MO 63101 (38.63 N, 90.19 W)\nSeismic zone: 2 (Av = .20)\n  "
                   "Zone 2 on the seismic zone map." +
                   governs + "Basic wind speed: 70 mph\n  70 mph on the wind speed map." + governs +
                   "Ground snow load: 20 psf\n  20 psf on the ground snow load map." + governs
            << QString();
        QTest::newRow("one ZIP+4 code, with a blank: the three lines")
            << QStringList{site, QStringLiteral("62701 1234")} << QByteArray() << 0 << springfield
            << QString();
        QTest::newRow("a latitude and longitude on the command line, as the shell splits them")
            << QStringList{site, QStringLiteral("39.80,"), QStringLiteral("-89.65"),
                           QStringLiteral("62701")}
            << QByteArray() << 0
            << QStringLiteral("39.80 N, 89.65 W\n") + springfield + QLatin1Char('\n') +
                   springfieldBlock
            << QString();
        QTest::newRow("standard input: a ZIP code, a place, a latitude and longitude")
            << QStringList{site, QStringLiteral("-")}
            << QByteArray("\xEF\xBB\xBF"
                          "62701\r\n\n \t\nSpringfield, IL\n39.80,\xC2\xA0-89.65")
            << 0
            << springfieldBlock + QLatin1Char('\n') + springfieldBlock +
                   QStringLiteral("\n39.80 N, 89.65 W\n") + springfield
            << QString();
        QTest::newRow("a site not found among good ones")
            << QStringList{site, QStringLiteral("99999"), QStringLiteral("62701")} << QByteArray()
            << 1 << springfieldBlock
            << QStringLiteral("corvane-report: 99999: No ZIP code 99999 in the site table.\n");
        QTest::newRow("CSV: the nearby higher values and their miles, the map's own values, none")
            << QStringList{site,
                           QStringLiteral("62701"),
                           QStringLiteral("01001"),
                           QStringLiteral("99501"),
                           QStringLiteral("80302"),
                           QStringLiteral("--csv")}
            << QByteArray() << 0
            << header + springfieldRow +
                   QStringLiteral("01001,\"Agawam, MA 01001 (42.07 N, 72.62 W)\",42.0702,"
                                  "-72.6227,2,yes,15.2,,90,yes,7.3,,35,yes,3.5,,.20,1,80,30,,\r\n"
                                  "99501,\"Anchorage, AK 99501 (61.21 N, 149.88 W)\",61.2116,"
                                  "-149.8761,4,no,,,90,yes,12.5,,none,no,,,.40,4,80,none,,\r\n"
                                  "80302,\"Boulder, CO 80302 (40.02 N, 105.29 W)\",40.0172,"
                                  "-105.2851,1,no,,,70,no,,,nodata,no,,,.10,1,70,nodata,0.6,\r\n")
            << QString();
        // A query that a spreadsheet would take for a formula is written as text.
        QTest::newRow("CSV from standard input: a row for every site, found or not")
            << QStringList{QStringLiteral("--csv"), site, QStringLiteral("-")}
            << QByteArray("62701\n99999\n=1+2\n39.80, -89.65\n") << 1
            << header + springfieldRow +
                   QStringLiteral("99999,,,,,,,,,,,,,,,,,,,,,\r\n'=1+2,,,,,,,,,,,,,,,,,,,,,\r\n"
                                  "\"39.80, -89.65\",\"39.80 N, 89.65 W\",39.8000,-89.6500,1,no,"
                                  ",,70,no,,,20,no,,,.10,1,70,20,,\r\n")
            << QStringLiteral("corvane-report: 99999: No ZIP code 99999 in the site table.\n"
                              "corvane-report: =1+2: No place in the site table begins with "
                              "\"=1+2\".\n");
    }

    void answersSeveralSites() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const Run run = Report(arguments, input);
        // QTEST compares with the column of that name in the current row and reports both values
        // when they differ.
        QTEST(run.exit, "exit");
        QTEST(run.out, "out");
        QTEST(run.err, "err");
    }

    void refusesWithOneLine() {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.cdl"));
        {
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"format\": \"corvane-loads-job\", \"version\": 3}");
        }
        struct Row {
            QStringList arguments;
            int exit;
            QString err;
        } rows[] = {
            {{broken},
             1,
             QStringLiteral("corvane-report: %1: it was written by a newer version of the "
                            "program (job version 3; this program reads version 1)\n")
                 .arg(broken)},
            {{dir.filePath(QStringLiteral("none.cdl"))},
             1,
             QStringLiteral("corvane-report: %1: %2\n")
                 .arg(dir.filePath(QStringLiteral("none.cdl")), SystemReason(ENOENT))},
            {{WriteJobFile(dir, Sample()), QStringLiteral("--pdf"),
              dir.filePath("no/such/dir/x.pdf")},
             1,
             {}},
            {{WriteJobFile(dir, Sample()), QStringLiteral("--pdf")},
             1,
             QStringLiteral("corvane-report: --pdf needs the name of the PDF file to write\n")},
            // Names from the command line are quoted with their controls escaped, on one line.
            {{dir.filePath(QStringLiteral("evil\u202Eldc.txt"))},
             1,
             QStringLiteral("corvane-report: %1: %2\n")
                 .arg(dir.filePath(QStringLiteral("evil\\u202Eldc.txt")), SystemReason(ENOENT))},
            {{WriteJobFile(dir, Sample()), QStringLiteral("--pdf"),
              dir.filePath(QStringLiteral("no/such\n\x1b[2Jx.pdf"))},
             1,
             QStringLiteral("corvane-report: %1: %2\n")
                 .arg(dir.filePath(QStringLiteral("no/such\\u000A\\u001B[2Jx.pdf")),
                      SystemReason(ENOENT))},
        };
        for (const Row& r : rows) {
            const Run run = Report(r.arguments);
            QCOMPARE(run.exit, r.exit);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            if (!r.err.isEmpty()) QCOMPARE(run.err, r.err);
            QVERIFY(run.err.startsWith(QStringLiteral("corvane-report: ")));
        }
        // Files from outside: the job that once aborted the program, a folder, a FIFO that would
        // block a reader for ever.
        const QString hostile = dir.filePath(QStringLiteral("hostile.cdl"));
        {
            QFile f(hostile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[1E5555");
        }
        const QString fifo = dir.filePath(QStringLiteral("fifo.cdl"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const std::pair<QString, QString> outside[] = {
            {hostile, QStringLiteral("a number in it is too large for the program (at byte 7)")},
            {dir.path(), SystemReason(EISDIR)},
            {fifo, QStringLiteral("it is not a regular file but a FIFO")},
        };
        for (const auto& [job, reason] : outside) {
            const Run run = Report({job});
            QCOMPARE(run.exit, 1);
            QCOMPARE(run.err, QStringLiteral("corvane-report: %1: %2\n").arg(job, reason));
        }
        const Run help = Report({QStringLiteral("--help")});
        QCOMPARE(help.exit, 0);
        QVERIFY(help.out.startsWith(
            QStringLiteral("usage: corvane-report JOB.cdl [--sheet | --package] [--pdf OUT.pdf]")));
        QCOMPARE(Report({}).exit, 2);
    }

    // A full disk loses the report: that is said, with a failing exit, for the lines on
    // standard output as for a PDF.
    void aLostOutputIsAFailure() {
        QTemporaryDir dir;
        const QString job = WriteJobFile(dir, Sample());
        QProcess p;
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(CORVANE_REPORT), {job});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("corvane-report: the report could not be written to standard "
                                "output: %1\n")
                     .arg(SystemReason(ENOSPC)));
        // So are the values of sites.
        p.start(QStringLiteral(CORVANE_REPORT),
                {QStringLiteral("--site"), QStringLiteral("62701"), QStringLiteral("01001")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("corvane-report: the site's values could not be written to "
                                "standard output: %1\n")
                     .arg(SystemReason(ENOSPC)));
        // A device or a FIFO is no file to write a PDF onto: refused at once, not waited on.
        const QString fifo = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const std::pair<QString, QString> refused[] = {{QStringLiteral("/dev/full"), "a device"},
                                                       {fifo, "a FIFO"}};
        for (const auto& [out, kind] : refused) {
            const Run r = Report({job, QStringLiteral("--pdf"), out});
            QCOMPARE(r.exit, 1);
            QCOMPARE(r.err,
                     QStringLiteral(
                         "corvane-report: %1: it is %2, not a file a PDF can be written onto\n")
                         .arg(out, kind));
        }
    }

    // A read-only PDF is not replaced: refused with the system's reason, as the shell's > would.
    void aReadOnlyPdfIsRefused() {
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString job = WriteJobFile(dir, Sample());
        const QString pdf = dir.filePath(QStringLiteral("kept.pdf"));
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("the signed one");
        kept.close();
        QVERIFY(::chmod(QFile::encodeName(pdf).constData(), 0444) == 0);
        const Run r =
            ReportAsAnotherUser({job, QStringLiteral("--package"), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.exit, 1);
        QCOMPARE(r.err, QStringLiteral("corvane-report: %1: %2\n").arg(pdf, SystemReason(EACCES)));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the signed one"));
    }

    // Under ulimit -f, every output that does not fit is said with the system's reason and fails
    // the run, which is not killed; an old PDF stays whole and nothing half written is left.
    void aFileSizeLimitIsAFailureNotADeath() {
        QTemporaryDir dir;
        const QString job = WriteJobFile(dir, Sample());
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        const QString tooLarge = SystemReason(EFBIG);
        auto onStandardOutput = [&](const char* what) {
            return QStringLiteral("corvane-report: the %1 could not be written to standard "
                                  "output: %2\n")
                .arg(QLatin1String(what), tooLarge);
        };
        QCOMPARE(Report({job, QStringLiteral("--pdf"), pdf}).exit, 0);
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray whole = old.readAll();
        old.close();
        const struct {
            QStringList arguments;
            rlim_t bytes;
            bool toFile; // standard output to a file
            QString err;
        } rows[] = {
            {{job}, 100, true, onStandardOutput("report")},
            {{job, QStringLiteral("--sheet")}, 100, true, onStandardOutput("sheet")},
            {{job, QStringLiteral("--package")}, 100, true, onStandardOutput("package")},
            {{job, QStringLiteral("--csv")}, 100, true, onStandardOutput("results")},
            {{job, QStringLiteral("--json")}, 100, true, onStandardOutput("results")},
            {{QStringLiteral("--site"), QStringLiteral("62701"), QStringLiteral("01001")},
             10,
             true,
             onStandardOutput("site's values")},
            {{job, QStringLiteral("--pdf"), pdf},
             4096,
             false,
             QStringLiteral("corvane-report: %1: %2\n").arg(pdf, tooLarge)},
            {{job, QStringLiteral("--package"), QStringLiteral("--pdf"), pdf},
             4096,
             false,
             QStringLiteral("corvane-report: %1: %2\n").arg(pdf, tooLarge)},
        };
        for (const auto& r : rows) {
            const Run run = ReportUnderLimit(r.arguments, r.bytes, r.toFile ? out : QString());
            QVERIFY2(run.exit == 1, qPrintable(r.arguments.join(QLatin1Char(' '))));
            QCOMPARE(run.err, r.err);
        }
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), whole);
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::Hidden | QDir::Files)
                     .filter(QStringLiteral("report.pdf.")),
                 QStringList()); // nothing half written left beside it
    }
};

CORVANE_UI_TEST_MAIN(ReportCommandTest)
#include "report_command_test.moc"
