// The wind on the building, storey by storey: buildings worked by hand (the profile, each floor's
// force, the storey shears and moments, the strip below floor 1, both directions), the leeward
// coefficient between the wall table's rows, the 10 psf minimum, the checks of the floor table
// and the inputs, the lines for a flexible building and for plans that differ, the larger of
// wind and earthquake, and the sheet, the summary and the export printing the same figures.

#include "core/documents/wind_on_building.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/results_export.h"
#include "core/documents/summary.h"
#include "core/seismic/seismic_calc.h"
#include "core/wind/wind_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// A building of floors at `heights` (the last is H), 100,000 lbs each, its seismic loads worked
// out (Av 0.2, I 1, K 0.67, S 1.2, periods from D1 = L and D2 = B), and the wind wall's plan L by
// B from the ground to H in the exposure (1 B, 2 C) and speed given, I = 1.
CalcState Building(const std::vector<double>& heights, int exposure, float speed, float l,
                   float b) {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Tower";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    s.SeismicAv = 0.2f;
    s.SeismicImportance = 1;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    const std::string h = std::to_string(heights.back());
    EXPECT_FALSE(
        ComputeNaturalPeriod(s, {h, std::to_string(l), std::to_string(b), 1, false}).stopped);
    std::string table;
    for (double z : heights)
        table += "100000\t" + std::to_string(z) + "\n";
    EXPECT_FALSE(PasteFloors(s, table).stopped);
    EXPECT_FALSE(CalculateLateralLoads(s).stopped);
    s.WindExposure = static_cast<int16_t>(exposure);
    s.BaseWindSpeed = speed;
    EXPECT_TRUE(SelectWindImportance(s, 1));
    EXPECT_FALSE(CalculateWindPressures(
                     s, {{"0", h, std::to_string(l), std::to_string(b), ""}, WallStructure, 0})
                     .stopped);
    return s;
}

std::vector<double> Heights(int storeys, double storey) {
    std::vector<double> h;
    for (int i = 1; i <= storeys; ++i)
        h.push_back(storey * i);
    return h;
}

// What a direction was worked out to by hand.
struct Expected {
    double c3;
    std::vector<double> forces; // floor 1 up
    double strip;
};

void ExpectDirection(const BuildingWindDirection& d, const Expected& e) {
    SCOPED_TRACE(d.name);
    EXPECT_NEAR(d.c3, e.c3, 1e-12);
    ASSERT_EQ(d.floors.size(), e.forces.size());
    double sum = 0, moment = 0;
    for (size_t i = 0; i < e.forces.size(); ++i) {
        EXPECT_NEAR(d.floors[i].force, e.forces[i], 1e-6) << "floor " << i + 1;
        sum += e.forces[i];
        moment += e.forces[i] * d.floors[i].height;
    }
    EXPECT_NEAR(d.floors[0].shear, sum, 1e-6);
    EXPECT_NEAR(d.baseShear, sum, 1e-6);
    EXPECT_NEAR(d.baseMoment, moment, 1e-4);
    EXPECT_NEAR(d.groundForce, e.strip, 1e-6);
}

