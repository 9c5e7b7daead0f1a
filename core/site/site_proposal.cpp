#include "core/site/site_proposal.h"

#include "core/site/typed_point.h"

#include <algorithm>

#include "core/state/numbers.h"
#include "core/state/outside_text.h"

#include <charconv>
#include <cmath>

namespace corvane {

namespace {

constexpr const char* Governs = " The code's own map governs.";
constexpr const char* NothingProposed = " Nothing proposed.";
constexpr const char* WhatToType =
    "a ZIP code, a place (Springfield, IL) or a latitude and longitude (39.80, -89.65).";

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
    const bool zip5 = text.size() == 5,
               zip9 = text.size() == 10 && (text[5] == '-' || text[5] == ' ');
    if (!zip5 && !zip9) return false;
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
    return !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos && IsDigit(v[0]);
}

// "0.2 mile", "1.5 miles"
std::string MilesText(double miles) {
    const std::string text = Format(float(miles), "0.0");
    return text + (miles < 1.05 ? " mile" : " miles");
}

// Where the quantity's map asks for a site study, as the line names it.
const char* StudyArea(SiteQuantity q) {
    return q == SiteQuantity::Wind ? "A special wind region" : "A No Data area of the map";
}

// What a map gives at a site, for the line and the value (`label` is the site as written, or
// "The point clicked"). A site off the drawn shore (offMiles 0 or more) takes the nearest area's
// value, and its line says so first; a site within StudyMiles of a special wind region or No Data
// (studyMiles 0 or more) gets its value and the word that a site study may be needed.
struct MapReading {
    std::string value, nearValue;
    double nearMiles = 0;
    bool hawaiiNote = false;
    double offMiles = -1;
    double studyMiles = -1;
};

void Describe(SiteProposal& p, SiteQuantity q, const std::string& label, const MapReading& m) {
    p.shown = m.value;
    std::string body;
    if (q == SiteQuantity::Wind && m.value == "special") {
        body = "a special wind region: the basic wind speed needs a site study." +
               std::string(NothingProposed);
    } else if (q == SiteQuantity::Snow && m.value == "nodata") {
        body = "No Data on the ground snow load map: a site study is needed." +
               std::string(NothingProposed);
    } else if (!IsNumeric(m.value)) {
        p.shown.clear();
        body = "the map does not cover this site." + std::string(NothingProposed);
    } else {
        p.proposed = true;
        p.value = m.value;
        if (!m.nearValue.empty()) {
            p.value = m.nearValue;
            p.nearHigher = true;
            p.nearMiles = m.nearMiles;
            const std::string v = ValueText(q, m.nearValue);
            body = "Near the " + v + " line: " + v + " proposed (" +
                   Format(float(m.nearMiles), "0.0") + " miles away).";
            if (m.offMiles >= 0) body = ValueText(q, m.value) + ". " + body;
        } else if (m.hawaiiNote) {
            body = ValueText(q, m.value) + ", the map's note for Hawaii.";
        } else {
            body = ValueText(q, m.value) + " on " + MapText(q) + ".";
        }
        if (m.studyMiles >= 0) {
            p.studyMiles = m.studyMiles;
            body += " " + std::string(StudyArea(q)) + " lies " + MilesText(m.studyMiles) +
                    " away: a site study may be needed.";
        }
        body += Governs;
    }
    if (m.offMiles >= 0 && !p.shown.empty()) {
        p.offShoreMiles = m.offMiles;
        body = MilesText(m.offMiles) + " off the drawn shore: the nearest area's value, " + body;
    }
    p.said = body;
    p.line = label + ": " + body;
}

SiteProposal Refused(std::string line) {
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
    const bool hawaii = q == SiteQuantity::Wind && v.value == HawaiiWindSpeed &&
                        v.nearValue.empty() && !p.pinned && InHawaii(maps, r.lat, r.lon);
    Describe(p, q, SiteText(p.siteName, r.lat, r.lon),
             {v.value, v.nearValue, v.nearMiles, hawaii, v.offMiles, v.studyMiles});
    return p;
}

// What the map gives at a point of its picture: the value there, the higher value near by and
// how far a site study's area lies from the site; for a site off the drawn shore (offMiles 0 or
// more) `at` is the point just across the shore, and `site` the site itself.
void DescribeAt(SiteProposal& p, const SiteMaps& maps, SiteQuantity q, const std::string& label,
                const std::string& map, const MapPoint& at, const MapPoint& site, double offMiles) {
    MapReading m;
    m.value = maps.ValueAt(map, at).value_or("");
    m.offMiles = offMiles;
    if (auto higher = maps.HigherWithin(map, at, m.value)) {
        m.nearValue = higher->first;
        m.nearMiles = higher->second;
    }
    const char* study = q == SiteQuantity::Wind   ? "special"
                        : q == SiteQuantity::Snow ? "nodata"
                                                  : nullptr;
    if (study && IsNumeric(m.value))
        m.studyMiles = maps.ShownWithin(map, site, study, StudyMiles).value_or(-1);
    Describe(p, q, label, m);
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
            auto point = maps.Project(name, t.lat, t.lon);
            if (!point) continue;
            const auto shore = offShore ? maps.ShoreNear(name, *point) : std::nullopt;
            if (offShore ? !shore : !maps.ValueAt(name, *point)) continue;
            p.site = true;
            p.map = name;
            p.pin = *point;
            p.pinned = true;
            DescribeAt(p, maps, q, label, name, shore ? shore->first : *point, *point,
                       shore ? shore->second : -1);
            return p;
        }
    if (q == SiteQuantity::Wind && InHawaii(maps, t.lat, t.lon)) {
        p.site = true;
        Describe(p, q, label, {HawaiiWindSpeed, "", 0, true});
        return p;
    }
    return Refused(label + " lies on no area of the map." + NothingProposed);
}

