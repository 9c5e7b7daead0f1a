#include "core/site/site_maps.h"

#include "core/site/table_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace corvane {

namespace {

constexpr std::string_view ProjectionHeader =
    "map\tpart\tkind\tlon0\tlat1\tlat2\tk\tdx\tdy\tpxPerMile\twest\tsouth\teast\tnorth";
constexpr double Radians = std::numbers::pi / 180;

// Degrees wrapped into -180..180.
double Wrap(double degrees) {
    double d = std::remainder(degrees, 360.0);
    return d == -180 ? 180 : d;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// The first position from i whose character `skip` does not hold, or the end.
template <class Skip> size_t SkipWhile(std::string_view s, size_t i, Skip skip) {
    while (i < s.size() && skip(s[i]))
        ++i;
    return i;
}

bool At(std::string_view s, size_t i, char c) {
    return i < s.size() && s[i] == c;
}

// The <path ...> elements of an SVG text in document order, each as its tag's text from "<path"
// up to its '>'. A longer name (<pathway>) is no path; a "<path" without its '>' ends the text.
class PathElements {
public:
    explicit PathElements(std::string_view svg) : svg_(svg) {}

    bool Next(std::string_view& tag) {
        while ((pos_ = svg_.find("<path", pos_)) != std::string_view::npos) {
            const size_t end = svg_.find('>', pos_);
            if (end == std::string_view::npos) break;
            tag = svg_.substr(pos_, end - pos_);
            pos_ = end;
            if (tag.size() <= 5 || IsSeparator(tag[5])) return true;
        }
        pos_ = std::string_view::npos;
        return false;
    }

private:
    std::string_view svg_;
    size_t pos_ = 0;
};

// The attributes of one tag's text (`<path id="..." d="..."/>`) in their order. A name starts
// after a blank; one without a quoted value is passed over, and a value without its closing
// quote ends the tag.
class TagAttributes {
public:
    explicit TagAttributes(std::string_view tag) : tag_(tag) {}

    bool Next(std::string_view& name, std::string_view& value) {
        auto space = [](char c) { return c == ' '; };
        while (i_ < tag_.size()) {
            i_ = SkipWhile(tag_, i_, [](char c) { return !IsBlank(c); });
            i_ = SkipWhile(tag_, i_, IsBlank);
            const size_t nameStart = i_;
            i_ = SkipWhile(tag_, i_,
                           [](char c) { return c != '=' && c != ' ' && c != '>' && c != '/'; });
            name = tag_.substr(nameStart, i_ - nameStart);
            i_ = SkipWhile(tag_, i_, space);
            if (!At(tag_, i_, '=')) continue;
            i_ = SkipWhile(tag_, i_ + 1, space);
            if (!At(tag_, i_, '"') && !At(tag_, i_, '\'')) continue;
            const char quote = tag_[i_++];
            const size_t end = tag_.find(quote, i_);
            if (end == std::string_view::npos) break;
            value = tag_.substr(i_, end - i_);
            i_ = end + 1;
            return true;
        }
        i_ = tag_.size();
        return false;
    }

private:
    std::string_view tag_;
    size_t i_ = 0;
};

// The value of an attribute of one tag's text, in any order.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    TagAttributes attributes(tag);
    for (std::string_view attribute, value; attributes.Next(attribute, value);)
        if (attribute == name) return value;
    return std::nullopt;
}

// What a path's id makes of it: a region with its value ("region-<value>-<n>"), a veil with
// no value (empty), or neither (nothing).
std::optional<std::string_view> AreaValue(std::string_view id) {
    if (id.starts_with("region-")) {
        const size_t dash = id.rfind('-');
        if (dash <= 7) return std::nullopt;
        return id.substr(7, dash - 7);
    }
    if (id.starts_with("veil-")) return std::string_view();
    return std::nullopt;
}

struct Xy {
    double x = 0, y = 0;
};

// Rows of the picture, 4 px high: a point's even-odd test looks at the edges of its row only.
constexpr double Strip = 4;
// Cells of 8 px: the edges near a point are those of the cells round it.
constexpr double CellSize = 8;
long Cell(double v) {
    return long(std::floor(v / CellSize));
}

long Row(double y) {
    return long(std::floor(y / Strip));
}

// Past the digits from i; whether there were any.
bool SkipDigits(std::string_view d, size_t& i) {
    const size_t start = i;
    i = SkipWhile(d, i, [](char c) { return c >= '0' && c <= '9'; });
    return i > start;
}

// One number of path data: ".4", "-1.2", "12", "1e-3"; ".4.5" is .4 then .5.
bool PathNumber(std::string_view d, size_t& i, double& v) {
    i = SkipWhile(d, i, IsSeparator);
    size_t start = i;
    if (At(d, i, '-') || At(d, i, '+')) ++i;
    bool digits = SkipDigits(d, i);
    if (At(d, i, '.')) {
        ++i;
        digits = SkipDigits(d, i) || digits;
    }
    if (!digits) {
        i = start;
        return false;
    }
    if (At(d, i, 'e') || At(d, i, 'E')) { // an exponent only with its digits
        size_t e = i + 1;
        if (At(d, e, '-') || At(d, e, '+')) ++e;
        if (SkipDigits(d, e)) i = e;
    }
    const char* b = d.data() + start;
    if (*b == '+') ++b;
    auto [end, ec] = std::from_chars(b, d.data() + i, v);
    return ec == std::errc() && end == d.data() + i && std::isfinite(v);
}

// One command of path data with its numbers: x and y in a and b, the one of H and V in a.
struct PathSegment {
    char command = 0;
    double a = 0, b = 0;
};

// The commands of a path's data with their numbers, one segment at a time: M, L, H, V and Z,
// absolute and relative. Numbers after a command repeat it, and pairs after a move are lines;
// numbers before any command or after a Z cannot be read.
class PathData {
public:
    explicit PathData(std::string_view d) : d_(d) {}

