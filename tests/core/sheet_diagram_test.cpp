// The calculation sheet's diagrams: each under the last line of the step it belongs to, and each
// value it labels printed as the sheet prints that value, from the same working: the storey
// diagrams' forces, shears and moments are the cells of their tables, the wind section's
// pressures the results of their steps, the drift's heights and widths the results of theirs.

#include "core/documents/calculation_sheet.h"

#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// Every other helper starts from this state, and used bare it stands for a job with no loads
// entered, whose sheet must hold no diagram.
CalcState Job() {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Diagrams";
    return s;
}

// Runs the period, the floor table and the lateral loads in that order on one state. The checks
// are EXPECT because an ASSERT can't be used in a function that returns a value, so a stopped step
// marks the test failed and the state is still returned.
CalcState Seismic(int floors) {
    CalcState s = Job();
    s.SeismicAv = 0.2f;
    s.SeismicImportance = 1;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    EXPECT_FALSE(
        ComputeNaturalPeriod(s, {std::to_string(11 * floors), "60", "40", 1, false}).stopped);
    std::string table;
    // One tab-separated line per floor, lowest first. With 3 floors the lines are 91234 and 11,
    // 92468 and 22, 93702 and 33, so the top floor stands at the 11 * floors given to the period
    // above.
    for (int i = 1; i <= floors; ++i)
        table += std::to_string(90000 + 1234 * i) + "\t" + std::to_string(11 * i) + "\n";
    EXPECT_FALSE(PasteFloors(s, table).stopped);
    EXPECT_FALSE(CalculateLateralLoads(s).stopped);
    return s;
}

// The calculations chosen gather in one state, which lets a single section show walls and roof
// together. The chimney goes first, so the wall or roof results are worked out with a chimney
// already in the job.
CalcState Wind(bool walls, bool roof, bool chimney) {
    CalcState s = Job();
    s.WindExposure = 2;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.05f;
    auto calc = [&](int16_t type, std::array<std::string, 5> boxes, int16_t sub = 0) {
        EXPECT_FALSE(CalculateWindPressures(s, {std::move(boxes), type, sub}).stopped);
    };
    if (chimney) calc(ChimneyStructure, {"42", "", "40", "", ""}, 3);
    if (walls) calc(WallStructure, {"10", "30", "100", "50", ""});
    if (roof) calc(RoofStructure, {"25", "", "60", "40", "25"});
    return s;
}

// The tests pass configurations 1 to 4. The "8" among the boxes comes back on the diagram as hr,
// "8 ft".
CalcState Drift(int configuration, bool sliding) {
    CalcState s = Job();
    s.GroundSnowLoad = 30;
    s.SnowExposure = 0.7f;
    s.SnowImportance = 1;
    s.DriftCase = static_cast<int16_t>(configuration);
    EXPECT_FALSE(RunDriftCalculation(s, {"100", "60", "20", "8", "5", sliding}).stopped);
    return s;
}

// What a diagram labels, by name (and level).
std::map<std::string, std::string> Texts(const SheetDiagram& d) {
    std::map<std::string, std::string> out;
    // A value with a level is keyed as "3 F_x", one without as plain "w". A repeated key
    // overwrites the earlier one, so the size checks in the tests count distinct labels, not
    // values.
    for (const DiagramValue& v : d.values)
        out[v.level.empty() ? v.name : v.level + " " + v.name] = v.text;
    return out;
}

// The result a step prints on its last line: "= 12.00 psf", "q = 15 psf (the table)".
std::string Result(const Lines& sheet, size_t last) {
    // LastLineOf returns the sheet's size for a step it can't find, and at() then throws, so a
    // missing step fails the test instead of reading past the end.
    const std::string& line = sheet.at(last);
    const size_t eq = line.find("= ");
    if (eq == std::string::npos) return "(no result: " + line + ")";
    // In "q = 15 psf (the table)" the "= " is at 2 and the " (" at 10, which leaves 6 characters,
    // "15 psf". Without a bracket find gives npos, the count stays huge and substr stops at the
    // end of the line.
    return line.substr(eq + 2, line.find(" (") - eq - 2);
}

