/*
 * Turns what a user typed or clicked into a SiteProposal: a value to fill in where there is one,
 * and the line that explains it. ProposeForQuery tries its readings in a fixed order: ZIP code,
 * latitude and longitude, text ending in a ZIP code, place. A ZIP code or a place takes its value
 * from the site table and uses the maps to set the pin, while coordinates and clicks normally read
 * the value off the maps. Both routes meet in Describe, which words the line and decides whether
 * anything is proposed; input that leads to no site ends in Refused.
 */
#include "site/site_proposal.h"

#include "site/typed_point.h"

#include <algorithm>

#include "state/numbers.h"
#include "state/outside_text.h"

#include <charconv>
#include <cmath>

namespace corvane {

namespace {

constexpr const char* Governs = " The code's own map governs.";
constexpr const char* NothingProposed = " Nothing proposed.";
constexpr const char* WhatToType =
    "a ZIP code, a place (Springfield, IL) or a latitude and longitude (39.80, -89.65).";

// The result is a view into the caller's characters, so it lives no longer than they do. A text of
// blanks alone comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string ValueText(SiteQuantity q, const std::string& v) {
    switch (q) {
    case SiteQuantity::Zone:
        return "zone " + v;
    case SiteQuantity::Wind:
        return v + " mph";
    case SiteQuantity::Snow:
        return v + " psf";
    }
    return v;
}

bool IsZipCode(std::string_view text) {
    const bool zip5 = text.size() == 5, zip9 = text.size() == 10 && text[5] == '-';
    if (!zip5 && !zip9) return false;
    // Index 5 is skipped because in the ten-character form it is the hyphen already tested; a
    // five-character text never reaches it.
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 5 && !IsDigit(text[i])) return false;
    return true;
}

