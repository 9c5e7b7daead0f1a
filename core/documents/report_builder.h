#pragma once

// The report: header, the sections switched on in ReportContents, the closing lines. Built from
// the shared state alone, never from the windows' lists.

#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

#include <string>

namespace corvane {

ReportLines BuildReport(const CalcState& s);

// Whether a document begins with the report's header (its title block): the package leaves it
// out of its report and its sheet, whose pages are headed by the same title, engineer and date.
enum class TitleBlock { Printed, LeftOut };
ReportLines BuildReport(const CalcState& s, TitleBlock block);

// The header that the report and the calculation sheet begin with, as one group: title, BY,
// DATE, the SITE when one is chosen, and a blank line.
void ReportHeader(const CalcState& s, LineSink& out);

} // namespace corvane
