#pragma once

// The package: the one document an engineer signs for a plan checker. The summary of design
// loads, then the report, then the calculation sheet, each part from a new page, printed as one
// document (its pages counted across the parts, the signature block once, at the end).

#include "state/calc_state.h"
#include "state/line_sink.h"

namespace corvane {

ReportLines BuildPackage(const CalcState& s);

} // namespace corvane
