#pragma once

// The site table (assets/maps/sites.tsv): every US ZIP code with its place, state, latitude and
// longitude and what the program's maps give there, worked out once by the map scripts. A ZIP
// code or the start of a place name finds its row without touching the maps.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// One quantity of a site: the value of the drawn region under it ("2", "90", "25", "special",
// "nodata"; empty when no map of the quantity holds the site), or of the nearest one for a site
// up to 2 miles off the drawn shore (offMiles, the miles to it; below 0 on the map), the highest
// higher value the map shows within 25 miles with the miles to it (nearValue empty when there is
// none), and the miles to a special wind region or a No Data area the map shows within 5 miles
// (studyMiles; below 0 when there is none that near).
struct SiteValue {
    std::string value, nearValue;
    double nearMiles = 0;
    double offMiles = -1;
    double studyMiles = -1;
};

struct SiteRecord {
    std::string zip, place, state;
    double lat = 0, lon = 0;
    SiteValue zone, wind, snow;
};

class SiteTable {
public:
    // Reads the table's text. A wrong header or a malformed row refuses the whole table and says
    // which line and why in `error` ("line 7: ...").
    static std::optional<SiteTable> Parse(std::string_view tsv, std::string& error);

    // The row of a five-digit ZIP code, or nullptr.
    const SiteRecord* ByZip(std::string_view zip) const;

    // The places whose "Place, ST" begins with `text` (letter case, blanks around it and the
    // blanks after a comma do not matter): one entry per place and state (its lowest ZIP code),
    // sorted by place, then state; at most `limit` of them.
    std::vector<const SiteRecord*> ByPlace(std::string_view text, size_t limit) const;

    // How many places and states ByPlace finds for `text`, without listing them.
    size_t PlaceCount(std::string_view text) const;

    // For a place not found ("Denvr, CO", "Chicgo"): the places of its state, or of every state
    // when none is given, whose names are a letter or two from it (one for a name of four letters
    // or less), the nearest first, then by place and state; at most `limit` of them.
    std::vector<const SiteRecord*> NearestSpellings(std::string_view text, size_t limit) const;

    size_t size() const { return records_.size(); }

private:
    std::vector<SiteRecord> records_; // ascending ZIP codes
    struct PlaceKey {
        std::string key; // "springfield, il"
        size_t record;
    };
    std::vector<PlaceKey> places_; // ascending keys, one per place and state
    // the keys that begin with the looked-for form of `text`
    std::pair<std::vector<PlaceKey>::const_iterator, std::vector<PlaceKey>::const_iterator>
    Matching(std::string_view text) const;
};

} // namespace corvane
