// A job read from a file has its loads worked out again from its inputs: edited loads are
// replaced and listed, a job the program wrote is left as it is.

#include "core/documents/stored_loads.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/documents/results_export.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include "two_floor_job.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace corvane {
namespace {

// Two floors, T = 1 s, Av 0.4, I = K = S = 1: V = 133.33 lbs; a wall and a drift beside it.
CalcState Computed() {
    return TwoFloorsWallAndDrift(0.4f);
}

// The job's file with one value replaced: `name` set to `value`.
Job Edited(const CalcState& s, const std::string& name, const std::string& value) {
    std::string text = WriteJob(s, {});
    const std::string key = "\"" + name + "\": ";
    const size_t at = text.find(key) + key.size();
    const size_t end = text[at] == '[' ? text.find(']', at) + 1 : text.find_first_of(",\n", at);
    text.replace(at, end - at, value);
    std::string error;
    auto job = ReadJob(text, error);
    EXPECT_TRUE(job) << error;
    return job ? *job : Job{};
}

std::vector<std::string> Changes(Job job) {
    std::vector<std::string> lines;
    for (const LoadChange& c : WorkOutStoredLoads(job).changes)
        lines.push_back(c.name + ": " + c.stored + " -> " + c.worked);
    return lines;
}

TEST(WorkOutStoredLoads, AJobTheProgramWroteStaysAsItIs) {
    const CalcState s = Computed();
    std::string error;
    auto job = ReadJob(WriteJob(s, {}), error);
    ASSERT_TRUE(job) << error;
    EXPECT_TRUE(WorkOutStoredLoads(*job).changes.empty());
    EXPECT_EQ(WriteJob(job->state, {}), WriteJob(s, {}));
    // The shipped worked job too, byte for byte, its windows' values included.
    std::ifstream in(std::string(CORVANE_JOB_CORPUS) + "/worked.cdl", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto worked = ReadJob(text, error);
    ASSERT_TRUE(worked) << error;
    EXPECT_TRUE(WorkOutStoredLoads(*worked).changes.empty());
    EXPECT_EQ(WriteJob(worked->state, worked->windows), text);
}

TEST(WorkOutStoredLoads, EditedLoadsAreWorkedOutAndListed) {
    const CalcState s = Computed();
    struct Row {
        const char* field;
        const char* value;
        std::vector<std::string> changes;
    } rows[] = {
        {"BaseShearWidth", "1.0", {"Total base shear, width: 1.00 lbs -> 133.33 lbs"}},
        {"TotalWeight", "5", {"Total weight W: 5.00 lbs -> 2000.00 lbs"}},
        {"FloorForceDepth", "[41.33, 90]", {"Floor 2, depth: 90.00 lbs -> 92.00 lbs"}},
        {"WindwardWallTop", "99", {"Wall, windward wall top: 99.00 psf -> 13.60 psf"}},
        // A roof load without the mark of its calculation is worked out all the same.
        {"SnowLoads",
         "[21, 0, 0, 0, 0, 0, 0, 55, 0]",
         {"Unbalanced load on Multiple Roofs, peaks: 27.50 psf -> 10.50 psf",
          "Unbalanced load on Multiple Roofs, valleys: 165.00 psf -> 63.00 psf"}},
        {"DriftTopLoad",
         "80",
         {"Surcharge due to Drifts & Sliding snow, top: 80.00 psf -> 83.86 psf"}},
        // A load whose inputs are no longer there: none from the inputs.
        {"SoilFactorS",
         "0",
         {"Total base shear, width: 133.33 lbs -> none",
          "Total base shear, depth: 133.33 lbs -> none", "Total weight W: 2000.00 lbs -> none",
          "Floor 1, width: 41.33 lbs -> none", "Floor 1, depth: 41.33 lbs -> none",
          "Floor 2, width: 92.00 lbs -> none", "Floor 2, depth: 92.00 lbs -> none"}},
        {"DriftResultCase",
         "0",
         {"Surcharge due to Drifts & Sliding snow, top: 83.86 psf -> none",
          "Surcharge due to Drifts & Sliding snow, bottom: 21.00 psf -> none",
          "Surcharge due to Drifts & Sliding snow, width: 19.31 ft -> none"}},
        // Within the printed rounding: replaced without a word.
        {"BaseShearDepth", "133.331", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        Job job = Edited(s, r.field, r.value);
        EXPECT_EQ(Changes(job), r.changes);
        // Worked out once, the job stays as it is.
        WorkOutStoredLoads(job);
        EXPECT_TRUE(WorkOutStoredLoads(job).changes.empty());
    }
}

// A load whose inputs the job holds but that they cannot give is named, once, with the reason
// its window gives; the rest is worked out.
TEST(WorkOutStoredLoads, LoadsTheInputsCannotGiveAreNamed) {
    const std::string drift =
        "Surcharge due to Drifts & Sliding snow could not be worked out from the job's inputs: "
        "The ground snow load is so small that the balanced snow depth hb is 0 ft: there is no "
        "snow to drift. Check the ground snow load.";
    CalcState cleared = Computed();
    cleared.DriftTopLoad = 0; // as the window leaves it when pg became too small
    struct Row {
        const char* what;
        Job job;
        std::vector<std::string> refused;
    } rows[] = {
        {"a drift stored, pg too small", Edited(Computed(), "GroundSnowLoad", "1e-40"), {drift}},
        {"a drift's inputs without its load", Edited(cleared, "GroundSnowLoad", "1e-40"), {drift}},
        {"the seismic loads without a period",
         Edited(Computed(), "PeriodWidth", "0"),
         {"The seismic lateral loads could not be worked out from the job's inputs: YOU NEED TO "
          "OBTAIN A NATURAL PERIOD"}},
        {"a wall at a speed the table lacks",
         Edited(Computed(), "BaseWindSpeed", "75"),
         {"Wall pressures could not be worked out from the job's inputs: The code's table has no "
          "velocity pressure for a basic wind speed of 75 mph: pick 70, 80, 90, 100 or 110 mph "
          "with Wind Speed."}},
        {"every load worked out", Edited(Computed(), "GroundSnowLoad", "40"), {}},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(RefusedLoadLines(WorkOutStoredLoads(r.job).refused), r.refused);
    }
}

// A load too large to print its multiples, stored with the job: worked out again, the report
// has every line.
TEST(WorkOutStoredLoads, AHugeStoredLoadGoes) {
    CalcState s = Computed();
    ASSERT_FALSE(SelectRoofCase(s, UnbalancedMultiPeak).stopped);
    Job job = Edited(s, "SnowLoads", "[3e38, 0, 0, 0, 0, 0, 0, 3e38, 0]");
    CalcState all = job.state;
    all.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    ASSERT_FALSE(BuildReport(all).faults.empty());
    const auto changes = WorkOutStoredLoads(job).changes;
    // The flat roof, the peaks, and the valleys, which could not be printed as stored.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].name, "Unbalanced load on Multiple Roofs, valleys");
    EXPECT_EQ(changes[2].stored, "none");
    EXPECT_EQ(changes[0].name, "Flat Roofs < 30 deg., roof");
    EXPECT_EQ(changes[0].stored, Format(3e38f, "0.00") + " psf");
    EXPECT_EQ(changes[0].worked, "21.00 psf");
    all = job.state;
    all.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(BuildReport(all).faults.empty());
}

// A natural period that no formula gives stays an input, and the loads follow from it; the
// report, the sheet and the exports then print one figure for each load.
TEST(WorkOutStoredLoads, AStoredPeriodStaysAnInput) {
    Job job = Edited(Computed(), "PeriodWidth", "5.0");
    const auto changes = WorkOutStoredLoads(job).changes;
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().name, "Total base shear, width");
    EXPECT_EQ(changes.front().stored, "133.33 lbs");
    const CalcState& s = job.state;
    EXPECT_EQ(s.PeriodWidth, 5.0f);
    CalcState fresh = s;
    ASSERT_FALSE(CalculateLateralLoads(fresh).stopped);
    EXPECT_EQ(Format(s.BaseShearWidth, "0.00"), Format(fresh.BaseShearWidth, "0.00"));
    const std::string v = Format(s.BaseShearWidth, "0.00");
    EXPECT_EQ(changes.front().worked, v + " lbs");
    CalcState report = s;
    report.ReportContents = {0, 1, 0, 0, 0, 0, 0};
    const auto lines = BuildReport(report).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Total Base Shear Force, in the width dir. = " + v + " lbs"),
              lines.end());
    const auto sheet = BuildCalculationSheet(s).lines;
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "      = " + v + " lbs"), sheet.end());
    EXPECT_NE(ResultsCsv(s).find("Seismic,Base shear,width," + v + ",lbs"), std::string::npos);
    EXPECT_NE(ResultsJson(s).find("\"text\": \"" + v + "\""), std::string::npos);
}

TEST(WorkOutStoredLoads, TheLinesOpenShows) {
    EXPECT_TRUE(LoadChangeLines({}).empty());
    std::vector<LoadChange> changes;
    for (int i = 1; i <= 13; ++i)
        changes.push_back({"Floor " + std::to_string(i) + ", width", "1.00 lbs", "2.00 lbs"});
    const auto lines = LoadChangeLines(changes);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "The loads stored with the job are not what its inputs give; they "
                             "were worked out again:");
    EXPECT_EQ(lines[1], "Floor 1, width: 1.00 lbs stored, 2.00 lbs from the inputs");
    EXPECT_EQ(lines[10], "Floor 10, width: 1.00 lbs stored, 2.00 lbs from the inputs");
    EXPECT_EQ(lines.back(), "and 3 more");
    EXPECT_EQ(LoadChangeLines({changes.begin(), changes.begin() + 10}).size(), 11u);
}

} // namespace
} // namespace corvane
