#pragma once

// Collects the lines of a report section or a results list. A line that cannot be built (a value
// that cannot be formatted) is skipped; the fault is recorded once, so the window says so once
// and the rest of the list still appears.

#include "core/state/numbers.h"
#include "core/state/sheet_diagram.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct ReportLines {
    std::vector<std::string> lines;
    // What could not be built, said once: no text or one, a line for each kind of fault in the
    // order met.
    std::vector<std::string> faults;
    // For the printed pages: the lines where a section (a load type) and a group (a heading and
    // the lines under it) begin, in order. A section or a group that fits on a page is printed on
    // one page, and a heading never ends a page.
    std::vector<size_t> sectionStarts, groupStarts;
    // Tables whose rows may run onto the next page: there, above the rows, the table's title is
    // printed again with " (continued)", and its column heads. By line: the title, the column
    // heads, and one past the last row; a list without column heads has its title for its heads.
    struct Table {
        size_t title, heads, end;
    };
    std::vector<Table> tables;
    // Diagrams drawn under a line (the calculation sheet's): the line, and the diagram. A diagram
    // is printed whole, on the page of its line where it fits there, else at the top of the next.
    struct Figure {
        size_t after;
        SheetDiagram diagram;
    };
    std::vector<Figure> diagrams;
    // Where a part of a document of several (the summary, the report, the sheet) begins: it is
    // printed from the top of a new page, and no section or group runs on from the part before.
    std::vector<size_t> partStarts;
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

    // A diagram under the last line added.
    void AddDiagram(SheetDiagram diagram) {
        if (!out_.lines.empty())
            out_.diagrams.push_back({out_.lines.size() - 1, std::move(diagram)});
    }

    // A document of its own as the next part of this one: its lines, sections, groups, tables,
    // diagrams and parts where they now stand, and its faults said once with these.
    void AddPart(const ReportLines& part) {
        const size_t at = out_.lines.size();
        if (at > 0) out_.partStarts.push_back(at);
        auto shifted = [at](std::vector<size_t>& into, const std::vector<size_t>& starts) {
            for (size_t s : starts)
                into.push_back(at + s);
        };
        shifted(out_.sectionStarts, part.sectionStarts);
        shifted(out_.groupStarts, part.groupStarts);
        shifted(out_.partStarts, part.partStarts);
        for (const ReportLines::Table& t : part.tables)
            out_.tables.push_back({at + t.title, at + t.heads, at + t.end});
        for (const ReportLines::Figure& f : part.diagrams)
            out_.diagrams.push_back({at + f.after, f.diagram});
        out_.lines.insert(out_.lines.end(), part.lines.begin(), part.lines.end());
        for (const std::string& fault : part.faults)
            for (size_t from = 0; from <= fault.size();) {
                const size_t end = std::min(fault.find('\n', from), fault.size());
                Fault(fault.substr(from, end - from));
                from = end + 1;
            }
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

    // The same for a line that shows a value worked out for it: the fault names the line and the
    // value, as `what` gives them ("Des. Snow Load in Valleys = 3 x 2.1E+38 psf").
    template <class Build, class What> void Guard(Build&& build, What&& what) {
        try {
            std::forward<Build>(build)();
        } catch (const RuntimeFault& fault) {
            std::string line = "A line";
            try {
                line = what();
            } catch (const RuntimeFault&) {
            }
            const bool overflow = std::string(fault.what()) == OverflowText;
            Fault(line + " cannot be formed: " +
                  (overflow ? std::string("it is beyond the largest number the program holds.")
                            : std::string(fault.what())));
        }
    }

    // Said once: the faults of a list or a report are one text, a line for each kind.
    void Fault(const std::string& text) {
        if (out_.faults.empty()) {
            out_.faults.push_back(text);
            return;
        }
        std::string& said = out_.faults.front();
        for (size_t at = 0; at <= said.size();) {
            const size_t end = std::min(said.find('\n', at), said.size());
            if (said.compare(at, end - at, text) == 0) return;
            at = end + 1;
        }
        said += "\n" + text;
    }

    ReportLines Take() { return std::move(out_); }
    const std::vector<std::string>& Lines() const { return out_.lines; }

private:
    ReportLines out_;
};

// A section's title and its underline of asterisks of the same length.
inline void SectionTitle(LineSink& out, const std::string& title) {
    out.Add(title);
    out.Add(std::string(title.size(), '*'));
}

} // namespace corvane