// The last line of the step named `name` (its lines run to the next line not indented).
size_t LastLineOf(const Lines& sheet, const std::string& name, size_t from = 0) {
    // A heading matches when it is the whole name or the name followed by " (". That keeps "Width
    // of the drift" from matching "Width of the drift, side 2". The first match from `from` is
    // taken.
    size_t i = from;
    while (i < sheet.size() && sheet[i] != name && sheet[i].rfind(name + " (", 0) != 0)
        ++i;
    if (i == sheet.size()) return i;
    while (i + 1 < sheet.size() && sheet[i + 1].rfind("    ", 0) == 0)
        ++i;
    return i;
}

std::vector<std::string> Cells(const std::string& row) {
    // Splits at any run of blanks, so column padding doesn't matter, but a value printed with a
    // space in it would count as two cells.
    std::istringstream in(row);
    std::vector<std::string> cells;
    for (std::string cell; in >> cell;)
        cells.push_back(cell);
    return cells;
}

// Works from the printed rows back to the labels: each row's first cell gives the level, and the
// level gives the keys to look up among the diagram's texts.
TEST(SheetDiagram, StoreyDiagramsAreTheirTablesDrawn) {
    for (int floors : {1, 3, 12}) {
        const CalcState s = Seismic(floors);
        const ReportLines sheet = BuildCalculationSheet(s);
        // These two are ASSERT because the loop below indexes diagrams 0 and 1 and tables 0 to 2.
        ASSERT_EQ(sheet.diagrams.size(), 2u) << floors;
        // The floor table, then a table of lateral loads for each direction.
        ASSERT_EQ(sheet.tables.size(), 3u);
        const auto& floorTable = sheet.tables[0];
        for (int k = 0; k < 2; ++k) {
            const auto& table = sheet.tables[1 + k];
            const ReportLines::Figure& figure = sheet.diagrams[k];
            SCOPED_TRACE(std::to_string(floors) + " floors, direction " + std::to_string(k));
            EXPECT_EQ(figure.diagram.kind, SheetDiagram::Kind::Storey);
            EXPECT_EQ(figure.after, table.end - 1); // under the base's row
            EXPECT_EQ(figure.diagram.title, std::string("Lateral loads against height, ") +
                                                (k == 0 ? "width" : "depth") + " direction");
            const auto texts = Texts(figure.diagram);
            // Each floor has a force, a shear, a moment and a height; the base adds a shear and a
            // moment. Three floors give 14.
            EXPECT_EQ(texts.size(), 4u * floors + 2);
            for (size_t row = table.heads + 1; row < table.end; ++row) {
                const std::vector<std::string> cells = Cells(sheet.lines[row]);
                const std::string& level = cells.at(0);
                const bool base = level == "Base";
                // The base's row has no force cell, so its shear and moment sit one place further
                // left than a floor's.
                ASSERT_EQ(cells.size(), base ? 3u : 4u) << sheet.lines[row];
                // In kips and kip-ft, to two decimals, within the rounding of the lbs printed.
                auto kips = [&](const std::string& text, const std::string& lbs, const char* unit) {
                    EXPECT_EQ(text.substr(text.find(' ') + 1), unit) << text;
                    // From the point on, "12.35 kips" leaves ".35 kips": 3 characters for the
                    // point and decimals, 1 for the space and 4 for the unit.
                    EXPECT_EQ(text.substr(text.find('.')).size(), 3u + std::strlen(unit) + 1);
                    // stod stops at the space before the unit. 12345 lbs is 12.345 kips, which two
                    // decimals can miss by 0.005; the 1e-9 allows for floating-point error right
                    // at that limit.
                    EXPECT_NEAR(std::stod(text), std::stod(lbs) / 1000, 0.005 + 1e-9) << text;
                };
                if (!base) kips(texts.at(level + " F_x"), cells[1], "kips");
                kips(texts.at(level + " V_x"), cells[base ? 1 : 2], "kips");
                kips(texts.at(level + " M_x"), cells[base ? 2 : 3], "kip-ft");
                // The base has no height label, and stoul below would throw on "Base".
                if (base) continue;
                // Floor n is expected n lines below the floor table's heading line. The check on
                // the first cell confirms the right row was reached before its third cell is
                // compared as the height.
                const std::vector<std::string> floor =
                    Cells(sheet.lines.at(floorTable.heads + std::stoul(level)));
                EXPECT_EQ(floor.at(0), level);
                EXPECT_EQ(texts.at(level + " h_x"), floor.at(2) + " ft");
            }
        }
    }
}

