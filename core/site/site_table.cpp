#include "core/site/site_table.h"

#include "core/site/table_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace corvane {

namespace {

constexpr std::string_view Header =
    "zip\tplace\tstate\tlat\tlon\tzone\tzone_off\tzone_near\tzone_miles\tzone_study\twind\t"
    "wind_off\twind_near\twind_miles\twind_study\tsnow\tsnow_off\tsnow_near\tsnow_miles\t"
    "snow_study";
constexpr size_t Columns = 5; // of each quantity
constexpr size_t FieldCount = 5 + 3 * Columns;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number as the scripts write one ("39.8", "-89.65", "8.3"): no exponent, no blanks.
std::optional<double> ReadDecimal(std::string_view s) {
    if (s.find_first_not_of("+-.0123456789") != std::string_view::npos) return std::nullopt;
    return ReadTableNumber(s);
}

// A quantity's value: empty, a whole or decimal number of at most 4 digits before the point, or
// one of the words the quantity allows ("special", "nodata").
bool ValidValue(std::string_view s, std::string_view word) {
    if (s.empty() || (!word.empty() && s == word)) return true;
    size_t point = s.find('.');
    std::string_view whole = s.substr(0, point);
    if (!IsDigits(whole) || whole.size() > 4) return false;
    return point == std::string_view::npos || IsDigits(s.substr(point + 1));
}

// The plain letters of an accented one of Latin-1 (the second byte of its UTF-8, after 0xC3):
// "ü" is u, "ñ" n, "ß" ss. Nothing for the two signs among them (× and ÷).
const char* PlainLetters(unsigned char second) {
    static const char* const letters[64] = {
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};
    return second >= 0x80 && second <= 0xBF ? letters[second - 0x80] : nullptr;
}

// The word of the key from `word` on, where it is St, Ste, Ft or Mt, spelt as the table spells it.
void SpellOut(std::string& key, size_t word) {
    const std::string_view w(key.data() + word, key.size() - word);
    const char* full = w == "st"    ? "saint"
                       : w == "ste" ? "sainte"
                       : w == "ft"  ? "fort"
                       : w == "mt"  ? "mount"
                                    : nullptr;
    if (!full) return;
    key.resize(word);
    key += full;
}

// A curly apostrophe or quote (‘ ’) at text[i], three bytes of UTF-8.
bool IsCurlyQuote(std::string_view text, size_t i) {
    return static_cast<unsigned char>(text[i]) == 0xE2 && i + 2 < text.size() &&
           text[i + 1] == '\x80' && (text[i + 2] == '\x98' || text[i + 2] == '\x99');
}

// "Springfield, IL" the way a place is looked for: lower case, blanks trimmed, runs of blanks
// made one, and one blank after a comma (so "springfield," and "Springfield ,il" find it too).
// Hyphens, apostrophes and points are blanks ("Winston-Salem" and "Coeur d'Alene" are the
// table's "Winston Salem" and "Coeur D Alene"), accented letters their plain ones ("Mayagüez",
// "Cañon City"), and St, Ste, Ft and Mt, once the word is done, the Saint, Sainte, Fort and Mount
// the table spells ("St. Louis", "Sault Ste. Marie", "Ft Worth"; a last "st" may still be the
// start of Stamford).
std::string LookupKey(std::string_view text) {
    std::string key;
    key.reserve(text.size() + 8);
    bool blank = false;
    size_t word = std::string::npos; // where the word being read began in the key
    auto endWord = [&] {
        if (word == std::string::npos) return;
        SpellOut(key, word);
        word = std::string::npos;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const char* plain = nullptr;
        char one[2] = {Lower(char(c)), 0};
        const bool quote = IsCurlyQuote(text, i);
        if (c == ' ' || c == '\t' || c == '-' || c == '\'' || c == '.' || quote) {
            if (quote) i += 2;
            endWord();
            blank = true;
            continue;
        }
        if (c == ',') {
            endWord();
            if (!key.empty() && key.back() == ' ') key.pop_back();
            key += ", ";
            blank = false;
            continue;
        }
        if (c == 0xC3 && i + 1 < text.size())
            plain = PlainLetters(static_cast<unsigned char>(text[i + 1]));
        if (plain)
            ++i;
        else
            plain = one;
        if (blank && !key.empty() && key.back() != ' ') key += ' ';
        blank = false;
        if (word == std::string::npos) word = key.size();
        key += plain;
    }
    return key;
}

} // namespace