std::string Coordinate(double v, char positive, char negative) {
    std::string text = Format(float(std::abs(v)), "0.00");
    return text + ' ' + (v < 0 && text != "0.00" ? negative : positive);
}

} // namespace

const std::vector<std::string>& SiteMapsFor(SiteQuantity q) {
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

namespace {

// A text as pasted: a byte order mark before it goes, and no-break, thin and figure spaces are
// blanks.
std::string Blanked(std::string_view query) {
    if (query.substr(0, 3) == "\xEF\xBB\xBF") query.remove_prefix(3);
    std::string text;
    text.reserve(query.size());
    for (size_t i = 0; i < query.size(); ++i) {
        const std::string_view rest = query.substr(i);
        if (rest.substr(0, 2) == "\xC2\xA0") { // U+00A0
            text += ' ';
            ++i;
        } else if (rest.substr(0, 3) == "\xE2\x80\xAF" || rest.substr(0, 3) == "\xE2\x80\x89" ||
                   rest.substr(0, 3) == "\xE2\x80\x87") { // U+202F, U+2009, U+2007
            text += ' ';
            i += 2;
        } else {
            text += query[i];
        }
    }
    return text;
}

// The states by name as the table gives their codes, "D.C." among them.
struct StateName {
    const char* name; // lower case, without points
    const char* code;
};
constexpr StateName StateNames[] = {
    {"alabama", "AL"},
    {"alaska", "AK"},
    {"arizona", "AZ"},
    {"arkansas", "AR"},
    {"california", "CA"},
    {"colorado", "CO"},
    {"connecticut", "CT"},
    {"delaware", "DE"},
    {"district of columbia", "DC"},
    {"florida", "FL"},
    {"georgia", "GA"},
    {"hawaii", "HI"},
    {"idaho", "ID"},
    {"illinois", "IL"},
    {"indiana", "IN"},
    {"iowa", "IA"},
    {"kansas", "KS"},
    {"kentucky", "KY"},
    {"louisiana", "LA"},
    {"maine", "ME"},
    {"maryland", "MD"},
    {"massachusetts", "MA"},
    {"michigan", "MI"},
    {"minnesota", "MN"},
    {"mississippi", "MS"},
    {"missouri", "MO"},
    {"montana", "MT"},
    {"nebraska", "NE"},
    {"nevada", "NV"},
    {"new hampshire", "NH"},
    {"new jersey", "NJ"},
    {"new mexico", "NM"},
    {"new york", "NY"},
    {"north carolina", "NC"},
    {"north dakota", "ND"},
    {"ohio", "OH"},
    {"oklahoma", "OK"},
    {"oregon", "OR"},
    {"pennsylvania", "PA"},
    {"rhode island", "RI"},
    {"south carolina", "SC"},
    {"south dakota", "SD"},
    {"tennessee", "TN"},
    {"texas", "TX"},
    {"utah", "UT"},
    {"vermont", "VT"},
    {"virginia", "VA"},
    {"washington", "WA"},
    {"west virginia", "WV"},
    {"wisconsin", "WI"},
    {"wyoming", "WY"},
    {"puerto rico", "PR"},
    {"guam", "GU"},
    {"virgin islands", "VI"},
    {"american samoa", "AS"},
    {"northern mariana islands", "MP"},
};

// The code of a state's name as people write it ("Illinois", "new york", "D.C.", "DC"); nothing
// for any other text.
const char* StateCode(std::string_view text) {
    std::string name; // lower case, points as blanks, one blank between words
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '.') {
            blank = !name.empty();
            continue;
        }
        if (blank) name += ' ';
        blank = false;
        name += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    if (name == "dc" || name == "d c") return "DC";
    for (const StateName& s : StateNames)
        if (name == s.name) return s.code;
    return nullptr;
}

// A place with its state written out ("Springfield, Illinois", "Washington, D.C.", "Minneapolis
// Minnesota") as the table writes it ("Springfield, IL"); the text as it is where its end is no
// state's name.
std::string WithStateCode(std::string_view text) {
    if (const size_t comma = text.rfind(','); comma != std::string_view::npos) {
        if (const char* code = StateCode(text.substr(comma + 1)))
            return std::string(Trim(text.substr(0, comma))) + ", " + code;
        return std::string(text);
    }
    // Without a comma: the last one, two or three words, after at least one of the place.
    size_t end = text.size();
    for (int words = 0; words < 3; ++words) {
        const size_t blank = text.find_last_of(' ', end - 1);
        if (blank == std::string_view::npos || blank == 0) break;
        const std::string_view place = Trim(text.substr(0, blank));
        if (!place.empty())
            if (const char* code = StateCode(text.substr(blank + 1)))
                return std::string(place) + ", " + code;
        end = blank;
    }
    return std::string(text);
}

// "Chicago, IL; Chico, CA; Chicopee, MA"
std::string Spellings(const std::vector<const SiteRecord*>& records) {
    std::string list;
    for (const SiteRecord* r : records)
        list += (list.empty() ? "" : "; ") + r->place + ", " + r->state;
    return list;
}

} // namespace