    // False at the end of the data, and where it cannot be read: Failed, at Position.
    bool Next(PathSegment& segment) {
        i_ = SkipWhile(d_, i_, IsSeparator);
        if (i_ >= d_.size()) return false;
        const char c = d_[i_];
        if (std::string_view("MmLlHhVvZz").find(c) != std::string_view::npos) {
            command_ = c;
            ++i_;
            if (c == 'Z' || c == 'z') {
                segment = {c, 0, 0};
                return true;
            }
        } else if (command_ == 0 || command_ == 'Z' || command_ == 'z') {
            return Fail();
        }
        segment = {command_, 0, 0};
        const bool pair = command_ != 'H' && command_ != 'h' && command_ != 'V' && command_ != 'v';
        if (!PathNumber(d_, i_, segment.a) || (pair && !PathNumber(d_, i_, segment.b)))
            return Fail();
        if (command_ == 'M') command_ = 'L';
        if (command_ == 'm') command_ = 'l';
        return true;
    }
    bool Failed() const { return failed_; }
    size_t Position() const { return i_; }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }
    std::string_view d_;
    size_t i_ = 0;
    char command_ = 0;
    bool failed_ = false;
};

// A sub-path closed for filling: its edges, the last back to the first point, each handed to
// edge(a, b); an edge of no length is left out.
template <class EdgeSink> void CloseRing(std::vector<Xy>& ring, EdgeSink& edge) {
    if (ring.size() >= 2)
        for (size_t k = 0; k < ring.size(); ++k) {
            const Xy& a = ring[k];
            const Xy& b = ring[(k + 1) % ring.size()];
            if (a.x != b.x || a.y != b.y) edge(a, b);
        }
    ring.clear();
}

// The outline of a path's data: the edges of every sub-path, each closed, in order. Returns
// where the data cannot be read, or nothing.
template <class EdgeSink> std::optional<size_t> TraceOutline(std::string_view d, EdgeSink edge) {
    std::vector<Xy> ring;
    Xy at, start;
    PathData data(d);
    for (PathSegment seg; data.Next(seg);) {
        switch (seg.command) {
        case 'Z':
        case 'z':
            CloseRing(ring, edge);
            at = start;
            continue;
        case 'M':
        case 'm':
            CloseRing(ring, edge);
            at = seg.command == 'm' ? Xy{at.x + seg.a, at.y + seg.b} : Xy{seg.a, seg.b};
            start = at;
            ring.push_back(at);
            continue;
        case 'L':
            at = {seg.a, seg.b};
            break;
        case 'l':
            at = {at.x + seg.a, at.y + seg.b};
            break;
        case 'H':
            at.x = seg.a;
            break;
        case 'h':
            at.x += seg.a;
            break;
        case 'V':
            at.y = seg.a;
            break;
        case 'v':
            at.y += seg.a;
            break;
        }
        if (ring.empty()) // drawing on after a z starts at the sub-path's start
            ring.push_back(start);
        ring.push_back(at);
    }
    if (data.Failed()) return data.Position();
    CloseRing(ring, edge);
    return std::nullopt;
}