namespace {

using Fields = std::vector<std::string_view>;

std::string Shown(std::string_view field) {
    return std::string(field.substr(0, 20));
}

// The miles of a map's column, from 0 to `most`, or nothing where it is empty; the fault where
// it is not such a number (or is given where `allowed` is false).
std::optional<std::string> ReadMiles(std::string_view field, double most, bool allowed,
                                     double& miles, const std::string& name, const char* column,
                                     const char* what) {
    if (field.empty()) return std::nullopt;
    const auto m = ReadDecimal(field);
    if (!m || *m < 0 || *m > most || !allowed)
        return "the " + name + "_" + column + " \"" + Shown(field) + "\" " + what;
    miles = *m;
    return std::nullopt;
}

// One map's five columns: its value, the miles off the drawn shore, the higher value near and
// its miles, the miles to a site study's area. Nothing, or the fault.
std::optional<std::string> ReadQuantity(const Fields& f, size_t q, SiteRecord& r) {
    struct Quantity {
        const char* name;
        std::string_view word;
        SiteValue SiteRecord::*member;
    };
    static const Quantity quantities[] = {{"zone", "", &SiteRecord::zone},
                                          {"wind", "special", &SiteRecord::wind},
                                          {"snow", "nodata", &SiteRecord::snow}};
    const size_t at = 5 + Columns * q;
    const std::string_view value = f[at], off = f[at + 1], nearValue = f[at + 2], miles = f[at + 3],
                           study = f[at + 4];
    const std::string name = quantities[q].name;
    if (!ValidValue(value, quantities[q].word))
        return "the " + name + " \"" + Shown(value) + "\" is not a value of its map";
    if (!ValidValue(nearValue, "") || nearValue.empty() != miles.empty())
        return "the " + name + "_near and " + name + "_miles are not a value and its miles";
    SiteValue& v = r.*quantities[q].member;
    if (auto fault = ReadMiles(off, 2, !value.empty(), v.offMiles, name, "off",
                               "is not the miles off the drawn shore of a value"))
        return fault;
    v.value = value;
    v.nearValue = nearValue;
    if (auto fault =
            ReadMiles(miles, 1000, true, v.nearMiles, name, "miles", "is not a distance in miles"))
        return fault;
    return ReadMiles(study, 25, !value.empty(), v.studyMiles, name, "study",
                     "is not the miles to a site study's area from a value");
}

// A line of the table as a record after `last` (the record before it, if any). Nothing, or the
// fault.
std::optional<std::string> ReadRecord(std::string_view line, const SiteRecord* last,
                                      SiteRecord& r) {
    const Fields f = SplitFields(line);
    if (f.size() != FieldCount)
        return std::to_string(f.size()) + " fields where the table has " +
               std::to_string(FieldCount);
    if (f[0].size() != 5 || !IsDigits(f[0]))
        return "the ZIP code \"" + Shown(f[0]) + "\" is not five digits";
    if (last && !(last->zip < f[0]))
        return "the ZIP code " + std::string(f[0]) + " does not follow " + last->zip +
               " (the table is sorted by ZIP code)";
    if (f[1].empty() || f[1].size() > 100 ||
        std::any_of(f[1].begin(), f[1].end(), [](char c) { return (unsigned char)c < 32; }))
        return std::string("the place is empty, too long or holds a control character");
    if (f[2].size() != 2 ||
        !std::all_of(f[2].begin(), f[2].end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return "the state \"" + Shown(f[2]) + "\" is not two capital letters";
    const auto lat = ReadDecimal(f[3]);
    const auto lon = ReadDecimal(f[4]);
    if (!lat || *lat < -90 || *lat > 90)
        return "the latitude \"" + Shown(f[3]) + "\" is not a number between -90 and 90";
    if (!lon || *lon < -180 || *lon > 180)
        return "the longitude \"" + Shown(f[4]) + "\" is not a number between -180 and 180";
    r.zip = f[0];
    r.place = f[1];
    r.state = f[2];
    r.lat = *lat;
    r.lon = *lon;
    for (size_t q = 0; q < 3; ++q)
        if (auto fault = ReadQuantity(f, q, r)) return fault;
    return std::nullopt;
}

} // namespace

std::optional<SiteTable> SiteTable::Parse(std::string_view tsv, std::string& error) {
    SiteTable table;
    table.records_.reserve(size_t(std::count(tsv.begin(), tsv.end(), '\n')));
    TableLines lines(tsv);
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(std::max<size_t>(lines.Number(), 1)) + ": " + why;
        return std::nullopt;
    };
    for (std::string_view line; lines.Next(line);) {
        if (lines.Number() == 1) {
            if (line != Header)
                return fail("not the site table's header (zip, place, state, lat, lon, zone ...)");
            continue;
        }
        SiteRecord r;
        const SiteRecord* last = table.records_.empty() ? nullptr : &table.records_.back();
        if (auto fault = ReadRecord(line, last, r)) return fail(*fault);
        table.records_.push_back(std::move(r));
    }
    if (lines.Number() == 0)
        return fail(
            "not the site table's header (zip, place, state, lat, lon, zone ...)"); // an empty text

    // One key per place and state, from its lowest ZIP code: the records are in ZIP order, and
    // the record's index breaks a tie.
    table.places_.reserve(table.records_.size());
    for (size_t i = 0; i < table.records_.size(); ++i)
        table.places_.push_back(
            {LookupKey(table.records_[i].place + ", " + table.records_[i].state), i});
    std::sort(table.places_.begin(), table.places_.end(), [](const PlaceKey& a, const PlaceKey& b) {
        int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.record < b.record;
    });
    table.places_.erase(
        std::unique(table.places_.begin(), table.places_.end(),
                    [](const PlaceKey& a, const PlaceKey& b) { return a.key == b.key; }),
        table.places_.end());
    table.places_.shrink_to_fit();
    error.clear();
    return table;
}

const SiteRecord* SiteTable::ByZip(std::string_view zip) const {
    auto it = std::lower_bound(records_.begin(), records_.end(), zip,
                               [](const SiteRecord& r, std::string_view z) { return r.zip < z; });
    return it != records_.end() && it->zip == zip ? &*it : nullptr;
}

std::pair<std::vector<SiteTable::PlaceKey>::const_iterator,
          std::vector<SiteTable::PlaceKey>::const_iterator>
SiteTable::Matching(std::string_view text) const {
    const std::string prefix = LookupKey(text);
    if (prefix.empty()) return {places_.end(), places_.end()};
    auto from = std::lower_bound(places_.begin(), places_.end(), prefix,
                                 [](const PlaceKey& p, const std::string& s) { return p.key < s; });
    auto to = std::partition_point(from, places_.end(), [&](const PlaceKey& p) {
        return p.key.compare(0, prefix.size(), prefix) == 0;
    });
    return {from, to};
}

size_t SiteTable::PlaceCount(std::string_view text) const {
    auto [from, to] = Matching(text);
    return size_t(to - from);
}

namespace {

// The edits (a letter put in, left out or changed) that make one text the other, when at most
// `most`; else most + 1.
size_t EditsBetween(std::string_view a, std::string_view b, size_t most) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0], least = row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least > most) return most + 1;
    }
    return std::min(row[b.size()], most + 1);
}

} // namespace