// The tower: 12 storeys of 13 ft, B = 150 ft across and L = 100 ft along the wind in the
// width direction, exposure B, 90 mph. q steps 15, 17, 21, 23, 27 and 29 psf at 20, 40, 60, 100
// and 150 ft; q(H = 156) = 29, L / B = 0.67 gives C3 = -0.5, so p_l = -14.50 psf and the net
// pressures are 26.5, 28.1, 31.3, 32.9, 36.1 and 37.7 psf. Floor 1 takes 6.5 to 19.5 ft: 150 x
// 26.5 x 13 = 51,675 lbs; floor 2 takes 19.5 to 32.5: 150 x (26.5 x 0.5 + 28.1 x 12.5) = 54,675;
// floor 12 takes 149.5 to 156: 150 x (36.1 x 0.5 + 37.7 x 6.5) = 36,637.50. The depth direction:
// the face L = 100, B / L = 1.5, C3 = -0.4, p_l = -11.60, nets 23.6 ... 34.8 psf.
TEST(WindOnBuilding, TwelveStoreysWorkedByHand) {
    const CalcState s = Building(Heights(12, 13), 1, 90, 100, 150);
    const BuildingWind w = WorkOutBuildingWind(s);
    ASSERT_EQ(w.refused, "");
    const std::vector<double> q = {15, 17, 21, 23, 27, 29}, tops = {20, 40, 60, 100, 150, 156};
    ASSERT_EQ(w.bands.size(), q.size());
    for (size_t k = 0; k < q.size(); ++k) {
        EXPECT_EQ(w.bands[k].q, q[k]);
        EXPECT_EQ(w.bands[k].to, tops[k]);
        EXPECT_NEAR(w.bands[k].p, 0.8 * q[k], 1e-12);
    }
    EXPECT_EQ(w.qTop, 29);
    const BuildingWindDirection& width = w.directions[0];
    EXPECT_EQ(width.face, 150);
    EXPECT_EQ(width.along, 100);
    EXPECT_NEAR(width.leeward, -14.5, 1e-12);
    EXPECT_NEAR(width.floors[0].force, 51675, 1e-6);
    EXPECT_NEAR(width.floors[1].force, 54675, 1e-6);
    EXPECT_NEAR(width.floors[11].force, 36637.5, 1e-6);
    EXPECT_NEAR(width.baseShear, 733942.5, 1e-6);
    EXPECT_NEAR(width.groundForce, 25837.5, 1e-6);
    EXPECT_NEAR(width.baseMoment, 62861760, 1e-4);
    // The ranges meet: each floor from the middle of the storey below to that of the one above.
    for (size_t i = 1; i < width.floors.size(); ++i)
        EXPECT_EQ(width.floors[i].from, width.floors[i - 1].to);
    EXPECT_EQ(width.floors.back().to, 156);
    const BuildingWindDirection& depth = w.directions[1];
    EXPECT_EQ(depth.face, 100);
    EXPECT_NEAR(depth.c3, -0.4, 1e-12);
    EXPECT_NEAR(depth.leeward, -11.6, 1e-12);
    EXPECT_NEAR(depth.floors[0].force, 100 * 23.6 * 13, 1e-6);
    EXPECT_NEAR(depth.groundForce, 100 * 23.6 * 6.5, 1e-6);
    // The earthquake's storey shears are the seismic sheet's.
    ASSERT_TRUE(width.seismic);
    EXPECT_EQ(width.seismic->shear[0], s.BaseShearWidth);
    // The part's assumptions are among the sheet's notes on the method, the interpolated C3 too.
    const std::vector<std::string> notes = MethodNotes(s);
    for (const char* start :
         {"Wind on the building: an enclosed, prismatic building",
          "Wind on the building leaves out parapets", "Wind on the building: C3 is interpolated"})
        EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                                [&](const std::string& n) { return n.rfind(start, 0) == 0; }),
                  1)
            << start;
}

// The table's last band reaches 400 ft: a building as tall is worked out, one foot more is not.
TEST(WindOnBuilding, UpToTheTablesEnd) {
    CalcState s = Building(Heights(100, 4), 2, 110, 100, 100);
    const BuildingWind w = WorkOutBuildingWind(s);
    ASSERT_EQ(w.refused, "");
    EXPECT_EQ(w.bands.size(), 8u);
    EXPECT_EQ(w.bands.back().from, 300);
    EXPECT_EQ(w.qTop, 68);
    EXPECT_EQ(w.directions[0].floors.size(), 100u);
    // The top floor takes 398 to 400 ft: 100 x (0.8 x 68 + 0.5 x 68) x 2.
    EXPECT_NEAR(w.directions[0].floors[99].force, 17680, 1e-6);
    s.BuildingHeight = s.FloorHeights[100] = 401;
    EXPECT_EQ(WorkOutBuildingWind(s).refused, "MAX HEIGHT IN THIS PROGRAM IS 400 FT");
}

