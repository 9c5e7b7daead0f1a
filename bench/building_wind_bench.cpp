// The wind on the building, storey by storey, of a 100-floor job: the figures alone, and with
// the steps the calculation sheet prints (its tables and its two diagrams).

#include "core/documents/wind_on_building.h"
#include "full_job.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;

// The full job's 100 floors brought under the velocity pressure table's 400 ft, 3.9 ft apart,
// and their seismic loads worked out again.
CalcState HundredFloors() {
    CalcState s = FullJobWithLoads();
    for (int i = 1; i <= MaxFloors; ++i)
        s.FloorHeights[i] = 3.9f * static_cast<float>(i);
    s.BuildingHeight = s.FloorHeights[MaxFloors];
    CalculateLateralLoads(s);
    return s;
}

void WorkOut(benchmark::State& state) {
    const CalcState s = HundredFloors();
    if (!WorkOutBuildingWind(s).refused.empty()) state.SkipWithError("not worked out");
    for (auto _ : state) {
        const BuildingWind w = WorkOutBuildingWind(s);
        benchmark::DoNotOptimize(w.directions[0].baseShear);
    }
}
BENCHMARK(WorkOut)->Unit(benchmark::kMicrosecond);

void Steps(benchmark::State& state) {
    const CalcState s = HundredFloors();
    for (auto _ : state) {
        const CalculationSteps steps = BuildingWindSteps(s);
        benchmark::DoNotOptimize(steps.data());
        if (steps.size() < 10) state.SkipWithError("steps missing");
    }
}
BENCHMARK(Steps)->Unit(benchmark::kMicrosecond);

} // namespace