std::vector<const SiteRecord*> SiteTable::NearestSpellings(std::string_view text,
                                                           size_t limit) const {
    std::string key = LookupKey(text);
    std::string state;
    if (const size_t comma = key.rfind(", "); comma != std::string::npos) {
        state = key.substr(comma + 2);
        key.resize(comma);
        if (state.size() != 2) return {};
    }
    if (key.empty()) return {};
    // A short name by a letter, a longer one by two.
    const size_t most = key.size() <= 4 ? 1 : 2;
    std::vector<std::pair<size_t, const PlaceKey*>> near;
    for (const PlaceKey& p : places_) {
        const size_t comma = p.key.rfind(", ");
        if (!state.empty() && p.key.compare(comma + 2, std::string::npos, state) != 0) continue;
        const size_t edits = EditsBetween(key, std::string_view(p.key).substr(0, comma), most);
        if (edits <= most) near.emplace_back(edits, &p);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const SiteRecord*> found;
    for (size_t i = 0; i < near.size() && found.size() < limit; ++i)
        found.push_back(&records_[near[i].second->record]);
    return found;
}

std::vector<const SiteRecord*> SiteTable::ByPlace(std::string_view text, size_t limit) const {
    std::vector<const SiteRecord*> found;
    if (limit == 0) return found;
    auto [from, to] = Matching(text);
    std::vector<size_t> matches;
    matches.reserve(size_t(to - from));
    for (auto it = from; it != to; ++it)
        matches.push_back(it->record);
    // The keys' order puts "york haven, pa" before "york, pa"; the list goes by place, then
    // state.
    auto byPlace = [this](size_t a, size_t b) {
        const SiteRecord& x = records_[a];
        const SiteRecord& y = records_[b];
        auto less = [](char p, char q) { return Lower(p) < Lower(q); };
        if (std::lexicographical_compare(x.place.begin(), x.place.end(), y.place.begin(),
                                         y.place.end(), less))
            return true;
        if (std::lexicographical_compare(y.place.begin(), y.place.end(), x.place.begin(),
                                         x.place.end(), less))
            return false;
        return x.state < y.state;
    };
    size_t n = std::min(limit, matches.size());
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(n),
                      matches.end(), byPlace);
    found.reserve(n);
    for (size_t i = 0; i < n; ++i)
        found.push_back(&records_[matches[i]]);
    return found;
}

} // namespace corvane
