#pragma once

// What the map dialogs propose for a site typed into their Site box (a ZIP code, the start of a
// place, a latitude and longitude) or clicked on their map: the value to fill into the dialog's
// box (conservatively the higher value near a boundary), the one line that says where it comes
// from, and the site to keep in the job when the user accepts it.

#include "core/site/site_maps.h"
#include "core/site/site_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class SiteQuantity { Zone, Wind, Snow };

struct SiteProposal {
    bool proposed = false; // a value to fill in
    std::string value;     // "0".."4", "70".."110", the psf number; empty when nothing proposed
    std::string line;      // the line to show, always set
    std::string map;       // the map the pin goes on
    MapPoint pin;
    bool pinned = false;
    std::string siteName; // "Springfield, IL 62701"; empty for a latitude and longitude
    double lat = 0, lon = 0;
    bool site = false; // a site was found (siteName, lat, lon)
    // What the map gives at the site: its value there ("2", "special", "nodata"; empty where no
    // map covers it), whether a higher value near by is proposed in its place and how many
    // miles away, and how far the site lies off the drawn shore when the value is the nearest
    // area's (below 0 on the map).
    std::string shown;
    bool nearHigher = false;
    double nearMiles = 0;
    double offShoreMiles = -1;
    // The miles to a special wind region or a No Data area within 5 miles of the site, whose
    // value is then said with "a site study may be needed"; below 0 when there is none that near.
    double studyMiles = -1;
    // The line without the site it begins with: what the map gives and why.
    std::string said;
};

// How near a special wind region or a No Data area must lie for a site's value to be said with
// "a site study may be needed".
inline constexpr double StudyMiles = 5;

// A value as a line writes it: "zone 2", "90 mph", "25 psf".
std::string ValueText(SiteQuantity quantity, const std::string& value);

// A five-digit ZIP code, or a ZIP+4 code ("62701-1234", "62701 1234").
bool IsZipCode(std::string_view text);

// The longest text the Site box takes.
inline constexpr size_t SiteQueryMaxLength = 100;

// The maps a quantity's dialog shows, in the order a site is looked for on them.
const std::vector<std::string>& SiteMapsFor(SiteQuantity quantity);

// `mapNames`: the dialog's maps in the order a site is looked for on them (SMAP:
// seismic_zones_48, seismic_zones_ak_hi_pr; windmap: wind_speeds; SNOW1: snow_eastern,
// snow_central, snow_western). A ZIP code or a place proposes the table's value; a latitude and
// longitude the value of the first of the maps that gives one there.
// `listShown`: whether the Site box shows the places a text matches (the command line has no such
// list to pick from).
SiteProposal ProposeForQuery(const SiteTable& table, const SiteMaps& maps, SiteQuantity quantity,
                             std::string_view query, const std::vector<std::string>& mapNames,
                             bool listShown = true);

// The job's site as it was kept (its name, "Springfield, IL 62701", and its point): its ZIP
// code's row where the name ends with one the table holds, as the Site box looks the name up,
// else the point itself.
SiteProposal ProposeForSite(const SiteTable& table, const SiteMaps& maps, SiteQuantity quantity,
                            std::string_view name, double lat, double lon,
                            const std::vector<std::string>& mapNames);

// A click on the drawn map `map` at the point p of its picture.
SiteProposal ProposeAtPoint(const SiteMaps& maps, SiteQuantity quantity, const std::string& map,
                            const MapPoint& p);

// A site as the program writes it: "Springfield, IL 62701 (39.80 N, 89.65 W)", or
// "39.80 N, 89.65 W" when it has no name.
std::string SiteText(std::string_view name, double lat, double lon);

} // namespace corvane
