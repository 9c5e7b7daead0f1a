// corvane-report: the report of a saved job, without the windows.
//   corvane-report JOB.cdl                  the report's lines on standard output
//   corvane-report JOB.cdl --pdf OUT.pdf    the printed report as a PDF file
//   corvane-report JOB.cdl --sheet [...]    the calculation sheet in place of the report
//   corvane-report JOB.cdl --package [...]  the summary, the report and the sheet as one document
//   corvane-report JOB.cdl --csv | --json   the stored results on standard output
//   corvane-report --site SITE... [--csv]   what the map dialogs propose for sites
//   corvane-report --site - [--csv]         the same for the sites of standard input
// The job's own report contents apply to the report. A bad job or an output that cannot be written
// ends with a one-line message on standard error and a non-zero exit; so does a line of the report
// that cannot be built, after the rest. Loads that the job's inputs do not give are worked out
// again, and said on standard error.

#include "core/documents/calculation_sheet.h"
#include "core/documents/package.h"
#include "core/documents/report_builder.h"
#include "core/documents/results_export.h"
#include "core/documents/site_check.h"
#include "core/documents/stored_loads.h"
#include "core/seismic/seismic_calc.h"
#include "core/site/site_proposal.h"
#include "core/state/job_file.h"
#include "core/state/numbers.h"
#include "core/state/outside_text.h"
#include "print/job_input.h"
#include "print/report_printer.h"
#include "print/save_file.h"
#include "print/site_data.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: corvane-report JOB.cdl [--sheet | --package] [--pdf OUT.pdf]\n"
    "       corvane-report JOB.cdl --csv | --json\n"
    "       corvane-report --site SITE [SITE ...] [--csv]\n"
    "       corvane-report --site - [--csv]\n"
    "Prints the report of a Corvane Design Loads job: its lines on standard output, or with\n"
    "--pdf the printed report as a PDF file. The job's report contents apply. With --sheet the\n"
    "calculation sheet (the working of every stored load) takes the report's place. With\n"
    "--package the summary of design loads, the report and the calculation sheet are one\n"
    "document, to be signed once. --csv and --json write the stored results, for spreadsheets\n"
    "and analysis programs. --site prints the seismic zone and its Av, the basic wind speed\n"
    "and the ground snow load the map dialogs propose for a site, each with what the map gives\n"
    "there and why (\"none\" where they propose nothing, and which kind of none): a ZIP code or\n"
    "ZIP+4 code, a place (\"St. Louis, MO\") or a latitude and longitude (\"39.80, -89.65\"),\n"
    "as the map dialogs' Site box takes them; for several, a block for each site under its\n"
    "name. --site - reads the sites from standard input, one a line. With --csv, a row for\n"
    "each site. The code's own maps govern.\n";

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

// --site: what the three map dialogs propose for each site, from the same proposals.
struct SiteLine {
    corvane::SiteQuantity quantity;
    const char* label;
    const char* unit;
};
constexpr SiteLine SiteLines[] = {{corvane::SiteQuantity::Zone, "Seismic zone: ", ""},
                                  {corvane::SiteQuantity::Wind, "Basic wind speed: ", " mph"},
                                  {corvane::SiteQuantity::Snow, "Ground snow load: ", " psf"}};

// One ZIP code's three lines, several sites' blocks, or a CSV row per site.
enum class SiteForm { Lines, Blocks, Csv };

// A latitude or longitude as the table holds it, to four decimals, whatever the locale.
std::string Degrees(double v) {
    char buf[32];
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4).ptr);
    return text == "-0.0000" ? "0.0000" : text;
}

std::string Miles(double miles) {
    return corvane::Format(static_cast<float>(miles), "0.0");
}

// What the dialog's line says of the map at the site, as a sentence of its own: where a higher
// value near by is proposed, the map's own value first.
std::string MapSentence(corvane::SiteQuantity q, const corvane::SiteProposal& p) {
    std::string said = p.said;
    if (p.nearHigher && p.offShoreMiles < 0)
        said = corvane::ValueText(q, p.shown) + " at the site. " + said;
    if (!said.empty() && said[0] >= 'a' && said[0] <= 'z') said[0] = char(said[0] - 'a' + 'A');
    return said;
}

