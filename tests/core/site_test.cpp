// The site lookup: the site table (ZIP codes and places), the maps' regions and projections, and
// what the map dialogs propose for a typed or clicked site, word for word.

#include "core/documents/site_check.h"
#include "core/site/site_maps.h"
#include "core/site/site_proposal.h"
#include "core/site/site_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace corvane {
namespace {

const std::string TableHeader =
    "zip\tplace\tstate\tlat\tlon\tzone\tzone_off\tzone_near\tzone_miles\tzone_study\twind\t"
    "wind_off\twind_near\twind_miles\twind_study\tsnow\tsnow_off\tsnow_near\tsnow_miles\t"
    "snow_study\n";
const std::string ProjectionHeader =
    "map\tpart\tkind\tlon0\tlat1\tlat2\tk\tdx\tdy\tpxPerMile\twest\tsouth\teast\tnorth\n";

// Springfield four times (Gardens sorts after the three by place, before them by key), one ZIP
// code of Springfield, IL near higher lines, a No Data and special region site, Hawaii, Alaska,
// Chicago off the drawn shore, and places people type otherwise than the table spells them.
const std::string Table =
    TableHeader +
    "00680\tMayaguez\tPR\t18.20\t-67.14\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "01101\tSpringfield\tMA\t42.10\t-72.59\t2\t\t\t\t\t90\t\t\t\t\t30\t\t\t\t\n"
    "10550\tMount Vernon\tNY\t40.91\t-73.83\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "11413\tSpringfield Gardens\tNY\t40.66\t-73.75\t1\t\t\t\t\t90\t\t\t\t\t25\t\t\t\t\n"
    "27101\tWinston Salem\tNC\t36.10\t-80.24\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "60601\tChicago\tIL\t41.89\t-87.62\t1\t0.2\t\t\t\t70\t1.0\t80\t4.0\t\t25\t1.6\t\t\t\n"
    "62701\tSpringfield\tIL\t39.80\t-89.65\t2\t\t\t\t\t90\t\t\t\t\t25\t\t\t\t\n"
    "62704\tSpringfield\tIL\t39.77\t-89.68\t2\t\t3\t8.3\t\t80\t\t90\t8.3\t\t25\t\t30\t8.3\t\n"
    "63101\tSaint Louis\tMO\t38.63\t-90.19\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "65801\tSpringfield\tMO\t37.21\t-93.29\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "76102\tFort Worth\tTX\t32.75\t-97.33\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "81212\tCanon City\tCO\t38.44\t-105.24\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "83001\tJackson\tWY\t43.48\t-110.76\t3\t\t\t\t\tspecial\t\t\t\t\tnodata\t\t\t\t\n"
    "83814\tCoeur D Alene\tID\t47.68\t-116.78\t1\t\t\t\t\t70\t\t\t\t\t20\t\t\t\t\n"
    "96813\tHonolulu\tHI\t21.30\t-157.85\t2\t\t\t\t\t110\t\t\t\t\t\t\t\t\t\n"
    "99501\tAnchorage\tAK\t61.20\t-149.90\t4\t\t\t\t\t100\t\t\t\t\t\t\t\t\t\n";

SiteTable FixtureTable() {
    std::string error;
    auto table = SiteTable::Parse(Table, error);
    EXPECT_TRUE(table) << error;
    return table ? std::move(*table) : SiteTable();
}

// Distances are great-circle miles (the earth's mean radius of 3958.8 miles). On the 48 states'
// mercator maps k = 3958.8 cos(39.80 N): 1 px is 1 mile on the row of 39.80 N, which the sites
// of the fixture lie on; x is (lon + 90) degrees of that. Alaska's k makes 1 px 2 miles at
// Anchorage, Hawaii's 1 px half a mile at Honolulu.
constexpr double EarthMiles = 3958.8;
constexpr double Degree = 3.14159265358979323846 / 180;
const double MainK = EarthMiles * std::cos(39.80 * Degree);
const double AlaskaK = EarthMiles * std::cos(61.20 * Degree) / 2;
const double HawaiiK = EarthMiles * std::cos(21.30 * Degree) * 2;

std::string Num(double v);

std::string MercatorRow(const std::string& map, const std::string& part, int lon0, double k, int dx,
                        const std::string& box) {
    return map + "\t" + part + "\tmercator\t" + std::to_string(lon0) + "\t\t\t" + Num(k) + "\t" +
           std::to_string(dx) + "\t0\t1\t" + box + "\n";
}

const std::string FixtureProjections =
    ProjectionHeader + MercatorRow("seismic_zones_48", "main", -90, MainK, 0, "-130\t20\t-65\t55") +
    MercatorRow("seismic_zones_ak_hi_pr", "alaska", -150, AlaskaK, 0, "172\t50\t-129\t72") +
    MercatorRow("seismic_zones_ak_hi_pr", "hawaii", -157, HawaiiK, 5000, "-161\t18\t-154\t23") +
    MercatorRow("wind_speeds", "main", -90, MainK, 0, "-130\t20\t-65\t55") +
    MercatorRow("snow_eastern", "main", -90, MainK, 0, "-100\t20\t-65\t55") +
    MercatorRow("snow_central", "main", -90, MainK, 0, "-105\t20\t-85\t55");

// The longitude of the point x px east of 90 W on the row of 39.80 N, and that point typed into
// the Site box and written as the program writes a site.
double LonAt(double x) {
    return -90 + x / MainK / Degree;
}
std::string TypedAt(double x) {
    return "39.80, " + Num(LonAt(x));
}
std::string SiteAt(double x) {
    return SiteText("", 39.80, LonAt(x));
}

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    return buf;
}

// A rectangle as the map scripts write a sub-path: absolute move, relative lines, z.
std::string Rect(double x0, double x1, double y0, double y1) {
    return "M" + Num(x0) + " " + Num(y0) + "l" + Num(x1 - x0) + " 0 0 " + Num(y1 - y0) + "-" +
           Num(x1 - x0) + " 0z";
}

std::string Path(const std::string& id, const std::string& d) {
    return "<path id=\"" + id + "\" fill=\"#ddd\" d=\"" + d + "\"/>\n";
}

std::string Svg(const std::string& paths) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
           "<path d=\"M-5000 -9000l10000 0 0 10000-10000 0z\" fill=\"#eee\"/>\n" +
           paths + "</svg>\n";
}

// The fixture maps. On the 48 states' maps (x in miles east of 90 W, y0 the row of 39.80 N):
//   seismic: zone 1 land at -1000..1000, zone 2 at x 0..100 and 980..990, zone 3 at 103.3..200
//            and 260..270, zone 4 at 300..400 with a hole at 330..370, a zone 0 area at
//            -600..-300 (60 px up and down) drawn over the land
//   wind:    70 land, 90 at 0..100, 100 at 103.3..200, a special region at -300..-200
//   snow:    eastern: a veil west of -150, 20 land, 25 at 0..100, 30 at 103.3..200, No Data at
//            300..400 drawn over a 50 at 305..395; central: 40 at -500..-200 (under the eastern
//            map's veil)
// Alaska and Hawaii: an area with a higher one 10 px (20 and 5 miles) beside it.
struct Fixture {
    SiteTable table = FixtureTable();
    SiteMaps maps;
    double y0 = 0;
    MapPoint anchorage, honolulu;

    Fixture() {
        std::string error;
        EXPECT_TRUE(maps.AddProjections(FixtureProjections, error)) << error;
        y0 = maps.Project("seismic_zones_48", 39.80, -90)->y;
        auto band = [&](double x0, double x1) { return Rect(x0, x1, y0 - 20, y0 + 20); };
        const std::string land = Rect(-1000, 1000, y0 - 100, y0 + 100);
        Add("seismic_zones_48",
            Path("region-1-1", land) + Path("region-2-2", band(0, 100)) +
                Path("region-3-3", band(103.3, 200)) + Path("region-3-4", band(260, 270)) +
                Path("region-4-5", band(300, 400) + Rect(330, 370, y0 - 10, y0 + 10)) +
                Path("region-0-6", Rect(-600, -300, y0 - 60, y0 + 60)) +
                Path("region-2-7", band(980, 990)));
        Add("wind_speeds", Path("region-70-1", land) + Path("region-90-2", band(0, 100)) +
                               Path("region-100-3", band(103.3, 200)) +
                               Path("region-special-4", band(-300, -200)));
        Add("snow_eastern",
            Path("veil-1", Rect(-1000, -150, y0 - 100, y0 + 100)) +
                Path("region-20-2", Rect(-150, 1000, y0 - 100, y0 + 100)) +
                Path("region-25-3", band(0, 100)) + Path("region-30-4", band(103.3, 200)) +
                Path("region-50-5", band(305, 395)) + Path("region-nodata-6", band(300, 400)));
        Add("snow_central", Path("region-40-1", band(-500, -200)));
        anchorage = *maps.Project("seismic_zones_ak_hi_pr", 61.20, -149.90);
        honolulu = *maps.Project("seismic_zones_ak_hi_pr", 21.30, -157.85);
        auto beside = [](const MapPoint& p, double x0, double x1) {
            return Rect(p.x + x0, p.x + x1, p.y - 20, p.y + 20);
        };
        Add("seismic_zones_ak_hi_pr", Path("region-3-1", beside(anchorage, -20, 5)) +
                                          Path("region-4-2", beside(anchorage, 10, 40)) +
                                          Path("region-2-3", beside(honolulu, -20, 5)) +
                                          Path("region-3-4", beside(honolulu, 10, 40)));
    }
    void Add(const std::string& name, const std::string& paths) {
        std::string error;
        EXPECT_TRUE(maps.AddMap(name, Svg(paths), error)) << name << ": " << error;
    }
    // A point of the row of 39.80 N, as clicked (no part).
    MapPoint At(double x) const { return {x, y0, ""}; }
    // The point x px east of 90 W at another latitude, as clicked.
    MapPoint At(double lat, double x) const {
        return {x, maps.Project("seismic_zones_48", lat, -90)->y, ""};
    }
};