// A region's box, and its edges filed by the strips of the picture's rows (for the even-odd
// test) and by the cells of a grid over the box (for the edges near a point).
template <class RegionOfMap> void IndexRegion(RegionOfMap& region) {
    auto& box = region.box;
    box = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
           -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const auto& e : region.edges) {
        box.x0 = std::min({box.x0, e.ax, e.bx});
        box.y0 = std::min({box.y0, e.ay, e.by});
        box.x1 = std::max({box.x1, e.ax, e.bx});
        box.y1 = std::max({box.y1, e.ay, e.by});
    }
    if (region.edges.empty()) return;
    region.rowMin = Row(box.y0);
    region.rows.resize(size_t(Row(box.y1) - region.rowMin + 1));
    for (size_t k = 0; k < region.edges.size(); ++k) {
        const auto& e = region.edges[k];
        for (long r = Row(std::min(e.ay, e.by)); r <= Row(std::max(e.ay, e.by)); ++r)
            region.rows[size_t(r - region.rowMin)].push_back(unsigned(k));
    }
    region.cellX0 = Cell(box.x0);
    region.cellY0 = Cell(box.y0);
    region.cellsX = Cell(box.x1) - region.cellX0 + 1;
    region.cellsY = Cell(box.y1) - region.cellY0 + 1;
    // Counted first, then filled: one array for every cell's edges.
    region.cellStart.assign(size_t(region.cellsX * region.cellsY + 1), 0);
    auto cells = [&](const auto& e, auto&& visit) {
        for (long cx = Cell(std::min(e.ax, e.bx)); cx <= Cell(std::max(e.ax, e.bx)); ++cx)
            for (long cy = Cell(std::min(e.ay, e.by)); cy <= Cell(std::max(e.ay, e.by)); ++cy)
                visit(size_t((cy - region.cellY0) * region.cellsX + (cx - region.cellX0)));
    };
    for (const auto& e : region.edges)
        cells(e, [&](size_t c) { ++region.cellStart[c + 1]; });
    for (size_t c = 1; c < region.cellStart.size(); ++c)
        region.cellStart[c] += region.cellStart[c - 1];
    region.cellEdges.resize(region.cellStart.back());
    std::vector<unsigned> filled(region.cellStart.begin(), region.cellStart.end() - 1);
    for (size_t k = 0; k < region.edges.size(); ++k)
        cells(region.edges[k], [&](size_t c) { region.cellEdges[filled[c]++] = unsigned(k); });
}

} // namespace

const SiteMaps::Map* SiteMaps::Find(const std::string& name) const {
    for (const Map& m : maps_)
        if (m.name == name) return &m;
    return nullptr;
}

SiteMaps::Map& SiteMaps::Get(const std::string& name) {
    for (Map& m : maps_)
        if (m.name == name) return m;
    maps_.push_back({});
    maps_.back().name = name;
    return maps_.back();
}

// One row of the projections after its map's name: the part, its kind and its numbers, and for a
// conic part its cone. Nothing, or the fault.
std::optional<std::string> SiteMaps::ReadProjection(const std::vector<std::string_view>& f,
                                                    Part& part) {
    part.name = f[1];
    if (f[2] == "conic")
        part.conic = true;
    else if (f[2] == "mercator")
        part.conic = false;
    else
        return "the kind \"" + std::string(f[2].substr(0, 20)) + "\" is neither conic nor mercator";
    std::array<double, 11> v{};
    static const char* names[] = {"lon0",      "lat1", "lat2",  "k",    "dx",   "dy",
                                  "pxPerMile", "west", "south", "east", "north"};
    for (size_t i = 0; i < 11; ++i) {
        if (!part.conic && (i == 1 || i == 2)) {
            if (!f[3 + i].empty()) return std::string("a mercator part has no ") + names[i];
            continue;
        }
        const auto n = ReadTableNumber(f[3 + i]);
        if (!n)
            return std::string("the ") + names[i] + " \"" + std::string(f[3 + i].substr(0, 20)) +
                   "\" is not a number";
        v[i] = *n;
    }
    part.lon0 = v[0];
    part.k = v[3];
    part.dx = v[4];
    part.dy = v[5];
    part.west = v[7];
    part.south = v[8];
    part.east = v[9];
    part.north = v[10];
    if (!(part.k > 0) || !(v[6] > 0)) return std::string("k and pxPerMile must be above 0");
    if (part.south > part.north || part.south < -90 || part.north > 90 || part.west < -180 ||
        part.west > 180 || part.east < -180 || part.east > 180)
        return std::string("the box is not a box of longitudes and latitudes");
    if (!part.conic) {
        if (part.north >= 90 || part.south <= -90)
            return std::string("a mercator box that reaches a pole");
        return std::nullopt;
    }
    const double lat1 = v[1], lat2 = v[2];
    if (std::abs(lat1) >= 90 || std::abs(lat2) >= 90)
        return std::string("a standard parallel beyond the poles");
    const double s1 = std::sin(lat1 * Radians);
    part.n = (s1 + std::sin(lat2 * Radians)) / 2;
    if (std::abs(part.n) < 1e-6) return std::string("standard parallels that make no cone");
    part.c = 1 + s1 * (2 * part.n - s1);
    part.r0 = std::sqrt(part.c) / part.n;
    return std::nullopt;
}