class SiteAnswers {
public:
    SiteAnswers(const corvane::SiteData& data, SiteForm form) : data_(data), form_(form) {
        if (form_ == SiteForm::Csv)
            corvane::CsvRecord(out_, {"query",
                                      "site",
                                      "lat",
                                      "lon",
                                      "zone",
                                      "zone_nearby",
                                      "zone_miles",
                                      "zone_offshore",
                                      "wind",
                                      "wind_nearby",
                                      "wind_miles",
                                      "wind_offshore",
                                      "snow",
                                      "snow_nearby",
                                      "snow_miles",
                                      "snow_offshore",
                                      "av",
                                      "zone_map",
                                      "wind_map",
                                      "snow_map",
                                      "wind_study_miles",
                                      "snow_study_miles"});
    }

    // Answers one site; false when the write of what is answered failed, and nothing more is
    // worth answering.
    bool Answer(std::string_view query) {
        std::array<corvane::SiteProposal, 3> p;
        const corvane::SiteProposal* found = nullptr;
        for (size_t i = 0; i < 3; ++i) {
            p[i] = corvane::ProposeForQuery(*data_.table, data_.maps, SiteLines[i].quantity, query,
                                            corvane::SiteMapsFor(SiteLines[i].quantity), false);
            // A point may lie off one quantity's maps and on another's: it is found all the same.
            if (!found && p[i].site) found = &p[i];
        }
        if (!found) {
            // Named as a file is, unless it is the one ZIP code given.
            std::cerr << "corvane-report: "
                      << (form_ == SiteForm::Lines
                              ? ""
                              : corvane::EscapedText(query, corvane::SiteQueryMaxLength) + ": ")
                      << p[0].line << "\n";
            failed_ = true;
        }
        const std::string site =
            found ? corvane::SiteText(found->siteName, found->lat, found->lon) : "";
        const std::string av = found && p[0].proposed
                                   ? std::string(corvane::ZoneAvText(std::stoi(p[0].value)))
                                   : std::string();
        if (form_ == SiteForm::Csv)
            AddCsvRow(query, found, site, av, p);
        else if (found)
            AddLines(site, av, p);
        // Written in pieces: forty thousand sites are megabytes.
        return writeError_ == 0 && (out_.size() < (1 << 16) || Write());
    }

    // Writes what is left; false when standard output lost some of it, and why in WriteError.
    bool Finish() {
        if (!Write()) return false;
        errno = 0;
        if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
        writeError_ = errno != 0 ? errno : EIO;
        return false;
    }

    bool Failed() const { return failed_; }
    int WriteError() const { return writeError_; }

private:
    // The query, the site and its point, four fields of each quantity, then the Av, the maps' own
    // values and the miles to a site study's area (added to the end, so that the older fields keep
    // their places).
    void AddCsvRow(std::string_view query, const corvane::SiteProposal* found,
                   const std::string& site, const std::string& av,
                   const std::array<corvane::SiteProposal, 3>& p) {
        std::vector<std::string> row = {
            corvane::NotAFormula(corvane::ValidUtf8(std::string(query))),
            corvane::NotAFormula(site), found ? Degrees(found->lat) : "",
            found ? Degrees(found->lon) : ""};
        std::vector<std::string> maps, studies;
        for (size_t i = 0; i < 3; ++i) {
            const corvane::SiteProposal& a = p[i];
            const std::string shown = !found ? "" : a.shown.empty() ? "none" : a.shown;
            row.push_back(!found ? "" : a.proposed ? a.value : shown);
            row.push_back(!found ? "" : a.nearHigher ? "yes" : "no");
            row.push_back(found && a.nearHigher ? Miles(a.nearMiles) : "");
            row.push_back(found && a.offShoreMiles >= 0 ? Miles(a.offShoreMiles) : "");
            maps.push_back(shown);
            if (i > 0) studies.push_back(found && a.studyMiles >= 0 ? Miles(a.studyMiles) : "");
        }
        row.push_back(av);
        row.insert(row.end(), maps.begin(), maps.end());
        row.insert(row.end(), studies.begin(), studies.end());
        corvane::CsvRecord(out_, row);
    }