// --- the site table ---------------------------------------------------------------------------

TEST(SiteTable, MalformedTablesAreRefusedWithTheirLine) {
    const std::string good =
        "62701\tSpringfield\tIL\t39.80\t-89.65\t2\t\t\t\t\t90\t\t\t\t\t25\t\t\t\t\n";
    auto with = [&](int field, const std::string& text) {
        std::vector<std::string> f;
        std::stringstream in(good.substr(0, good.size() - 1));
        for (std::string part; std::getline(in, part, '\t');)
            f.push_back(part);
        f.resize(20);
        f[size_t(field)] = text;
        std::string row;
        for (size_t i = 0; i < f.size(); ++i)
            row += (i ? "\t" : "") + f[i];
        return TableHeader + row + "\n";
    };
    struct Row {
        const char* what;
        std::string text;
        const char* error;
    } rows[] = {
        {"no text", "",
         "line 1: not the site table's header (zip, place, state, lat, lon, zone ...)"},
        {"another header", "zip\tplace\tstate\n" + good,
         "line 1: not the site table's header (zip, place, state, lat, lon, zone ...)"},
        {"a field short", TableHeader + good.substr(0, good.rfind('\t')) + "\n",
         "line 2: 19 fields where the table has 20"},
        {"four digits", with(0, "6270"), "line 2: the ZIP code \"6270\" is not five digits"},
        {"out of order",
         TableHeader + good + "01101\tSpringfield\tMA\t42.1\t-72.59" + std::string(15, '\t') + "\n",
         "line 3: the ZIP code 01101 does not follow 62701 (the table is sorted by ZIP code)"},
        {"twice", TableHeader + good + good,
         "line 3: the ZIP code 62701 does not follow 62701 (the table is sorted by ZIP code)"},
        {"no place", with(1, ""),
         "line 2: the place is empty, too long or holds a control character"},
        {"a state in lower case", with(2, "Il"),
         "line 2: the state \"Il\" is not two capital letters"},
        {"latitude 95", with(3, "95"),
         "line 2: the latitude \"95\" is not a number between -90 and 90"},
        {"longitude text", with(4, "west"),
         "line 2: the longitude \"west\" is not a number between -180 and 180"},
        {"a zone word", with(5, "special"),
         "line 2: the zone \"special\" is not a value of its map"},
        {"snow special", with(15, "special"),
         "line 2: the snow \"special\" is not a value of its map"},
        {"wind nodata", with(10, "nodata"),
         "line 2: the wind \"nodata\" is not a value of its map"},
        {"near without miles", with(12, "100"),
         "line 2: the wind_near and wind_miles are not a value and its miles"},
        {"miles text", with(18, "far"),
         "line 2: the snow_near and snow_miles are not a value and its miles"},
        {"off the shore too far", with(6, "2.5"),
         "line 2: the zone_off \"2.5\" is not the miles off the drawn shore of a value"},
        {"off the shore with no value",
         TableHeader +
             "62701\tSpringfield\tIL\t39.80\t-89.65\t\t0.5\t\t\t\t90\t\t\t\t\t25\t\t\t\t\n",
         "line 2: the zone_off \"0.5\" is not the miles off the drawn shore of a value"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::string error;
        EXPECT_FALSE(SiteTable::Parse(r.text, error));
        EXPECT_EQ(error, r.error);
    }
    // The same row well formed, and every value each quantity may have.
    std::string error;
    auto table = SiteTable::Parse(TableHeader + good +
                                      "83001\tJackson\tWY\t43.48\t-110.76\t\t\t\t\t\tspecial\t\t\t"
                                      "\t\tnodata\t\t\t\t\n",
                                  error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->size(), 2u);
    const SiteRecord* jackson = table->ByZip("83001");
    ASSERT_NE(jackson, nullptr);
    EXPECT_EQ(jackson->wind.value, "special");
    EXPECT_EQ(jackson->snow.value, "nodata");
    EXPECT_EQ(jackson->zone.value, "");
    EXPECT_DOUBLE_EQ(jackson->lon, -110.76);
}

TEST(SiteTable, ByZip) {
    const SiteTable table = FixtureTable();
    EXPECT_EQ(table.size(), 16u);
    const SiteRecord* r = table.ByZip("62704");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->place, "Springfield");
    EXPECT_EQ(r->state, "IL");
    EXPECT_DOUBLE_EQ(r->lat, 39.77);
    EXPECT_EQ(r->zone.nearValue, "3");
    EXPECT_DOUBLE_EQ(r->zone.nearMiles, 8.3);
    EXPECT_EQ(r->wind.value, "80");
    EXPECT_EQ(r->snow.nearValue, "30");
    EXPECT_LT(r->zone.offMiles, 0); // on the map
    r = table.ByZip("60601");
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->zone.offMiles, 0.2);
    EXPECT_DOUBLE_EQ(r->wind.offMiles, 1.0);
    EXPECT_EQ(r->wind.nearValue, "80");
    for (const char* zip : {"00680", "99501"}) // the first and the last row
        EXPECT_NE(table.ByZip(zip), nullptr) << zip;
    for (const char* zip : {"62702", "6270", "627011", "", "00000", "99999"})
        EXPECT_EQ(table.ByZip(zip), nullptr) << zip;
}

TEST(SiteTable, ByPlaceFindsOnePlaceAndStateByItsStart) {
    const SiteTable table = FixtureTable();
    auto found = [&](const char* text, size_t limit = 100) {
        std::vector<std::string> names;
        for (const SiteRecord* r : table.ByPlace(text, limit))
            names.push_back(r->place + ", " + r->state + " " + r->zip);
        return names;
    };
    using Names = std::vector<std::string>;
    // One entry for Springfield, IL (its lowest ZIP code); by place, then state.
    const Names all = {"Springfield, IL 62701", "Springfield, MA 01101", "Springfield, MO 65801",
                       "Springfield Gardens, NY 11413"};
    EXPECT_EQ(found("Springf"), all);
    EXPECT_EQ(found("sPRINGFIELD"), all);
    EXPECT_EQ(found("springfield, i"), Names{"Springfield, IL 62701"});
    EXPECT_EQ(found("  Springfield ,il "), Names{"Springfield, IL 62701"});
    EXPECT_EQ(found("springfield,  m"), (Names{"Springfield, MA 01101", "Springfield, MO 65801"}));
    EXPECT_EQ(found("Springfield G"), Names{"Springfield Gardens, NY 11413"});
    EXPECT_EQ(found("Springf", 2), (Names{"Springfield, IL 62701", "Springfield, MA 01101"}));
    EXPECT_EQ(found("Springf", 0), Names{});
    EXPECT_EQ(found("j"), Names{"Jackson, WY 83001"});
    // Abbreviations, hyphens, apostrophes and accents as people type them, against the table's
    // Saint, Fort and Mount, blanks and plain letters.
    const struct {
        const char* typed;
        const char* found;
    } spelled[] = {
        {"St. Louis, MO", "Saint Louis, MO 63101"},
        {"st louis", "Saint Louis, MO 63101"},
        {"ST.LOUIS", "Saint Louis, MO 63101"},
        {"Ft Worth", "Fort Worth, TX 76102"},
        {"ft. worth, tx", "Fort Worth, TX 76102"},
        {"Mt Vernon, NY", "Mount Vernon, NY 10550"},
        {"Winston-Salem", "Winston Salem, NC 27101"},
        {"Coeur d'Alene", "Coeur D Alene, ID 83814"},
        {"coeur d’alene", "Coeur D Alene, ID 83814"}, // a typographic apostrophe
        {"Mayagüez", "Mayaguez, PR 00680"},
        {"Cañon City", "Canon City, CO 81212"},
        {"CAÑON", "Canon City, CO 81212"},
    };
    for (const auto& r : spelled)
        EXPECT_EQ(found(r.typed), Names{r.found}) << r.typed;
    // A last "st" may be the start of a word (Stamford): it stays as typed.
    EXPECT_EQ(found("st"), Names{});
    EXPECT_EQ(found("Mount V"), Names{"Mount Vernon, NY 10550"});

    // Counted without the list, as a proposal counts them.
    for (const char* text : {"Springf", "springfield, i", "springfield,  m", "j", "Xyzzy", ""})
        EXPECT_EQ(table.PlaceCount(text), found(text).size()) << text;
    for (const char* none : {"", "   ", "Xyzzy", "zz", "Springfield, IA", "pringfield"})
        EXPECT_EQ(found(none), Names{}) << none;
}

