// The seismic lateral force computation as the window runs it: base shears and the forces of
// 100 floors, then both of its lists rebuilt.

#include "core/seismic/seismic_calc.h"
#include "core/seismic/seismic_lines.h"

#include <benchmark/benchmark.h>

namespace {

// Sets inputs only and computes no loads; the two periods are given directly instead of through
// ComputeNaturalPeriod.
corvane::CalcState HundredFloors() {
    corvane::CalcState s;
    corvane::InitialiseState(s);
    s.SeismicZone = 3;
    s.SeismicAv = 0.30f;
    s.UseGroup = s.UseGroupLetters[2];
    s.SeismicImportance = 1.25f;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    s.BuildingWidth = 150;
    s.BuildingDepth = 220;
    s.BuildingHeight = 1200;
    s.PeriodWidth = 4.9f;
    s.PeriodDepth = 4.0f;
    s.FloorCount = corvane::MaxFloors;
    for (int i = 1; i <= corvane::MaxFloors; ++i) {
        // Weights repeat every seven floors: 902500 on floor 1, 915000 on floor 6, 900000 on floor
        // 7. The top height, 12 * 100 = 1200, equals BuildingHeight.
        s.FloorWeights[i] = 900000.0f + 2500.0f * (i % 7);
        s.FloorHeights[i] = 12.0f * i;
    }
    return s;
}

void BM_LateralLoadsWithLists(benchmark::State& state) {
    corvane::CalcState s = HundredFloors();
    for (auto _ : state) {
        const corvane::Outcome out = corvane::CalculateLateralLoads(s);
        benchmark::DoNotOptimize(out.stopped);
        corvane::ReportLines inputs = corvane::ShowSeismicInputs(s);
        corvane::ReportLines results = corvane::ShowSeismicResults(s);
        benchmark::DoNotOptimize(inputs.lines.data());
        benchmark::DoNotOptimize(results.lines.data());
        // For 100 floors the results list must have 5 + 300 - 1 = 304 lines, so a change to that
        // list's layout needs this count changed with it, or the benchmark reports an error.
        if (out.stopped || results.lines.size() != 5 + 3 * corvane::MaxFloors - 1)
            state.SkipWithError("the computation did not run to the end");
    }
}
BENCHMARK(BM_LateralLoadsWithLists);

} // namespace