// Three storeys with a floor on a band edge and a range ending on one: floors at 20, 60 and
// 80 ft (H), exposure C at 80 mph (q 20, 21, 25, 26 psf), B = 40 and L = 60 ft. Width: L / B = 1.5,
// C3 = -0.5 + 0.2 x 0.5 = -0.4, p_l = 26 x -0.4 = -10.4; nets 26.4, 27.2, 30.4, 31.2. Floor 1
// takes 10 to 40: 40 x (26.4 x 10 + 27.2 x 20) = 32,320; floor 2 40 to 70: 40 x (30.4 x 20 +
// 31.2 x 10) = 36,800; floor 3 70 to 80: 40 x 31.2 x 10 = 12,480; the strip 0 to 10: 10,560, its
// moment 40 x 26.4 x 10^2 / 2 = 52,800. V = 81,600, 49,280, 12,480; M = 2,220,800, 249,600, 0;
// at the base 3,852,800. Depth: the face 60, C3 = -0.5, p_l = -13, nets 29, 29.8, 33, 33.8.
// A storey that straddles bands: floors at 30 and 170 ft, exposure B at 90 mph, 50 ft square:
// floor 1 takes 15 to 100 over four bands, floor 2 100 to 170 over two.
TEST(WindOnBuilding, BuildingsWorkedByHand) {
    const struct {
        const char* name;
        std::vector<double> heights;
        int exposure;
        float speed, l, b;
        Expected width, depth;
    } rows[] = {
        {"three storeys, edges",
         {20, 60, 80},
         2,
         80,
         60,
         40,
         {-0.4, {32320, 36800, 12480}, 10560},
         {-0.5,
          {60 * (29 * 10 + 29.8 * 20), 60 * (33 * 20 + 33.8 * 10), 60 * 33.8 * 10},
          60 * 29 * 10}},
        {"storeys across bands",
         {30, 170},
         1,
         90,
         50,
         50,
         {-0.5,
          {50 * (26.5 * 5 + 28.1 * 20 + 31.3 * 20 + 32.9 * 40), 50 * (36.1 * 50 + 37.7 * 20)},
          50 * 26.5 * 15},
         {-0.5,
          {50 * (26.5 * 5 + 28.1 * 20 + 31.3 * 20 + 32.9 * 40), 50 * (36.1 * 50 + 37.7 * 20)},
          50 * 26.5 * 15}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const BuildingWind w =
            WorkOutBuildingWind(Building(r.heights, r.exposure, r.speed, r.l, r.b));
        ASSERT_EQ(w.refused, "");
        ExpectDirection(w.directions[0], r.width);
        ExpectDirection(w.directions[1], r.depth);
    }
    const BuildingWind w = WorkOutBuildingWind(Building({20, 60, 80}, 2, 80, 60, 40));
    const BuildingWindDirection& d = w.directions[0];
    const double shears[] = {81600, 49280, 12480}, moments[] = {2220800, 249600, 0};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(d.floors[i].shear, shears[i], 1e-6);
        EXPECT_NEAR(d.floors[i].moment, moments[i], 1e-6);
    }
    EXPECT_NEAR(d.baseMoment, 3852800, 1e-6);
    EXPECT_NEAR(d.groundMoment, 52800, 1e-6);
    EXPECT_EQ(d.floors[0].from, 10);
    EXPECT_EQ(d.floors[0].to, 40);
}

// L along the depth direction turns the plan: the width direction then takes the wind on L.
TEST(WindOnBuilding, ThePlanTurnsOntoTheSeismicDirections) {
    CalcState s = Building({20, 60, 80}, 2, 80, 60, 40);
    const BuildingWind along = WorkOutBuildingWind(s);
    s.WindPlanAlong = 1;
    const BuildingWind turned = WorkOutBuildingWind(s);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(turned.directions[k].face, along.directions[1 - k].face);
        EXPECT_EQ(turned.directions[k].c3, along.directions[1 - k].c3);
        EXPECT_EQ(turned.directions[k].baseShear, along.directions[1 - k].baseShear);
    }
    // The period took D1 = 60 ft along the width: the turned plan has 40 ft there, and says so.
    ASSERT_EQ(turned.directions[0].notes.size(), 1u);
    EXPECT_EQ(turned.directions[0].notes[0],
              "Width direction: the wind wall's plan is 40.0 ft along this direction, where the "
              "natural period used D1 = 60.0 ft.");
    EXPECT_TRUE(along.directions[0].notes.empty());
}

