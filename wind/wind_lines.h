#pragma once

// The wind lines: the wind window's results list and the report's wind section.

#include "state/calc_state.h"
#include "state/line_sink.h"

namespace corvane {

void WindLines(const CalcState& s, LineSink& out);
void WindSection(const CalcState& s, LineSink& out);
ReportLines ShowWindResults(const CalcState& s);

} // namespace corvane
