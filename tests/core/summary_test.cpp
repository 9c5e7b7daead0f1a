// The summary of design loads: worked jobs, each of its figures held against the text of the
// report's line (or, for Ft, the storey shears and the overturning moment, the sheet's) that
// prints the same load, so that a figure in another format or from another value fails; a small
// job word for word; the report contents choosing the sections; a figure that cannot be formed.

#include "core/documents/summary.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/package.h"
#include "core/documents/report_builder.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include "two_floor_job.h"
#include "worked_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// Two floors, T = 1 s, Av 0.2, I = K = S = 1: V = 66.67 lbs, Ft = 0.07 x 1 x V = 4.67 lbs; the
// forces 20.67 and 46.00 lbs at 10 and 20 ft give 1126.67 lb-ft at the base. A wall, a flat
// roof, a drift, and one pick of each occupancy table.
CalcState Small() {
    CalcState s = TwoFloorsWallAndDrift(0.2f);
    s.ReportTitle = "Warehouse 3";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    s.UniformLiveFlags[25] = -1;
    s.ConcentratedLiveFlags[8] = -1;
    s.ImpactFlags[1] = 1;
    s.SpecialLoadFlags[3] = -1;
    return s;
}

// Many floors of a computed building, every wind structure type, every roof case and a drift
// of configuration `drift`, and picks of several lines.
CalcState Large(int floors, int drift) {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Tower";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(WorkBuilding(s, floors, true, drift), std::vector<std::string>{});
    EXPECT_FALSE(
        CalculateWindPressures(s, {{"40", "100", "30", "", ""}, TowerStructure, 1}).stopped);
    for (int i : {3, 39, 47})
        s.UniformLiveFlags[i] = -1;
    for (int i : {2, 15})
        s.ConcentratedLiveFlags[i] = -1;
    s.ImpactFlags = {0, 1, 0, 1, 0, 1};
    for (int i : {1, 5, 7})
        s.SpecialLoadFlags[i] = -1;
    return s;
}

// The text after `prefix` on the first line that begins with it.
std::optional<std::string> After(const Lines& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return std::nullopt;
}

// A figure as printed, without its unit: the text up to the first blank.
std::string Figure(const std::string& text) {
    return text.substr(0, text.find(' '));
}

double Number(const std::string& figure) {
    return std::stod(figure);
}