bool SiteMaps::AddProjections(std::string_view tsv, std::string& error) {
    std::vector<std::pair<std::string, Part>> rows;
    TableLines lines(tsv);
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(std::max<size_t>(lines.Number(), 1)) + ": " + why;
        return false;
    };
    for (std::string_view line; lines.Next(line);) {
        if (lines.Number() == 1) {
            if (line != ProjectionHeader)
                return fail("not the projections' header (map, part, kind, lon0 ...)");
            continue;
        }
        const auto f = SplitFields(line);
        if (f.size() != 14)
            return fail(std::to_string(f.size()) + " fields where the table has 14");
        if (f[0].empty() || f[1].empty()) return fail("a row without its map or part");
        Part part;
        if (auto fault = ReadProjection(f, part)) return fail(*fault);
        rows.emplace_back(std::string(f[0]), std::move(part));
    }
    if (lines.Number() == 0)
        return fail("not the projections' header (map, part, kind, lon0 ...)"); // an empty text
    for (auto& [map, part] : rows)
        Get(map).parts.push_back(std::move(part));
    error.clear();
    return true;
}

bool SiteMaps::AddMap(const std::string& name, std::string_view svg, std::string& error) {
    std::vector<Region> regions;
    PathElements paths(svg);
    for (std::string_view tag; paths.Next(tag);) {
        const auto id = Attribute(tag, "id");
        const auto value = id ? AreaValue(*id) : std::nullopt;
        if (!value) continue; // neither a region nor a veil
        auto refuse = [&](const std::string& why) {
            error = "the path " + std::string(id->substr(0, 40)) + why;
            return false;
        };
        Region region;
        region.value = *value;
        if (!region.value.empty()) { // a region's, never a veil's
            auto number = ReadTableNumber(region.value);
            region.numeric = number.has_value();
            region.number = number.value_or(0);
        }
        const auto d = Attribute(tag, "d");
        if (!d) return refuse(" has no d");
        const auto unread = TraceOutline(*d, [&](const Xy& a, const Xy& b) {
            region.edges.push_back({a.x, a.y, b.x, b.y});
        });
        if (unread)
            return refuse(" has data the program does not read at " + std::to_string(*unread));
        IndexRegion(region);
        regions.push_back(std::move(region));
    }
    Map& map = Get(name);
    map.regions = std::move(regions);
    map.drawn = true;
    error.clear();
    return true;
}

namespace {

// The mean radius of the earth, in miles.
constexpr double EarthMiles = 3958.8;

// The great-circle distance between two latitudes and longitudes, in miles.
double GreatCircleMiles(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * Radians, p2 = lat2 * Radians;
    const double dp = p2 - p1, dl = Wrap(lon2 - lon1) * Radians;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) +
                     std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * EarthMiles * std::asin(std::min(1.0, std::sqrt(a)));
}

template <class PartOfMap> bool InBox(const PartOfMap& part, double lat, double lon) {
    const bool inLon = part.west <= part.east ? lon >= part.west && lon <= part.east
                                              : lon >= part.west || lon <= part.east;
    return inLon && lat >= part.south && lat <= part.north;
}

// A latitude and longitude on a part's picture.
template <class PartOfMap> Xy ToPicture(const PartOfMap& part, double lat, double lon) {
    const double lambda = Wrap(lon - part.lon0) * Radians, phi = lat * Radians;
    double X, Y;
    if (part.conic) {
        const double r = std::sqrt(std::max(0.0, part.c - 2 * part.n * std::sin(phi))) / part.n;
        X = r * std::sin(part.n * lambda);
        Y = part.r0 - r * std::cos(part.n * lambda);
    } else {
        X = lambda;
        Y = std::log(std::tan(std::numbers::pi / 4 + phi / 2));
    }
    return {part.dx + part.k * X, part.dy - part.k * Y};
}

