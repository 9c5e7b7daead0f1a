// The job reader: any bytes give a clear refusal or a job that writes and reads back the same;
// its loads worked out again from its inputs once are what its inputs give.

#include "core/documents/stored_loads.h"
#include "core/state/job_file.h"
#include "fuzz/fuzz_input.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto job = ReadJob(text, error);
    if (!job) {
        if (error.empty()) FuzzFault("a refusal without a reason");
        return 0;
    }
    const std::string written = WriteJob(job->state, job->windows);
    std::string again;
    const auto back = ReadJob(written, again);
    if (!back) FuzzFault("a job the program wrote was refused");
    if (!(back->state == job->state)) FuzzFault("the state changed on the way through the file");
    // Window texts may hold invalid UTF-8, which the writer replaces: compare what it wrote.
    if (WriteJob(back->state, back->windows) != written) FuzzFault("written differently again");
    Job worked = *job;
    WorkOutStoredLoads(worked);
    if (!WorkOutStoredLoads(worked).changes.empty())
        FuzzFault("loads worked out twice changed again");
    return 0;
}
