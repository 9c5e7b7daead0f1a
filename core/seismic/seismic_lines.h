#pragma once

// The seismic lines: the input summary (the seismic window's List2 and the top of the report's
// seismic section), the base shears and floor forces (List4 and the rest of the section).

#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

namespace corvane {

void SeismicInputLines(const CalcState& s, LineSink& out);
void SeismicSection(const CalcState& s, LineSink& out);

ReportLines ShowSeismicInputs(const CalcState& s);
// Throws RuntimeFault when a value cannot be formatted: this list has no trap of its own and the
// calculation that calls it reports the fault.
ReportLines ShowSeismicResults(const CalcState& s);

} // namespace corvane
