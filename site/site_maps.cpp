/*
 * Answers map questions from two inputs: a tab-separated table of projections and an SVG picture
 * whose path ids carry region values. The two loads may come in either order and meet in one entry
 * per map name. A latitude and longitude is then projected into picture coordinates, and that
 * point is looked up among the regions, either for the value painted there or for a higher value
 * within some miles. The lookups change nothing in the stored maps. A load that fails says why and
 * leaves the maps as they were.
 */
#include "site/site_maps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace corvane {

namespace {

// Compared with the whole first line, so a renamed, added or reordered column is refused before a
// row is read by position.
constexpr std::string_view ProjectionHeader =
    "map\tpart\tkind\tlon0\tlat1\tlat2\tk\tdx\tdy\tpxPerMile\twest\tsouth\teast\tnorth";
constexpr double Radians = std::numbers::pi / 180;

// Reads a number only if the whole text is one: "12 px", an empty field and an infinity all give
// nullopt.
std::optional<double> ReadNumber(std::string_view s) {
    if (s.empty() || s.size() > 40) return std::nullopt;
    const char* b = s.data();
    // from_chars takes a minus sign but no plus sign, so a plus is stepped over first.
    if (*b == '+') ++b;
    double v = 0;
    auto [end, ec] = std::from_chars(b, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Degrees wrapped into -180..180.
double Wrap(double degrees) {
    // remainder goes to the nearest multiple of 360, so 190 becomes -170. 540 comes out as -180
    // and is folded to 180, which leaves one spelling for that meridian.
    double d = std::remainder(degrees, 360.0);
    return d == -180 ? 180 : d;
}

std::vector<std::string_view> Split(std::string_view line, char sep) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t at = line.find(sep, start);
        // Empty fields are kept, so "a,,b" gives three and an empty line gives one. The field
        // count therefore shows whether a row is complete.
        fields.push_back(line.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + 1;
    }
}

// The value of an attribute of one tag's text (`<path id="..." d="..."/>`), in any order.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t i = 0;
    while (i < tag.size()) {
        // an attribute name starts after a blank
        while (i < tag.size() && tag[i] != ' ' && tag[i] != '\t' && tag[i] != '\n' &&
               tag[i] != '\r')
            ++i;
        while (i < tag.size() &&
               (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r'))
            ++i;
        size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ' && tag[i] != '>' && tag[i] != '/')
            ++i;
        // The name is compared whole, so "data-id" does not answer for "id". Quoted values are
        // jumped over in one step, so an id="..." written inside another value is not found
        // either.
        std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        char quote = tag[i++];
        size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        if (attr == name) return tag.substr(i, end - i);
        i = end + 1;
    }
    return std::nullopt;
}

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// One number of path data: ".4", "-1.2", "12", "1e-3"; ".4.5" is .4 then .5.
bool PathNumber(std::string_view d, size_t& i, double& v) {
    // Separators are skipped before the number, and i ends just behind it, so calls can follow one
    // another through the data.
    while (i < d.size() && IsSeparator(d[i]))
        ++i;
    size_t start = i;
    if (i < d.size() && (d[i] == '-' || d[i] == '+')) ++i;
    bool digits = false;
    while (i < d.size() && d[i] >= '0' && d[i] <= '9')
        ++i, digits = true;
    if (i < d.size() && d[i] == '.') {
        ++i;
        while (i < d.size() && d[i] >= '0' && d[i] <= '9')
            ++i, digits = true;
    }
    if (!digits) {
        // Back to where the number should have begun, so that AddMap can name this position in its
        // error.
        i = start;
        return false;
    }
    // An exponent counts only with a digit behind it; otherwise the number ends before the e, and
    // the letter is left for the caller.
    if (i < d.size() && (d[i] == 'e' || d[i] == 'E')) {
        size_t e = i + 1;
        if (e < d.size() && (d[e] == '-' || d[e] == '+')) ++e;
        if (e < d.size() && d[e] >= '0' && d[e] <= '9') {
            i = e;
            while (i < d.size() && d[i] >= '0' && d[i] <= '9')
                ++i;
        }
    }
    const char* b = d.data() + start;
    if (*b == '+') ++b;
    auto [end, ec] = std::from_chars(b, d.data() + i, v);
    return ec == std::errc() && end == d.data() + i && std::isfinite(v);
}

// Squared distance from p to the segment a-b. The foot of the perpendicular is clamped to the
// segment's ends: for (5,3) and (0,0)-(4,0), t is 20/16, cut to 1, so the distance runs to (4,0)
// and the result is 1 + 9 = 10. A segment of no length counts as the point a.
double SegmentDistance2(double px, double py, double ax, double ay, double bx, double by) {
    double ex = bx - ax, ey = by - ay;
    double len2 = ex * ex + ey * ey;
    double t = len2 > 0 ? ((px - ax) * ex + (py - ay) * ey) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double dx = ax + t * ex - px, dy = ay + t * ey - py;
    return dx * dx + dy * dy;
}

} // namespace

const SiteMaps::Map* SiteMaps::Find(const std::string& name) const {
    for (const Map& m : maps_)
        if (m.name == name) return &m;
    return nullptr;
}

// Makes the entry when the name is new, which is what lets the table and the picture arrive in
// either order. The loaders call it only after their input has been read in full, so a failed load
// adds no empty map.
SiteMaps::Map& SiteMaps::Get(const std::string& name) {
    for (Map& m : maps_)
        if (m.name == name) return m;
    maps_.push_back({});
    maps_.back().name = name;
    return maps_.back();
}

bool SiteMaps::AddProjections(std::string_view tsv, std::string& error) {
    // Rows wait here until the last line has passed; one bad line then leaves the maps untouched.
    std::vector<std::pair<std::string, Part>> rows;
    size_t lineNumber = 0, pos = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (pos < tsv.size()) {
        size_t end = tsv.find('\n', pos);
        // The last line may lack its newline; pos then lands beyond the text and the loop ends.
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNumber == 1) {
            if (line != ProjectionHeader)
                return fail("not the projections' header (map, part, kind, lon0 ...)");
            continue;
        }
        auto f = Split(line, '\t');
        if (f.size() != 14)
            return fail(std::to_string(f.size()) + " fields where the table has 14");
        // An empty part name would also be ambiguous later: PartOf takes it as "part not known".
        if (f[0].empty() || f[1].empty()) return fail("a row without its map or part");
        Part part;
        part.name = f[1];
        if (f[2] == "conic")
            part.conic = true;
        else if (f[2] == "mercator")
            part.conic = false;
        else
            return fail("the kind \"" + std::string(f[2].substr(0, 20)) +
                        "\" is neither conic nor mercator");
        std::array<double, 11> v{};
        static const char* names[] = {"lon0",      "lat1", "lat2",  "k",    "dx",   "dy",
                                      "pxPerMile", "west", "south", "east", "north"};
        for (size_t i = 0; i < 11; ++i) {
            // lat1 and lat2 belong to the cone alone. A mercator row must leave them empty, so a
            // row with the wrong kind is noticed instead of half ignored.
            if (!part.conic && (i == 1 || i == 2)) {
                if (!f[3 + i].empty())
                    return fail(std::string("a mercator part has no ") + names[i]);
                continue;
            }
            auto n = ReadNumber(f[3 + i]);
            if (!n)
                return fail(std::string("the ") + names[i] + " \"" +
                            std::string(f[3 + i].substr(0, 20)) + "\" is not a number");
            v[i] = *n;
        }
        part.lon0 = v[0];
        part.k = v[3];
        part.dx = v[4];
        part.dy = v[5];
        part.pxPerMile = v[6];
        part.west = v[7];
        part.south = v[8];
        part.east = v[9];
        part.north = v[10];
        // Both are divisors later: k when PartOf turns a picture point back into degrees,
        // pxPerMile when HigherWithin turns pixels into miles.
        if (!(part.k > 0) || !(part.pxPerMile > 0)) return fail("k and pxPerMile must be above 0");
        // West may be greater than east: such a box crosses the 180 degree meridian. South above
        // north has no such meaning and is refused.
        if (part.south > part.north || part.south < -90 || part.north > 90 || part.west < -180 ||
            part.west > 180 || part.east < -180 || part.east > 180)
            return fail("the box is not a box of longitudes and latitudes");
        if (part.conic) {
            double lat1 = v[1], lat2 = v[2];
            if (std::abs(lat1) >= 90 || std::abs(lat2) >= 90)
                return fail("a standard parallel beyond the poles");
            double s1 = std::sin(lat1 * Radians);
            // Constants of the equal-area conic projection. With both parallels at 30, s1 is 0.5,
            // n is 0.5, c is 1 + 0.5 * 0.5 = 1.25 and r0, the radius of the equator, is about
            // 2.236.
            part.n = (s1 + std::sin(lat2 * Radians)) / 2;
            // Parallels such as 30 and -30 cancel to n = 0, and the radius is divided by n. That
            // case would be a cylinder.
            if (std::abs(part.n) < 1e-6) return fail("standard parallels that make no cone");
            part.c = 1 + s1 * (2 * part.n - s1);
            part.r0 = std::sqrt(part.c) / part.n;
        } else if (part.north >= 90 || part.south <= -90) {
            // The mercator height grows without limit towards a pole, so the box has to stop short
            // of 90.
            return fail("a mercator box that reaches a pole");
        }
        rows.emplace_back(std::string(f[0]), std::move(part));
    }
    // An empty text never enters the loop, so the missing header is reported here.
    if (lineNumber == 0) return fail("not the projections' header (map, part, kind, lon0 ...)");
    // Parts are appended in table order, and a second table adds to the first. The order matters
    // where boxes overlap, because lookups take the first part that fits.
    for (auto& [map, part] : rows)
        Get(map).parts.push_back(std::move(part));
    error.clear();
    return true;
}

// Reads the paths whose ids begin with "region-" or "veil-" and passes over the others. The new
// regions replace the map's earlier ones, where AddProjections adds to what is there.
bool SiteMaps::AddMap(const std::string& name, std::string_view svg, std::string& error) {
    std::vector<Region> regions;
    size_t pos = 0;
    while ((pos = svg.find("<path", pos)) != std::string_view::npos) {
        size_t end = svg.find('>', pos);
        if (end == std::string_view::npos) break;
        std::string_view tag = svg.substr(pos, end - pos);
        pos = end;
        if (tag.size() > 5 && !IsSeparator(tag[5])) continue; // <pathway>, not a path
        auto id = Attribute(tag, "id");
        if (!id) continue;
        Region region;
        if (id->starts_with("region-")) {
            size_t dash = id->rfind('-');
            // The value lies between the prefix and the last dash: "region-1.25-3" has that dash
            // at 11 and gives "1.25". At 7 or below there is no value, as in "region-12" or
            // "region--3", and the path is skipped.
            if (dash <= 7) continue;
            region.value = id->substr(7, dash - 7);
            auto number = ReadNumber(region.value);
            // A value that is no number still serves ValueAt as text; only HigherWithin passes
            // over it.
            region.numeric = number.has_value();
            region.number = number.value_or(0);
        } else if (!id->starts_with("veil-")) {
            continue;
        }
        auto d = Attribute(tag, "d");
        if (!d) {
            error = "the path " + std::string(id->substr(0, 40)) + " has no d";
            return false;
        }
        // M, L, H, V and Z, absolute and relative; every sub-path is closed for filling.
        Ring ring;
        double x = 0, y = 0, startX = 0, startY = 0;
        char command = 0;
        size_t i = 0;
        auto close = [&] {
            // A single point has no edge and is dropped. RingsHold relies on this, since it starts
            // from the last point of each ring.
            if (ring.points.size() >= 2) region.rings.push_back(std::move(ring));
            ring = Ring{};
        };
        while (true) {
            while (i < d->size() && IsSeparator((*d)[i]))
                ++i;
            if (i >= d->size()) break;
            char c = (*d)[i];
            if (std::string_view("MmLlHhVvZz").find(c) != std::string_view::npos) {
                command = c;
                ++i;
                // The command stays Z afterwards, so a number that follows without a new letter is
                // refused.
                if (c == 'Z' || c == 'z') {
                    close();
                    x = startX;
                    y = startY;
                    continue;
                }
            } else if (command == 0 || command == 'Z' || command == 'z') {
                error = "the path " + std::string(id->substr(0, 40)) +
                        " has data the program does not read at " + std::to_string(i);
                return false;
            }
            double a = 0, b = 0;
            // H and V take one number, the other commands a pair. A letter is not needed again for
            // each pair, since the command lasts until the next one.
            bool pair = command != 'H' && command != 'h' && command != 'V' && command != 'v';
            if (!PathNumber(*d, i, a) || (pair && !PathNumber(*d, i, b))) {
                error = "the path " + std::string(id->substr(0, 40)) +
                        " has data the program does not read at " + std::to_string(i);
                return false;
            }
            if (command == 'M' || command == 'm') {
                close();
                // A relative move counts from the current point, which is 0,0 at the start and the
                // sub-path's start after a z.
                x = command == 'm' ? x + a : a;
                y = command == 'm' ? y + b : b;
                startX = x;
                startY = y;
                ring.points.push_back({x, y});
                command = command == 'm' ? 'l' : 'L'; // pairs after a move are lines
                continue;
            }
            switch (command) {
            case 'L':
                x = a, y = b;
                break;
            case 'l':
                x += a, y += b;
                break;
            case 'H':
                x = a;
                break;
            case 'h':
                x += a;
                break;
            case 'V':
                y = a;
                break;
            case 'v':
                y += a;
                break;
            }
            if (ring.points.empty()) // drawing on after a z starts at the sub-path's start
                ring.points.push_back({startX, startY});
            ring.points.push_back({x, y});
        }
        close();
        // The box starts inside out, so the first point sets all four sides. A region without
        // rings keeps it, and every point then fails the box test.
        region.box = {
            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (Ring& r : region.rings) {
            r.box = region.box;
            for (const Xy& q : r.points) {
                r.box.x0 = std::min(r.box.x0, q.x);
                r.box.y0 = std::min(r.box.y0, q.y);
                r.box.x1 = std::max(r.box.x1, q.x);
                r.box.y1 = std::max(r.box.y1, q.y);
            }
            region.box.x0 = std::min(region.box.x0, r.box.x0);
            region.box.y0 = std::min(region.box.y0, r.box.y0);
            region.box.x1 = std::max(region.box.x1, r.box.x1);
            region.box.y1 = std::max(region.box.y1, r.box.y1);
        }
        regions.push_back(std::move(region));
    }
    // Reached only when every path was read, so a faulty picture neither creates a map nor
    // disturbs an old one.
    Map& map = Get(name);
    map.regions = std::move(regions);
    map.drawn = true;
    error.clear();
    return true;
}

// Gives the place in picture coordinates, from the first part whose box holds it, or nullopt when
// none does. The longitude is compared with the box as it comes, so it is expected within
// -180..180.
std::optional<MapPoint> SiteMaps::Project(const std::string& mapName, double lat,
                                          double lon) const {
    const Map* map = Find(mapName);
    if (!map || !std::isfinite(lat) || !std::isfinite(lon)) return std::nullopt;
    for (const Part& part : map->parts) {
        // A box from 170 to -170 holds 175 and -175 but not 0, hence the "or" when west is greater
        // than east.
        bool inLon = part.west <= part.east ? lon >= part.west && lon <= part.east
                                            : lon >= part.west || lon <= part.east;
        if (!inLon || lat < part.south || lat > part.north) continue;
        // The difference is wrapped so that a part may straddle 180 degrees: 179 seen from lon0
        // -170 is 349, which becomes -11.
        double lambda = Wrap(lon - part.lon0) * Radians, phi = lat * Radians;
        double X, Y;
        if (part.conic) {
            // Rounding can push the difference just below 0 near a pole, and the root would then
            // be no number. In a southern cone n is negative and so is r.
            double r = std::sqrt(std::max(0.0, part.c - 2 * part.n * std::sin(phi))) / part.n;
            X = r * std::sin(part.n * lambda);
            Y = part.r0 - r * std::cos(part.n * lambda);
        } else {
            X = lambda;
            Y = std::log(std::tan(std::numbers::pi / 4 + phi / 2));
        }
        // Y grows northwards but picture y grows downwards, hence the minus. The part's name goes
        // along so that PartOf need not work it out again.
        return MapPoint{part.dx + part.k * X, part.dy - part.k * Y, part.name};
    }
    return std::nullopt;
}

// Finds the part a picture point belongs to, which HigherWithin needs for its scale. A named part
// is looked up; otherwise Project is undone for each part in turn until the result falls inside
// that part's own box.
const SiteMaps::Part* SiteMaps::PartOf(const Map& map, const MapPoint& p) const {
    if (!p.part.empty()) {
        for (const Part& part : map.parts)
            if (part.name == p.part) return &part;
        return nullptr;
    }
    // A point of the picture: the first part whose box holds where the point comes from.
    for (const Part& part : map.parts) {
        double X = (p.x - part.dx) / part.k, Y = (part.dy - p.y) / part.k;
        double lambda, phi;
        if (part.conic) {
            double r0y = part.r0 - Y;
            double sign = r0y < 0 ? -1 : 1;
            lambda = std::atan2(X, std::abs(r0y)) * sign;
            // Brings back the half turn lost by using the absolute value when the point lies
            // beyond the cone's tip. With n above 0, X = 1 and r0y = -1, the angle is first -45
            // degrees and then 135.
            if (r0y * part.n < 0) lambda -= std::numbers::pi * (X < 0 ? -1 : 1) * sign;
            lambda /= part.n;
            // The radius formula of Project solved for the sine of the latitude. Outside -1..1 the
            // point shows no place on earth in this part, and the next one is tried.
            double s = (part.c - (X * X + r0y * r0y) * part.n * part.n) / (2 * part.n);
            if (s < -1 || s > 1) continue;
            phi = std::asin(s);
        } else {
            lambda = X;
            phi = 2 * std::atan(std::exp(Y)) - std::numbers::pi / 2;
        }
        double lon = Wrap(lambda / Radians + part.lon0), lat = phi / Radians;
        bool inLon = part.west <= part.east ? lon >= part.west && lon <= part.east
                                            : lon >= part.west || lon <= part.east;
        if (inLon && lat >= part.south && lat <= part.north) return &part;
    }
    return nullptr;
}

namespace {

template <class Ring> bool RingsHold(const std::vector<Ring>& rings, double px, double py) {
    bool inside = false; // even-odd over every sub-path
    for (const auto& ring : rings) {
        if (px < ring.box.x0 || px > ring.box.x1 || py < ring.box.y0 || py > ring.box.y1) continue;
        const auto& pts = ring.points;
        // Begins with the edge from the last point to the first, which closes the ring without a
        // repeated point.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            // Counts the edges crossed by a ray running to the right. In a square from 0 to 10,
            // the point (5,5) crosses only the edge at x = 10 and is inside. Using > on both ends
            // counts a shared corner once and skips level edges, so the division has no zero below
            // it.
            if ((pts[i].y > py) != (pts[j].y > py) &&
                px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

std::optional<std::string> SiteMaps::ValueAt(const std::string& mapName, MapPoint p) const {
    const Map* map = Find(mapName);
    if (!map) return std::nullopt;
    // Later paths are painted over earlier ones, so the search runs from the last to the first and
    // the topmost shape answers.
    for (auto it = map->regions.rbegin(); it != map->regions.rend(); ++it) {
        const Box& b = it->box;
        if (p.x < b.x0 || p.x > b.x1 || p.y < b.y0 || p.y > b.y1) continue;
        // A veil ends the search with no value, even where a region lies beneath it.
        if (RingsHold(it->rings, p.x, p.y))
            return it->value.empty() ? std::nullopt : std::optional<std::string>(it->value);
    }
    return std::nullopt;
}

// Finds the highest region value above the given one that lies within the distance, and how many
// miles away it is. Among regions of equal value the nearest wins. A value that is no number, or a
// point outside every part, gives nullopt.
std::optional<std::pair<std::string, double>> SiteMaps::HigherWithin(const std::string& mapName,
                                                                     MapPoint p,
                                                                     const std::string& value,
                                                                     double miles) const {
    const Map* map = Find(mapName);
    auto own = ReadNumber(value);
    if (!map || !own) return std::nullopt;
    const Part* part = PartOf(*map, p);
    if (!part) return std::nullopt;
    // The search runs in pixels, with one scale for the whole part: at 0.5 pixels per mile, 10
    // miles are 5 pixels.
    double radius = miles * part->pxPerMile;
    const Region* best = nullptr;
    double bestDistance = 0;
    for (const Region& region : map->regions) {
        // Regions below the best so far drop out before any geometry. Equal ones stay in, as they
        // may be nearer.
        if (!region.numeric || region.number <= *own || (best && region.number < best->number))
            continue;
        const Box& b = region.box;
        if (p.x < b.x0 - radius || p.x > b.x1 + radius || p.y < b.y0 - radius ||
            p.y > b.y1 + radius)
            continue;
        double distance = 0;
        if (!RingsHold(region.rings, p.x, p.y)) {
            double nearest2 = std::numeric_limits<double>::infinity();
            for (const Ring& ring : region.rings) {
                // The gap to the ring's box cannot exceed the distance to any of its edges, so a
                // ring whose box is no nearer than the best edge is skipped whole.
                double gx = std::max({ring.box.x0 - p.x, 0.0, p.x - ring.box.x1});
                double gy = std::max({ring.box.y0 - p.y, 0.0, p.y - ring.box.y1});
                if (gx * gx + gy * gy >= nearest2) continue;
                const auto& pts = ring.points;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                    nearest2 = std::min(nearest2, SegmentDistance2(p.x, p.y, pts[j].x, pts[j].y,
                                                                   pts[i].x, pts[i].y));
            }
            distance = std::sqrt(nearest2);
        }
        if (distance > radius) continue;
        // A higher number wins even when it is farther away; distance decides only between equals.
        if (!best || region.number > best->number || distance < bestDistance) {
            best = &region;
            bestDistance = distance;
        }
    }
    if (!best) return std::nullopt;
    return std::make_pair(best->value, bestDistance / part->pxPerMile);
}

// Goes by the projection boxes alone, so a map whose picture has not been loaded is listed too.
// Has tells whether both are there.
std::vector<std::string> SiteMaps::MapsHolding(double lat, double lon) const {
    std::vector<std::string> names;
    for (const Map& map : maps_)
        if (Project(map.name, lat, lon)) names.push_back(map.name);
    return names;
}

bool SiteMaps::Has(const std::string& mapName) const {
    const Map* map = Find(mapName);
    return map && map->drawn && !map->parts.empty();
}

} // namespace corvane