// The leeward coefficient by the plan's ratio, straight between 1 and 2 where the wall table
// steps to -0.3.
TEST(WindOnBuilding, TheLeewardCoefficientByThePlanRatio) {
    const struct {
        float l, b;
        double c3;
    } rows[] = {{50, 100, -0.5},  {100, 100, -0.5}, {150, 100, -0.4}, {120, 100, -0.46},
                {200, 100, -0.3}, {399, 100, -0.3}, {400, 100, -0.2}, {900, 100, -0.2}};
    for (const auto& r : rows) {
        const BuildingWind w = WorkOutBuildingWind(Building({12, 24}, 1, 90, r.l, r.b));
        ASSERT_EQ(w.refused, "");
        EXPECT_NEAR(w.directions[0].c3, r.c3, 1e-12) << r.l << " / " << r.b;
    }
}

// Exposure B at 70 mph below 20 ft: p = 7.2 psf; with a long plan's C3 = -0.2 the net is 9.2 psf,
// and 10 psf is taken there; in the other direction (C3 = -0.5) the net is 12.2 psf.
TEST(WindOnBuilding, TheTenPsfMinimum) {
    const BuildingWind w = WorkOutBuildingWind(Building({15, 30}, 1, 70, 200, 50));
    ASSERT_EQ(w.refused, "");
    const BuildingWindDirection &width = w.directions[0], &depth = w.directions[1];
    EXPECT_NEAR(width.netBefore[0], 9.2, 1e-12);
    EXPECT_EQ(width.net[0], 10);
    EXPECT_NEAR(width.net[1], 10, 1e-12); // 8 + 2: not raised
    EXPECT_EQ(width.raised, "Width direction: the net pressure is below 10 psf from 0.0 to 20.0 "
                            "ft; 10 psf is taken there.");
    EXPECT_NEAR(width.floors[0].force, 50 * (10 * 12.5 + 10 * 2.5), 1e-6);
    EXPECT_EQ(depth.raised, "");
    EXPECT_NEAR(depth.net[0], 12.2, 1e-12);
    const Lines sheet = BuildCalculationSheet(Building({15, 30}, 1, 70, 200, 50)).lines;
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), width.raised), 1);
}

