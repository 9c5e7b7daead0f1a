// Printing to a PDF in memory: a report whose title is one long run without a blank (100,000 and
// 1,000,000 characters), as its line and in every page's running header, where the time should
// grow with the length, not its square; and the report of the benchmarks' full job (100 floors,
// every wind type and snow case), laid out with its sections and groups kept on their pages.

#include "core/documents/report_builder.h"
#include "full_job.h"
#include "print/report_printer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void StartQt() {
    static int argc = 1;
    static char name[] = "print_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

// Prints once at 600 dpi on US Letter; the PDF's size in bytes, or 0 where nothing was printed.
qint64 PrintOnce(const corvane::ReportLines& report, const corvane::RunningHeader& header) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(600);
        if (!corvane::PrintReport(report, header, writer, corvane::DefaultReportFont()).isEmpty())
            return 0;
    }
    return pdf.data().size();
}

void BM_PrintLongTitle(benchmark::State& state) {
    StartQt();
    std::string title;
    for (int i = 0; static_cast<int64_t>(title.size()) < state.range(0); ++i)
        title += static_cast<char>('a' + (i * 7 + i / 26) % 26);
    corvane::ReportLines report;
    report.lines = {"     Title", title, "END OF REPORT"};
    const corvane::RunningHeader header{QString::fromStdString(title), QStringLiteral("J. Smith"),
                                        QStringLiteral("1/2/90")};
    for (auto _ : state)
        if (PrintOnce(report, header) == 0) state.SkipWithError("the report was not printed");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrintLongTitle)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_PrintHundredFloors(benchmark::State& state) {
    StartQt();
    const corvane::CalcState job = corvane::FullJob();
    size_t lines = 0;
    for (auto _ : state) {
        // Print builds the report from the state each time, so the building is timed too.
        const corvane::ReportLines report = corvane::BuildReport(job);
        lines = report.lines.size();
        if (PrintOnce(report, corvane::HeaderOf(job, QStringLiteral("office.cdl"))) == 0)
            state.SkipWithError("the report was not printed");
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PrintHundredFloors)->Unit(benchmark::kMillisecond);

} // namespace
