#pragma once

// The snow lines: the snow window's results list and the report's snow section. The two differ
// only in the label of the curved roof's eave load.

#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

namespace corvane {

enum class SnowTarget { Report, WindowList };

void SnowLines(const CalcState& s, SnowTarget target, LineSink& out);
void SnowSection(const CalcState& s, LineSink& out);
ReportLines ShowSnowResults(const CalcState& s);

} // namespace corvane
