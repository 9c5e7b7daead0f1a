/*
 * Runs three builders on one state and gathers their lines in one sink, in printing order.
 */
#include "report/package.h"

#include "report/calculation_sheet.h"
#include "report/report_builder.h"
#include "report/summary.h"

namespace corvane {

ReportLines BuildPackage(const CalcState& s) {
    LineSink out;
    out.AddPart(BuildSummary(s));
    out.AddPart(BuildReport(s));
    out.AddPart(BuildCalculationSheet(s));
    return out.Take();
}

} // namespace corvane
