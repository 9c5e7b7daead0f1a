#pragma once

// The job's site checked against the values the job uses: what the site lookup proposes for the
// site (as the map dialogs' Site box and corvane-report --site propose it) beside the seismic
// zone and Av, the basic wind speed and the ground snow load of the job. A value lower than the
// maps give is said, in the summary, the sheet and when a document is printed; none is refused.

#include "core/site/site_proposal.h"
#include "core/state/calc_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The proposals for the job's site: zone, wind speed, ground snow load.
struct JobSite {
    std::string site; // as the program writes it
    std::array<SiteProposal, 3> proposals;
};

// Nothing where the job has no site.
std::optional<JobSite> LookUpJobSite(const SiteTable& table, const SiteMaps& maps,
                                     const CalcState& s);

// The check's lines: the site, then a line for each quantity (agrees; lower than the maps give;
// higher, which is said, not a fault; a site study needed; no value for the site). A job without
// a site says so; `site` null, where the maps could not be read, says the check was not made.
std::vector<std::string> SiteCheckLines(const CalcState& s, const JobSite* site);

// The quantities the job takes lower than the maps give for its site: "seismic zone",
// "basic wind speed", "ground snow load".
std::vector<std::string> LowerThanSite(const CalcState& s, const JobSite& site);

// One sentence naming them, for a document printed; empty where there are none.
std::string LowerThanSiteMessage(const CalcState& s, const JobSite& site);

} // namespace corvane