// --- the maps ---------------------------------------------------------------------------------

// Rows written as the map scripts write them for d3's own projections, against d3's numbers for
// the same points: the default geoAlbers, geoConicEqualArea().rotate([154, 0]).parallels([55, 65])
// (its default centre 33.6442 N moves dy) and the default geoMercator.
TEST(SiteMaps, ProjectionsGiveD3sPoints) {
    SiteMaps maps;
    std::string error;
    ASSERT_TRUE(maps.AddProjections(
        ProjectionHeader +
            "albers\tmain\tconic\t-96\t29.5\t45.5\t1070\t488.660356320\t941.393800534\t1\t-"
            "130\t20\t"
            "-60\t55\n"
            "albers\tworld\tmercator\t0\t\t\t152.947900311\t480\t250\t1\t-180\t-80\t180\t80\n"
            "ak\talaska\tconic\t-154\t55\t65\t155.424000000\t480\t328.040178134\t1\t172\t50\t-129\t"
            "72\n"
            "merc\tmain\tmercator\t0\t\t\t152.947900311\t480\t250\t1\t-180\t-80\t180\t80\n",
        error))
        << error;
    struct Row {
        const char* map;
        double lat, lon, x, y;
        const char* part;
    } rows[] = {
        {"albers", 39.8, -89.65, 578.8636908165635, 226.27441174294404, "main"},
        {"albers", 37.77, -122.42, 107.39310852867544, 214.22955108513963, "main"},
        {"albers", 44, -70, 832.3406943184036, 103.00087379577519, "main"},
        // outside the first row's box: the next row of the map
        {"albers", 18.4, -66.1, 303.5497222222222, 200.01551752323593, "world"},
        // across the 180th meridian, the box from 172 E to 129 W
        {"ak", 52.9, 173, 428.0302874515422, 186.07259477739703, "alaska"},
        {"ak", 61.2, -149.9, 485.3348001267742, 176.5407929683197, "alaska"},
        {"merc", 21.31, -157.86, 58.60149999999993, 191.75535747966472, "main"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.map) + " " + std::to_string(r.lat) + " " +
                     std::to_string(r.lon));
        auto p = maps.Project(r.map, r.lat, r.lon);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, r.x, 1e-6);
        EXPECT_NEAR(p->y, r.y, 1e-6);
        EXPECT_EQ(p->part, r.part);
    }
    EXPECT_FALSE(maps.Project("ak", 52.9, 170));      // west of the box
    EXPECT_FALSE(maps.Project("ak", 40, -150));       // south of it
    EXPECT_FALSE(maps.Project("albers", 85, -89.65)); // in no box of the map
    EXPECT_FALSE(maps.Project("nomap", 39.8, -89.65));
    EXPECT_EQ(maps.MapsHolding(39.8, -89.65), (std::vector<std::string>{"albers", "merc"}));
    EXPECT_EQ(maps.MapsHolding(52.9, 173), (std::vector<std::string>{"albers", "ak", "merc"}));
    EXPECT_EQ(maps.MapsHolding(85, 0), std::vector<std::string>{});
}

TEST(SiteMaps, MalformedProjectionsAreRefusedAndAddNothing) {
    const std::string good =
        "m\tmain\tconic\t-96\t29.5\t45.5\t1070\t480\t250\t1\t-130\t20\t-60\t55\n";
    struct Row {
        const char* what;
        std::string text;
        const char* error;
    } rows[] = {
        {"another header", "map\tpart\n" + good,
         "line 1: not the projections' header (map, part, kind, lon0 ...)"},
        {"a kind",
         ProjectionHeader + good + "m\tmain\tlambert\t-96\t29.5\t45.5\t1\t0\t0\t1\t0\t0\t1\t1\n",
         "line 3: the kind \"lambert\" is neither conic nor mercator"},
        {"k text", ProjectionHeader + "m\tmain\tconic\t-96\t29.5\t45.5\tbig\t0\t0\t1\t0\t0\t1\t1\n",
         "line 2: the k \"big\" is not a number"},
        {"mercator parallels",
         ProjectionHeader + "m\tmain\tmercator\t0\t29.5\t\t1\t0\t0\t1\t0\t0\t1\t1\n",
         "line 2: a mercator part has no lat1"},
        {"a field short",
         ProjectionHeader + "m\tmain\tconic\t-96\t29.5\t45.5\t1\t0\t0\t1\t0\t0\t1\n",
         "line 2: 13 fields where the table has 14"},
        {"no scale", ProjectionHeader + "m\tmain\tconic\t-96\t29.5\t45.5\t0\t0\t0\t1\t0\t0\t1\t1\n",
         "line 2: k and pxPerMile must be above 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SiteMaps maps;
        std::string error;
        EXPECT_FALSE(maps.AddProjections(r.text, error));
        EXPECT_EQ(error, r.error);
        EXPECT_FALSE(maps.Project("m", 39.8, -89.65)); // not even the good row before
    }
}

TEST(SiteMaps, PaintersRuleEvenOddAndVeils) {
    SiteMaps maps;
    std::string error;
    ASSERT_TRUE(maps.AddMap(
        "m",
        "<svg>\n"
        // not value areas: no id, or another id
        "<path d=\"M0 0l1000 0 0 1000-1000 0z\"/>\n"
        "<path id=\"border-1\" d=\"M0 0l1000 0 0 1000-1000 0z\"/>\n"
        // attributes in any order; numbers run together as the scripts write them
        "<path fill=\"#fff\" d=\"M0 0l100 0 0 100-100 0z\" stroke=\"none\" id=\"region-1-1\"/>\n"
        "<path id=\"region-2-2\" d=\"M20 20l.5.5 9.5-.5 0 10-10 0z\"/>\n"
        // a hole: two sub-paths, even-odd; absolute L, H and V
        "<path id=\"region-3-3\" d=\"M40 0L60 0 60 20H40z M45 5l10 0 0 10-10 0z\"/>\n"
        // a veil over the right-hand half, and an area drawn after it
        "<path id='veil-4' d='M70 0l30 0 0 100-30 0z'/>\n"
        "<path\n id=\"region-4-5\"\n d=\"M80 80l10 0 0 10-10 0z\"></path>\n"
        "</svg>\n",
        error))
        << error;
    struct Row {
        double x, y;
        const char* value; // "" for none
    } rows[] = {
        {10, 50, "1"},     {25, 25, "2"}, {25, 31, "1"}, {31, 25, "1"}, // the second over the first
        {20.4, 20.2, "1"},                                              // under the .5.5 corner
        {42, 2, "3"},      {50, 10, "1"}, {56, 16, "3"},                // the hole shows the first
        {75, 50, ""},      {85, 85, "4"}, {95, 95, ""},                 // veil; drawn after it
        {150, 50, ""},     {-1, 50, ""},                                // outside every area
    };
    for (const Row& r : rows) {
        auto v = maps.ValueAt("m", {r.x, r.y, ""});
        EXPECT_EQ(v.value_or(""), r.value) << r.x << ", " << r.y;
    }
    EXPECT_FALSE(maps.ValueAt("other", {10, 50, ""}));

    // Path data that is not lines is refused, with nothing of the map kept.
    for (const char* svg :
         {"<path id=\"region-1-1\" d=\"M0 0c1 1 2 2 3 3z\"/>",
          "<path id=\"region-1-1\" d=\"0 0l1 1z\"/>", "<path id=\"region-1-1\" d=\"M0 0l1z\"/>"}) {
        std::string why;
        EXPECT_FALSE(maps.AddMap("bad", svg, why)) << svg;
        EXPECT_TRUE(why.starts_with("the path region-1-1 has data the program does not read at "))
            << why;
    }
    std::string why;
    EXPECT_FALSE(maps.AddMap("bad", "<path id=\"region-2-1\" fill=\"#fff\"/>", why));
    EXPECT_EQ(why, "the path region-2-1 has no d");
    EXPECT_FALSE(maps.ValueAt("bad", {0.5, 0.5, ""}));
}

// What the reader takes for a value area's path, and where in a path's data it stops reading:
// each row's path is drawn after a square of value 1, over it where it is read.
TEST(SiteMaps, PathsReadAndWhereTheirDataCannotBeRead) {
    const std::string square = "<svg>\n<path id=\"region-1-1\" d=\"M0 0h100v100h-100z\"/>\n";
    const std::string unread = "the path region-2-2 has data the program does not read at ";
    struct Row {
        std::string after;
        const char* value; // at 50, 50; "" under a veil
        std::string error; // empty where the map is read
    } rows[] = {
        {"<path id=\"region-2-2\" d=\"M0 0h1e2v1E2h-.1e3z\"/>", "2", ""},
        {"<pathway id=\"region-2-2\" d=\"M0 0h100v100h-100z\"/>", "1", ""}, // no path
        {"<path id=\"region-2\" d=\"M0 0h100v100h-100z\"/>", "1", ""},      // no number: no region
        {"<path id=\"state-2\" d=\"M0 0h100v100h-100z\"/>", "1", ""},
        {"<path id=\"veil-2\" d=\"M0 0h100v100h-100z\"/>", "", ""},
        {"<path id=\"region-2-2\" d=\"M0 0h100v100h-100z\"", "1", ""}, // no '>': the text ends
        {"<path id=\"region-2-2\" d=\"M0 0h100v100h-100z 5 5\"/>", nullptr, unread + "19"},
        {"<path id=\"region-2-2\" d=\"5 5\"/>", nullptr, unread + "0"},
        {"<path id=\"region-2-2\" d=\"M0 0h100v1e\"/>", nullptr, unread + "10"}, // 1, then e
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.after);
        SiteMaps maps;
        std::string error = "not cleared";
        EXPECT_EQ(maps.AddMap("m", square + r.after, error), r.error.empty());
        EXPECT_EQ(error, r.error);
        const auto value = maps.ValueAt("m", {50, 50, ""});
        if (r.value)
            EXPECT_EQ(value.value_or(""), r.value);
        else
            EXPECT_FALSE(value); // nothing of the map kept
    }
}

