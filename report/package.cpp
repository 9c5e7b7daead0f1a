#include "report/package.h"

#include "report/calculation_sheet.h"
#include "report/report_builder.h"
#include "report/summary.h"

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
