// corvane-report: the report of a saved job, without the windows.
//   corvane-report JOB.cdl                  the report's lines on standard output
//   corvane-report JOB.cdl --pdf OUT.pdf    the printed report as a PDF file
//   corvane-report JOB.cdl --sheet [...]    the calculation sheet in place of the report
//   corvane-report JOB.cdl --package [...]  the summary, the report and the sheet as one document
//   corvane-report JOB.cdl --csv | --json   the stored results on standard output
//   corvane-report --site ZIP               what the map dialogs propose for a ZIP code
// The job's own report contents apply to the report. A bad job or an output that cannot be written
// ends with a one-line message on standard error and a non-zero exit; so does a line of the report
// that cannot be built, after the rest. Loads that the job's inputs do not give are worked out
// again, and said on standard error.

#include "report/calculation_sheet.h"
#include "report/job_input.h"
#include "report/package.h"
#include "report/report_builder.h"
#include "report/report_printer.h"
#include "report/results_export.h"
#include "report/save_file.h"
#include "report/site_data.h"
#include "report/stored_loads.h"
#include "site/site_proposal.h"
#include "state/job_file.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr const char* Usage =
    "usage: corvane-report JOB.cdl [--sheet | --package] [--pdf OUT.pdf]\n"
    "       corvane-report JOB.cdl --csv | --json\n"
    "       corvane-report --site ZIP\n"
    "Prints the report of a Corvane Design Loads job: its lines on standard output, or with\n"
    "--pdf the printed report as a PDF file. The job's report contents apply. With --sheet the\n"
    "calculation sheet (the working of every stored load) takes the report's place. With\n"
    "--package the summary of design loads, the report and the calculation sheet are one\n"
    "document, to be signed once. --csv and --json write the stored results, for spreadsheets\n"
    "and analysis programs. --site prints the seismic zone, basic wind speed and ground snow\n"
    "load the map dialogs propose for a ZIP code (\"none\" where they propose nothing); the\n"
    "code's own maps govern.\n";

// Qt's own notes (a missing runtime folder, a font fallback) are no business of the report's user:
// its standard error holds one line, and only when something went wrong.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "corvane-report: " << message.toStdString() << "\n";
}

int Fail(const std::string& message) {
    std::cerr << "corvane-report: " << message << "\n";
    return 1;
}

