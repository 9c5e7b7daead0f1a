// The snow calculations as the window runs them: every roof case (the angle cases through their
// entry), one drift run, then the result list rebuilt.

#include "core/snow/snow_calc.h"
#include "core/snow/snow_lines.h"

#include <benchmark/benchmark.h>

namespace {

// pg 30, Ce 0.7, I 1.0.
corvane::CalcState Ready() {
    corvane::CalcState s;
    corvane::InitialiseState(s);
    s.GroundSnowLoad = 30;
    corvane::SelectSnowExposure(s, 2);
    corvane::SelectSnowImportance(s, 0);
    return s;
}

void BM_EveryCaseOneDriftAndTheList(benchmark::State& state) {
    corvane::CalcState s = Ready();
    const char* const angles[] = {"", "", "", "50", "60", "", "25", "40", "", ""};
    const corvane::DriftInputs drift{"", "100", "50", "8", "", true};
    for (auto _ : state) {
        for (int c = 1; c < corvane::DriftSurcharge; ++c) {
            if (corvane::SelectRoofCase(s, c).stopped) state.SkipWithError("a case was refused");
            if (*angles[c] && corvane::ApplyRoofAngle(s, angles[c]).stopped)
                state.SkipWithError("an angle was refused");
        }
        s.DriftCase = 4;
        if (corvane::RunDriftCalculation(s, drift).stopped || s.DriftTopLoad == 0)
            state.SkipWithError("no drift");
        corvane::ReportLines list = corvane::ShowSnowResults(s);
        benchmark::DoNotOptimize(list.lines.data());
    }
}
BENCHMARK(BM_EveryCaseOneDriftAndTheList);

// A new ground snow load: every case and the drift worked out again, and the list.
void BM_GroundSnowChanged(benchmark::State& state) {
    corvane::CalcState s = Ready();
    for (int c = 1; c < corvane::DriftSurcharge; ++c) {
        corvane::SelectRoofCase(s, c);
        corvane::ApplyRoofAngle(s, "40");
    }
    s.DriftCase = 1;
    corvane::RunDriftCalculation(s, {"100", "", "", "6", "", false});
    const float loads[] = {30, 40};
    int i = 0;
    for (auto _ : state) {
        s.GroundSnowLoad = loads[i++ % 2];
        const std::vector<std::string> cleared = corvane::SnowInputsChanged(s);
        corvane::ReportLines list = corvane::ShowSnowResults(s);
        if (!cleared.empty()) state.SkipWithError("a load was cleared");
        benchmark::DoNotOptimize(list.lines.data());
    }
}
BENCHMARK(BM_GroundSnowChanged);

} // namespace
