#pragma once

// The loads a job file holds are worked out again from the inputs it holds when it is read (by
// Open and by corvane-report alike): a job edited by hand, or written by another program, may
// hold loads its inputs do not give, and the report, the calculation sheet and the exports must
// never print such a load, nor print different figures for one job.

#include "core/state/job_file.h"
#include "core/state/outcome.h"

#include <string>
#include <vector>

namespace corvane {

// A printed figure that the inputs gave otherwise than the job stored it: what it is ("Total
// base shear, width"), and the figure as the report prints it with its unit, stored and worked
// out ("none" where there is no such figure).
struct LoadChange {
    std::string name, stored, worked;
};

struct WorkedOutLoads {
    // The figures whose printed text changed: none for a job whose loads are what its inputs give.
    std::vector<LoadChange> changes;
    // The loads whose inputs the job holds but whose calculation refuses them, with its reason.
    std::vector<RefusedLoad> refused;
};

// Every stored seismic, wind and snow load worked out again from the stored inputs, as the
// windows do when an input changes: a load whose calculation is now refused is cleared, and a
// stored natural period stays an input. The seismic loads are also worked out where the seismic
// window was asked for them.
WorkedOutLoads WorkOutStoredLoads(Job& job);

// What Open says, and corvane-report writes to standard error, of the changes: a first line,
// then one line each, at most `shown`, then "and N more".
std::vector<std::string> LoadChangeLines(const std::vector<LoadChange>& changes, size_t shown = 10);

// What they say of the loads that could not be worked out, one line each:
// "NAME could not be worked out from the job's inputs: REASON".
std::vector<std::string> RefusedLoadLines(const std::vector<RefusedLoad>& refused);

} // namespace corvane