// --site ZIP: three lines for scripts, from the same proposals the map dialogs make.
int Site(const std::string& zip) {
    if (zip.size() != 5 || zip.find_first_not_of("0123456789") != std::string::npos)
        return Fail("\"" + zip.substr(0, 20) + "\" is not a ZIP code: --site takes five digits");
    const corvane::SiteData data = corvane::ReadSiteData();
    if (!data.table) return Fail(data.error);
    struct Line {
        corvane::SiteQuantity quantity;
        const char* label;
        const char* unit;
    } const lines[] = {{corvane::SiteQuantity::Zone, "Seismic zone: ", ""},
                       {corvane::SiteQuantity::Wind, "Basic wind speed: ", " mph"},
                       {corvane::SiteQuantity::Snow, "Ground snow load: ", " psf"}};
    std::string out;
    for (const Line& line : lines) {
        const corvane::SiteProposal p = corvane::ProposeForQuery(
            *data.table, data.maps, line.quantity, zip, corvane::SiteMapsFor(line.quantity));
        if (!p.site) return Fail(p.line); // no such ZIP code
        out += line.label + (p.proposed ? p.value + line.unit : std::string("none")) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(std::string("the site's values could not be written to standard output: ") +
                    std::strerror(errno));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The system's words for a failure (a full disk, a missing file) in the user's language, in
    // every mode, as the program and a PDF run give them. Numbers are read and written without
    // the locale, so LC_NUMERIC stays as it is.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    std::string jobPath, pdfPath, siteZip;
    bool sheet = false, package = false, site = false;
    enum class Results { None, Csv, Json } results = Results::None;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--site" && !site) {
            if (i + 1 >= argc) return Fail("--site needs a ZIP code");
            site = true;
            siteZip = argv[++i];
        } else if (arg == "--sheet") {
            sheet = true;
        } else if (arg == "--package") {
            package = true;
        } else if ((arg == "--csv" || arg == "--json") && results == Results::None) {
            results = arg == "--csv" ? Results::Csv : Results::Json;
        } else if (arg == "--pdf") {
            if (i + 1 >= argc) return Fail("--pdf needs the name of the PDF file to write");
            pdfPath = argv[++i];
        } else if (jobPath.empty() && !arg.empty() && arg[0] != '-') {
            jobPath = arg;
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    if (site) {
        if (!jobPath.empty() || sheet || package || !pdfPath.empty() || results != Results::None) {
            std::cerr << Usage;
            return 2;
        }
        return Site(siteZip);
    }
    if (jobPath.empty() || (results != Results::None && (sheet || package || !pdfPath.empty())) ||
        (package && sheet)) {
        std::cerr << Usage;
        return 2;
    }

    const QString job_path = QFile::decodeName(jobPath.c_str());
    QString unreadable;
    const auto bytes = corvane::ReadJobFileBytes(job_path, unreadable);
    if (!bytes) return Fail(jobPath + ": " + unreadable.toStdString());
    std::string error;
    auto job = corvane::ReadJob(*bytes, error);
    if (!job) return Fail(jobPath + ": " + error);
    // The loads as the job's inputs give them, in every mode; what changed is said, and the
    // report is made all the same.
    for (const std::string& line : corvane::LoadChangeLines(corvane::WorkOutStoredLoads(*job)))
        std::cerr << line << "\n";
    // Written in full or said not to be: a full disk must not pass for a report.
    auto written = [](const char* what) {
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            return Fail(std::string("the ") + what +
                        " could not be written to standard output: " + std::strerror(errno));
        return 0;
    };
    // A line that cannot be built is said, and fails the run once what could be built is out:
    // a report with a load missing must not pass for a whole one.
    auto unbuilt = [](const corvane::ReportLines& lines) {
        for (const auto& fault : lines.faults) {
            std::istringstream each(fault);
            for (std::string line; std::getline(each, line);)
                std::cerr << "corvane-report: " << line << "\n";
        }
        return lines.faults.empty() ? 0 : 1;
    };
    if (results != Results::None) {
        const std::string text = results == Results::Csv ? corvane::ResultsCsv(job->state)
                                                         : corvane::ResultsJson(job->state);
        std::fwrite(text.data(), 1, text.size(), stdout);
        // The rows are the report's values: a row left out is a line of the report that could
        // not be built, whatever the report's switches say.
        corvane::CalcState all = job->state;
        all.ReportContents = {0, 1, 1, 1, 1, 1, 1};
        const int lost = unbuilt(corvane::BuildReport(all));
        return written("results") != 0 ? 1 : lost;
    }
    const corvane::ReportLines report = package ? corvane::BuildPackage(job->state)
                                        : sheet ? corvane::BuildCalculationSheet(job->state)
                                                : corvane::BuildReport(job->state);
    const char* const what = package ? "package" : sheet ? "sheet" : "report";

    if (pdfPath.empty()) {
        for (const auto& line : report.lines)
            std::fwrite((line + "\n").data(), 1, line.size() + 1, stdout);
        const int lost = unbuilt(report);
        return written(what) != 0 ? 1 : lost;
    }

    // The printing needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    QGuiApplication application(argc, argv);
    // The PDF is made in memory, then written whole or not at all, so that a write that fails (a
    // full disk) is said instead of leaving a broken file behind.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(600);
        writer.setTitle(package ? QStringLiteral("Design Loads Package")
                        : sheet ? QStringLiteral("Calculation Sheet")
                                : QStringLiteral("Final Loads Report"));
        const QString printError = corvane::PrintReport(
            report, corvane::HeaderOf(job->state, job_path), writer, corvane::DefaultReportFont());
        if (!printError.isEmpty()) return Fail(pdfPath + ": " + printError.toStdString());
    }
    // Written beside the old file and renamed into place, as the window prints: an old PDF
    // stays whole when the new one cannot be written, and a FIFO or a device is refused.
    const QString unwritten = corvane::WriteFileWhole(QFile::decodeName(pdfPath.c_str()),
                                                      pdf.data(), QStringLiteral("a PDF"));
    if (!unwritten.isEmpty()) return Fail(pdfPath + ": " + unwritten.toStdString());
    return unbuilt(report);
}