// Where a point of a part's picture comes from; false where no latitude does.
template <class PartOfMap>
bool FromPicture(const PartOfMap& part, double x, double y, double& lat, double& lon) {
    const double X = (x - part.dx) / part.k, Y = (part.dy - y) / part.k;
    double lambda, phi;
    if (part.conic) {
        const double r0y = part.r0 - Y;
        const double sign = r0y < 0 ? -1 : 1;
        lambda = std::atan2(X, std::abs(r0y)) * sign;
        if (r0y * part.n < 0) lambda -= std::numbers::pi * (X < 0 ? -1 : 1) * sign;
        lambda /= part.n;
        const double s = (part.c - (X * X + r0y * r0y) * part.n * part.n) / (2 * part.n);
        if (s < -1 || s > 1) return false;
        phi = std::asin(s);
    } else {
        lambda = X;
        phi = 2 * std::atan(std::exp(Y)) - std::numbers::pi / 2;
    }
    lon = Wrap(lambda / Radians + part.lon0);
    lat = phi / Radians;
    return true;
}

} // namespace

std::optional<MapPoint> SiteMaps::Project(const std::string& mapName, double lat,
                                          double lon) const {
    const Map* map = Find(mapName);
    if (!map || !std::isfinite(lat) || !std::isfinite(lon)) return std::nullopt;
    for (const Part& part : map->parts) {
        if (!InBox(part, lat, lon)) continue;
        const Xy at = ToPicture(part, lat, lon);
        return MapPoint{at.x, at.y, part.name};
    }
    return std::nullopt;
}

const SiteMaps::Part* SiteMaps::PartOf(const Map& map, const MapPoint& p) const {
    if (!p.part.empty()) {
        for (const Part& part : map.parts)
            if (part.name == p.part) return &part;
        return nullptr;
    }
    // A point of the picture: the first part whose box holds where the point comes from.
    for (const Part& part : map.parts) {
        double lat, lon;
        if (FromPicture(part, p.x, p.y, lat, lon) && InBox(part, lat, lon)) return &part;
    }
    return nullptr;
}

std::optional<SiteMaps::Ground> SiteMaps::GroundAt(const Map& map, const MapPoint& p) const {
    const Part* part = PartOf(map, p);
    Ground g;
    if (!part || !FromPicture(*part, p.x, p.y, g.lat, g.lon)) return std::nullopt;
    g.part = part;
    g.x = p.x;
    g.y = p.y;
    // px per mile east and north, from points a little way off
    constexpr double step = 1e-4; // degrees
    const Xy at = ToPicture(*part, g.lat, g.lon);
    const Xy east = ToPicture(*part, g.lat, g.lon + step);
    const Xy north = ToPicture(*part, g.lat + step, g.lon);
    const double eastMiles = EarthMiles * std::cos(g.lat * Radians) * step * Radians;
    const double northMiles = EarthMiles * step * Radians;
    if (!(eastMiles > 0)) return std::nullopt;
    const double a = (east.x - at.x) / eastMiles, b = (north.x - at.x) / northMiles;
    const double c = (east.y - at.y) / eastMiles, d = (north.y - at.y) / northMiles;
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return std::nullopt;
    g.milesPerPx[0][0] = d / det;
    g.milesPerPx[0][1] = -b / det;
    g.milesPerPx[1][0] = -c / det;
    g.milesPerPx[1][1] = a / det;
    g.pxPerMile = std::sqrt(a * a + b * b + c * c + d * d); // no direction takes more
    return g;
}

// The great-circle miles from the ground's point to a point of the same part's picture.
double SiteMaps::GroundMiles(const Ground& g, double x, double y) {
    double lat, lon;
    if (!FromPicture(*g.part, x, y, lat, lon)) return std::numeric_limits<double>::infinity();
    return GreatCircleMiles(g.lat, g.lon, lat, lon);
}

bool SiteMaps::Holds(const Region& region, double x, double y) {
    const Box& b = region.box;
    if (region.edges.empty() || x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) return false;
    long row = Row(y) - region.rowMin;
    if (row < 0 || row >= long(region.rows.size())) return false;
    bool inside = false; // even-odd over every sub-path
    for (unsigned k : region.rows[size_t(row)]) {
        const Edge& e = region.edges[k];
        if ((e.ay > y) != (e.by > y) && x < (e.bx - e.ax) * (y - e.ay) / (e.by - e.ay) + e.ax)
            inside = !inside;
    }
    return inside;
}

// The painter's rule: the last region or veil path that holds the point, or -1.
int SiteMaps::AreaAt(const Map& map, double x, double y) {
    for (size_t i = map.regions.size(); i-- > 0;)
        if (Holds(map.regions[i], x, y)) return int(i);
    return -1;
}

std::optional<std::string> SiteMaps::ValueAt(const std::string& mapName, const MapPoint& p) const {
    const Map* map = Find(mapName);
    if (!map) return std::nullopt;
    int area = AreaAt(*map, p.x, p.y);
    if (area < 0 || map->regions[size_t(area)].value.empty()) return std::nullopt;
    return map->regions[size_t(area)].value;
}