namespace {

const char* MapText(SiteQuantity q) {
    switch (q) {
    case SiteQuantity::Zone:
        return "the seismic zone map";
    case SiteQuantity::Wind:
        return "the wind speed map";
    case SiteQuantity::Snow:
        return "the ground snow load map";
    }
    return "";
}

bool IsNumeric(const std::string& v) {
    // A value has to begin with a digit, so an empty text and the words "special" and "nodata"
    // fail here, and Describe can treat what is left over as not covered.
    return !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos && IsDigit(v[0]);
}

// "0.2 mile", "1.5 miles"
std::string MilesText(double miles) {
    const std::string text = Format(float(miles), "0.0");
    // The plural starts at 1.05 because the figure is written with one decimal: 1.04 still reads
    // as 1.0 mile, while 1.2 takes miles.
    return text + (miles < 1.05 ? " mile" : " miles");
}

// The line and the value for what a map gives at a site (`label` is the site as written, or
// "The point clicked"). A site off the drawn shore (offMiles 0 or more) takes the nearest area's
// value, and its line says so first.
void Describe(SiteProposal& p, SiteQuantity q, const std::string& label, const std::string& value,
              const std::string& nearValue, double nearMiles, bool hawaiiNote,
              double offMiles = -1) {
    // The map's own value is kept here even when a higher one is proposed. The branch for an
    // uncovered site clears it again, and the off-shore step at the end relies on that.
    p.shown = value;
    std::string body;
    // The two words come before the numeric test, which would otherwise report them as not
    // covered. They also win over a higher value near by, so nothing is proposed in either case.
    if (q == SiteQuantity::Wind && value == "special") {
        body = "a special wind region: the basic wind speed needs a site study." +
               std::string(NothingProposed);
    } else if (q == SiteQuantity::Snow && value == "nodata") {
        body = "No Data on the ground snow load map: a site study is needed." +
               std::string(NothingProposed);
    } else if (!IsNumeric(value)) {
        p.shown.clear();
        body = "the map does not cover this site." + std::string(NothingProposed);
    } else if (!nearValue.empty()) {
        // The higher value is the one filled in. With 70 at the site and 80 drawn 3.2 miles away,
        // value is "80", shown stays "70" and the line gives the 3.2 miles.
        p.proposed = true;
        p.value = nearValue;
        p.nearHigher = true;
        p.nearMiles = nearMiles;
        std::string v = ValueText(q, nearValue);
        body = "Near the " + v + " line: " + v + " proposed (" + Format(float(nearMiles), "0.0") +
               " miles away)." + Governs;
        // The off-shore lead-in added below ends in "the nearest area's value, ", so the site's
        // own value has to come first in the body here.
        if (offMiles >= 0) body = ValueText(q, value) + ". " + body;
    } else if (hawaiiNote) {
        p.proposed = true;
        p.value = value;
        body = ValueText(q, value) + ", the map's note for Hawaii." + Governs;
    } else {
        p.proposed = true;
        p.value = value;
        body = ValueText(q, value) + " on " + MapText(q) + "." + Governs;
    }
    // A negative offMiles means the site is on the map, while 0 is a real distance and counts as
    // off shore. An uncovered site has an empty shown and gets no lead-in, as it has no area's
    // value to speak of.
    if (offMiles >= 0 && !p.shown.empty()) {
        p.offShoreMiles = offMiles;
        body = MilesText(offMiles) + " off the drawn shore: the nearest area's value, " + body;
    }
    p.line = label + ": " + body;
}

SiteProposal Refused(std::string line) {
    // Only the line is set: proposed, pinned and site keep their false defaults, so a caller can
    // tell a refusal from a site.
    SiteProposal p;
    p.line = std::move(line);
    return p;
}

// The wind map draws no Hawaii; its note gives the islands' speed. Hawaii is the box of the
// Hawaii inset of the seismic map, as the site table has it.
bool InHawaii(const SiteMaps& maps, double lat, double lon) {
    auto point = maps.Project("seismic_zones_ak_hi_pr", lat, lon);
    return point && point->part == "hawaii";
}
constexpr const char* HawaiiWindSpeed = "110";

SiteProposal ForRecord(const SiteRecord& r, const SiteMaps& maps, SiteQuantity q,
                       const std::vector<std::string>& mapNames) {
    SiteProposal p;
    p.site = true;
    p.siteName = r.place + ", " + r.state + " " + r.zip;
    p.lat = r.lat;
    p.lon = r.lon;
    // The pin goes on the first map that gives the site a value, else the first that holds it.
    for (const std::string& name : mapNames) {
        auto point = maps.Project(name, r.lat, r.lon);
        if (!point) continue;
        bool valued = maps.ValueAt(name, *point).has_value();
        // The first map that holds the site is pinned provisionally, and a later one replaces it
        // only if it has a value there. If snow_eastern holds the point without a value and
        // snow_central gives one, the pin moves to snow_central.
        if (!p.pinned || valued) {
            p.map = name;
            p.pin = *point;
            p.pinned = true;
        }
        if (valued) break;
    }
    const SiteValue& v = q == SiteQuantity::Zone   ? r.zone
                         : q == SiteQuantity::Wind ? r.wind
                                                   : r.snow;
    // The flag changes only the wording, as the value is already in the record. It needs a site
    // that none of the dialog's maps could pin, otherwise the line would credit a note for a value
    // the map itself shows.
    bool hawaii = q == SiteQuantity::Wind && v.value == HawaiiWindSpeed && v.nearValue.empty() &&
                  !p.pinned && InHawaii(maps, r.lat, r.lon);
    Describe(p, q, SiteText(p.siteName, r.lat, r.lon), v.value, v.nearValue, v.nearMiles, hawaii,
             v.offMiles);
    return p;
}

// What the map gives at a point of its picture: the value there and the higher value near by;
// for a site off the drawn shore (offMiles 0 or more) `at` is the point just across the shore.
void DescribeAt(SiteProposal& p, const SiteMaps& maps, SiteQuantity q, const std::string& label,
                const std::string& map, const MapPoint& at, double offMiles) {
    // No value becomes an empty text. HigherWithin finds nothing for it because it is not a
    // number, and Describe then says that the map does not cover the site.
    const std::string value = maps.ValueAt(map, at).value_or("");
    auto higher = maps.HigherWithin(map, at, value);
    Describe(p, q, label, value, higher ? higher->first : "", higher ? higher->second : 0, false,
             offMiles);
}

SiteProposal ForPoint(const TypedPoint& t, const SiteMaps& maps, SiteQuantity q,
                      const std::vector<std::string>& mapNames) {
    std::string label = SiteText("", t.lat, t.lon);
    SiteProposal p;
    p.lat = t.lat;
    p.lon = t.lon;
    // The first of the maps that gives the point a value; else, off the drawn shore, the first
    // with an area near enough.
    for (const bool offShore : {false, true})
        for (const std::string& name : mapNames) {
            // The whole first pass runs before the second, so a point drawn on the last map is not
            // claimed by the shore of an earlier one.
            auto point = maps.Project(name, t.lat, t.lon);
            if (!point) continue;
            const auto shore = offShore ? maps.ShoreNear(name, *point) : std::nullopt;
            if (offShore ? !shore : !maps.ValueAt(name, *point)) continue;
            p.site = true;
            p.map = name;
            // The pin stays on the true position even off shore; only the value is read at the
            // point ShoreNear moved inside the area.
            p.pin = *point;
            p.pinned = true;
            DescribeAt(p, maps, q, label, name, shore ? shore->first : *point,
                       shore ? shore->second : -1);
            return p;
        }
    if (q == SiteQuantity::Wind && InHawaii(maps, t.lat, t.lon)) {
        // No map was pinned on the way here, so the proposal carries a site and a value but no
        // pin.
        p.site = true;
        Describe(p, q, label, HawaiiWindSpeed, "", 0, true);
        return p;
    }
    return Refused(label + " lies on no area of the map." + NothingProposed);
}

std::string Coordinate(double v, char positive, char negative) {
    std::string text = Format(float(std::abs(v)), "0.00");
    // The sign is judged together with the rounded text, so -0.001, written as 0.00, takes the
    // positive letter instead of showing a southern or western zero.
    return text + ' ' + (v < 0 && text != "0.00" ? negative : positive);
}

} // namespace