    // Each value with the dialog's line under it; in blocks, the site first.
    void AddLines(const std::string& site, const std::string& av,
                  const std::array<corvane::SiteProposal, 3>& p) {
        if (form_ == SiteForm::Blocks) {
            if (blocks_++ > 0) out_ += '\n';
            out_ += site + '\n';
        }
        for (size_t i = 0; i < 3; ++i) {
            out_ += SiteLines[i].label +
                    (p[i].proposed ? p[i].value + SiteLines[i].unit : std::string("none"));
            if (i == 0 && !av.empty()) out_ += " (Av = " + av + ")";
            out_ += "\n  " + MapSentence(SiteLines[i].quantity, p[i]) + '\n';
        }
    }

    bool Write() {
        if (writeError_ != 0) return false;
        errno = 0;
        if (std::fwrite(out_.data(), 1, out_.size(), stdout) != out_.size())
            writeError_ = errno != 0 ? errno : EIO;
        out_.clear();
        return writeError_ == 0;
    }

    const corvane::SiteData& data_;
    const SiteForm form_;
    std::string out_;
    size_t blocks_ = 0;
    bool failed_ = false;
    int writeError_ = 0;
};

// The sites of standard input, one a line, until `each` says stop; the reason standard input
// could not be read, or 0. A line is cut long after the longest site the Site box takes, as it is
// refused all the same.
template <class Each> int EachInputLine(Each each) {
    constexpr size_t Longest = 4 * corvane::SiteQueryMaxLength;
    std::string line;
    auto done = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool blank = line.find_first_not_of(" \t") == std::string::npos;
        const bool go_on = blank || each(std::string_view(line));
        line.clear();
        return go_on;
    };
    static char buf[1 << 16];
    errno = 0;
    bool first = true;
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;) {
        size_t from = 0;
        // A byte order mark before the first line, as some editors save a list.
        if (first && n >= 3 && std::memcmp(buf, "\xEF\xBB\xBF", 3) == 0) from = 3;
        first = false;
        for (size_t i = from; i < n;) {
            const char* lf = static_cast<const char*>(std::memchr(buf + i, '\n', n - i));
            const size_t end = lf ? static_cast<size_t>(lf - buf) : n;
            line.append(buf + i, std::min(end - i, Longest - line.size()));
            i = end;
            if (lf) {
                if (!done()) return 0;
                ++i;
            }
        }
    }
    if (std::ferror(stdin)) return errno != 0 ? errno : EIO;
    if (!line.empty()) done();
    return 0;
}

// --site SITE [SITE ...], --site -: the proposals for scripts. Each site is answered as the Site
// box answers it; one not found is said, and fails the run once the others are out.
int Sites(const std::vector<std::string>& sites, bool csv) {
    const bool input = sites.front() == "-";
    const corvane::SiteData data = corvane::ReadSiteData();
    if (!data.table) return Fail(data.error);
    SiteAnswers answers(data, csv                           ? SiteForm::Csv
                              : !input && sites.size() == 1 ? SiteForm::Lines
                                                            : SiteForm::Blocks);
    int unread = 0;
    if (input)
        unread = EachInputLine([&](std::string_view query) { return answers.Answer(query); });
    else
        for (const std::string& zip : sites)
            if (!answers.Answer(zip)) break;
    if (!answers.Finish())
        return Fail(std::string("the site's values could not be written to standard output: ") +
                    std::strerror(answers.WriteError()));
    if (unread != 0)
        return Fail(std::string("standard input cannot be read: ") + std::strerror(unread));
    return answers.Failed() ? 1 : 0;
}

} // namespace

