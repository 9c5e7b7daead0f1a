// Printing a report whose title is one long run without a blank (100,000 and 1,000,000
// characters) to a PDF in memory: the time should grow with the length, not its square.

#include "report/report_printer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_PrintLongTitle(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "print_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    std::string title;
    for (int i = 0; static_cast<int64_t>(title.size()) < state.range(0); ++i)
        title += static_cast<char>('a' + (i * 7 + i / 26) % 26);
    const std::vector<std::string> lines = {"     Title", title, "END OF REPORT"};
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(600);
        if (!corvane::PrintReport(lines, writer, corvane::DefaultReportFont()).isEmpty())
            state.SkipWithError("the report was not printed");
        benchmark::DoNotOptimize(pdf.data().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrintLongTitle)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