TEST(SheetDiagram, TheWindSectionShowsTheWallAndRoofPressures) {
    struct Row {
        bool walls, roof, chimney;
        const char* under; // the step whose last line the section follows
    };
    // Where both walls and roof are present the section follows the roof's last step, not the
    // walls'. A null step means no section is expected, as for a chimney alone.
    const Row rows[] = {
        {true, true, true, "Design pressure, roof, wind parallel to the ridge, all sides"},
        {true, false, false, "Design pressure, leeward wall, top"},
        {false, true, true, "Design pressure, roof, wind parallel to the ridge, all sides"},
        {false, false, true, nullptr},
    };
    // Label keys as Texts builds them, against the ending of the step's name; "Design pressure, "
    // is put in front when the step is looked up.
    const std::map<std::string, std::string> steps = {
        {"windward bottom", "windward wall, bottom"},
        {"windward top", "windward wall, top"},
        {"leeward bottom", "leeward wall, bottom"},
        {"leeward top", "leeward wall, top"},
        {"side bottom", "side wall, bottom"},
        {"side top", "side wall, top"},
        {"roof windward", "roof, wind normal to the ridge, windward side"},
        {"roof lee", "roof, wind normal to the ridge, lee side"},
        {"roof parallel", "roof, wind parallel to the ridge, all sides"},
    };
    for (const Row& r : rows) {
        const ReportLines sheet = BuildCalculationSheet(Wind(r.walls, r.roof, r.chimney));
        SCOPED_TRACE(std::to_string(r.walls) + std::to_string(r.roof));
        if (!r.under) {
            EXPECT_TRUE(sheet.diagrams.empty());
            continue;
        }
        ASSERT_EQ(sheet.diagrams.size(), 1u);
        const SheetDiagram& d = sheet.diagrams[0].diagram;
        EXPECT_EQ(d.kind, SheetDiagram::Kind::WindSection);
        EXPECT_EQ(sheet.diagrams[0].after, LastLineOf(sheet.lines, r.under));
        EXPECT_EQ(d.notes.at(0).rfind("Pressures: + toward the surface, - away from it.", 0), 0u);
        const auto texts = Texts(d);
        // Walls bring six pressures with H1 and H2, the roof three pressures with h and a. Both
        // together, with L, make 14.
        EXPECT_EQ(texts.size(), 1u + (r.walls ? 8u : 0u) + (r.roof ? 5u : 0u)); // L, the section's
        for (const auto& [name, step] : steps) {
            // A key's "roof" prefix decides which calculation it depends on. Labels of a
            // calculation that wasn't run must be absent, not blank.
            const bool shown = name.rfind("roof", 0) == 0 ? r.roof : r.walls;
            EXPECT_EQ(texts.count(name), shown ? 1u : 0u) << name;
            if (shown) {
                EXPECT_EQ(texts.at(name),
                          Result(sheet.lines, LastLineOf(sheet.lines, "Design pressure, " + step)))
                    << name;
            }
        }
        if (r.walls) {
            // These are the first two boxes Wind() enters for the walls.
            EXPECT_EQ(texts.at("H1"), "10 ft");
            EXPECT_EQ(texts.at("H2"), "30 ft");
        }
        if (r.roof) {
            // Wind() enters 25 for both the roof's height and its angle, so the unit is what tells
            // these two labels apart.
            EXPECT_EQ(texts.at("h"), "25 ft");
            EXPECT_EQ(texts.at("a"), "25 deg.");
        }
    }
}

