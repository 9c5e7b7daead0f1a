// corvane-report: the report of a saved job, without the windows.
//   corvane-report JOB.cdl                  the report's lines on standard output
//   corvane-report JOB.cdl --pdf OUT.pdf    the printed report as a PDF file
// The job's own report contents apply. A bad job or an output that cannot be written ends with a
// one-line message on standard error and a non-zero exit.

#include "report/report_builder.h"
#include "report/report_printer.h"
#include "state/job_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr const char* Usage =
    "usage: corvane-report JOB.cdl [--pdf OUT.pdf]\n"
    "Prints the report of a Corvane Design Loads job: its lines on standard output, or with\n"
    "--pdf the printed report as a PDF file. The job's report contents apply.\n";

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

} // namespace

int main(int argc, char** argv) {
    std::string jobPath, pdfPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--pdf") {
            if (i + 1 >= argc) return Fail("--pdf needs the name of the PDF file to write");
            pdfPath = argv[++i];
        } else if (jobPath.empty() && !arg.empty() && arg[0] != '-') {
            jobPath = arg;
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    if (jobPath.empty()) {
        std::cerr << Usage;
        return 2;
    }

    std::ifstream in(jobPath, std::ios::binary);
    if (!in) return Fail(jobPath + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto job = corvane::ReadJob(text.str(), error);
    if (!job) return Fail(jobPath + ": " + error);
    const corvane::ReportLines report = corvane::BuildReport(job->state);
    for (const auto& fault : report.faults)
        std::cerr << "corvane-report: a report line could not be built: " << fault << "\n";

    if (pdfPath.empty()) {
        for (const auto& line : report.lines)
            std::cout << line << "\n";
        return std::cout.good() ? 0 : Fail("the report could not be written");
    }

    // The printing needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    QGuiApplication application(argc, argv);
    const QString out = QString::fromLocal8Bit(pdfPath.c_str());
    {
        QFile probe(out);
        if (!probe.open(QIODevice::WriteOnly))
            return Fail(pdfPath + ": " + probe.errorString().toStdString());
    }
    QPdfWriter writer(out);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Final Loads Report"));
    const QString printError =
        corvane::PrintReport(report.lines, writer, corvane::DefaultReportFont());
    if (!printError.isEmpty()) return Fail(pdfPath + ": " + printError.toStdString());
    return 0;
}