namespace {

enum class ResultsForm { None, Csv, Json };

// What the command line asks for.
struct Options {
    std::string jobPath, pdfPath;
    std::vector<std::string> sites;
    bool sheet = false, package = false, site = false;
    ResultsForm results = ResultsForm::None;
};

// The sites after --site, up to the next option; a negative number ("-89.65") is a site's. A
// latitude and longitude the shell split in two (39.80, -89.65) are one site.
void TakeSites(int argc, char** argv, int& i, std::vector<std::string>& sites) {
    auto isSite = [](const char* a) {
        return a[0] != '-' || (a[1] >= '0' && a[1] <= '9') || a[1] == '.';
    };
    auto latitudeAlone = [](std::string_view a) {
        if (!a.empty() && a.back() == ',') a.remove_suffix(1);
        return corvane::IsNumber(a) && !corvane::IsZipCode(a);
    };
    while (i + 1 < argc && isSite(argv[i + 1])) {
        const std::string next = argv[++i];
        if (latitudeAlone(sites.back()) && corvane::IsNumber(next))
            sites.back() += " " + next;
        else
            sites.push_back(next);
    }
}

// The options read, or the exit status where the command line is answered already (the help) or
// wrong (with the usage).
std::optional<int> ReadOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--site" && !o.site) {
            if (i + 1 >= argc)
                return Fail("--site needs a site: a ZIP code, a place or a latitude and "
                            "longitude");
            o.site = true;
            o.sites.push_back(argv[++i]);
            TakeSites(argc, argv, i, o.sites);
        } else if (arg == "--sheet") {
            o.sheet = true;
        } else if (arg == "--package") {
            o.package = true;
        } else if ((arg == "--csv" || arg == "--json") && o.results == ResultsForm::None) {
            o.results = arg == "--csv" ? ResultsForm::Csv : ResultsForm::Json;
        } else if (arg == "--pdf") {
            if (i + 1 >= argc) return Fail("--pdf needs the name of the PDF file to write");
            o.pdfPath = argv[++i];
        } else if (o.jobPath.empty() && !arg.empty() && arg[0] != '-') {
            o.jobPath = arg;
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    // Standard input is the one list of sites; a job is one document or its results.
    const bool wrong = o.site ? !o.jobPath.empty() || o.sheet || o.package || !o.pdfPath.empty() ||
                                    o.results == ResultsForm::Json ||
                                    (o.sites.front() == "-" && o.sites.size() > 1)
                              : o.jobPath.empty() ||
                                    (o.results != ResultsForm::None &&
                                     (o.sheet || o.package || !o.pdfPath.empty())) ||
                                    (o.package && o.sheet);
    if (wrong) {
        std::cerr << Usage;
        return 2;
    }
    return std::nullopt;
}

// Written in full or said not to be: a full disk must not pass for a report.
int Written(const char* what) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(std::string("the ") + what +
                    " could not be written to standard output: " + std::strerror(errno));
    return 0;
}

// A line that cannot be built is said, and fails the run once what could be built is out: a
// report with a load missing must not pass for a whole one.
int Unbuilt(const corvane::ReportLines& lines) {
    for (const auto& fault : lines.faults) {
        std::istringstream each(fault);
        for (std::string line; std::getline(each, line);)
            std::cerr << "corvane-report: " << line << "\n";
    }
    return lines.faults.empty() ? 0 : 1;
}

// The job read, its loads worked out from its inputs; what changed, and a load its inputs cannot
// give, is said (the report is made all the same). Nothing, said, where it cannot be read.
std::optional<corvane::Job> OpenJob(const std::string& jobPath) {
    QString unreadable;
    const auto bytes = corvane::ReadJobFileBytes(QFile::decodeName(jobPath.c_str()), unreadable);
    // Names from the command line are outside text too.
    const std::string jobName = corvane::EscapedText(jobPath, corvane::MaxShownName);
    if (!bytes) {
        Fail(jobName + ": " + unreadable.toStdString());
        return std::nullopt;
    }
    std::string error;
    auto job = corvane::ReadJob(*bytes, error);
    if (!job) {
        Fail(jobName + ": " + error);
        return std::nullopt;
    }
    const corvane::WorkedOutLoads worked = corvane::WorkOutStoredLoads(*job);
    for (const std::string& line : corvane::LoadChangeLines(worked.changes))
        std::cerr << line << "\n";
    for (const std::string& line : corvane::RefusedLoadLines(worked.refused))
        std::cerr << "corvane-report: " << line << "\n";
    return job;
}