namespace {

// A latitude and longitude typed. A longitude typed first, without its letter, is offered the
// other way round where that is a point of the maps.
SiteProposal ForTypedPoint(const TypedPoint& point, const SiteMaps& maps, SiteQuantity q,
                           const std::vector<std::string>& mapNames) {
    TypedPoint swapped = point;
    std::swap(swapped.lat, swapped.lon);
    std::swap(swapped.latText, swapped.lonText);
    const bool swappable = swapped.lat >= -90 && swapped.lat <= 90 && swapped.lon >= -180 &&
                           swapped.lon <= 180 && ForPoint(swapped, maps, q, mapNames).site;
    const std::string meant =
        swappable ? " Did you mean " + point.lonText + ", " + point.latText + "?" : std::string();
    if (!(point.lat >= -90 && point.lat <= 90))
        return Refused("A latitude lies between -90 and 90: " + point.latText + " is not one." +
                       meant);
    if (!(point.lon >= -180 && point.lon <= 180))
        return Refused("A longitude lies between -180 and 180: " + point.lonText + " is not one." +
                       meant);
    SiteProposal p = ForPoint(point, maps, q, mapNames);
    if (!p.site) p.line += meant;
    return p;
}

// A site as the program writes it ("Springfield, IL 62701"): the record of its ZIP code.
const SiteRecord* WrittenSite(const SiteTable& table, std::string_view text) {
    const size_t blank = text.find_last_of(' ');
    if (blank == std::string_view::npos || text.size() - blank - 1 != 5 ||
        !std::all_of(text.begin() + blank + 1, text.end(), IsDigit) ||
        std::all_of(text.begin(), text.begin() + blank, [](char c) {
            return IsDigit(c) || c == ' ' || c == ',' || c == '.' || c == '-' || c == '+';
        }))
        return nullptr;
    return table.ByZip(text.substr(blank + 1));
}

// A place typed, with or without its state.
SiteProposal ForPlace(const SiteTable& table, const SiteMaps& maps, SiteQuantity q,
                      std::string_view text, const std::vector<std::string>& mapNames,
                      bool listShown) {
    const std::string typed(text);
    std::string asTyped = typed;
    size_t places = table.PlaceCount(asTyped);
    if (places == 0) {
        // A state written out ("Springfield, Illinois", "Washington, D.C."), or written as its
        // code without the comma before it ("Springfield IL").
        std::string named = WithStateCode(typed);
        const size_t blank = typed.find_last_of(' ');
        if (named == typed && blank != std::string::npos && typed.size() - blank - 1 == 2 &&
            typed[blank - 1] != ',')
            named = typed.substr(0, blank) + ", " + typed.substr(blank + 1);
        if (named != typed)
            if (const size_t found = table.PlaceCount(named)) {
                places = found;
                asTyped = named;
            }
    }
    // A name that only one place has, though other names begin with it: Chicago, not Chicago
    // Heights.
    if (places > 1 && asTyped.find(',') == std::string::npos &&
        table.PlaceCount(asTyped + ",") == 1) {
        asTyped += ",";
        places = 1;
    }
    if (places == 0) {
        std::string line = "No place in the site table begins with " + QuotedText(typed, 100) + ".";
        std::vector<const SiteRecord*> near = table.NearestSpellings(WithStateCode(typed), 3);
        if (!near.empty()) line += " Did you mean " + Spellings(near) + "?";
        return Refused(line);
    }
    if (places > 1)
        return Refused(QuotedText(asTyped, 100) + " matches " + std::to_string(places) +
                       (listShown ? " places: pick one from the list, or add the state "
                                    "(Springfield, IL)."
                                  : " places: add the state (Springfield, IL)."));
    return ForRecord(*table.ByPlace(asTyped, 1).front(), maps, q, mapNames);
}

} // namespace

