#include "core/documents/package.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/documents/summary.h"

namespace corvane {

ReportLines BuildPackage(const CalcState& s, const JobSite* site) {
    LineSink out;
    out.AddPart(BuildSummary(s, site));
    // The pages' header carries the title block: the report and the sheet go without their own.
    out.AddPart(BuildReport(s, TitleBlock::LeftOut));
    out.AddPart(BuildCalculationSheet(s, TitleBlock::LeftOut, site));
    return out.Take();
}

} // namespace corvane