namespace {

// Calls `use` with the index of every edge filed in the grid cells within `radius` of the point
// (an edge that crosses several cells comes once for each).
template <class RegionOfMap, class Use>
void ForEdgesNear(const RegionOfMap& region, double x, double y, double radius, Use use) {
    const long x0 = std::max(Cell(x - radius), region.cellX0) - region.cellX0;
    const long x1 = std::min(Cell(x + radius) - region.cellX0, region.cellsX - 1);
    const long y0 = std::max(Cell(y - radius), region.cellY0) - region.cellY0;
    const long y1 = std::min(Cell(y + radius) - region.cellY0, region.cellsY - 1);
    for (long cy = y0; cy <= y1; ++cy)
        for (long cx = x0; cx <= x1; ++cx) {
            const size_t c = size_t(cy * region.cellsX + cx);
            for (unsigned i = region.cellStart[c]; i < region.cellStart[c + 1]; ++i)
                use(region.cellEdges[i]);
        }
}

// The point of segment a-b nearest the ground's point by the ground's local miles (a linear
// measure round the point, which keeps segments straight), and those miles.
template <class NearestPoint, class GroundOfMap>
NearestPoint NearestOnSegment(const GroundOfMap& g, double ax, double ay, double bx, double by) {
    const auto& m = g.milesPerPx;
    auto local = [&](double x, double y, double& e, double& n) {
        e = m[0][0] * (x - g.x) + m[0][1] * (y - g.y);
        n = m[1][0] * (x - g.x) + m[1][1] * (y - g.y);
    };
    double ae, an, be, bn;
    local(ax, ay, ae, an);
    local(bx, by, be, bn);
    const double de = be - ae, dn = bn - an, len2 = de * de + dn * dn;
    const double t = len2 > 0 ? std::clamp(-(ae * de + an * dn) / len2, 0.0, 1.0) : 0;
    return {std::hypot(ae + t * de, an + t * dn), ax + t * (bx - ax), ay + t * (by - ay)};
}

} // namespace

// The point of the path's outline nearest the ground's point, when it lies within `radius` px
// of it across; else infinity.
SiteMaps::Nearest SiteMaps::NearestOutline(const Region& region, const Ground& g, double radius) {
    Nearest best{std::numeric_limits<double>::infinity(), 0, 0};
    const Box& b = region.box;
    if (region.edges.empty() || g.x < b.x0 - radius || g.x > b.x1 + radius || g.y < b.y0 - radius ||
        g.y > b.y1 + radius)
        return best;
    ForEdgesNear(region, g.x, g.y, radius, [&](unsigned i) {
        const Edge& e = region.edges[i];
        const Nearest n = NearestOnSegment<Nearest>(g, e.ax, e.ay, e.bx, e.by);
        if (n.miles < best.miles) best = n;
    });
    return best;
}

// The edges of the cells round the point, each once.
void SiteMaps::EdgesNear(const Region& region, double x, double y, double radius,
                         std::vector<unsigned>& edges) {
    edges.clear();
    ForEdgesNear(region, x, y, radius, [&](unsigned i) { edges.push_back(i); });
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

namespace {

// Where segment a-b crosses or touches c-d, as parameters on a-b strictly between 0 and 1.
void Crossings(const double* s, const double* o, std::vector<double>& out) {
    double rx = s[2] - s[0], ry = s[3] - s[1], sx = o[2] - o[0], sy = o[3] - o[1];
    double denom = rx * sy - ry * sx;
    double qx = o[0] - s[0], qy = o[1] - s[1];
    double rr = rx * rx + ry * ry;
    if (std::abs(denom) > 1e-12 * std::sqrt(rr * (sx * sx + sy * sy))) {
        double t = (qx * sy - qy * sx) / denom;
        double u = (qx * ry - qy * rx) / denom;
        if (t > 0 && t < 1 && u >= -1e-9 && u <= 1 + 1e-9) out.push_back(t);
    } else if (std::abs(qx * ry - qy * rx) <= 1e-9 * std::sqrt(rr)) {
        // on one line: where the other segment begins and ends
        for (size_t end = 0; end < 2; ++end) {
            double t = ((o[2 * end] - s[0]) * rx + (o[2 * end + 1] - s[1]) * ry) / rr;
            if (t > 0 && t < 1) out.push_back(t);
        }
    }
}

} // namespace

namespace {

// The part of segment a-b inside the square of half-side `radius` round (x, y), if any.
std::optional<std::array<double, 4>> ClipToSquare(double ax, double ay, double bx, double by,
                                                  double x, double y, double radius) {
    double t0 = 0, t1 = 1;
    const double ddx = bx - ax, ddy = by - ay;
    const double pq[4][2] = {{-ddx, ax - (x - radius)},
                             {ddx, x + radius - ax},
                             {-ddy, ay - (y - radius)},
                             {ddy, y + radius - ay}};
    for (const auto& [p, q] : pq) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 >= t1) return std::nullopt;
    return std::array<double, 4>{ax + t0 * ddx, ay + t0 * ddy, ax + t1 * ddx, ay + t1 * ddy};
}

} // namespace