// What the part needs, in the order the windows ask for it: the first missing is said once, on
// the sheet and in the summary, and nothing of the part is worked out.
TEST(WindOnBuilding, RefusalsSayWhatIsMissingOnce) {
    const std::string order = "the floor heights must rise from the ground to H";
    const struct {
        const char* name;
        void (*change)(CalcState&);
        std::string said;
    } rows[] = {
        {"no wall", [](CalcState& s) { ClearWindTypeResults(s, WallStructure); },
         "the wind wall's plan (L and B) is missing: calculate the walls in the wind window"},
        {"no exposure", [](CalcState& s) { s.WindExposure = 0; },
         "PLEASE SELECT EXPOSURE CLASSIFICATION"},
        {"no importance", [](CalcState& s) { s.WindImportance = 0; },
         "PLEASE SELECT STRUCTURE IMPORTANCE"},
        {"no speed", [](CalcState& s) { s.BaseWindSpeed = 0; }, "PLEASE SELECT WIND SPEED"},
        {"a speed without a column", [](CalcState& s) { s.BaseWindSpeed = 85; },
         "The code's table has no velocity pressure for a basic wind speed of 85 mph: pick 70, "
         "80, 90, 100 or 110 mph with Wind Speed."},
        {"no floors", [](CalcState& s) { EnterFloorCount(s, "0"); },
         "the floor table is missing: enter the building height H and the floors in the seismic "
         "window"},
        {"above the table",
         [](CalcState& s) {
             s.BuildingHeight = 410;
             s.FloorHeights[s.FloorCount] = 410;
         },
         "MAX HEIGHT IN THIS PROGRAM IS 400 FT"},
        {"out of order", [](CalcState& s) { s.FloorHeights[3] = 20; },
         "floor 3 is at 20 ft, not above floor 2 at 26 ft: " + order},
        {"a floor at the ground", [](CalcState& s) { s.FloorHeights[1] = 0; },
         "floor 1 is at 0 ft, not above the ground: " + order},
        {"the top below H", [](CalcState& s) { s.BuildingHeight = 60; },
         "the top floor is at 52 ft, not at the building height H = 60 ft"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CalcState s = Building(Heights(4, 13), 1, 90, 100, 150);
        r.change(s);
        EXPECT_TRUE(BuildingWindAsked(s));
        EXPECT_EQ(WorkOutBuildingWind(s).refused, r.said);
        const std::string line = "Wind on the building is not worked out: " + r.said;
        for (const Lines& lines : {BuildCalculationSheet(s).lines, BuildSummary(s).lines}) {
            EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1);
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) {
                                        return l.rfind("Wind on the floors", 0) == 0 ||
                                               l.rfind("Wind base shear", 0) == 0;
                                    }),
                      0);
        }
        const auto results = StoredResults(s);
        EXPECT_TRUE(std::none_of(results.begin(), results.end(), [](const ResultRow& row) {
            return row.item.rfind("Building", 0) == 0;
        }));
    }
    // A job with no wind input, or no floor table, does not ask for the part.
    CalcState seismic = Building(Heights(4, 13), 1, 90, 100, 150);
    seismic.BaseWindSpeed = seismic.WindImportance = 0;
    seismic.WindExposure = 0;
    ClearWindTypeResults(seismic, WallStructure);
    EXPECT_FALSE(BuildingWindAsked(seismic));
    EXPECT_TRUE(BuildingWindSteps(seismic).empty());
}

// A flexible building is said, by its period or by its slenderness; the wall's own H2 against H.
TEST(WindOnBuilding, LinesForAFlexibleBuildingAndTheWallsHeight) {
    CalcState s = Building(Heights(4, 13), 1, 90, 100, 150);
    s.PeriodWidth = 1.25f;
    BuildingWind w = WorkOutBuildingWind(s);
    ASSERT_EQ(w.directions[0].notes.size(), 1u);
    EXPECT_EQ(w.directions[0].notes[0],
              "Width direction: a flexible building (T = 1.250 s, above 1 s): the table's "
              "pressures are for rigid buildings, and the dynamic response is not included.");
    EXPECT_TRUE(w.directions[1].notes.empty());
    EXPECT_TRUE(w.notes.empty());

    const BuildingWind slender = WorkOutBuildingWind(Building(Heights(20, 13), 1, 90, 40, 60));
    EXPECT_NE(slender.directions[1].notes.at(0).find(
                  "H = 260.0 ft, more than 5 times the least plan dimension 40.0 ft"),
              std::string::npos);

    ASSERT_FALSE(
        CalculateWindPressures(s, {{"0", "30", "100", "150", ""}, WallStructure, 0}).stopped);
    w = WorkOutBuildingWind(s);
    EXPECT_EQ(w.notes, Lines{"The wind wall's H2 = 30.0 ft differs from the building height H = "
                             "52.0 ft: the floor forces run to H."});
    EXPECT_EQ(
        w.directions[0].baseShear,
        WorkOutBuildingWind(Building(Heights(4, 13), 1, 90, 100, 150)).directions[0].baseShear);
}

TEST(WindOnBuilding, TheLargerAndTheMarginUnderATenth) {
    const struct {
        double seismic, wind;
        std::string text;
    } rows[] = {{100, 95, "earthquake (within 10 %)"},
                {100, 89, "earthquake"},
                {95, 100, "wind (within 10 %)"},
                {50, 100, "wind"},
                {100, 100, "equal"},
                {0, 0, "equal"}};
    for (const auto& r : rows)
        EXPECT_EQ(LargerText(LargerOf(r.seismic, r.wind)), r.text) << r.seismic << " " << r.wind;
}

