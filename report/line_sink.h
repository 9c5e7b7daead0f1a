#pragma once

// Collects the lines of a report section or a results list. A line that cannot be built (a value
// that cannot be formatted) is skipped; the fault is recorded once, so the window says so once
// and the rest of the list still appears.

#include "state/numbers.h"

#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct ReportLines {
    std::vector<std::string> lines;
    std::vector<std::string> faults; // at most one per kind of fault, in the order met
};

class LineSink {
public:
    void Add(std::string line) { out_.lines.push_back(std::move(line)); }

    // Runs one line's (or one guarded group's) builder; a RuntimeFault skips what it would have
    // added and is recorded.
    template <class Build> void Guard(Build&& build) {
        try {
            std::forward<Build>(build)();
        } catch (const RuntimeFault& fault) {
            Fault(fault.what());
        }
    }

    void Fault(const std::string& text) {
        for (const auto& f : out_.faults)
            if (f == text) return;
        out_.faults.push_back(text);
    }

    ReportLines Take() { return std::move(out_); }
    const std::vector<std::string>& Lines() const { return out_.lines; }

private:
    ReportLines out_;
};

} // namespace corvane
