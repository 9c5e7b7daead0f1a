// The package of the benchmarks' full job (100 floors with their seismic loads, every wind type,
// every snow case and a drift): the summary, the report and the calculation sheet built as one
// document and printed to a PDF in memory, as Print Package and corvane-report --package do. The
// building alone is timed beside it.

#include "core/documents/package.h"
#include "full_job.h"
#include "print/report_printer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;

void StartQt() {
    static int argc = 1;
    static char name[] = "package_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

void BuildPackageOnly(benchmark::State& state) {
    const CalcState job = FullJobWithLoads();
    if (!LoadsComputed(job)) state.SkipWithError("no seismic loads");
    for (auto _ : state) {
        const ReportLines package = BuildPackage(job);
        benchmark::DoNotOptimize(package.lines.data());
    }
}
BENCHMARK(BuildPackageOnly)->Unit(benchmark::kMillisecond);

void PrintPackageToPdf(benchmark::State& state) {
    StartQt();
    const CalcState job = FullJobWithLoads();
    if (!LoadsComputed(job)) state.SkipWithError("no seismic loads");
    const RunningHeader header = HeaderOf(job, QStringLiteral("/srv/jobs/office.cdl"));
    size_t lines = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const ReportLines package = BuildPackage(job);
        lines = package.lines.size();
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setResolution(600);
            if (!PrintReport(package, header, writer, DefaultReportFont()).isEmpty())
                state.SkipWithError("the package was not printed");
        }
        bytes = pdf.data().size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PrintPackageToPdf)->Unit(benchmark::kMillisecond);

} // namespace
