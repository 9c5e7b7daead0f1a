#pragma once

// The wind lines: the wind window's results list and the report's wind section.

#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

#include <vector>

namespace corvane {

// A design pressure as the report lists it: its value (0: not computed), its line's label and its
// unit.
struct WindPressure {
    float value;
    const char* label;
    const char* unit;
};

// A structure type's design pressures: the report's heading over them, the type's name in the
// summary of design loads, and its pressures.
struct WindPressureGroup {
    const char* heading;
    const char* name;
    std::vector<WindPressure> pressures;
};

// Every structure type in the report's order, each with all its pressures: the report and the
// summary list the same.
std::vector<WindPressureGroup> WindPressureGroups(const CalcState& s);

void WindLines(const CalcState& s, LineSink& out);
void WindSection(const CalcState& s, LineSink& out);
ReportLines ShowWindResults(const CalcState& s);

} // namespace corvane
