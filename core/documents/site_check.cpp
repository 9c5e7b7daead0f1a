/*
 * Compares the seismic zone with its Av, the wind speed and the ground snow load a job uses with
 * what the maps propose for its site, and puts the outcome into words. LookUpJobSite gathers the
 * three proposals; the text functions take them together with the state and pass each quantity
 * through Compare, so the summary lines and the warning agree on what counts as lower. One index
 * runs through it all: 0 zone, 1 wind speed, 2 snow load. The job's state is only read.
 */
#include "core/documents/site_check.h"

#include "core/seismic/seismic_calc.h"
#include "core/state/numbers.h"

#include <charconv>

namespace corvane {

namespace {

// The order matters: Compare takes index 0 as the zone and 1 as the wind speed, and Names and
// JobSite::proposals are read with the same index.
constexpr SiteQuantity Quantities[] = {SiteQuantity::Zone, SiteQuantity::Wind, SiteQuantity::Snow};
constexpr const char* Names[] = {"seismic zone", "basic wind speed", "ground snow load"};

// The zone's Av as the zone button proposes it (".20"), as a number.
float ZoneAv(int zone) {
    const std::string_view text = ZoneAvText(zone);
    float av = 0;
    // from_chars ignores the locale and needs no digit before the point, so ".20" gives 0.2; a
    // text it cannot read leaves av at 0.
    std::from_chars(text.data(), text.data() + text.size(), av);
    return av;
}

std::string ZoneText(int zone, float av) {
    return "zone " + std::to_string(zone) + ", Av = " + Format(av, "0.00");
}

// A quantity as the job holds it and as the maps give it, compared.
struct Compared {
    bool entered = false, mapped = false;
    // Means something only when entered and mapped are both true. A value not entered can still
    // come out as -1, since 0 is below what the maps give, so callers test entered as well.
    int order = 0; // below 0: the job's is lower; above: higher
    std::string job, maps;
};

Compared Compare(const CalcState& s, size_t q, const SiteProposal& p) {
    Compared c;
    double number = 0;
    if (p.proposed) {
        std::from_chars(p.value.data(), p.value.data() + p.value.size(), number);
        c.mapped = true;
    }
    auto order = [](double job, double maps) { return job < maps ? -1 : job > maps ? 1 : 0; };
    if (q == 0) {
        // Zone 0 counts as entered, but only with an Av above 0; a negative zone means none was
        // chosen.
        c.entered = s.SeismicZone >= 0 && s.SeismicAv > 0;
        c.job = c.entered ? ZoneText(s.SeismicZone, s.SeismicAv) : "";
        if (c.mapped) {
            const int zone = static_cast<int>(number);
            // Kept as a float: 0.2f widened to double is slightly more than 0.2, so a double here
            // would make a float Av of .20 in the job look higher than the same value from the
            // maps.
            const float av = ZoneAv(zone);
            c.maps = ZoneText(zone, av);
            // Lower where either is lower than the maps'; higher where one is higher, none lower.
            const int z = order(s.SeismicZone, zone), a = order(s.SeismicAv, av);
            // Zone 3 with Av 0.15 against the maps' zone 2 with 0.20 gives z = 1 and a = -1, so
            // the order is -1: a higher zone does not hide a lower Av.
            c.order = z < 0 || a < 0 ? -1 : z > 0 || a > 0 ? 1 : 0;
        }
        return c;
    }
    const float value = q == 1 ? s.BaseWindSpeed : s.GroundSnowLoad;
    c.entered = value > 0;
    c.job = c.entered ? ValueText(Quantities[q], Format(value, "0")) : "";
    if (c.mapped) {
        c.maps = ValueText(Quantities[q], p.value);
        c.order = order(value, number);
    }
    return c;
}

} // namespace

std::optional<JobSite> LookUpJobSite(const SiteTable& table, const SiteMaps& maps,
                                     const CalcState& s) {
    if (s.SiteChosen != 1) return std::nullopt;
    JobSite site;
    site.site = SiteText(s.SiteName, s.SiteLatitude, s.SiteLongitude);
    for (size_t q = 0; q < 3; ++q)
        site.proposals[q] = ProposeForSite(table, maps, Quantities[q], s.SiteName, s.SiteLatitude,
                                           s.SiteLongitude, SiteMapsFor(Quantities[q]));
    return site;
}

std::vector<std::string> SiteCheckLines(const CalcState& s, const JobSite* site) {
    // Tested before the null site, so a job without a site is told that, even when the maps could
    // not be read either.
    if (s.SiteChosen != 1)
        return {"No site chosen: the zone, wind speed and ground snow load are as entered."};
    if (!site)
        return {"The site could not be checked against the maps: the program's maps cannot be "
                "read."};
    std::vector<std::string> lines = {"Site: " + site->site +
                                      ", against the values the maps give for it (the code's own "
                                      "maps govern):"};
    for (size_t q = 0; q < 3; ++q) {
        const SiteProposal& p = site->proposals[q];
        const Compared c = Compare(s, q, p);
        std::string name = Names[q];
        // Relies on each entry of Names starting with a lower-case letter: 's' becomes 'S'.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        std::string line = name + ": ";
        // The order of these branches matters. Without a map value c.order stays 0 and would read
        // as agreement, and a value not entered would read as LOWER, so both are dealt with before
        // the order is looked at.
        if (!c.mapped) {
            const bool study = p.shown == "special" || p.shown == "nodata";
            line += study ? std::string(p.shown == "special" ? "a special wind region"
                                                             : "No Data on the map") +
                                ", where a site study is needed; "
                          : "the maps give no value for this site; ";
            line += c.entered ? "the job uses " + c.job + "." : "the job has none.";
        } else if (!c.entered) {
            line += "not entered; the maps give " + c.maps + " for this site.";
        } else if (c.order < 0) {
            line += "LOWER than the maps give: the job uses " + c.job + "; the maps give " +
                    c.maps + " for this site.";
        } else if (c.order > 0) {
            line += "higher than the maps give (not a fault): the job uses " + c.job +
                    "; the maps give " + c.maps + " for this site.";
        } else {
            line += "agrees with the maps (" + c.job + ").";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> LowerThanSite(const CalcState& s, const JobSite& site) {
    std::vector<std::string> lower;
    for (size_t q = 0; q < 3; ++q) {
        const Compared c = Compare(s, q, site.proposals[q]);
        // The same condition that leads SiteCheckLines to its LOWER line; the two must stay in
        // step, because the warning sends the reader to that line.
        if (c.entered && c.mapped && c.order < 0) lower.emplace_back(Names[q]);
    }
    return lower;
}

std::string LowerThanSiteMessage(const CalcState& s, const JobSite& site) {
    const std::vector<std::string> lower = LowerThanSite(s, site);
    if (lower.empty()) return {};
    std::string names;
    // Two names give "a and b", three give "a, b and c": the last one is joined with "and", the
    // ones between with a comma.
    for (size_t i = 0; i < lower.size(); ++i)
        names += (i == 0 ? "" : i + 1 == lower.size() ? " and " : ", ") + lower[i];
    return "The job's " + names + (lower.size() == 1 ? " is" : " are") +
           " lower than the maps give for its site, " + site.site +
           ": the summary's site check says by how much.";
}

} // namespace corvane
