#pragma once

// The drawn regions of the program's maps, read from the SVG pictures themselves (the region-*
// and veil-* paths), and the projections that put a latitude and longitude onto each picture
// (assets/maps/projections.tsv). What a site lies in is decided on the same paths the user sees.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// A point of a map's picture, in its SVG coordinates. `part` names the part of the map whose
// projection gave it (main, alaska, hawaii, puerto_rico); empty for a point clicked on the
// picture, whose part is then found from the point itself.
struct MapPoint {
    double x = 0, y = 0;
    std::string part;
};

class SiteMaps {
public:
    // Reads projections.tsv (its rows are added to those read before). A wrong header or a
    // malformed row adds nothing and says which line and why in `error`.
    bool AddProjections(std::string_view tsv, std::string& error);

    // Reads the region-* and veil-* paths of a map's SVG, in document order. A path whose data
    // cannot be read refuses the map and says why in `error`.
    bool AddMap(const std::string& name, std::string_view svgText, std::string& error);

    // The point of a latitude and longitude on the map, from the first part of the map whose box
    // holds it; nothing when none does.
    std::optional<MapPoint> Project(const std::string& map, double lat, double lon) const;

    // The value of the region under the point (painter's rule: the last region or veil path in
    // document order that holds it, even-odd); nothing under a veil or outside every path.
    std::optional<std::string> ValueAt(const std::string& map, const MapPoint& p) const;

    // Of the numeric values higher than `value`, those the map shows within `miles` of the
    // point: the highest such value and the miles to the nearest point where the map shows it.
    // An outline counts only where it shows: the zone 1 land holds the zone 0 areas drawn over
    // it without showing there, and a load's outline may run under a No Data area. The veils
    // over the neighbouring states are looked through, as they carry the same zones. Miles are
    // on the ground: the great-circle distance from the point to the nearest point where the
    // value shows, both taken back to their latitude and longitude. Nothing when `value` is not
    // a number, or there is none, or no part of the map holds the point.
    std::optional<std::pair<std::string, double>> HigherWithin(const std::string& map,
                                                               const MapPoint& p,
                                                               const std::string& value,
                                                               double miles = 25) const;

    // The miles on the ground from the point to the nearest point where the map shows `value`
    // (a special wind region, No Data), when within `miles`: for a point where it does not show.
    std::optional<double> ShownWithin(const std::string& map, const MapPoint& p,
                                      const std::string& value, double miles) const;

    // For a point on no area of the map (a site just off the drawn coast or shore): the point
    // just inside the nearest area drawn within `miles` of it, with the miles on the ground to
    // its outline. Nothing when the point lies on an area or under a veil, when no area is that
    // near, or when the map shows no value just inside (a veil).
    std::optional<std::pair<MapPoint, double>> ShoreNear(const std::string& map, const MapPoint& p,
                                                         double miles = 2) const;

    // The maps (in the order their projections were read) with a part whose box holds the site.
    std::vector<std::string> MapsHolding(double lat, double lon) const;

    // Whether the map's projections and its picture's regions have both been read.
    bool Has(const std::string& map) const;

private:
    struct Part {
        std::string name;
        bool conic = true;
        double lon0 = 0, n = 0, c = 0, r0 = 0; // conic constants
        double k = 0, dx = 0, dy = 0;
        double west = 0, south = 0, east = 0, north = 0;
    };
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    struct Edge {
        double ax = 0, ay = 0, bx = 0, by = 0;
    };
    struct Region {
        std::string value; // empty for a veil
        bool numeric = false;
        double number = 0;
        Box box;
        std::vector<Edge> edges; // of every sub-path, each closed
        // the edges that reach into each strip of the picture's rows, for the even-odd test
        long rowMin = 0;
        std::vector<std::vector<unsigned>> rows;
        // and into each cell of a grid over the path's box, for the edges near a point: cell c
        // holds cellEdges[cellStart[c] .. cellStart[c + 1])
        long cellX0 = 0, cellY0 = 0, cellsX = 0, cellsY = 0;
        std::vector<unsigned> cellStart, cellEdges;
    };
    struct Map {
        std::string name;
        std::vector<Part> parts;
        std::vector<Region> regions; // document order
        bool drawn = false;
    };
    // The ground round a point of a part of a map: its latitude and longitude, and how the
    // picture's px stand to miles east and north there (a circle of miles on the ground is an
    // ellipse of px on the picture, at most pxPerMile across a mile).
    struct Ground {
        const Part* part = nullptr;
        double x = 0, y = 0, lat = 0, lon = 0;
        double milesPerPx[2][2] = {}; // (east, north) miles = milesPerPx * (dx, dy) px
        double pxPerMile = 0;
    };
    // A point of an outline nearest to the ground's point, by the miles the ground gives it.
    struct Nearest {
        double miles; // on the ground's local measure; infinity when none
        double x, y;
    };
    std::optional<Ground> GroundAt(const Map& map, const MapPoint& p) const;
    static double GroundMiles(const Ground& ground, double x, double y);
    static Nearest NearestOutline(const Region& region, const Ground& ground, double radius);
    static Nearest NearestShown(const Map& map, const std::string& value, const Ground& ground,
                                double radius);
    // NearestShown's parts: the edges near a point, cut to the square round it; those edges cut
    // where they cross into pieces, with each piece's middle and normal, nearest first.
    using Segment = std::array<double, 4>;
    struct Piece {
        Nearest nearest;
        double mx, my, nx, ny;
    };
    static std::vector<Segment> SegmentsNear(const Map& map, size_t first, double x, double y,
                                             double radius);
    static std::vector<Piece> PiecesOf(const std::vector<Segment>& segs, const Ground& ground,
                                       double radius);
    const Map* Find(const std::string& name) const;
    Map& Get(const std::string& name);
    const Part* PartOf(const Map& map, const MapPoint& p) const;
    static std::optional<std::string> ReadProjection(const std::vector<std::string_view>& fields,
                                                     Part& part);
    static bool Holds(const Region& region, double x, double y);
    static int AreaAt(const Map& map, double x, double y);
    static void EdgesNear(const Region& region, double x, double y, double radius,
                          std::vector<unsigned>& edges);
    std::vector<Map> maps_; // in the order their projections were read
};

} // namespace corvane