// The figures the summary and the export give are the sheet's own, as the sheet prints them.
TEST(WindOnBuilding, TheSummaryAndTheExportPrintTheSheetsFigures) {
    const CalcState s = Building(Heights(12, 13), 1, 90, 100, 150);
    const Lines sheet = BuildCalculationSheet(s).lines, summary = BuildSummary(s).lines;
    auto after = [](const Lines& lines, const std::string& start) {
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        return at == lines.end() ? Lines::const_iterator(lines.end()) : at;
    };
    auto words = [](const std::string& line) {
        Lines out;
        size_t at = 0;
        while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
            const size_t end = line.find(' ', at);
            out.push_back(line.substr(at, end - at));
            at = end;
        }
        return out;
    };
    const auto rows = StoredResults(s);
    for (const char* dir : {"width", "depth"}) {
        SCOPED_TRACE(dir);
        const std::string in = std::string(", ") + dir + " direction";
        // The sheet's floor table: its base row's V_x and M_x.
        auto table = after(sheet, "Wind on the floors" + in);
        ASSERT_NE(table, sheet.end());
        const auto base = std::find_if(table, sheet.end(), [&](const std::string& l) {
            return words(l).size() == 3 && words(l)[0] == "Base";
        });
        ASSERT_NE(base, sheet.end());
        const std::string v = words(*base)[1], m = words(*base)[2];
        const std::string d = std::string(", ") + dir + " dir. = ";
        const auto shear = after(summary, "Wind base shear" + d);
        ASSERT_NE(shear, summary.end());
        EXPECT_NE(shear->find("(" + v + " lbs)"), std::string::npos) << *shear;
        const auto moment = after(summary, "Wind overturning moment at the base" + d);
        ASSERT_NE(moment, summary.end());
        EXPECT_NE(moment->find("(" + m + " lb-ft)"), std::string::npos) << *moment;

        // The comparison: the storeys where the larger is the base storey's, counted from the
        // sheet's column, as the summary says it.
        auto compare = after(sheet, "Lateral loads, seismic and wind" + in);
        ASSERT_NE(compare, sheet.end());
        compare += 3; // its name, its rule and its heads
        std::vector<Lines> storeys;
        for (; compare != sheet.end() && !words(*compare).empty() &&
               std::isdigit(static_cast<unsigned char>(words(*compare)[0][0]));
             ++compare)
            storeys.push_back(words(*compare));
        ASSERT_EQ(storeys.size(), 12u);
        const std::string first = storeys[0][3];
        const auto same = std::count_if(storeys.begin(), storeys.end(),
                                        [&](const Lines& r) { return r[3] == first; });
        const std::string dirName = dir == std::string("width") ? "Width" : "Depth";
        const auto said = after(summary, dirName + " direction: " + first +
                                             " is the larger at "
                                             "the base");
        ASSERT_NE(said, summary.end());
        EXPECT_NE(said->find(same == 12 ? std::string("in every storey")
                                        : "in " + std::to_string(same) + " of 12 storeys"),
                  std::string::npos)
            << *said;

        // The export's floor forces are the sheet's cells.
        const auto floor1 = std::find_if(rows.begin(), rows.end(), [&](const ResultRow& r) {
            return r.item == "Building floor 1" && r.direction == dir;
        });
        ASSERT_NE(floor1, rows.end());
        const auto row1 = std::find_if(table, sheet.end(), [&](const std::string& l) {
            return !words(l).empty() && words(l)[0] == "1";
        });
        ASSERT_NE(row1, sheet.end());
        EXPECT_EQ(floor1->value, words(*row1)[4]);
    }
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const ResultRow& r) { return r.item.rfind("Building", 0) == 0; }),
              2 * (3 * 12 + 2));
}

} // namespace
} // namespace corvane