SiteProposal ProposeForQuery(const SiteTable& table, const SiteMaps& maps, SiteQuantity q,
                             std::string_view query, const std::vector<std::string>& mapNames,
                             bool listShown) {
    const std::string blanked = Blanked(query);
    if (blanked.size() > SiteQueryMaxLength)
        return Refused(std::string("The site is too long: type ") + WhatToType);
    std::string_view text = Trim(blanked);
    if (text.empty()) return Refused(std::string("Type ") + WhatToType);

    // A ZIP code (a ZIP+4 code is looked up by its first five digits).
    if (IsZipCode(text)) {
        std::string_view zip = text.substr(0, 5);
        const SiteRecord* r = table.ByZip(zip);
        if (!r) return Refused("No ZIP code " + std::string(zip) + " in the site table.");
        return ForRecord(*r, maps, q, mapNames);
    }

    if (auto point = ReadTypedPoint(text)) return ForTypedPoint(*point, maps, q, mapNames);
    if (const SiteRecord* r = WrittenSite(table, text)) return ForRecord(*r, maps, q, mapNames);
    // Digits that are no ZIP code and no latitude and longitude.
    if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '-'; }))
        return Refused("A ZIP code has five digits: " + std::string(text) + " is not one.");
    if (LooksLikeCoordinates(text))
        return Refused(QuotedText(text, 100) +
                       " cannot be read as a latitude and longitude: type them as 39.80, -89.65 "
                       "or 39°48'N 89°39'W.");

    return ForPlace(table, maps, q, text, mapNames, listShown);
}

SiteProposal ProposeForSite(const SiteTable& table, const SiteMaps& maps, SiteQuantity q,
                            std::string_view name, double lat, double lon,
                            const std::vector<std::string>& mapNames) {
    if (name.size() > 5 && std::all_of(name.end() - 5, name.end(), IsDigit))
        if (const SiteRecord* r = table.ByZip(name.substr(name.size() - 5)))
            return ForRecord(*r, maps, q, mapNames);
    return ForPoint({lat, lon, PlainNumber(float(lat)), PlainNumber(float(lon))}, maps, q,
                    mapNames);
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
    p.pin = point;
    p.pinned = true;
    DescribeAt(p, maps, q, "The point clicked", map, shore ? shore->first : point, point,
               shore ? shore->second : -1);
    return p;
}

} // namespace corvane
