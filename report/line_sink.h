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
    // For the printed pages: the lines where a section (a load type) and a group (a heading and
    // the lines under it) begin, in order. A section or a group that fits on a page is printed on
    // one page, and a heading never ends a page.
    std::vector<size_t> sectionStarts, groupStarts;
    // Tables whose rows may run onto the next page: there, above the rows, the table's title is
    // printed again with " (continued)", and its column heads. By line: the title, the column
    // heads, and one past the last row.
    struct Table {
        size_t title, heads, end;
    };
    std::vector<Table> tables;
};

class LineSink {
public:
    void Add(std::string line) { out_.lines.push_back(std::move(line)); }
    // The next line added begins a section, or a group.
    void StartSection() { out_.sectionStarts.push_back(out_.lines.size()); }
    void StartGroup() { out_.groupStarts.push_back(out_.lines.size()); }
    // Lines `title`, `heads` and up to `end` (not yet added, perhaps) are a table.
    void MarkTable(size_t title, size_t heads, size_t end) {
        out_.tables.push_back({title, heads, end});
    }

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
