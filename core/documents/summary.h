#pragma once

// The summary of design loads: one page at the front of the signed document that gives a plan
// checker the design basis and the governing figures of each load type in the report contents,
// each printed as the report (or, for what only the sheet works out, the sheet) prints it.

#include "core/documents/site_check.h"
#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

namespace corvane {

// The design basis (the code, the seismic method, the site where one was chosen), then for each
// load type in the report contents: seismic V and Ft in each direction with the largest storey
// shear and the overturning moment at the base; for each wind structure type computed its largest
// positive and largest negative design pressure; the balanced roof loads and the largest
// unbalanced and drift loads; the live, impact and special loads picked. Then the checks: the
// job's site against the values it uses (`site`: what the site lookup proposes for it, null where
// the maps could not be read), and the inputs the load types share.
ReportLines BuildSummary(const CalcState& s, const JobSite* site = nullptr);

} // namespace corvane
