// The calculation sheet of a full job: 100 floors with their loads computed, every wind type and
// every snow case, a drift with sliding snow; and the lateral loads without the steps, as the
// seismic window runs them, for comparison with the seismic benchmark.

#include "core/documents/calculation_sheet.h"
#include "core/seismic/seismic_calc.h"
#include "full_job.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;

void BuildSheet(benchmark::State& state) {
    const CalcState s = FullJobWithLoads();
    if (!LoadsComputed(s)) state.SkipWithError("no seismic loads");
    for (auto _ : state) {
        const ReportLines sheet = BuildCalculationSheet(s);
        benchmark::DoNotOptimize(sheet.lines.data());
        if (sheet.lines.size() < 600) state.SkipWithError("a section is missing");
    }
}
BENCHMARK(BuildSheet)->Unit(benchmark::kMicrosecond);

void LateralLoadsWithoutSteps(benchmark::State& state) {
    CalcState s = FullJobWithLoads();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateLateralLoads(s).stopped);
}
BENCHMARK(LateralLoadsWithoutSteps)->Unit(benchmark::kMicrosecond);

} // namespace
