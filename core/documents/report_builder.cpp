#include "core/documents/report_builder.h"

#include "core/occupancy/occupancy_lines.h"
#include "core/seismic/seismic_lines.h"
#include "core/site/site_proposal.h"
#include "core/snow/snow_lines.h"
#include "core/wind/wind_lines.h"

namespace corvane {

void ReportHeader(const CalcState& s, LineSink& out) {
    out.StartGroup();
    out.Add("     " + s.ReportTitle);
    out.Add("     BY: " + s.ReportEngineer);
    out.Add("     DATE: " + s.ReportDate);
    if (s.SiteChosen == 1)
        out.Guard([&] {
            out.Add("     SITE: " + SiteText(s.SiteName, s.SiteLatitude, s.SiteLongitude));
        });
    out.Add(" ");
}

ReportLines BuildReport(const CalcState& s) {
    return BuildReport(s, TitleBlock::Printed);
}

ReportLines BuildReport(const CalcState& s, TitleBlock block) {
    LineSink out;
    if (block == TitleBlock::Printed) ReportHeader(s, out);

    // Live loads come before impact loads, although their switches are numbered the other way.
    if (InReport(s, LoadType::Seismic)) SeismicSection(s, out);
    if (InReport(s, LoadType::Wind)) WindSection(s, out);
    if (InReport(s, LoadType::Snow)) SnowSection(s, out);
    if (InReport(s, LoadType::Live)) LiveSection(s, out);
    if (InReport(s, LoadType::Impact)) ImpactSection(s, out);
    if (InReport(s, LoadType::Special)) SpecialSection(s, out);

    // No group of its own: the closing lines end the last group, so that END OF REPORT is printed
    // with the lines before it.
    out.Add(" ");
    out.Add("END OF REPORT");
    return out.Take();
}

} // namespace corvane
