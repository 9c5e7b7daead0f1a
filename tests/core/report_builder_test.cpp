/*
 * Checks the report text built from a calculation state, first as a whole report and then through
 * the seismic, wind and snow producers. Each test starts from an initialised state, sets the
 * fields it needs and compares the complete list of lines. Expected reports are put together from
 * constants: header, chosen sections, closing. A value that cannot be formatted must cost only its
 * own line and be reported among the faults, which are returned beside the lines.
 */
#include "core/documents/report_builder.h"
#include "core/seismic/seismic_lines.h"
#include "core/site/site_proposal.h"
#include "core/snow/snow_lines.h"
#include "core/wind/wind_lines.h"

#include <gtest/gtest.h>

#include <limits>

using namespace corvane;
using Lines = std::vector<std::string>;

namespace {

// A bare CalcState is not enough here: the expected texts depend on the starting values that
// InitialiseState sets. For example, a seismic zone of 0 prints, yet the section constant below
// shows no zone line for a fresh state.
CalcState Fresh() {
    CalcState s;
    InitialiseState(s);
    return s;
}

// Joins the parts in the order given. An empty part adds nothing, so a report with no sections can
// use the same expression as one with several.
Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Title, engineer, date and a separating blank. The prefixes print even when their texts are
// empty, so each line keeps its trailing blank. A site line goes in at index 3, between the date
// and the separator.
const Lines EmptyHeader = {"     ", "     BY: ", "     DATE: ", " "};
const Lines Closing = {" ", "END OF REPORT"};
// Each section as it reads with nothing chosen.
const Lines Seismic = {"SEISMIC (EARTH QUAKE LOADS)",
                       "***************************",
                       "",
                       "Total Base Shear Force, in the width dir. = 0.00 lbs",
                       "Total Base Shear Force, in the depth dir. = 0.00 lbs",
                       "",
                       "LATERAL LOADS AT EACH FLOOR"};
// Opens with its own " " line, which Seismic does not have. A report with wind alone therefore has
// two such lines in a row, the header's last and this one.
const Lines Wind = {" ", "WIND LOADS", "**********", "Base Wind Speed = 0.0 mph"};
const Lines Snow = {" ", "SNOW LOADS", "**********", "Ground Snow Load = 0 psf"};
const Lines Live = {
    " ", "LIVE LOADS", "**********", "UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS"};
const Lines Impact = {" ", "IMPACT LOADS", "************"};
const Lines Special = {" ", "SPECIAL LOADS", "*************"};

} // namespace

TEST(BuildReport, HeaderKeepsTrailingBlanksAndTextAsTyped) {
    CalcState s = Fresh();
    EXPECT_EQ(BuildReport(s).lines, Concat({EmptyHeader, Closing}));
    // The two typed leading blanks come after the five of the prefix, giving seven, and the typed
    // trailing blank stays too.
    s.ReportTitle = "  Warehouse, Bay 3 ";
    s.ReportEngineer = "J. Smith, P.E.";
    s.ReportDate = "12/22/2026";
    EXPECT_EQ(BuildReport(s).lines, Concat({{"       Warehouse, Bay 3 ", "     BY: J. Smith, P.E.",
                                             "     DATE: 12/22/2026", " "},
                                            Closing}));
}

