#pragma once

// The package: the one document an engineer signs for a plan checker. The summary of design
// loads, then the report, then the calculation sheet, each part from a new page, printed as one
// document (its pages counted across the parts, the signature block once, at the end).

#include "core/documents/site_check.h"
#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

namespace corvane {

// `site`: what the site lookup proposes for the job's site (see BuildSummary).
ReportLines BuildPackage(const CalcState& s, const JobSite* site = nullptr);

} // namespace corvane
