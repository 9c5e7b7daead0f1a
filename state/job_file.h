#pragma once

// The job file: the shared calculation state and what each window keeps of its own, as JSON
// (docs/job-format.md). The code tables are not written; they come from the program. Reading
// checks every value and refuses a file it cannot take whole, saying why.

#include "state/calc_state.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr const char* JobFormatName = "corvane-loads-job";
inline constexpr int JobFormatVersion = 1;

// What the windows keep of their own (texts in their boxes, the picked structure type and
// sub-option ...), as text by window name and key.
using WindowValues = std::map<std::string, std::map<std::string, std::string>>;

struct Job {
    CalcState state;
    WindowValues windows;
};

// The job as the file's text.
std::string WriteJob(const CalcState& s, const WindowValues& windows);

// The job a file's text holds, its state starting from the program's code tables; or nothing,
// with the reason in `error` (a sentence without a final stop, e.g. "FloorCount must be a whole
// number from 0 to 100").
std::optional<Job> ReadJob(std::string_view text, std::string& error);

} // namespace corvane
