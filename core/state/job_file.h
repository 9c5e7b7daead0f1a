#pragma once

// The job file: the shared calculation state and what each window keeps of its own, as JSON
// (docs/job-format.md). The code tables are not written; they come from the program. Reading
// checks every value and refuses a file it cannot take whole, saying why.

#include "core/state/calc_state.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr const char* JobFormatName = "corvane-loads-job";
inline constexpr int JobFormatVersion = 1;

// A job is a few kilobytes: a file larger than this is no job (and is not read into memory).
inline constexpr long long MaxJobFileBytes = 16LL * 1024 * 1024;
// The longest text a job may hold, in UTF-16 code units: what a window's box keeps.
inline constexpr size_t MaxJobText = 32767;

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
// number from 0 to 100"). Any text at all gives one or the other: nothing in it throws, however
// large its numbers, however deep or long. A value quoted in the reason is cut at 80 characters.
std::optional<Job> ReadJob(std::string_view text, std::string& error);

} // namespace corvane