const std::vector<std::string>& SiteMapsFor(SiteQuantity q) {
    // The lists are static because the function hands out references to them, which stay good for
    // the rest of the run.
    static const std::vector<std::string> zone = {"seismic_zones_48", "seismic_zones_ak_hi_pr"};
    static const std::vector<std::string> wind = {"wind_speeds"};
    static const std::vector<std::string> snow = {"snow_eastern", "snow_central", "snow_western"};
    return q == SiteQuantity::Zone ? zone : q == SiteQuantity::Wind ? wind : snow;
}

std::string SiteText(std::string_view name, double lat, double lon) {
    std::string point = Coordinate(lat, 'N', 'S') + ", " + Coordinate(lon, 'E', 'W');
    if (name.empty()) return point;
    return std::string(name) + " (" + point + ")";
}

SiteProposal ProposeForQuery(const SiteTable& table, const SiteMaps& maps, SiteQuantity q,
                             std::string_view query, const std::vector<std::string>& mapNames) {
    if (query.size() > SiteQueryMaxLength)
        return Refused(std::string("The site is too long: type ") + WhatToType);
    std::string_view text = Trim(query);
    // Past this point the text has at least one character and does not begin or end with a blank;
    // the digit test and the comma step further down depend on that.
    if (text.empty()) return Refused(std::string("Type ") + WhatToType);

    // A ZIP code (a ZIP+4 code is looked up by its first five digits).
    if (IsZipCode(text)) {
        std::string_view zip = text.substr(0, 5);
        const SiteRecord* r = table.ByZip(zip);
        // A text in the form of a ZIP code is settled here either way; an unknown one is not tried
        // as a place.
        if (!r) return Refused("No ZIP code " + std::string(zip) + " in the site table.");
        return ForRecord(*r, maps, q, mapNames);
    }

    if (auto point = ReadTypedPoint(text)) {
        // The range is tested as a negated "inside", so a value that is not a number would be
        // refused as well.
        if (!(point->lat >= -90 && point->lat <= 90))
            return Refused("A latitude lies between -90 and 90: " + point->latText +
                           " is not one.");
        if (!(point->lon >= -180 && point->lon <= 180))
            return Refused("A longitude lies between -180 and 180: " + point->lonText +
                           " is not one.");
        return ForPoint(*point, maps, q, mapNames);
    }

    // A site as the program writes it ("Springfield, IL 62701"): its ZIP code.
    if (const size_t blank = text.find_last_of(' ');
        blank != std::string_view::npos && text.size() - blank - 1 == 5 &&
        std::all_of(text.begin() + blank + 1, text.end(), IsDigit) &&
        !std::all_of(text.begin(), text.begin() + blank, [](char c) {
            // Something other than digits and number signs must stand before the last blank, so
            // "39.80 62701" is not taken for a named site.
            return IsDigit(c) || c == ' ' || c == ',' || c == '.' || c == '-' || c == '+';
        })) {
        // The ZIP code alone picks the record; the name before it is not compared. An unknown code
        // is not refused here but falls through to the readings below.
        if (const SiteRecord* r = table.ByZip(text.substr(blank + 1)))
            return ForRecord(*r, maps, q, mapNames);
    }
    // Digits that are no ZIP code and no latitude and longitude.
    if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '-'; }))
        return Refused("A ZIP code has five digits: " + std::string(text) + " is not one.");
    // Reached only when ReadTypedPoint gave nothing, so the user gets advice on the format instead
    // of a message about place names.
    if (LooksLikeCoordinates(text))
        return Refused(QuotedText(text, 100) +
                       " cannot be read as a latitude and longitude: type them as 39.80, -89.65 "
                       "or 39°48'N 89°39'W.");

    // Owns the characters that text is pointed at below, so it has to outlive the block that may
    // replace it.
    std::string asTyped(text);
    size_t places = table.PlaceCount(text);
    // "Springfield IL", without the comma before the state.
    if (const size_t blank = text.find_last_of(' ');
        places == 0 && blank != std::string_view::npos && text.size() - blank - 1 == 2 &&
        text[blank - 1] != ',') {
        // "Springfield IL" has its last blank at 11 and two characters after it, and is tried
        // again as "Springfield, IL". The typed text is replaced only if that finds something, so
        // a refusal quotes what the user wrote.
        const std::string withComma =
            std::string(text.substr(0, blank)) + ", " + std::string(text.substr(blank + 1));
        if (const size_t found = table.PlaceCount(withComma)) {
            places = found;
            asTyped = withComma;
        }
    }
    text = asTyped;
    if (places == 0)
        return Refused("No place in the site table begins with " + QuotedText(text, 100) + ".");
    // The text matches as a prefix, so "York" counts "York Haven, PA" too; a comma after the name
    // ends it and narrows the match.
    if (places > 1)
        return Refused(QuotedText(text, 100) + " matches " + std::to_string(places) +
                       " places: pick one from the list, or add the state (Springfield, IL).");
    // Exactly one match is left, and ByPlace searches the same way as PlaceCount, so the list is
    // not empty and front() is valid.
    return ForRecord(*table.ByPlace(text, 1).front(), maps, q, mapNames);
}

SiteProposal ProposeAtPoint(const SiteMaps& maps, SiteQuantity q, const std::string& map,
                            const MapPoint& point) {
    const bool onArea = maps.ValueAt(map, point).has_value();
    const auto shore = onArea ? std::nullopt : maps.ShoreNear(map, point);
    if (!onArea && !shore)
        return Refused("The point clicked lies on no area of the map." +
                       std::string(NothingProposed));
    SiteProposal p;
    p.map = map;
    // The pin marks the click itself, even when the value comes from the shore near it. The fields
    // site, lat and lon stay at their defaults, since a click is not turned back into coordinates
    // here.
    p.pin = point;
    p.pinned = true;
    DescribeAt(p, maps, q, "The point clicked", map, shore ? shore->first : point,
               shore ? shore->second : -1);
    return p;
}

} // namespace corvane