// The cells of a sheet table's rows, by row name: the table under the step line that begins
// with `name`, from the row under its column heads to the first line that is no row.
std::vector<Lines> TableRows(const Lines& sheet, const std::string& name) {
    std::vector<Lines> rows;
    auto at = std::find_if(sheet.begin(), sheet.end(),
                           [&](const std::string& l) { return l.rfind(name, 0) == 0; });
    at = std::find_if(at, sheet.end(),
                      [](const std::string& l) { return l.rfind("    Floor  ", 0) == 0; });
    for (++at;
         at < sheet.end() && at->rfind("    ", 0) == 0 && at->find(" = ") == std::string::npos;
         ++at) {
        std::istringstream cells(*at);
        Lines row;
        for (std::string cell; cells >> cell;)
            row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

// The result of the sheet's step that begins with `name` and has a formula: the figure on the
// line "= result unit" under its formula and the values put in.
std::optional<std::string> SheetResult(const Lines& sheet, const std::string& name) {
    const auto at = std::find_if(sheet.begin(), sheet.end(),
                                 [&](const std::string& l) { return l.rfind(name, 0) == 0; });
    if (sheet.end() - at < 4) return std::nullopt;
    const std::string& result = *(at + 3);
    const size_t equals = result.find_first_not_of(' ');
    if (equals == std::string::npos || result.compare(equals, 2, "= ") != 0) return std::nullopt;
    return result.substr(equals + 2);
}

// The report's lines in the group under `heading`, to the next line of capitals or blank line.
Lines GroupLines(const Lines& report, const std::string& heading) {
    Lines out;
    auto at = std::find(report.begin(), report.end(), heading);
    if (at == report.end()) return out;
    for (++at; at < report.end() && at->find(" = ") != std::string::npos; ++at)
        out.push_back(*at);
    return out;
}

// The figure after " = " of each line.
std::vector<std::string> Figures(const Lines& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(Figure(line.substr(line.find(" = ") + 3)));
    return out;
}

// The largest (or, with `smallest`, the smallest) of printed figures, as printed.
std::string Extreme(const std::vector<std::string>& figures, bool smallest = false) {
    std::string best;
    for (const std::string& f : figures)
        if (best.empty() || (smallest ? Number(f) < Number(best) : Number(f) > Number(best)))
            best = f;
    return best;
}

// Every figure of the summary of `s` held against the report's line or the sheet's that prints
// the same load.
// A summary's seismic figure, "98.08 kips (98084.20 lbs)": the figure in lbs as the report or the
// sheet prints it, once the kips are checked against it (to two decimals, within the rounding of
// the lbs it is read from).
std::optional<std::string> InLbs(const std::optional<std::string>& figure) {
    if (!figure) return std::nullopt;
    const size_t open = figure->find(" ("), close = figure->rfind(')');
    if (open == std::string::npos || close != figure->size() - 1) return std::nullopt;
    const std::string lbs = figure->substr(open + 2, close - open - 2);
    const std::string unit = lbs.substr(lbs.find(' ') + 1);
    EXPECT_EQ(figure->substr(figure->find(' ', 0), open - figure->find(' ', 0)),
              unit == "lbs" ? " kips" : " kip-ft")
        << *figure;
    EXPECT_NEAR(std::stod(*figure), std::stod(lbs) / 1000, 0.005 + 1e-9) << *figure;
    return lbs;
}

void CheckFiguresAgainstTheReport(const CalcState& s) {
    const Lines summary = BuildSummary(s).lines, report = BuildReport(s).lines,
                sheet = BuildCalculationSheet(s).lines;
    ASSERT_TRUE(BuildSummary(s).faults.empty());

    for (const std::string dir : {"width", "depth"}) {
        SCOPED_TRACE(dir);
        const std::string in = ", " + dir + " dir. = ";
        EXPECT_EQ(InLbs(After(summary, "Base shear V" + in)),
                  After(report, "Total Base Shear Force, in the " + dir + " dir. = "));
        const auto ft = SheetResult(sheet, "Force at the top floor, " + dir + " direction");
        ASSERT_TRUE(ft);
        EXPECT_EQ(InLbs(After(summary, "Force at the top Ft" + in)), *ft);
        const std::vector<Lines> rows = TableRows(sheet, "Lateral loads, " + dir + " direction");
        ASSERT_GE(rows.size(), 2u);
        // The storey shears: the third cell of a floor's row, the second of the base's.
        std::vector<std::string> shears;
        for (const Lines& row : rows)
            shears.push_back(row.at(row.front() == "Base" ? 1 : 2));
        EXPECT_EQ(InLbs(After(summary, "Largest storey shear" + in)), Extreme(shears) + " lbs");
        ASSERT_EQ(rows.back().front(), "Base");
        EXPECT_EQ(InLbs(After(summary, "Overturning moment at the base" + in)),
                  rows.back().back() + " lb-ft");
    }

    const struct {
        const char* name;
        const char* heading;
    } wind[] = {{"Walls", "WALL WIND PRESSURE LOADS"},
                {"Roofs", "NORMAL ROOF LOADS"},
                {"Arched roofs", "ARCHED ROOF LOADS"},
                {"Monoslope roofs", "MONOSLOPED ROOF"},
                {"Chimneys and tanks", "CHIMNEYS OR TANKS"},
                {"Trussed towers", "TRUSSED TOWERS"},
                {"Solid signs", "SOLID SIGNS"},
                {"Open signs and lattice frames", "OPEN SIGNS OR LATTICE FRAMES"}};
    for (const auto& w : wind) {
        SCOPED_TRACE(w.name);
        const std::vector<std::string> figures = Figures(GroupLines(report, w.heading));
        const auto line = After(summary, std::string(w.name) + ": ");
        if (figures.empty()) {
            EXPECT_FALSE(line);
            continue;
        }
        std::vector<std::string> positive, negative;
        for (const std::string& f : figures)
            (Number(f) > 0 ? positive : negative).push_back(f);
        EXPECT_EQ(line, (positive.empty() ? std::string("no positive pressure")
                                          : "positive " + Extreme(positive) + " psf") +
                            ", " +
                            (negative.empty() ? std::string("no negative pressure")
                                              : "negative " + Extreme(negative, true) + " psf"));
    }

    const std::pair<const char*, const char*> balanced[] = {
        {"flat roof", "Des. Snow load on Flat Roof = "},
        {"heated greenhouse", "Des. Snow load on heated Green House = "},
        {"sloped roof", "Des. Snow load on Sloped Roof, > 30 deg. = "},
        {"curved roof", "Des. Snow load on Curved Roof = "},
        {"multiple roofs", "Des. Snow load on Multiple Roofs = "}};
    for (const auto& [roof, label] : balanced)
        EXPECT_EQ(After(summary, std::string("Balanced roof load, ") + roof + " = "),
                  After(report, label))
            << roof;
    // The unbalanced loads: every figure the report prints under an unbalanced heading, but for a
    // gable too flat to carry one.
    std::vector<std::string> unbalanced;
    for (const char* heading :
         {"UNBALANCED SNOW LOADS, GABLE & HIP:", "UNBALANCED SNOW LOADS, CURVED ROOFS:",
          "UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:"})
        for (const std::string& f : Figures(GroupLines(report, heading)))
            unbalanced.push_back(f);
    const auto largest = After(summary, "Largest unbalanced load = ");
    if (unbalanced.empty()) {
        EXPECT_FALSE(largest);
    } else {
        ASSERT_TRUE(largest);
        EXPECT_EQ(Figure(*largest), Extreme(unbalanced));
    }
    const Lines drift = GroupLines(report, "DRIFT & SLIDING SNOW LOADS:");
    if (!drift.empty()) {
        const auto line = After(summary, "Largest drift load = ");
        ASSERT_TRUE(line);
        EXPECT_EQ(Figure(*line), Extreme(Figures({drift[0], drift[1]})));
    }

    // Each pick's line is the report's own.
    for (const char* tag : {"Uniform: ", "Concentrated: "})
        for (const std::string& line : summary) {
            if (line.rfind(tag, 0) != 0) continue;
            const std::string pick = line.substr(std::string(tag).size());
            EXPECT_NE(std::find(report.begin(), report.end(), pick), report.end()) << line;
        }
}

TEST(BuildSummary, ASmallJobWordForWord) {
    CalcState s = Small();
    s.SiteChosen = 1;
    s.SiteName = "Springfield, IL 62701";
    s.SiteLatitude = 39.8f;
    s.SiteLongitude = -89.65f;
    s.SeismicZone = 2;
    s.BuildingHeight = 30; // the wind wall's H2
    s.BuildingWidth = 100, s.BuildingDepth = 60;
    // What the maps give the site: the job's zone, a special wind region, more snow.
    JobSite site;
    site.site = "Springfield, IL 62701 (39.80 N, 89.65 W)";
    site.proposals[0].proposed = true;
    site.proposals[0].value = site.proposals[0].shown = "2";
    site.proposals[1].shown = "special";
    site.proposals[2].proposed = true;
    site.proposals[2].value = site.proposals[2].shown = "40";
    const ReportLines summary = BuildSummary(s, &site);
    EXPECT_TRUE(summary.faults.empty());
    EXPECT_EQ(
        summary.lines,
        (Lines{"SUMMARY OF DESIGN LOADS", "***********************",
               "Design basis: 1990 BOCA National Building Code",
               "Seismic: base shear V = Z I K C S W, distributed over the floors with Ft at "
               "the top",
               "Site: Springfield, IL 62701 (39.80 N, 89.65 W)",
               "The rules of the method these figures rest on: the calculation sheet's "
               "Notes on the method.",
               " ", "SEISMIC LOADS", "-------------",
               "Base shear V, width dir. = 0.07 kips (66.67 lbs)",
               "Force at the top Ft, width dir. = 0.00 kips (4.67 lbs)",
               "Largest storey shear, width dir. = 0.07 kips (66.67 lbs)",
               "Overturning moment at the base, width dir. = 1.13 kip-ft (1126.67 lb-ft)", "",
               "Base shear V, depth dir. = 0.07 kips (66.67 lbs)",
               "Force at the top Ft, depth dir. = 0.00 kips (4.67 lbs)",
               "Largest storey shear, depth dir. = 0.07 kips (66.67 lbs)",
               "Overturning moment at the base, depth dir. = 1.13 kip-ft (1126.67 lb-ft)", " ",
               "WIND LOADS, LARGEST DESIGN PRESSURES", "------------------------------------",
               "Walls: positive 13.60 psf, negative -11.90 psf", " ",
               // A job edited by hand: its top floor is not at H.
               "WIND ON THE BUILDING, STOREY BY STOREY", "--------------------------------------",
               "Wind on the building is not worked out: the top floor is at 20 ft, not at "
               "the building height H = 30 ft",
               " ", "SNOW LOADS", "----------", "Balanced roof load, flat roof = 21.00 psf",
               "Largest drift load = 83.86 psf (at the top of the drift)", " ", "LIVE LOADS",
               "----------", "Uniform: 50 lbs/sf in office bldgs. (offices)",
               "Concentrated: 2000 lbs in offices.", " ", "IMPACT LOADS", "------------",
               "Increase Elevator loads by 100%", " ", "SPECIAL LOADS", "-------------",
               "Hydrodynamic loads", " ", "CHECKS", "------",
               "Site: Springfield, IL 62701 (39.80 N, 89.65 W), against the values the maps "
               "give for it (the code's own maps govern):",
               "Seismic zone: agrees with the maps (zone 2, Av = 0.20).",
               "Basic wind speed: a special wind region, where a site study is needed; the "
               "job uses 90 mph.",
               "Ground snow load: LOWER than the maps give: the job uses 30 psf; the maps "
               "give 40 psf for this site.",
               "Wind wall height H2 = 30.0 ft against the building height H = 30.0 ft: "
               "holds.",
               "Wind wall plan L = 100.0 ft, B = 50.0 ft against the building's width D1 = "
               "100.0 ft and depth D2 = 60.0 ft: does not hold.",
               " ", "END OF SUMMARY"}));
    CheckFiguresAgainstTheReport(s);
}

TEST(BuildSummary, EveryFigureIsTheReportsOwn) {
    for (const auto& [floors, drift] : {std::pair{3, 1}, {12, 2}, {40, 3}, {100, 4}}) {
        SCOPED_TRACE(floors);
        const CalcState s = Large(floors, drift);
        CheckFiguresAgainstTheReport(s);
        const Lines summary = BuildSummary(s).lines;
        // Every structure type and the snow figures are there to be held against the report.
        for (const char* prefix :
             {"Walls: ", "Roofs: ", "Arched roofs: ", "Monoslope roofs: ", "Chimneys and tanks: ",
              "Trussed towers: ", "Solid signs: ", "Open signs and lattice frames: ",
              "Balanced roof load, flat roof = ", "Largest unbalanced load = ",
              "Largest drift load = "})
            EXPECT_TRUE(After(summary, prefix)) << prefix;
        // A pick of several lines: its first line tagged, the rest under it.
        const auto grandstands = std::find(summary.begin(), summary.end(),
                                           "Uniform: Reviewing stands, grandstands & bleachers:");
        ASSERT_NE(grandstands, summary.end());
        EXPECT_EQ(*(grandstands + 1), "    100 lbs/sf general load.");
    }
}

// Only the load types in the report contents, in the report's order; what is in them but not
// computed or picked says so.
TEST(BuildSummary, TheReportContentsChooseTheSections) {
    const struct {
        const char* name;
        std::array<int16_t, 7> switches;
        bool fresh;
        Lines headings;
    } rows[] = {
        {"none", {0, 0, 0, 0, 0, 0, 0}, false, {"CHECKS"}},
        {"all",
         {0, 1, 1, 1, 1, 1, 1},
         false,
         {"SEISMIC LOADS", "WIND LOADS, LARGEST DESIGN PRESSURES",
          "WIND ON THE BUILDING, STOREY BY STOREY", "SNOW LOADS", "LIVE LOADS", "IMPACT LOADS",
          "SPECIAL LOADS", "CHECKS"}},
        {"wind and impact",
         {0, 0, 1, 0, 1, 0, 0},
         false,
         {"WIND LOADS, LARGEST DESIGN PRESSURES", "WIND ON THE BUILDING, STOREY BY STOREY",
          "IMPACT LOADS", "CHECKS"}},
        {"nothing computed",
         {0, 1, 1, 1, 1, 1, 1},
         true,
         {"SEISMIC LOADS", "WIND LOADS, LARGEST DESIGN PRESSURES", "SNOW LOADS", "LIVE LOADS",
          "IMPACT LOADS", "SPECIAL LOADS", "CHECKS"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CalcState s = Small();
        if (r.fresh) {
            s = CalcState{};
            InitialiseState(s);
        }
        s.ReportContents = r.switches;
        const Lines lines = BuildSummary(s).lines;
        Lines headings;
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i] == std::string(lines[i - 1].size(), '-')) headings.push_back(lines[i - 1]);
        EXPECT_EQ(headings, r.headings);
        const bool seismic = r.switches[1] == 1;
        EXPECT_EQ(lines.size() > 3 && lines[3].rfind("Seismic: base shear V", 0) == 0, seismic);
        EXPECT_EQ(lines[2], "Design basis: 1990 BOCA National Building Code");
        EXPECT_EQ(lines.back(), "END OF SUMMARY");
        if (!r.fresh) continue;
        for (const char* none :
             {"No seismic loads are computed.", "No wind pressures are computed.",
              "No snow loads are computed.", "No live loads are picked.",
              "No impact loads are picked.", "No special loads are picked."})
            EXPECT_NE(std::find(lines.begin(), lines.end(), none), lines.end()) << none;
    }
}

// A figure the program cannot hold (three times the largest single) leaves its line out and is
// said once; the rest of the summary stands. A gable too flat for an unbalanced load carries its
// balanced load.
TEST(BuildSummary, AFigureThatCannotBeFormedIsLeftOutAndSaid) {
    CalcState s = Small();
    s.SnowLoads[8] = std::numeric_limits<float>::max() / 2;
    s.SnowLoads[6] = 25;
    s.GableUnbalancedCase = 1;
    const ReportLines summary = BuildSummary(s);
    EXPECT_EQ(summary.faults, Lines{"Overflow"});
    EXPECT_FALSE(After(summary.lines, "Largest unbalanced load = "));
    EXPECT_EQ(After(summary.lines, "Balanced roof load, gable or hip roof = "), "25.00 psf");
    EXPECT_TRUE(After(summary.lines, "Largest drift load = "));
    EXPECT_EQ(summary.lines.back(), "END OF SUMMARY");
}

// The package: the summary, the report and the sheet, in that order, each a part of its own; its
// sections, groups and tables where they stand in it; the faults of the three said once.
TEST(BuildPackage, TheThreePartsInOrder) {
    CalcState s = Large(12, 2);
    // The report and the sheet without their title blocks: the pages' header carries it.
    const ReportLines summary = BuildSummary(s), report = BuildReport(s, TitleBlock::LeftOut),
                      sheet = BuildCalculationSheet(s, TitleBlock::LeftOut),
                      package = BuildPackage(s);
    EXPECT_EQ(std::count_if(package.lines.begin(), package.lines.end(),
                            [](const std::string& l) { return l.rfind("     BY: ", 0) == 0; }),
              0);
    EXPECT_EQ(BuildReport(s).lines.size(), report.lines.size() + 4); // title, BY, DATE, blank
    Lines lines = summary.lines;
    lines.insert(lines.end(), report.lines.begin(), report.lines.end());
    lines.insert(lines.end(), sheet.lines.begin(), sheet.lines.end());
    EXPECT_EQ(package.lines, lines);
    const size_t r = summary.lines.size(), c = r + report.lines.size();
    EXPECT_EQ(package.partStarts, (std::vector<size_t>{r, c}));
    std::vector<size_t> sections = summary.sectionStarts;
    for (size_t at : report.sectionStarts)
        sections.push_back(r + at);
    for (size_t at : sheet.sectionStarts)
        sections.push_back(c + at);
    EXPECT_EQ(package.sectionStarts, sections);
    EXPECT_EQ(package.groupStarts.size(),
              summary.groupStarts.size() + report.groupStarts.size() + sheet.groupStarts.size());
    // The report's floor list, then the sheet's tables.
    ASSERT_EQ(package.tables.size(), report.tables.size() + sheet.tables.size());
    ASSERT_EQ(report.tables.size(), 1u);
    EXPECT_EQ(package.lines[package.tables[0].title], "FLOOR WEIGHTS & HEIGHTS");
    EXPECT_EQ(package.tables[0].end, r + report.tables[0].end);
    for (size_t t = 0; t < sheet.tables.size(); ++t) {
        const ReportLines::Table& in = package.tables[1 + t];
        EXPECT_EQ(package.lines[in.title], sheet.lines[sheet.tables[t].title]);
        EXPECT_EQ(in.end, c + sheet.tables[t].end);
    }
    EXPECT_TRUE(package.faults.empty());

    // The same fault in two parts is said once.
    s.BaseShearWidth = std::numeric_limits<float>::infinity();
    s.SnowLoads[8] = std::numeric_limits<float>::max() / 2;
    for (const ReportLines& part : {BuildSummary(s), BuildReport(s)})
        EXPECT_EQ(part.faults.front().rfind("Overflow", 0), 0u);
    const ReportLines faulty = BuildPackage(s);
    ASSERT_EQ(faulty.faults.size(), 1u);
    std::istringstream each(faulty.faults.front());
    Lines said;
    for (std::string line; std::getline(each, line);)
        said.push_back(line);
    Lines unique = said;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(said.size(), unique.size());
    EXPECT_NE(std::find(said.begin(), said.end(), "Overflow"), said.end());
}

} // namespace
} // namespace corvane