TEST(SheetDiagram, TheDriftProfileShowsItsHeightsAndWidths) {
    for (int configuration = 1; configuration <= 4; ++configuration) {
        for (bool sliding : {false, true}) {
            const ReportLines sheet = BuildCalculationSheet(Drift(configuration, sliding));
            SCOPED_TRACE(std::to_string(configuration) + (sliding ? " sliding" : ""));
            ASSERT_EQ(sheet.diagrams.size(), 1u);
            const SheetDiagram& d = sheet.diagrams[0].diagram;
            EXPECT_EQ(d.kind, SheetDiagram::Kind::Drift);
            EXPECT_EQ(d.configuration, configuration);
            const Lines& lines = sheet.lines;
            const size_t width = LastLineOf(lines, "Width of the drift");
            // Configuration 4 works out a width for each side, so its diagram comes after side 2's
            // step; the others end at the single width. The label w is still compared with the
            // plain "Width of the drift" step.
            const size_t last =
                configuration == 4 ? LastLineOf(lines, "Width of the drift, side 2") : width;
            EXPECT_EQ(sheet.diagrams[0].after, last);
            const auto texts = Texts(d);
            EXPECT_EQ(texts.at("hb"), Result(lines, LastLineOf(lines, "Balanced snow depth")));
            EXPECT_EQ(texts.at("hc"),
                      Result(lines, LastLineOf(lines, "Clear height above the balanced snow")));
            EXPECT_EQ(texts.at("w"), Result(lines, width));
            EXPECT_EQ(texts.at("pt"),
                      Result(lines, LastLineOf(lines, "Design snow load at the top of the drift")));
            EXPECT_EQ(
                texts.at("pf"),
                Result(lines, LastLineOf(lines, "Design snow load at the bottom of the drift")));
            EXPECT_EQ(texts.at("hr"), "8 ft");
            if (configuration == 4) {
                EXPECT_EQ(texts.at("w1"), Result(lines, LastLineOf(lines, "Width of the drift, "
                                                                          "side 1")));
                EXPECT_EQ(texts.at("w2"), Result(lines, last));
            }
            // The drift height as the load at the top takes it: the last hd worked out.
            std::string hd;
            // The line above an "hd = " formula is taken as its step's heading, so the formula
            // must be the first line under it. Each later match replaces the earlier one, which
            // leaves the last height. If none is found hd stays empty and the comparison fails.
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].rfind("    hd = ", 0) == 0)
                    hd = Result(lines, LastLineOf(lines, lines[i - 1]));
            EXPECT_EQ(texts.at("hd"), hd);
            // Labels that belong to some configurations are checked by count, since at() would
            // throw where they are rightly absent: S for 2, hd1 for 3 and 4, w1 for 4.
            EXPECT_EQ(texts.count("S"), configuration == 2 ? 1u : 0u);
            EXPECT_EQ(texts.count("hd1"), configuration >= 3 ? 1u : 0u);
            EXPECT_EQ(texts.count("w1"), configuration == 4 ? 1u : 0u);
        }
    }
}

// A sheet without a diagram's loads has none, and the lines under which a diagram stands are
// the sheet's lines as they were: a diagram adds no line.
TEST(SheetDiagram, DiagramsAddNoLine) {
    CalcState s = Seismic(2);
    EXPECT_EQ(BuildCalculationSheet(Job()).diagrams.size(), 0u);
    const ReportLines sheet = BuildCalculationSheet(s);
    LineSink plain;
    // Lays out the same steps twice, once from copies with the diagram removed and once as they
    // are, so any difference in the lines can come from the diagrams alone.
    for (const CalculationStep& step : SeismicSteps(s)) {
        CalculationStep without = step;
        without.diagram.reset();
        StepLines(without, plain);
    }
    LineSink drawn;
    for (const CalculationStep& step : SeismicSteps(s))
        StepLines(step, drawn);
    const ReportLines a = plain.Take(), b = drawn.Take();
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_TRUE(a.diagrams.empty());
    // One diagram for each direction, and the whole sheet must carry the same two as the seismic
    // steps laid out by themselves.
    EXPECT_EQ(b.diagrams.size(), 2u);
    EXPECT_EQ(sheet.diagrams.size(), 2u);
}

} // namespace
} // namespace corvane