// Within 25 miles of a higher value's outline the higher value counts; the highest such value
// wins, with the miles to its nearest area. An area drawn under the point's own counts from
// where the map shows its value.
TEST(SiteMaps, HigherValueWithin25Miles) {
    const Fixture f;
    struct Row {
        const char* map;
        MapPoint p;
        const char* value;
        const char* higher; // "" for none
        double miles;
    } rows[] = {
        {"seismic_zones_48", f.At(79.3), "2", "3", 24.0},
        {"seismic_zones_48", f.At(77.3), "2", "", 0},   // 26 miles
        {"seismic_zones_48", f.At(95), "2", "3", 8.3},  //
        {"seismic_zones_48", f.At(280), "1", "4", 20},  // 3 at 10 miles, 4 at 20: the highest
        {"seismic_zones_48", f.At(350), "1", "4", 10},  // in the hole: 10 miles to its edge
        {"seismic_zones_48", f.At(150), "2", "3", 0},   // inside a higher area
        {"seismic_zones_48", f.At(-310), "0", "1", 10}, // the land shows 10 miles away
        {"seismic_zones_48", f.At(-450), "0", "", 0},   // the land holds it but shows 60 off
        {"seismic_zones_48", f.At(95), "4", "", 0},     // nothing higher
        {"seismic_zones_48", f.At(95), "special", "", 0},
        {"wind_speeds", f.At(-190), "70", "", 0}, // a special region is never higher
        {"snow_eastern", f.At(290), "20", "", 0}, // nor No Data, nor the 50 it hides
        {"snow_eastern", f.At(95), "25", "30", 8.3},
        // miles on the ground: 24 px at 40.00 N are 24 cos 40.00 / cos 39.80 miles
        {"seismic_zones_48", f.At(40.0, 79.3), "2", "3",
         24 * std::cos(40.0 * Degree) / std::cos(39.8 * Degree)},
        // Alaska 2 miles a px, Hawaii half a mile: 10 px is 20 and 5 miles, the part found from
        // the point
        {"seismic_zones_ak_hi_pr", {f.anchorage.x, f.anchorage.y, ""}, "3", "4", 20},
        {"seismic_zones_ak_hi_pr", {f.honolulu.x, f.honolulu.y, ""}, "2", "3", 5},
        {"seismic_zones_ak_hi_pr", f.honolulu, "2", "3", 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.map) + " x " + std::to_string(r.p.x) + " " + r.value);
        auto h = f.maps.HigherWithin(r.map, r.p, r.value);
        if (!*r.higher) {
            EXPECT_FALSE(h) << h->first;
            continue;
        }
        ASSERT_TRUE(h);
        EXPECT_EQ(h->first, r.higher);
        EXPECT_NEAR(h->second, r.miles, 0.02); // the ground's curve across 20 miles or so
    }
    // The part a point names is the one its miles are worked out on.
    auto named = f.maps.HigherWithin("seismic_zones_ak_hi_pr",
                                     {f.honolulu.x, f.honolulu.y, "alaska"}, "2", 1000);
    ASSERT_TRUE(named);
    EXPECT_GT(std::abs(named->second - 5), 0.1);
    // The distance is the caller's: 30 miles takes in the 26.
    auto wider = f.maps.HigherWithin("seismic_zones_48", f.At(77.3), "2", 30);
    ASSERT_TRUE(wider);
    EXPECT_NEAR(wider->second, 26, 1e-3);
}

// --- the proposals ----------------------------------------------------------------------------