// --csv and --json: the stored results. The rows are the report's values: a row left out is a
// line of the report that could not be built, whatever the report's switches say.
int WriteResults(const corvane::CalcState& s, ResultsForm form) {
    const std::string text =
        form == ResultsForm::Csv ? corvane::ResultsCsv(s) : corvane::ResultsJson(s);
    std::fwrite(text.data(), 1, text.size(), stdout);
    corvane::CalcState all = s;
    all.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    const int lost = Unbuilt(corvane::BuildReport(all));
    return Written("results") != 0 ? 1 : lost;
}

// The document asked for. The job's site is checked against the values it uses, for the summary
// and the sheet; a value lower than the maps give is said, and the run goes on as it would.
corvane::ReportLines Document(const corvane::CalcState& s, const Options& o) {
    std::optional<corvane::JobSite> jobSite;
    if (s.SiteChosen == 1) {
        const corvane::SiteData data = corvane::ReadSiteData();
        if (data.table) jobSite = corvane::LookUpJobSite(*data.table, data.maps, s);
    }
    const corvane::JobSite* checked = jobSite ? &*jobSite : nullptr;
    if (jobSite)
        if (const std::string said = corvane::LowerThanSiteMessage(s, *jobSite); !said.empty())
            std::cerr << "corvane-report: " << said << "\n";
    return o.package ? corvane::BuildPackage(s, checked)
           : o.sheet ? corvane::BuildCalculationSheet(s, corvane::TitleBlock::Printed, checked)
                     : corvane::BuildReport(s);
}

// --pdf: the document printed. The PDF is made in memory, then written whole or not at all, so
// that a write that fails (a full disk) is said instead of leaving a broken file behind; beside
// the old file and renamed into place, as the window prints, so that an old PDF stays whole and
// a FIFO or a device is refused.
int WritePdf(int argc, char** argv, const corvane::Job& job, const corvane::ReportLines& report,
             const Options& o) {
    const std::string pdfName = corvane::EscapedText(o.pdfPath, corvane::MaxShownName);
    // The printing needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    QGuiApplication application(argc, argv);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(600);
        writer.setTitle(o.package ? QStringLiteral("Design Loads Package")
                        : o.sheet ? QStringLiteral("Calculation Sheet")
                                  : QStringLiteral("Final Loads Report"));
        corvane::RunningHeader header =
            corvane::HeaderOf(job.state, QFile::decodeName(o.jobPath.c_str()));
        header.checkerBlock = o.package; // the package ends with the checker's block
        const QString printError =
            corvane::PrintReport(report, header, writer, corvane::DefaultReportFont());
        if (!printError.isEmpty()) return Fail(pdfName + ": " + printError.toStdString());
    }
    const QString unwritten = corvane::WriteFileWhole(QFile::decodeName(o.pdfPath.c_str()),
                                                      pdf.data(), QStringLiteral("a PDF"));
    if (!unwritten.isEmpty()) return Fail(pdfName + ": " + unwritten.toStdString());
    return Unbuilt(report);
}

} // namespace

int main(int argc, char** argv) {
    // The system's words for a failure (a full disk, a missing file) in the user's language, in
    // every mode, as the program and a PDF run give them. Numbers are read and written without
    // the locale, so LC_NUMERIC stays as it is.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    // A write past ulimit -f fails with "File too large", said, rather than killing the run.
    corvane::IgnoreFileSizeSignal();
    Options o;
    if (const auto answered = ReadOptions(argc, argv, o)) return *answered;
    if (o.site) return Sites(o.sites, o.results == ResultsForm::Csv);
    const auto job = OpenJob(o.jobPath);
    if (!job) return 1;
    if (o.results != ResultsForm::None) return WriteResults(job->state, o.results);
    const corvane::ReportLines report = Document(job->state, o);
    if (!o.pdfPath.empty()) return WritePdf(argc, argv, *job, report, o);
    for (const auto& line : report.lines)
        std::fwrite((line + "\n").data(), 1, line.size() + 1, stdout);
    const int lost = Unbuilt(report);
    return Written(o.package ? "package" : o.sheet ? "sheet" : "report") != 0 ? 1 : lost;
}
