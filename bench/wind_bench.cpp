// The wind calculations as the window runs them: all eight structure types calculated, then the
// result list rebuilt with its notes, as after a new wind speed.

#include "core/wind/wind_calc.h"
#include "core/wind/wind_lines.h"

#include <benchmark/benchmark.h>

namespace {

using corvane::WindInputs;

// Every type with ordinary inputs, the chimney on a gap of its table (a note).
const WindInputs Types[] = {
    {{"10", "30", "100", "50", ""}, corvane::WallStructure, 0},
    {{"12.6", "", "8.4", "200", "35"}, corvane::RoofStructure, 0},
    {{"12", "18.9", "23", "", ""}, corvane::ArchedRoofStructure, 1},
    {{"15", "", "105", "100", "20"}, corvane::MonoslopeStructure, 0},
    {{"10.5", "", "10", "", ""}, corvane::ChimneyStructure, 1},
    {{"120", "1000", "445", "", ""}, corvane::TowerStructure, 1},
    {{"5.3", "6.2", "5.4", "", ""}, corvane::SolidSignStructure, 0},
    {{"10", "30", "100", "30", "0.8"}, corvane::OpenSignStructure, 1},
};

// 90 mph, the exposure and importance given.
corvane::CalcState Ready(int16_t exposure, float importance) {
    corvane::CalcState s;
    corvane::InitialiseState(s);
    s.WindExposure = exposure;
    s.BaseWindSpeed = 90;
    s.WindImportance = importance;
    return s;
}

void BM_AllTypesAndTheList(benchmark::State& state) {
    corvane::CalcState s = Ready(2, 1.05f);
    s.TowerMemberKind = 2;
    for (auto _ : state) {
        for (const WindInputs& in : Types)
            if (corvane::CalculateWindPressures(s, in).stopped)
                state.SkipWithError("a type was refused");
        corvane::ReportLines list = corvane::ShowWindResults(s);
        const std::vector<std::string> notes = corvane::WindTableNotes(s);
        benchmark::DoNotOptimize(list.lines.data());
        benchmark::DoNotOptimize(notes.data());
    }
}
BENCHMARK(BM_AllTypesAndTheList);

// A new wind speed: every type worked out again from its stored inputs, and the list.
void BM_SpeedChangedWithEightTypes(benchmark::State& state) {
    corvane::CalcState s = Ready(1, 1.0f);
    for (const WindInputs& in : Types)
        corvane::CalculateWindPressures(s, in);
    const float speeds[] = {90, 110};
    int i = 0;
    for (auto _ : state) {
        s.BaseWindSpeed = speeds[i++ % 2];
        const std::vector<std::string> cleared = corvane::WindInputsChanged(s);
        corvane::ReportLines list = corvane::ShowWindResults(s);
        const std::vector<std::string> notes = corvane::WindTableNotes(s);
        if (!cleared.empty()) state.SkipWithError("a type was cleared");
        benchmark::DoNotOptimize(list.lines.data());
        benchmark::DoNotOptimize(notes.data());
    }
}
BENCHMARK(BM_SpeedChangedWithEightTypes);

} // namespace
