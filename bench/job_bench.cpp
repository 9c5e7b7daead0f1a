// Writing and reading a job with 100 floors and every wind and snow case computed.

#include "core/state/job_file.h"
#include "full_job.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace corvane;

// Grouped by window, then by entry name, with numbers held as text too.
const WindowValues Windows = {{"seismic", {{"Text1", "100"}, {"ListMode", "3"}}},
                              {"WIND", {{"StructureType", "6"}, {"SubOption", "1"}}}};

// The state is built once before the loop, so only WriteJob is timed.
void SaveJob(benchmark::State& state) {
    const CalcState s = FullJob();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteJob(s, Windows));
}
BENCHMARK(SaveJob)->Unit(benchmark::kMicrosecond);

// WriteJob makes the text, so the input follows a change of the format; that one write stays
// outside the timing.
void OpenJob(benchmark::State& state) {
    const std::string text = WriteJob(FullJob(), Windows);
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadJob(text, error));
}
BENCHMARK(OpenJob)->Unit(benchmark::kMicrosecond);

} // namespace