// Every text a proposal can show, word for word, with the value it fills in.
TEST(SiteProposal, TypedSites) {
    const Fixture f;
    using Q = SiteQuantity;
    const std::string governs = " The code's own map governs.";
    const std::string il = "Springfield, IL 62701 (39.80 N, 89.65 W)";
    const std::string il4 = "Springfield, IL 62704 (39.77 N, 89.68 W)";
    const std::string wy = "Jackson, WY 83001 (43.48 N, 110.76 W)";
    const std::string hi = "Honolulu, HI 96813 (21.30 N, 157.85 W)";
    const std::string chicago = "60601";
    const std::string type =
        "a ZIP code, a place (Springfield, IL) or a latitude and longitude (39.80, -89.65).";
    struct Row {
        Q q;
        std::string query, line, value; // value "": nothing proposed
        bool site = true;               // false: refused, nothing else set
    } rows[] = {
        {Q::Zone, "62701", il + ": zone 2 on the seismic zone map." + governs, "2"},
        {Q::Wind, " 62701 ", il + ": 90 mph on the wind speed map." + governs, "90"},
        {Q::Snow, "springfield, il", il + ": 25 psf on the ground snow load map." + governs, "25"},
        {Q::Zone, "62704",
         il4 + ": Near the zone 3 line: zone 3 proposed (8.3 miles away)." + governs, "3"},
        {Q::Wind, "62704",
         il4 + ": Near the 90 mph line: 90 mph proposed (8.3 miles away)." + governs, "90"},
        {Q::Snow, "62704-1234",
         il4 + ": Near the 30 psf line: 30 psf proposed (8.3 miles away)." + governs, "30"},
        {Q::Snow, "83001",
         wy + ": No Data on the ground snow load map: a site study is needed. Nothing proposed.",
         ""},
        {Q::Wind, "Jackson",
         wy + ": a special wind region: the basic wind speed needs a site study. Nothing proposed.",
         ""},
        {Q::Wind, "96813", hi + ": 110 mph, the map's note for Hawaii." + governs, "110"},
        {Q::Snow, "honolulu", hi + ": the map does not cover this site. Nothing proposed.", ""},
        {Q::Zone, "99501",
         "Anchorage, AK 99501 (61.20 N, 149.90 W): zone 4 on the seismic zone map." + governs, "4"},
        // a latitude and longitude: what the maps show there
        {Q::Zone, "39.80, -89.65", "39.80 N, 89.65 W: zone 2 on the seismic zone map." + governs,
         "2"},
        {Q::Zone, TypedAt(95),
         SiteAt(95) + ": Near the zone 3 line: zone 3 proposed (8.3 miles away)." + governs, "3"},
        {Q::Wind, "39.80,-89.65", "39.80 N, 89.65 W: 90 mph on the wind speed map." + governs,
         "90"},
        {Q::Wind, TypedAt(-250),
         SiteAt(-250) +
             ": a special wind region: the basic wind speed needs a site study. Nothing proposed.",
         ""},
        // within 5 miles of a special wind region or No Data: the value, and how far
        {Q::Wind, TypedAt(-197),
         SiteAt(-197) +
             ": 70 mph on the wind speed map. A special wind region lies 3.0 miles away: a site "
             "study may be needed." +
             governs,
         "70"},
        {Q::Snow, TypedAt(296),
         SiteAt(296) +
             ": 20 psf on the ground snow load map. A No Data area of the map lies 4.0 miles "
             "away: a site study may be needed." +
             governs,
         "20"},
        {Q::Wind, TypedAt(-194), SiteAt(-194) + ": 70 mph on the wind speed map." + governs, "70"},
        {Q::Wind, "21.30, -157.85",
         "21.30 N, 157.85 W: 110 mph, the map's note for Hawaii." + governs, "110"},
        {Q::Snow, "39.80 N, " + Num(-LonAt(95)) + " W",
         SiteAt(95) + ": Near the 30 psf line: 30 psf proposed (8.3 miles away)." + governs, "30"},
        {Q::Snow, TypedAt(-300), SiteAt(-300) + ": 40 psf on the ground snow load map." + governs,
         "40"},
        {Q::Snow, TypedAt(350),
         SiteAt(350) +
             ": No Data on the ground snow load map: a site study is needed. Nothing proposed.",
         ""},
        // off the drawn shore (the land ends at x 1000): the nearest area's value up to 2 miles
        // out, and the higher value near the shore point
        {Q::Wind, TypedAt(1000.2),
         SiteAt(1000.2) +
             ": 0.2 mile off the drawn shore: the nearest area's value, 70 mph on "
             "the wind speed map." +
             governs,
         "70"},
        {Q::Zone, TypedAt(1001.5),
         SiteAt(1001.5) +
             ": 1.5 miles off the drawn shore: the nearest area's value, zone 1. "
             "Near the zone 2 line: zone 2 proposed (10.0 miles away)." +
             governs,
         "2"},
        {Q::Wind, TypedAt(1002.1),
         SiteAt(1002.1) + " lies on no area of the map. Nothing proposed.", "", false},
        {Q::Zone, chicago,
         "Chicago, IL 60601 (41.89 N, 87.62 W): 0.2 mile off the drawn shore: "
         "the nearest area's value, zone 1 on the seismic zone map." +
             governs,
         "1"},
        {Q::Wind, chicago,
         "Chicago, IL 60601 (41.89 N, 87.62 W): 1.0 mile off the drawn shore: "
         "the nearest area's value, 70 mph. Near the 80 mph line: 80 mph "
         "proposed (4.0 miles away)." +
             governs,
         "80"},
        {Q::Snow, chicago,
         "Chicago, IL 60601 (41.89 N, 87.62 W): 1.6 miles off the drawn shore: "
         "the nearest area's value, 25 psf on the ground snow load map." +
             governs,
         "25"},
        {Q::Zone, "39.80, -60", "39.80 N, 60.00 W lies on no area of the map. Nothing proposed.",
         "", false},
        {Q::Zone, "39.80, -70", "39.80 N, 70.00 W lies on no area of the map. Nothing proposed.",
         "", false},
        {Q::Snow, TypedAt(-550), SiteAt(-550) + " lies on no area of the map. Nothing proposed.",
         "", false},
        // refused
        {Q::Zone, "", "Type " + type, "", false},
        {Q::Snow, "  \t ", "Type " + type, "", false},
        {Q::Zone, std::string(101, 'a'), "The site is too long: type " + type, "", false},
        {Q::Zone, std::string(100, 'a'),
         "No place in the site table begins with \"" + std::string(100, 'a') + "\".", "", false},
        {Q::Wind, "99999", "No ZIP code 99999 in the site table.", "", false},
        {Q::Zone, "95, 10", "A latitude lies between -90 and 90: 95 is not one.", "", false},
        {Q::Zone, "-90.5 10", "A latitude lies between -90 and 90: -90.5 is not one.", "", false},
        {Q::Zone, "39.8, 200", "A longitude lies between -180 and 180: 200 is not one.", "", false},
        {Q::Zone, "Xyzzy", "No place in the site table begins with \"Xyzzy\".", "", false},
        {Q::Zone, "6270", "A ZIP code has five digits: 6270 is not one.", "", false},
        {Q::Zone, "627011", "A ZIP code has five digits: 627011 is not one.", "", false},
        {Q::Zone, "62701-12", "A ZIP code has five digits: 62701-12 is not one.", "", false},
        // the program's own form of a site, and a place without the comma before its state
        {Q::Zone, "Springfield, IL 62704",
         il4 + ": Near the zone 3 line: zone 3 proposed (8.3 miles away)." + governs, "3"},
        {Q::Snow, "Springfield IL", il + ": 25 psf on the ground snow load map." + governs, "25"},
        {Q::Zone, "Springfield XX", "No place in the site table begins with \"Springfield XX\".",
         "", false},
        {Q::Zone, "Springfield",
         "\"Springfield\" matches 4 places: pick one from the list, or add the state (Springfield, "
         "IL).",
         "", false},
        {Q::Zone, "springfield, m",
         "\"springfield, m\" matches 2 places: pick one from the list, or add the state "
         "(Springfield, IL).",
         "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.query);
        const SiteProposal p = ProposeForQuery(f.table, f.maps, r.q, r.query, SiteMapsFor(r.q));
        EXPECT_EQ(p.line, r.line);
        EXPECT_EQ(p.value, r.value);
        EXPECT_EQ(p.proposed, !r.value.empty());
        EXPECT_EQ(p.site, r.site);
        EXPECT_EQ(p.offShoreMiles >= 0, r.line.find(" off the drawn shore: ") != std::string::npos);
        EXPECT_EQ(p.nearHigher, r.line.find("Near the ") != std::string::npos);
        if (!r.site) { // nothing else set
            EXPECT_FALSE(p.pinned);
            EXPECT_EQ(p.siteName, "");
            EXPECT_EQ(p.map, "");
        }
    }
}

// Latitudes and longitudes as people write them: each row the point it is, or the message of one
// that looks like coordinates but cannot be read.
TEST(SiteProposal, CoordinatesAsPeopleTypeThem) {
    const Fixture f;
    const std::string unread =
        " cannot be read as a latitude and longitude: type them as 39.80, -89.65 or 39°48'N "
        "89°39'W.";
    struct Row {
        const char* typed;
        double lat, lon; // the point; a message when lat is 0
        std::string refused = "";
    } rows[] = {
        {"39°48'N 89°39'W", 39.8, -89.65},
        {"39°48′N, 89°39′W", 39.8, -89.65}, // prime marks
        {"39 48 N 89 39 W", 39.8, -89.65},
        {"39 48 00 N 89 39 00 W", 39.8, -89.65},
        {"39°48'30\"N 89°39'15\"W", 39 + 48 / 60.0 + 30 / 3600.0, -(89 + 39 / 60.0 + 15 / 3600.0)},
        {"39°48’30”N 89°39’15”W", 39 + 48 / 60.0 + 30 / 3600.0, -(89 + 39 / 60.0 + 15 / 3600.0)},
        {"39°48' -89°39'", 39.8, -89.65},
        {"89°39'W 39°48'N", 39.8, -89.65}, // the longitude first, its letter says so
        {"N 39 48 W 89 39", 39.8, -89.65},
        {"39.80° N, 89.65° W", 39.8, -89.65},
        {"39.8°, -89.65°", 39.8, -89.65},
        {"39.8º -89.65º", 39.8, -89.65}, // the ordinal sign some keyboards give for degrees
        {"39.80; -89.65", 39.8, -89.65},
        {"39.80 n; 89.65 w", 39.8, -89.65},
        {"39°75'N 89°39'W", 0, 0, "\"39°75'N 89°39'W\"" + unread}, // 75 minutes
        {"39.5°30'N 89°W", 0, 0, "\"39.5°30'N 89°W\"" + unread},   // a fraction of a degree first
        {"39.8-89.6", 0, 0, "\"39.8-89.6\"" + unread},
        {"39 48 89", 0, 0, "\"39 48 89\"" + unread},
        {"39.8, -89.6, 5", 0, 0, "\"39.8, -89.6, 5\"" + unread},
        {"39°48'N 40°W N", 0, 0, "\"39°48'N 40°W N\"" + unread},
        {"39 N 40 S", 0, 0, "\"39 N 40 S\"" + unread}, // two latitudes
        {"-39 S, 89 W", 0, 0, "\"-39 S, 89 W\"" + unread},
        {"95°N 89°W", 0, 0, "A latitude lies between -90 and 90: 95° is not one."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        const SiteProposal p = ProposeForQuery(f.table, f.maps, SiteQuantity::Zone, r.typed,
                                               SiteMapsFor(SiteQuantity::Zone));
        if (!r.refused.empty()) {
            EXPECT_EQ(p.line, r.refused);
            EXPECT_FALSE(p.site);
            continue;
        }
        EXPECT_TRUE(p.site) << p.line;
        EXPECT_NEAR(p.lat, r.lat, 1e-9);
        EXPECT_NEAR(p.lon, r.lon, 1e-9);
    }
    // Text with words in it is a place, as before.
    EXPECT_EQ(ProposeForQuery(f.table, f.maps, SiteQuantity::Zone, "12 Main St",
                              SiteMapsFor(SiteQuantity::Zone))
                  .line,
              "No place in the site table begins with \"12 Main St\".");
}

// The site and the pin that go with a proposal.
TEST(SiteProposal, SiteAndPin) {
    const Fixture f;
    const auto& zone = SiteMapsFor(SiteQuantity::Zone);
    SiteProposal p = ProposeForQuery(f.table, f.maps, SiteQuantity::Zone, "springfield, il", zone);
    EXPECT_EQ(p.siteName, "Springfield, IL 62701");
    EXPECT_DOUBLE_EQ(p.lat, 39.80);
    EXPECT_DOUBLE_EQ(p.lon, -89.65);
    ASSERT_TRUE(p.pinned);
    EXPECT_EQ(p.map, "seismic_zones_48");
    EXPECT_NEAR(p.pin.x, 0.35 * Degree * MainK, 1e-6);
    EXPECT_NEAR(p.pin.y, f.y0, 1e-6);

    // Anchorage is pinned on the second map of the dialog.
    p = ProposeForQuery(f.table, f.maps, SiteQuantity::Zone, "99501", zone);
    EXPECT_EQ(p.map, "seismic_zones_ak_hi_pr");
    EXPECT_EQ(p.pin.part, "alaska");
    EXPECT_NEAR(p.pin.x, f.anchorage.x, 1e-9);

    // The snow map that gives the value, not the first whose box holds the site (the veil).
    p = ProposeForQuery(f.table, f.maps, SiteQuantity::Snow, TypedAt(-300),
                        SiteMapsFor(SiteQuantity::Snow));
    EXPECT_TRUE(p.site);
    EXPECT_EQ(p.siteName, "");
    EXPECT_NEAR(p.lon, LonAt(-300), 1e-9);
    EXPECT_EQ(p.map, "snow_central");
    EXPECT_NEAR(p.pin.x, -300, 1e-6);

    // Off the drawn shore the pin marks the site itself, not the shore.
    p = ProposeForQuery(f.table, f.maps, SiteQuantity::Wind, TypedAt(1001.5),
                        SiteMapsFor(SiteQuantity::Wind));
    EXPECT_TRUE(p.site && p.pinned);
    EXPECT_NEAR(p.pin.x, 1001.5, 1e-6);

    // Hawaii on the wind map: the note's value and the site, no pin (the map draws no Hawaii).
    p = ProposeForQuery(f.table, f.maps, SiteQuantity::Wind, "96813",
                        SiteMapsFor(SiteQuantity::Wind));
    EXPECT_TRUE(p.site);
    EXPECT_FALSE(p.pinned);

    // The dialog's maps in their order.
    EXPECT_EQ(zone, (std::vector<std::string>{"seismic_zones_48", "seismic_zones_ak_hi_pr"}));
    EXPECT_EQ(SiteMapsFor(SiteQuantity::Wind), std::vector<std::string>{"wind_speeds"});
    EXPECT_EQ(SiteMapsFor(SiteQuantity::Snow),
              (std::vector<std::string>{"snow_eastern", "snow_central", "snow_western"}));
}

TEST(SiteProposal, ClickedPoints) {
    const Fixture f;
    using Q = SiteQuantity;
    const std::string governs = " The code's own map governs.";
    const std::string none = "The point clicked lies on no area of the map. Nothing proposed.";
    struct Row {
        Q q;
        const char* map;
        MapPoint p;
        std::string line, value;
    } rows[] = {
        {Q::Zone, "seismic_zones_48", f.At(35),
         "The point clicked: zone 2 on the seismic zone map." + governs, "2"},
        {Q::Zone, "seismic_zones_48", f.At(95),
         "The point clicked: Near the zone 3 line: zone 3 proposed (8.3 miles away)." + governs,
         "3"},
        {Q::Zone,
         "seismic_zones_ak_hi_pr",
         {f.honolulu.x, f.honolulu.y, ""},
         "The point clicked: Near the zone 3 line: zone 3 proposed (5.0 miles away)." + governs,
         "3"},
        {Q::Wind, "wind_speeds", f.At(95),
         "The point clicked: Near the 100 mph line: 100 mph proposed (8.3 miles away)." + governs,
         "100"},
        {Q::Wind, "wind_speeds", f.At(-250),
         "The point clicked: a special wind region: the basic wind speed needs a site study. "
         "Nothing "
         "proposed.",
         ""},
        {Q::Snow, "snow_eastern", f.At(35),
         "The point clicked: 25 psf on the ground snow load map." + governs, "25"},
        {Q::Snow, "snow_eastern", f.At(350),
         "The point clicked: No Data on the ground snow load map: a site study is needed. Nothing "
         "proposed.",
         ""},
        {Q::Wind, "wind_speeds", f.At(1001),
         "The point clicked: 1.0 mile off the drawn shore: the nearest area's value, 70 mph on "
         "the wind speed map." +
             governs,
         "70"},
        {Q::Snow, "snow_eastern", f.At(-1001), none, ""}, // off a veil, which draws no land
        {Q::Snow, "snow_eastern", f.At(-500), none, ""},  // under the veil
        {Q::Snow, "snow_eastern", f.At(2000), none, ""},  // on no path
        {Q::Zone, "no_such_map", f.At(35), none, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.map) + " " + std::to_string(r.p.x));
        const SiteProposal p = ProposeAtPoint(f.maps, r.q, r.map, r.p);
        EXPECT_EQ(p.line, r.line);
        EXPECT_EQ(p.value, r.value);
        EXPECT_EQ(p.proposed, !r.value.empty());
        EXPECT_FALSE(p.site); // a click is no site of the job
        EXPECT_EQ(p.pinned, r.line != none);
        if (p.pinned) {
            EXPECT_EQ(p.map, r.map);
            EXPECT_EQ(p.pin.x, r.p.x);
        }
    }
}

TEST(SiteProposal, SiteText) {
    EXPECT_EQ(SiteText("Springfield, IL 62701", 39.8, -89.65),
              "Springfield, IL 62701 (39.80 N, 89.65 W)");
    EXPECT_EQ(SiteText("", 39.8, -89.65), "39.80 N, 89.65 W");
    EXPECT_EQ(SiteText("", -33.868, 151.209), "33.87 S, 151.21 E");
    EXPECT_EQ(SiteText("", -0.001, -0.004), "0.00 N, 0.00 E"); // no "0.00 S"
    EXPECT_EQ(SiteText("", 90, -180), "90.00 N, 180.00 W");
}

// --- the shipped table and maps ----------------------------------------------------------------

std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(CORVANE_SITE_ASSETS) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct Shipped {
    std::optional<SiteTable> table;
    SiteMaps maps;
    Shipped() {
        std::string error;
        table = SiteTable::Parse(ReadAsset("sites.tsv"), error);
        EXPECT_TRUE(table) << "sites.tsv " << error;
        EXPECT_TRUE(maps.AddProjections(ReadAsset("projections.tsv"), error))
            << "projections.tsv " << error;
        for (const char* name : {"seismic_zones_48", "seismic_zones_ak_hi_pr", "wind_speeds",
                                 "snow_eastern", "snow_central", "snow_western"}) {
            EXPECT_TRUE(maps.AddMap(name, ReadAsset(std::string(name) + ".svg"), error))
                << name << " " << error;
            EXPECT_TRUE(maps.Has(name)) << name;
        }
    }
};

// The table the map scripts wrote and the program's own reading of the pictures agree: for 200
// ZIP codes picked with a fixed seed, each value and higher value of the table is what the maps
// show at the site's point (or just across the drawn shore from it); a latitude and longitude typed
// in, and a click on that point, propose what the ZIP code proposes.
TEST(SiteAssets, TheTableIsWhatTheMapsShow) {
    const Shipped shipped;
    ASSERT_TRUE(shipped.table);
    const SiteTable& table = *shipped.table;
    const SiteMaps& maps = shipped.maps;
    EXPECT_GT(table.size(), 40000u);
    std::mt19937 random(1990);
    int checked = 0;
    while (checked < 200) {
        char zip[8];
        std::snprintf(zip, sizeof zip, "%05u", unsigned(random() % 100000));
        const SiteRecord* r = table.ByZip(zip);
        if (!r) continue;
        ++checked;
        for (SiteQuantity q : {SiteQuantity::Zone, SiteQuantity::Wind, SiteQuantity::Snow}) {
            SCOPED_TRACE(std::string(zip) + " quantity " + std::to_string(int(q)));
            const SiteValue& v = q == SiteQuantity::Zone   ? r->zone
                                 : q == SiteQuantity::Wind ? r->wind
                                                           : r->snow;
            std::string value, nearValue, map;
            double miles = 0;
            std::optional<MapPoint> point;
            for (const std::string& name : SiteMapsFor(q)) {
                point = maps.Project(name, r->lat, r->lon);
                if (!point) continue;
                if (auto shown = maps.ValueAt(name, *point)) {
                    value = *shown;
                    map = name;
                    if (auto higher = maps.HigherWithin(name, *point, value))
                        std::tie(nearValue, miles) = *higher;
                    break;
                }
            }
            double off = -1; // off the drawn shore: the nearest area's value
            for (const std::string& name : SiteMapsFor(q)) {
                if (!map.empty()) break;
                point = maps.Project(name, r->lat, r->lon);
                auto shore = point ? maps.ShoreNear(name, *point) : std::nullopt;
                if (!shore) continue;
                value = *maps.ValueAt(name, shore->first);
                map = name;
                off = shore->second;
                if (auto higher = maps.HigherWithin(name, shore->first, value))
                    std::tie(nearValue, miles) = *higher;
            }
            EXPECT_NEAR(off, v.offMiles, 0.05 + 1e-9);
            if (q == SiteQuantity::Wind && value.empty() && !v.value.empty()) {
                EXPECT_EQ(v.value, "110"); // Hawaii, the wind map's note
                auto inset = maps.Project("seismic_zones_ak_hi_pr", r->lat, r->lon);
                EXPECT_TRUE(inset && inset->part == "hawaii");
                value = "110";
            }
            EXPECT_EQ(value, v.value);
            EXPECT_EQ(nearValue, v.nearValue);
            EXPECT_NEAR(miles, v.nearMiles, 0.05 + 1e-9);
            // A special wind region or No Data within 5 miles of the site itself.
            const char* study = q == SiteQuantity::Wind   ? "special"
                                : q == SiteQuantity::Snow ? "nodata"
                                                          : nullptr;
            double studyMiles = -1;
            if (study && !map.empty() && value != study)
                if (auto site = maps.Project(map, r->lat, r->lon))
                    studyMiles = maps.ShownWithin(map, *site, study, StudyMiles).value_or(-1);
            EXPECT_NEAR(studyMiles, v.studyMiles, 0.05 + 1e-9);

            const SiteProposal byZip = ProposeForQuery(table, maps, q, zip, SiteMapsFor(q));
            const std::string typed = std::to_string(r->lat) + ", " + std::to_string(r->lon);
            const SiteProposal byPoint = ProposeForQuery(table, maps, q, typed, SiteMapsFor(q));
            EXPECT_EQ(byPoint.value, byZip.value) << byPoint.line;
            if (!map.empty()) {
                const SiteProposal clicked = ProposeAtPoint(maps, q, map, {point->x, point->y, ""});
                EXPECT_EQ(clicked.value, byZip.value) << clicked.line;
            }
        }
    }
}

// Every site the table gives the nearest area's value off the drawn shore: New Bedford, Buffalo
// and downtown Chicago among them. The program's own reading of the maps at the site's
// latitude and longitude proposes the same, as far off the shore.
TEST(SiteAssets, SitesOffTheDrawnShore) {
    const Shipped shipped;
    ASSERT_TRUE(shipped.table);
    const SiteTable& table = *shipped.table;
    int off = 0;
    for (const char* zip : {"02744", "14231", "60601", "60611"}) {
        const SiteRecord* r = table.ByZip(zip);
        ASSERT_NE(r, nullptr) << zip;
        EXPECT_GE(r->zone.offMiles, 0) << zip;
    }
    for (int n = 0; n < 100000; ++n) {
        char zip[8];
        std::snprintf(zip, sizeof zip, "%05d", n);
        const SiteRecord* r = table.ByZip(zip);
        if (!r) continue;
        for (SiteQuantity q : {SiteQuantity::Zone, SiteQuantity::Wind, SiteQuantity::Snow}) {
            const SiteValue& v = q == SiteQuantity::Zone   ? r->zone
                                 : q == SiteQuantity::Wind ? r->wind
                                                           : r->snow;
            if (v.offMiles < 0) continue;
            ++off;
            SCOPED_TRACE(std::string(zip) + " quantity " + std::to_string(int(q)));
            const std::string typed = std::to_string(r->lat) + ", " + std::to_string(r->lon);
            const SiteProposal p = ProposeForQuery(table, shipped.maps, q, typed, SiteMapsFor(q));
            EXPECT_EQ(p.shown, v.value) << p.line;
            EXPECT_EQ(p.value, v.nearValue.empty() ? v.value : v.nearValue) << p.line;
            EXPECT_NEAR(p.offShoreMiles, v.offMiles, 0.05 + 1e-9) << p.line;
            EXPECT_LE(v.offMiles, 2);
        }
    }
    EXPECT_GT(off, 100);
}

// Sites as people type them, found in the shipped table; and refusals that say what to type.
TEST(SiteAssets, SitesAsPeopleTypeThem) {
    const Shipped shipped;
    ASSERT_TRUE(shipped.table);
    struct Row {
        const char* typed;
        std::string found; // the site's name, or the refusal's line
        bool listShown = true;
    } rows[] = {
        {"Sault Ste. Marie, MI", "Sault Sainte Marie, MI 49783"},
        {"Ste. Genevieve, MO", "Sainte Genevieve, MO 63670"},
        {"Springfield, Illinois", "Springfield, IL 62701"},
        {"Minneapolis, Minnesota", "Minneapolis, MN 55401"},
        {"Minneapolis Minnesota", "Minneapolis, MN 55401"},
        {"Washington, D.C.", "Washington, DC 20001"},
        {"Washington DC", "Washington, DC 20001"},
        {"Albany, New York", "Albany, NY 12201"},
        // an exact name that one place has, though others begin with it
        {"Chicago", "Chicago, IL 60290"},
        {"New York", "New York, NY 10001"},
        {"Boise", "Boise, ID 83701"},
        {"62701 1234", "Springfield, IL 62701"},
        {"\xEF\xBB\xBF"
         "62701",
         "Springfield, IL 62701"},                        // a byte order mark
        {"39.80,\xC2\xA0-89.65", ""},                     // a no-break space
        {"39.80\xE2\x80\xAF N, 89.65\xE2\x80\xAF W", ""}, // narrow no-break spaces
        // refusals that help
        {"-89.65, 39.80",
         "89.65 S, 39.80 E lies on no area of the map. Nothing proposed. Did you mean 39.80, "
         "-89.65?"},
        {"-120.5, 40.2",
         "A latitude lies between -90 and 90: -120.5 is not one. Did you mean 40.2, -120.5?"},
        {"Chicgo",
         "No place in the site table begins with \"Chicgo\". Did you mean Chicago, IL; Chico, "
         "CA; Chico, TX?"},
        {"Denvr, CO",
         "No place in the site table begins with \"Denvr, CO\". Did you mean Denver, CO?"},
        {"Xyzzyqq", "No place in the site table begins with \"Xyzzyqq\"."},
        {"Springfield",
         "\"Springfield\" matches 27 places: pick one from the list, or add the state "
         "(Springfield, IL)."},
        {"Springfield", "\"Springfield\" matches 27 places: add the state (Springfield, IL).",
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        const SiteProposal p =
            ProposeForQuery(*shipped.table, shipped.maps, SiteQuantity::Zone, r.typed,
                            SiteMapsFor(SiteQuantity::Zone), r.listShown);
        if (p.site)
            EXPECT_EQ(p.siteName, r.found) << p.line;
        else
            EXPECT_EQ(p.line, r.found);
        if (r.found.empty()) { // a latitude and longitude
            EXPECT_TRUE(p.site) << p.line;
            EXPECT_NEAR(p.lat, 39.80, 1e-9);
            EXPECT_NEAR(p.lon, -89.65, 1e-9);
        }
    }
}

// A job's site checked against the values it uses, as the summary and the sheet print it, and the
// message a printed document gets where a value is lower than the maps give.
TEST(SiteAssets, TheJobsSiteCheckedAgainstItsValues) {
    const Shipped shipped;
    ASSERT_TRUE(shipped.table);
    auto job = [](const char* site, int zone, float av, float speed, float pg) {
        CalcState s;
        InitialiseState(s);
        s.SiteChosen = site ? 1 : 0;
        if (site) s.SiteName = site;
        // where the Site box put the site (the name's ZIP code is what is looked up)
        s.SiteLatitude = 42.36f;
        s.SiteLongitude = -71.07f;
        s.SeismicZone = static_cast<int16_t>(zone);
        s.SeismicAv = av;
        s.BaseWindSpeed = speed;
        s.GroundSnowLoad = pg;
        return s;
    };
    const std::string boston = "Site: Boston, MA 02108 (42.36 N, 71.07 W), against the values the "
                               "maps give for it (the code's own maps govern):";
    const struct {
        const char* what;
        CalcState s;
        std::vector<std::string> lines;
        std::string message;
    } rows[] = {
        {"lower than the maps",
         job("Boston, MA 02108", 1, 0.1f, 70, 20),
         {boston,
          "Seismic zone: LOWER than the maps give: the job uses zone 1, Av = 0.10; the maps give "
          "zone 2, Av = 0.20 for this site.",
          "Basic wind speed: LOWER than the maps give: the job uses 70 mph; the maps give 90 mph "
          "for this site.",
          "Ground snow load: LOWER than the maps give: the job uses 20 psf; the maps give 40 psf "
          "for this site."},
         "The job's seismic zone, basic wind speed and ground snow load are lower than the maps "
         "give for its site, Boston, MA 02108 (42.36 N, 71.07 W): the summary's site check says by "
         "how much."},
        {"higher, and the same",
         job("Boston, MA 02108", 3, 0.3f, 90, 50),
         {boston,
          "Seismic zone: higher than the maps give (not a fault): the job uses zone 3, Av = 0.30; "
          "the maps give zone 2, Av = 0.20 for this site.",
          "Basic wind speed: agrees with the maps (90 mph).",
          "Ground snow load: higher than the maps give (not a fault): the job uses 50 psf; the "
          "maps give 40 psf for this site."},
         ""},
        {"a special wind region and No Data",
         job("Estes Park, CO 80517", 1, 0.05f, 0, 25),
         {"Site: Estes Park, CO 80517 (42.36 N, 71.07 W), against the values the maps give for it "
          "(the code's own maps govern):",
          "Seismic zone: LOWER than the maps give: the job uses zone 1, Av = 0.05; the maps give "
          "zone 1, Av = 0.10 for this site.",
          "Basic wind speed: a special wind region, where a site study is needed; the job has "
          "none.",
          "Ground snow load: No Data on the map, where a site study is needed; the job uses 25 "
          "psf."},
         "The job's seismic zone is lower than the maps give for its site, Estes Park, CO 80517 "
         "(42.36 N, 71.07 W): the summary's site check says by how much."},
        {"no site",
         job(nullptr, 1, 0.1f, 70, 20),
         {"No site chosen: the zone, wind speed and ground snow load are as entered."},
         ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::optional<JobSite> site = LookUpJobSite(*shipped.table, shipped.maps, r.s);
        EXPECT_EQ(site.has_value(), r.s.SiteChosen == 1);
        EXPECT_EQ(SiteCheckLines(r.s, site ? &*site : nullptr), r.lines);
        EXPECT_EQ(site ? LowerThanSiteMessage(r.s, *site) : "", r.message);
    }
    // A site kept as a point, without a name, is checked at that point.
    const CalcState point = job("", 1, 0.1f, 70, 20);
    const auto site = LookUpJobSite(*shipped.table, shipped.maps, point);
    ASSERT_TRUE(site);
    EXPECT_EQ(LowerThanSite(point, *site),
              (std::vector<std::string>{"seismic zone", "basic wind speed", "ground snow load"}));
    // The maps not read: said, not taken for agreement.
    EXPECT_EQ(SiteCheckLines(point, nullptr),
              std::vector<std::string>{"The site could not be checked against the maps: the "
                                       "program's maps cannot be read."});
}

// A few sites as the program proposes them from the shipped table.
TEST(SiteAssets, KnownSites) {
    const Shipped shipped;
    ASSERT_TRUE(shipped.table);
    const std::string governs = " The code's own map governs.";
    const std::string nothing = " Nothing proposed.";
    const std::string il = "Springfield, IL 62701 (39.80 N, 89.65 W): ";
    const std::string ak = "Anchorage, AK 99501 (61.21 N, 149.88 W): ";
    const std::string hi = "Honolulu, HI 96813 (21.32 N, 157.85 W): ";
    const std::string pr = "San Juan, PR 00901 (18.40 N, 66.06 W): ";
    using Q = SiteQuantity;
    struct Row {
        Q q;
        const char* query;
        std::string line;
    } rows[] = {
        {Q::Zone, "62701", il + "zone 1 on the seismic zone map." + governs},
        {Q::Wind, "62701", il + "70 mph on the wind speed map." + governs},
        {Q::Snow, "Springfield, IL", il + "20 psf on the ground snow load map." + governs},
        {Q::Zone, "99501", ak + "zone 4 on the seismic zone map." + governs},
        {Q::Wind, "99501",
         ak + "Near the 90 mph line: 90 mph proposed (12.5 miles away)." + governs},
        {Q::Snow, "99501", ak + "the map does not cover this site." + nothing},
        {Q::Zone, "96813", hi + "zone 2 on the seismic zone map." + governs},
        {Q::Wind, "96813", hi + "110 mph, the map's note for Hawaii." + governs},
        {Q::Zone, "00901", pr + "zone 3 on the seismic zone map." + governs},
        {Q::Wind, "00901", pr + "the map does not cover this site." + nothing},
        {Q::Snow, "83001",
         "Jackson, WY 83001 (43.45 N, 110.74 W): No Data on the ground snow load map: a site "
         "study is needed." +
             nothing},
        {Q::Zone, "01001",
         "Agawam, MA 01001 (42.07 N, 72.62 W): Near the zone 2 line: zone 2 proposed (15.2 miles "
         "away)." +
             governs},
        // downtown Chicago lies just off the drawn shore of Lake Michigan
        {Q::Zone, "60601",
         "Chicago, IL 60601 (41.89 N, 87.62 W): 0.2 mile off the drawn shore: the nearest area's "
         "value, zone 1 on the seismic zone map." +
             governs},
        {Q::Snow, "60611",
         "Chicago, IL 60611 (41.90 N, 87.62 W): 0.2 mile off the drawn shore: the nearest area's "
         "value, 25 psf on the ground snow load map." +
             governs},
        // Denver and Salt Lake City lie on the plains and the valley floor below the special
        // wind regions of the ranges; Estes Park and Park City lie in them
        {Q::Wind, "80202",
         "Denver, CO 80202 (39.75 N, 104.99 W): 70 mph on the wind speed map." + governs},
        {Q::Wind, "84101",
         "Salt Lake City, UT 84101 (40.76 N, 111.90 W): 70 mph on the wind speed map. A special "
         "wind region lies 4.2 miles away: a site study may be needed." +
             governs},
        // Within 5 miles of a special wind region or No Data: the value, and how far
        {Q::Wind, "80302",
         "Boulder, CO 80302 (40.02 N, 105.29 W): 70 mph on the wind speed map. A special wind "
         "region lies 0.6 mile away: a site study may be needed." +
             governs},
        {Q::Wind, "80402",
         "Golden, CO 80402 (39.76 N, 105.22 W): 70 mph on the wind speed map. A special wind "
         "region lies 0.5 mile away: a site study may be needed." +
             governs},
        {Q::Wind, "84010",
         "Bountiful, UT 84010 (40.88 N, 111.87 W): 70 mph on the wind speed map. A special wind "
         "region lies 0.4 mile away: a site study may be needed." +
             governs},
        {Q::Snow, "82071",
         "Laramie, WY 82071 (41.31 N, 105.59 W): 30 psf on the ground snow load map. A No Data "
         "area of the map lies 0.5 mile away: a site study may be needed." +
             governs},
        {Q::Snow, "83354",
         "Sun Valley, ID 83354 (43.59 N, 114.32 W): 20 psf on the ground snow load map. A No "
         "Data area of the map lies 0.1 mile away: a site study may be needed." +
             governs},
        // A higher load only where the map shows it: the 10 psf outline above Visalia runs
        // under the No Data area of the Sierra
        {Q::Snow, "93277",
         "Visalia, CA 93277 (36.31 N, 119.31 W): Near the 5 psf line: 5 psf proposed (12.9 miles "
         "away)." +
             governs},
        // The zone 0 area reaches the Lake Michigan shore: no zone 1 strip along it
        {Q::Zone, "49090",
         "South Haven, MI 49090 (42.40 N, 86.25 W): zone 0 on the seismic zone map." + governs},
        {Q::Zone, "49013",
         "Bangor, MI 49013 (42.33 N, 86.13 W): zone 0 on the seismic zone map." + governs},
        {Q::Wind, "80517",
         "Estes Park, CO 80517 (40.37 N, 105.51 W): a special wind region: the basic wind speed "
         "needs a site study." +
             nothing},
        {Q::Wind, "84060",
         "Park City, UT 84060 (40.65 N, 111.50 W): a special wind region: the basic wind speed "
         "needs a site study." +
             nothing},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.query);
        EXPECT_EQ(
            ProposeForQuery(*shipped.table, shipped.maps, r.q, r.query, SiteMapsFor(r.q)).line,
            r.line);
    }

    // Sites deep inside each zone, band and load as the maps draw them (at least 25 miles from
    // another value), and three about 10 miles from a higher one: the higher value, said so.
    struct Deep {
        Q q;
        const char* zip;
        const char* value; // "": nothing proposed
        bool near = false;
    } deep[] = {
        {Q::Zone, "55401", "0"},        {Q::Zone, "43215", "1"},
        {Q::Zone, "83702", "2"},        {Q::Zone, "83402", "3"},
        {Q::Zone, "92501", "4"},        {Q::Wind, "46204", "70"},
        {Q::Wind, "31201", "80"},       {Q::Wind, "29501", "90"},
        {Q::Wind, "32801", "100"},      {Q::Wind, "33030", "110"},
        {Q::Wind, "80461", ""},         {Q::Snow, "32801", "0"},
        {Q::Snow, "31201", "5"},        {Q::Snow, "43215", "20"},
        {Q::Snow, "50309", "25"},       {Q::Snow, "58501", "40"},
        {Q::Snow, "55401", "50"},       {Q::Snow, "80461", ""},
        {Q::Zone, "30470", "2", true},  {Q::Wind, "12122", "80", true},
        {Q::Snow, "02027", "40", true},
    };
    for (const Deep& d : deep) {
        SCOPED_TRACE(d.zip);
        const SiteProposal p =
            ProposeForQuery(*shipped.table, shipped.maps, d.q, d.zip, SiteMapsFor(d.q));
        EXPECT_EQ(p.value, d.value);
        EXPECT_EQ(p.line.find(": Near the ") != std::string::npos, d.near) << p.line;
        EXPECT_TRUE(p.pinned);
    }
}

} // namespace
} // namespace corvane