// The site a map dialog found: one line under the date, only when it is chosen; the rest of the
// report stays as it is.
TEST(BuildReport, SiteLineUnderTheDateOnlyWhenChosen) {
    // The sign of a coordinate becomes a letter and the figure has two decimals: -33.868 reads
    // 33.87 S and 151.209 reads 151.21 E. The letter follows the rounded figure, so -0.001 and
    // -0.004 read 0.00 N and 0.00 E. With no name, the brackets go as well.
    struct Row {
        const char* name;
        float lat, lon;
        int16_t chosen;
        const char* line; // "" for no line
    } rows[] = {
        {"Springfield, IL 62701", 39.8f, -89.65f, 1,
         "     SITE: Springfield, IL 62701 (39.80 N, 89.65 W)"},
        {"", 39.8f, -89.65f, 1, "     SITE: 39.80 N, 89.65 W"},
        {"", -33.868f, 151.209f, 1, "     SITE: 33.87 S, 151.21 E"},
        {"", -0.001f, -0.004f, 1, "     SITE: 0.00 N, 0.00 E"},
        {"Anchorage, AK 99501", 61.2181f, -149.9003f, 1,
         "     SITE: Anchorage, AK 99501 (61.22 N, 149.90 W)"},
        {"Springfield, IL 62701", 39.8f, -89.65f, 0, ""}, // kept, but not chosen
        {"", 0, 0, 1, "     SITE: 0.00 N, 0.00 E"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        CalcState s = Fresh();
        s.SiteName = r.name;
        s.SiteLatitude = r.lat;
        s.SiteLongitude = r.lon;
        s.SiteChosen = r.chosen;
        // Turns on wind alone, so the comparison also shows that the site line leaves the section
        // after it unchanged.
        s.ReportContents = {0, 0, 1, 0, 0, 0, 0};
        Lines header = EmptyHeader;
        // Index 3 is the place before the header's last blank. For a row with no line the header
        // stays as it is, even though a name and coordinates are stored.
        if (*r.line) header.insert(header.begin() + 3, r.line);
        EXPECT_EQ(BuildReport(s).lines, Concat({header, Wind, Closing}));
    }
    // The dialog's line and the report say the same of a site typed in with 2 decimals, as
    // stored in single precision.
    for (double lat : {39.80, 61.215, 0.005, -12.345}) {
        CalcState s = Fresh();
        s.SiteChosen = 1;
        // The state gets the rounded single while SiteText gets the original double. Values such
        // as 61.215 and 0.005 lie halfway between two printable figures, where a tiny storage
        // error could tip the second decimal.
        s.SiteLatitude = float(lat);
        s.SiteLongitude = float(-lat * 2);
        EXPECT_EQ(BuildReport(s).lines[3], "     SITE: " + SiteText("", lat, -lat * 2)) << lat;
    }
}

TEST(BuildReport, SectionsInTheirOrder) {
    struct Row {
        const char* name;
        // Slots 1 to 6 stand for seismic, wind, snow, impact, live and special. The report does
        // not follow slot order throughout: live, slot 5, comes before impact, slot 4. Only a
        // value of 1 turns a section on.
        std::array<int16_t, 7> switches;
        Lines body;
    } rows[] = {
        {"none", {0, 0, 0, 0, 0, 0, 0}, {}},
        {"seismic", {0, 1, 0, 0, 0, 0, 0}, Seismic},
        {"wind", {0, 0, 1, 0, 0, 0, 0}, Wind},
        {"snow", {0, 0, 0, 1, 0, 0, 0}, Snow},
        {"impact", {0, 0, 0, 0, 1, 0, 0}, Impact},
        {"live", {0, 0, 0, 0, 0, 1, 0}, Live},
        {"special", {0, 0, 0, 0, 0, 0, 1}, Special},
        {"live before impact", {0, 0, 0, 0, 1, 1, 0}, Concat({Live, Impact})},
        {"all", {0, 1, 1, 1, 1, 1, 1}, Concat({Seismic, Wind, Snow, Live, Impact, Special})},
        {"seismic and special", {0, 1, 0, 0, 0, 0, 1}, Concat({Seismic, Special})},
        {"a switch of 2 prints nothing", {0, 2, 2, 2, 2, 2, 2}, {}},
        {"slot 0 is not a switch", {1, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& r : rows) {
        CalcState s = Fresh();
        s.ReportContents = r.switches;
        EXPECT_EQ(BuildReport(s).lines, Concat({EmptyHeader, r.body, Closing})) << r.name;
    }
}

// Two values are infinite, one in each chosen section. Both lines disappear, the headings around
// them stay, and the shared message is listed once rather than twice.
TEST(BuildReport, ValueThatCannotBeFormattedIsSkippedAndReportedOnce) {
    CalcState s = Fresh();
    s.ReportContents = {0, 1, 1, 0, 0, 0, 0};
    s.BaseShearWidth = std::numeric_limits<float>::infinity();
    s.WindwardWallTop = std::numeric_limits<float>::infinity();
    // A finite neighbour in the same wall group shows that the group goes on after the dropped
    // line.
    s.LeewardWallTop = -3.5f;
    const ReportLines r = BuildReport(s);
    EXPECT_EQ(r.faults, (Lines{"Overflow"}));
    EXPECT_EQ(r.lines, Concat({EmptyHeader,
                               {"SEISMIC (EARTH QUAKE LOADS)", "***************************", "",
                                "Total Base Shear Force, in the depth dir. = 0.00 lbs", "",
                                "LATERAL LOADS AT EACH FLOOR"},
                               Wind,
                               {"WALL WIND PRESSURE LOADS",
                                "Design Pressure, top of leeward wall = -3.50 psf"},
                               Closing}));
}

TEST(SeismicLines, InputsAndSection) {
    CalcState s = Fresh();
    s.SeismicZone = 0; // zone 0 prints, an Av of 0 does not
    EXPECT_EQ(ShowSeismicInputs(s).lines, (Lines{"ZONE = 0"}));

    s.SeismicZone = 3;
    s.SeismicAv = 0.3f;
    s.UseGroup = "R1";
    s.SeismicImportance = 1.25f;
    s.ForceFactorK = 0.67f;
    s.BuildingWidth = 60;
    s.BuildingDepth = 45.5f;
    s.BuildingHeight = 24.5f;
    // Periods print with three decimals, so 0.1581 becomes 0.158 and the depth value 0.1816
    // becomes 0.182.
    s.PeriodWidth = 0.1581f;
    s.PeriodDepth = 0.1816f;
    s.SoilFactorS = 1.2f;
    // Sets how many floors are listed. Their data starts at index 1, so two floors use indices 1
    // and 2.
    s.FloorCount = 2;
    s.FloorWeights[1] = 98000.5f;
    s.FloorHeights[1] = 12;
    s.FloorWeights[2] = 125000;
    s.FloorHeights[2] = 24.5f;
    // Below 2 to the power 24, so a single holds it exactly and the printed digits can be compared
    // in full.
    s.BaseShearWidth = 12345678;
    s.BaseShearDepth = 0.004f;
    s.FloorForceWidth[1] = 41.333f;
    s.FloorForceDepth[1] = 1.005f; // stored just below 1.005, printed as typed
    s.FloorForceWidth[2] = 92;
    // Rounds to zero and must print as 0.00, without a minus sign.
    s.FloorForceDepth[2] = -0.001f;
    const Lines inputs = {"ZONE = 3",
                          "Av = 0.300",
                          "Use Group = R1",
                          "Importance Factor = 1.25",
                          "Force Factor K = 0.67",
                          "Building Width = 60.0 FT",
                          "Building Depth = 45.5 FT",
                          "Building Height = 24.5 FT",
                          "Nat. Period, width dir. = 0.158",
                          "Nat. Period, depth dir. = 0.182",
                          "Soil Factor = 1.20",
                          "FLOOR WEIGHTS & HEIGHTS",
                          "FLOOR 1 = 98000.50 lbs, 12.0 ft",
                          "FLOOR 2 = 125000.00 lbs, 24.5 ft"};
    EXPECT_EQ(ShowSeismicInputs(s).lines, inputs);
    // A blank line stands between floors but not after the last one.
    const Lines floors = {
        "Floor 1 = 41.33 lbs, in the width dir.", "Floor 1 = 1.01 lbs, in the depth dir.", "",
        "Floor 2 = 92.00 lbs, in the width dir.", "Floor 2 = 0.00 lbs, in the depth dir."};
    EXPECT_EQ(ShowSeismicResults(s).lines,
              Concat({{"", "Total Base Shear Force, in the width dir. = 12345678.00 lbs",
                       "Total Base Shear Force, in the depth dir. = 0.00 lbs", "",
                       "LATERAL LOADS AT EACH FLOOR"},
                      floors}));
    LineSink section;
    // The section writes its title, the inputs and the results into one sink, then a closing blank
    // line. The Seismic constant shows that this last blank is absent when there are no floors.
    SeismicSection(s, section);
    EXPECT_EQ(section.Lines(),
              Concat({{"SEISMIC (EARTH QUAKE LOADS)", "***************************"},
                      inputs,
                      {"", "Total Base Shear Force, in the width dir. = 12345678.00 lbs",
                       "Total Base Shear Force, in the depth dir. = 0.00 lbs", "",
                       "LATERAL LOADS AT EACH FLOOR"},
                      floors,
                      {""}}));
}

// With a floor count of 0 the results still print a pair of lines for floor 0, whereas the
// section, as the Seismic constant shows, ends at the floor heading.
TEST(SeismicLines, ResultsWithoutFloorsShowFloorZero) {
    CalcState s = Fresh();
    s.UseGroup = ""; // the blank row of the use group list
    EXPECT_EQ(ShowSeismicInputs(s).lines, (Lines{"Use Group = "}));
    EXPECT_EQ(ShowSeismicResults(s).lines,
              (Lines{"", "Total Base Shear Force, in the width dir. = 0.00 lbs",
                     "Total Base Shear Force, in the depth dir. = 0.00 lbs", "",
                     "LATERAL LOADS AT EACH FLOOR", "Floor 0 = 0.00 lbs, in the width dir.",
                     "Floor 0 = 0.00 lbs, in the depth dir."}));
}

// Pressures left at zero print no line, while negative ones do, so the check is for non-zero
// rather than positive. A group's heading appears once one of its values prints: the solid sign
// has a top value only and still gets its heading.
TEST(WindLines, GroupsAndNegativePressures) {
    CalcState s = Fresh();
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.05f;
    s.WindExposure = 2;
    s.LeewardWallBottom = -8.25f;
    s.SolidSignTop = 22.4f;
    s.OpenSignBottom = 10;
    s.OpenSignTop = 12;
    s.MonoslopePressure = -1;
    EXPECT_EQ(ShowWindResults(s).lines,
              (Lines{"Base Wind Speed = 90.0 mph", "Structure Importance Factor =1.05",
                     "Exposure Level = C", "WALL WIND PRESSURE LOADS",
                     "Design Pressure, bottom of leeward wall = -8.25 psf", "MONOSLOPED ROOF",
                     "Des. Pres., Monosloped Roof = -1.00 psf", "SOLID SIGNS",
                     "Des. Pres., Solid Sign, at top = 22.40 psf", "OPEN SIGNS OR LATTICE FRAMES",
                     "Des. Pres., Open signs or frame, at bottom = 10.00 PSF",
                     "Des. Pres., Open signs or frame, at Top = 12.00 psf"}));
    s.WindExposure = 1;
    EXPECT_EQ(ShowWindResults(s).lines[2], "Exposure Level = B");
    s.WindExposure = 0;
    // With exposure 0 the line is left out altogether, so the wall heading moves up to index 2.
    EXPECT_EQ(ShowWindResults(s).lines[2], "WALL WIND PRESSURE LOADS");
}

TEST(SnowLines, MultiplesAndEaveLabel) {
    CalcState s = Fresh();
    s.GroundSnowLoad = 22.6f;
    s.UseGroup = "S";
    // Gable case 2 prints this load in full on the leeward side and half of it on the other: 30.00
    // and 15.00.
    s.SnowLoads[6] = 30;
    s.GableUnbalancedCase = 2;
    // Slots 7 and 8 both hold 20. The curved roof lines show half and twice that, 10.00 and 40.00;
    // the multi-peak lines show half and three times, 10.00 and 60.00.
    s.SnowLoads[7] = 20;
    s.SnowLoads[8] = 20;
    // Only the top load is set, yet the bottom load and the width print too, as 0.00. Wind groups,
    // by contrast, leave their zero values out.
    s.DriftTopLoad = 41.5f;
    const Lines tail = {"UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:",
                        "Des. Snow Load at peaks = 10.00 psf",
                        "Des. Snow Load in Valleys = 60.00 psf",
                        "DRIFT & SLIDING SNOW LOADS:",
                        "Des. Snow Load at Top of Drift = 41.50 psf",
                        "Des. Snow load at Bottom of Drift = 0.00 psf",
                        "Width of Drift = 0.00 ft"};
    // The Show function and the section differ in the label of the eave line, so that label is the
    // one part passed in.
    auto expected = [&](const char* eave) {
        return Concat(
            {{"Ground Snow Load = 23 psf", "Use Group = S", "UNBALANCED SNOW LOADS, GABLE & HIP:",
              "Des. Snow load on leeward side of roof = 30.00 psf",
              "Des. Snow load on Winward side of roof = 15.00 PSF",
              "UNBALANCED SNOW LOADS, CURVED ROOFS:", "Des. Snow Load at Crest = 10.00 psf",
              std::string(eave) + "40.00 psf",
              "Note, if adjacent to another bldg., the eave load extends to the 30 deg. pt.",
              "There is no snow load on the winward side."},
             tail});
    };
    EXPECT_EQ(ShowSnowResults(s).lines, expected("Des. Snow load at Eave or peak dist. point = "));
    LineSink section;
    SnowSection(s, section);
    EXPECT_EQ(section.Lines(),
              Concat({{" ", "SNOW LOADS", "**********"}, expected("Des. Snow load at Eave = ")}));

    // The gable cases other than 2, all with a load of 30. Case 1 prints one roof load and a note,
    // case 3 the leeward load and a note, and case 0 nothing, even though the load is set.
    struct Case {
        int16_t gable;
        Lines lines;
    } cases[] = {
        {1,
         {"UNBALANCED SNOW LOADS, GABLE & HIP:", "Des. Snow load on Roof = 30.00 psf",
          "Note, Due to the flat slope, no unbalanced load exists!"}},
        {3,
         {"UNBALANCED SNOW LOADS, GABLE & HIP:",
          "Des. Snow load on leeward side of roof = 30.00 psf",
          "There is no snow load on the winward side of the Roof!"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        CalcState g = Fresh();
        g.SnowLoads[6] = 30;
        g.GableUnbalancedCase = c.gable;
        EXPECT_EQ(ShowSnowResults(g).lines, Concat({{"Ground Snow Load = 0 psf"}, c.lines}))
            << "case " << c.gable;
    }
}

TEST(SnowLines, AValueThatCannotBeFormattedDropsOnlyItsLine) {
    // Twice the largest single and three times it leave single range; half of it does not.
    const float huge = std::numeric_limits<float>::max();
    CalcState s = Fresh();
    // Finite, so half of it can print at the crest and the peaks, but the doubled eave load and
    // the tripled valley load cannot be formed.
    s.SnowLoads[7] = huge;
    s.SnowLoads[8] = huge;
    // Already infinite as stored, so both gable lines drop out and their heading is left with
    // nothing under it.
    s.SnowLoads[6] = std::numeric_limits<float>::infinity();
    s.GableUnbalancedCase = 2;
    s.DriftTopLoad = 10;
    s.DriftWidth = std::numeric_limits<float>::infinity();
    const ReportLines r = ShowSnowResults(s);
    // Made with the program's own Format, since the figure is far too long to write out by hand.
    const std::string half = Format(huge / 2, "0.00");
    EXPECT_EQ(
        r.lines,
        (Lines{"Ground Snow Load = 0 psf", "UNBALANCED SNOW LOADS, GABLE & HIP:",
               "UNBALANCED SNOW LOADS, CURVED ROOFS:", "Des. Snow Load at Crest = " + half + " psf",
               "Note, if adjacent to another bldg., the eave load extends to the 30 deg. pt.",
               "There is no snow load on the winward side.",
               "UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:",
               "Des. Snow Load at peaks = " + half + " psf",
               "DRIFT & SLIDING SNOW LOADS:", "Des. Snow Load at Top of Drift = 10.00 psf",
               "Des. Snow load at Bottom of Drift = 0.00 psf"}));
    // Said once, a line for each load that could not be formed, with what it would have been.
    const std::string beyond = " cannot be formed: it is beyond the largest number the program "
                               "holds.";
    // A single fault entry holds five messages joined by line breaks, in the order the lines would
    // have printed. An infinite input reads "a value", with its factor if it has one, as in 0.5 x
    // a value; a finite input that grows too large shows the factor and the number, as in 3 x
    // 3.402823E+38.
    EXPECT_EQ(r.faults,
              std::vector<std::string>{
                  "Des. Snow load on leeward side of roof = a value psf" + beyond + "\n" +
                  "Des. Snow load on Winward side of roof = 0.5 x a value PSF" + beyond + "\n" +
                  "Des. Snow load at Eave or peak dist. point = 2 x 3.402823E+38 psf" + beyond +
                  "\nDes. Snow Load in Valleys = 3 x 3.402823E+38 psf" + beyond +
                  "\nWidth of Drift = a value ft" + beyond});
}