// The edges of the paths from the value's first on (those drawn before it cannot bound where it
// shows), cut to the square round the point.
std::vector<SiteMaps::Segment> SiteMaps::SegmentsNear(const Map& map, size_t first, double x,
                                                      double y, double radius) {
    std::vector<Segment> segs;
    std::vector<unsigned> seen;
    for (size_t a = first; a < map.regions.size(); ++a) {
        const Region& region = map.regions[a];
        const Box& b = region.box;
        if (region.value.empty()) continue; // a veil: looked through
        if (region.edges.empty() || x < b.x0 - radius || x > b.x1 + radius || y < b.y0 - radius ||
            y > b.y1 + radius)
            continue;
        EdgesNear(region, x, y, radius, seen);
        for (unsigned k : seen) {
            const Edge& e = region.edges[k];
            if (const auto seg = ClipToSquare(e.ax, e.ay, e.bx, e.by, x, y, radius))
                segs.push_back(*seg);
        }
    }
    return segs;
}

// Each segment cut where the others cross or touch it; the pieces within `radius` of the point,
// nearest first.
std::vector<SiteMaps::Piece> SiteMaps::PiecesOf(const std::vector<Segment>& segs, const Ground& g,
                                                double radius) {
    std::vector<Piece> pieces;
    std::vector<double> ts;
    // The segments by their left end, so that each meets only those that overlap it across.
    constexpr double slack = 1e-9;
    std::vector<std::pair<double, size_t>> byLeft;
    byLeft.reserve(segs.size());
    double widest = 0;
    for (size_t i = 0; i < segs.size(); ++i) {
        byLeft.emplace_back(std::min(segs[i][0], segs[i][2]), i);
        widest = std::max(widest, std::abs(segs[i][2] - segs[i][0]));
    }
    std::sort(byLeft.begin(), byLeft.end());
    for (size_t i = 0; i < segs.size(); ++i) {
        const auto& s = segs[i];
        const double sx0 = std::min(s[0], s[2]), sx1 = std::max(s[0], s[2]);
        const double sy0 = std::min(s[1], s[3]), sy1 = std::max(s[1], s[3]);
        ts.assign({0.0, 1.0});
        auto from = std::lower_bound(byLeft.begin(), byLeft.end(),
                                     std::make_pair(sx0 - widest - slack, size_t(0)));
        for (auto it = from; it != byLeft.end() && it->first <= sx1 + slack; ++it) {
            const size_t j = it->second;
            const auto& o = segs[j];
            if (j == i || std::max(o[0], o[2]) < sx0 - slack ||
                std::max(o[1], o[3]) < sy0 - slack || std::min(o[1], o[3]) > sy1 + slack)
                continue;
            Crossings(s.data(), o.data(), ts);
        }
        std::sort(ts.begin(), ts.end());
        const double ex = s[2] - s[0], ey = s[3] - s[1], len = std::hypot(ex, ey);
        for (size_t k = 0; k + 1 < ts.size(); ++k) {
            if ((ts[k + 1] - ts[k]) * len < 1e-9) continue;
            const double ax = s[0] + ts[k] * ex, ay = s[1] + ts[k] * ey;
            const double bx = s[0] + ts[k + 1] * ex, by = s[1] + ts[k + 1] * ey;
            const Nearest nearest = NearestOnSegment<Nearest>(g, ax, ay, bx, by);
            if (nearest.miles * g.pxPerMile <= radius)
                pieces.push_back({nearest, (ax + bx) / 2, (ay + by) / 2, -ey / len, ex / len});
        }
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.nearest.miles < b.nearest.miles; });
    return pieces;
}

// The nearest point (within `radius` px across) to where the map shows `value` by the painter's
// rule: the edges near the point, cut where they cross or touch one another, are pieces along
// which the map shows the same on either side; the nearest piece with the value on one side
// gives the point.
SiteMaps::Nearest SiteMaps::NearestShown(const Map& map, const std::string& value, const Ground& g,
                                         double radius) {
    size_t first = 0;
    while (first < map.regions.size() && map.regions[first].value != value)
        ++first;
    // Whether the map shows the value at a point: the value's own paths first (most points near
    // by lie in none of them), then whether a region drawn above the last that holds it covers
    // it. The veils over the neighbouring states are looked through: they carry the same zones.
    auto shows = [&](double px, double py) {
        size_t top = map.regions.size();
        while (top-- > first)
            if (map.regions[top].value == value && Holds(map.regions[top], px, py)) break;
        if (top == size_t(-1) || top < first) return false;
        for (size_t a = top + 1; a < map.regions.size(); ++a)
            if (!map.regions[a].value.empty() && Holds(map.regions[a], px, py)) return false;
        return true;
    };
    if (shows(g.x, g.y)) return {0, g.x, g.y};
    constexpr double side = 1e-4; // px either side of a piece
    for (const Piece& p : PiecesOf(SegmentsNear(map, first, g.x, g.y, radius), g, radius))
        for (double d : {side, -side})
            if (shows(p.mx + d * p.nx, p.my + d * p.ny)) return p.nearest;
    return {std::numeric_limits<double>::infinity(), 0, 0};
}

std::optional<std::pair<std::string, double>> SiteMaps::HigherWithin(const std::string& mapName,
                                                                     const MapPoint& p,
                                                                     const std::string& value,
                                                                     double miles) const {
    const Map* map = Find(mapName);
    auto own = ReadTableNumber(value);
    if (!map || !own) return std::nullopt;
    const auto ground = GroundAt(*map, p);
    if (!ground) return std::nullopt;
    // The px of the widest way a mile lies across, with a margin for the ground's curve: the
    // search takes in every outline point the miles may reach.
    const double radius = miles * ground->pxPerMile * 1.05;
    const Region* best = nullptr;
    double bestMiles = 0;
    std::vector<std::pair<const std::string*, Nearest>> shown; // by value, worked out once
    for (const Region& region : map->regions) {
        if (!region.numeric || region.number <= *own || (best && region.number < best->number))
            continue;
        auto known = std::find_if(shown.begin(), shown.end(),
                                  [&](const auto& v) { return *v.first == region.value; });
        if (known == shown.end()) {
            shown.emplace_back(&region.value, NearestShown(*map, region.value, *ground, radius));
            known = shown.end() - 1;
        }
        if (!std::isfinite(known->second.miles)) continue;
        const double distance = GroundMiles(*ground, known->second.x, known->second.y);
        if (!(distance <= miles)) continue;
        if (!best || region.number > best->number || distance < bestMiles) {
            best = &region;
            bestMiles = distance;
        }
    }
    if (!best) return std::nullopt;
    return std::make_pair(best->value, bestMiles);
}

std::optional<double> SiteMaps::ShownWithin(const std::string& mapName, const MapPoint& p,
                                            const std::string& value, double miles) const {
    const Map* map = Find(mapName);
    if (!map) return std::nullopt;
    const auto ground = GroundAt(*map, p);
    if (!ground) return std::nullopt;
    const Nearest n = NearestShown(*map, value, *ground, miles * ground->pxPerMile * 1.05);
    if (!std::isfinite(n.miles)) return std::nullopt;
    const double distance = GroundMiles(*ground, n.x, n.y);
    if (!(distance <= miles)) return std::nullopt;
    return distance;
}

std::optional<std::pair<MapPoint, double>>
SiteMaps::ShoreNear(const std::string& mapName, const MapPoint& p, double miles) const {
    const Map* map = Find(mapName);
    if (!map || AreaAt(*map, p.x, p.y) >= 0) return std::nullopt;
    const auto ground = GroundAt(*map, p);
    if (!ground) return std::nullopt;
    const double radius = miles * ground->pxPerMile * 1.05;
    Nearest shore{std::numeric_limits<double>::infinity(), 0, 0};
    for (const Region& region : map->regions) {
        if (region.value.empty()) continue; // a veil draws no land
        const Nearest n = NearestOutline(region, *ground, radius);
        if (n.miles < shore.miles) shore = n;
    }
    if (!std::isfinite(shore.miles)) return std::nullopt;
    const double distance = GroundMiles(*ground, shore.x, shore.y);
    const double dx = shore.x - p.x, dy = shore.y - p.y, len = std::hypot(dx, dy);
    if (!(distance <= miles) || len == 0) return std::nullopt;
    // Just across the shore, on from the site: the area the shore point bounds.
    constexpr double across = 1e-3; // px
    const MapPoint land{shore.x + dx / len * across, shore.y + dy / len * across,
                        ground->part->name};
    const int area = AreaAt(*map, land.x, land.y);
    if (area < 0 || map->regions[size_t(area)].value.empty()) return std::nullopt;
    return std::make_pair(land, distance);
}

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
