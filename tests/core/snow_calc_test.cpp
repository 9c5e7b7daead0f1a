// The snow calculations: balanced, unbalanced and drift loads with the code's worked values,
// the checks in their order, every message word for word, and loads that follow pg, Ce and I.

#include "core/snow/snow_calc.h"

#include "core/state/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// pg, Ce ("All other structures", 0.7) and I chosen as the snow window leaves them.
CalcState Ready(float pg = 40, int exposure = 2, int importance = 0) {
    CalcState s;
    s.GroundSnowLoad = pg;
    SelectSnowExposure(s, exposure);
    SelectSnowImportance(s, importance);
    return s;
}

std::string F2(float v) {
    return Format(v, "0.00");
}

void ExpectOnly(const Outcome& out, const std::string& message) {
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.messages, std::vector<std::string>{message});
}

// Picks the roof case and, for an angle case, enters the angle.
Outcome Roof(CalcState& s, int roofCase, const char* angle = nullptr) {
    Outcome out = SelectRoofCase(s, roofCase);
    if (out.stopped || !angle) return out;
    return ApplyRoofAngle(s, angle);
}

TEST(SnowFactors, TablesByPosition) {
    CalcState s;
    const float ce[] = {0.6f, 0.9f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        SelectSnowExposure(s, i);
        EXPECT_EQ(s.SnowExposure, ce[i]);
    }
    const float importance[] = {1.0f, 1.1f, 1.2f, 0.8f};
    for (int i = 0; i < 4; ++i) {
        SelectSnowImportance(s, i);
        EXPECT_EQ(s.SnowImportance, importance[i]);
    }
    SelectSnowImportance(s, 4); // beyond the table: nothing
    SelectSnowExposure(s, -1);
    EXPECT_EQ(s.SnowImportance, 0.8f);
    EXPECT_EQ(s.SnowExposure, 0.7f);
    EXPECT_EQ(SnowRoofCaseTexts[9], std::string("Surcharge due to Drifts & Sliding snow"));
}

TEST(BalancedSnow, WorkedCasesAtPOf28) {
    struct Row {
        int roofCase;
        const char* angle;
        const char* shown; // nullptr: no load, message shown
    } rows[] = {
        {FlatRoof, nullptr, "28.00"},      {HeatedGreenhouse, nullptr, "23.24"},
        {MultipleRoofs, nullptr, "28.00"}, {SlopedRoof, "50", "14.00"},
        {SlopedRoof, "20", "35.00"},       {SlopedRoof, "70", nullptr},
        {SlopedRoof, "80", nullptr},       {CurvedRoof, "20", "28.00"},
        {CurvedRoof, "60", "7.00"},        {CurvedRoof, "30", "28.00"},
        {CurvedRoof, "75", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "case " << r.roofCase << ", A " << (r.angle ? r.angle : "-"));
        CalcState s = Ready();
        const Outcome out = Roof(s, r.roofCase, r.angle);
        EXPECT_FALSE(out.stopped);
        if (r.shown) {
            EXPECT_TRUE(out.messages.empty());
            EXPECT_EQ(F2(s.SnowLoads[r.roofCase]), r.shown);
        } else {
            EXPECT_EQ(out.messages,
                      std::vector<std::string>{"Slope is so steep that there is no snow load!"});
            EXPECT_EQ(s.SnowLoads[r.roofCase], 0);
        }
        EXPECT_EQ(s.SnowRoofCase, r.roofCase);
    }
    CalcState s = Ready(25, 0, 1); // Ce 0.6, I 1.1
    ASSERT_FALSE(Roof(s, FlatRoof).stopped);
    EXPECT_EQ(F2(s.SnowLoads[FlatRoof]), "16.50");
    EXPECT_FLOAT_EQ(SlopeFactor(20), 1.25f);
}

TEST(BalancedSnow, ChecksInOrderForEveryPosition) {
    struct Row {
        float pg;
        int exposure, importance; // -1: not chosen
        const char* message;
    } rows[] = {
        {0, -1, -1, "Your Ground snow load is 0!"},
        {-5, 2, 0, "Your Ground snow load is 0!"},
        {30, -1, 0, "You need to enter a snow exposure factor!"},
        {30, 2, -1, "You need to enter an importance factor!"},
    };
    for (const Row& r : rows) {
        for (int position = 0; position <= 9; ++position) {
            SCOPED_TRACE(testing::Message() << r.message << ", position " << position);
            CalcState s;
            s.GroundSnowLoad = r.pg;
            SelectSnowExposure(s, r.exposure);
            SelectSnowImportance(s, r.importance);
            s.SnowLoads[1] = 5;
            ExpectOnly(SelectRoofCase(s, position), r.message);
            EXPECT_EQ(s.SnowRoofCase, position);
            EXPECT_EQ(s.SnowLoads[1], 5);
        }
    }
    // ENTER checks again: pg gone since the case was picked.
    CalcState s = Ready();
    ASSERT_FALSE(SelectRoofCase(s, SlopedRoof).stopped);
    s.GroundSnowLoad = 0;
    ExpectOnly(ApplyRoofAngle(s, "40"), "Your Ground snow load is 0!");
    EXPECT_EQ(s.SnowLoads[SlopedRoof], 0);
    // An angle too large for the state.
    s.GroundSnowLoad = 40;
    ExpectOnly(ApplyRoofAngle(s, "1e39"), "The roof angle \"1e39\" is too large for the program.");
}

TEST(UnbalancedSnow, GableBands) {
    struct Row {
        const char* angle;
        int16_t gable; // -1: unchanged
        const char* load;
        const char* message;
    } rows[] = {
        {"2.3", 1, "28.00", nullptr},
        {"2.4", 2, "28.00", nullptr},
        {"20", 2, "28.00", nullptr},
        {"25", 3, "35.00", nullptr},
        {"30", 3, "35.00", nullptr},
        {"50", 3, "17.50", nullptr},
        {"70", 3, "0.00", nullptr}, // Cs 0: no load, no message
        {"71", -1, "0.00", "SLOPE IS TO LARGE, NO SNOW LOAD EXISTS!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.angle);
        CalcState s = Ready();
        s.GableUnbalancedCase = 9; // marks "unchanged"
        const Outcome out = Roof(s, UnbalancedGable, r.angle);
        EXPECT_FALSE(out.stopped);
        EXPECT_EQ(out.messages.empty(), r.message == nullptr);
        if (r.message) {
            EXPECT_EQ(out.messages[0], r.message);
        }
        EXPECT_EQ(s.GableUnbalancedCase, r.gable < 0 ? 9 : r.gable);
        EXPECT_EQ(F2(s.SnowLoads[UnbalancedGable]), r.load);
    }
}

TEST(UnbalancedSnow, CurvedAndMultiPeakBaseValues) {
    CalcState s = Ready();
    ASSERT_FALSE(Roof(s, UnbalancedCurved, "60").stopped);
    EXPECT_EQ(F2(s.SnowLoads[UnbalancedCurved]), "7.00");
    ASSERT_FALSE(Roof(s, UnbalancedCurved, "10").stopped);
    EXPECT_EQ(F2(s.SnowLoads[UnbalancedCurved]), "28.00");
    const Outcome steep = Roof(s, UnbalancedCurved, "70");
    EXPECT_EQ(steep.messages,
              std::vector<std::string>{"Slope is so steep that there is no snow load!"});
    EXPECT_EQ(s.SnowLoads[UnbalancedCurved], 0);
    ASSERT_FALSE(Roof(s, UnbalancedMultiPeak).stopped);
    EXPECT_EQ(F2(s.SnowLoads[UnbalancedMultiPeak]), "28.00");
}

TEST(DriftSnow, WorkedCases) {
    // pg 30, Ce 0.7, I 1.0: pf 21, density 17.9, hb 1.17.
    struct Row {
        int16_t driftCase;
        DriftInputs in;
        const char *hd, *top, *width, *hd1, *hd2, *wd1, *wd2;
    } rows[] = {
        {1,
         {"100", "", "", "6", "", false},
         "3.51",
         "83.86",
         "19.31",
         "0.00",
         "0.00",
         "0.00",
         "0.00"},
        {1,
         {"100", "", "", "6", "", true},
         "4.83",
         "107.40",
         "19.31",
         "0.00",
         "0.00",
         "0.00",
         "0.00"},
        {2,
         {"100", "", "", "6", "10", false},
         "1.76",
         "52.43",
         "19.31",
         "0.00",
         "0.00",
         "0.00",
         "0.00"},
        {3,
         {"", "40", "10", "6", "", false},
         "1.66",
         "50.69",
         "19.31",
         "1.66",
         "0.83",
         "0.00",
         "0.00"},
        {4,
         {"", "100", "50", "8", "", false},
         "3.51",
         "83.86",
         "27.31",
         "3.51",
         "2.48",
         "27.31",
         "27.31"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "case " << r.driftCase << ", sliding " << r.in.sliding);
        CalcState s = Ready(30);
        s.DriftCase = r.driftCase;
        const Outcome out = RunDriftCalculation(s, r.in);
        EXPECT_FALSE(out.stopped);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(F2(s.DriftBottomLoad), "21.00");
        EXPECT_EQ(F2(s.SnowDensity), "17.90");
        EXPECT_EQ(F2(s.BalancedSnowDepth), "1.17");
        EXPECT_EQ(F2(s.DriftHeight), r.hd);
        EXPECT_EQ(F2(s.DriftTopLoad), r.top);
        EXPECT_EQ(F2(s.DriftWidth), r.width);
        EXPECT_EQ(F2(s.DriftHeight1), r.hd1);
        EXPECT_EQ(F2(s.DriftHeight2), r.hd2);
        EXPECT_EQ(F2(s.DriftWidth1), r.wd1);
        EXPECT_EQ(F2(s.DriftWidth2), r.wd2);
        EXPECT_EQ(s.DriftResultCase, r.driftCase);
    }
    // Case 3 takes at most 25 ft of roof on each side; the lengths are kept as entered.
    CalcState s = Ready(30), at25 = Ready(30);
    s.DriftCase = at25.DriftCase = 3;
    ASSERT_FALSE(RunDriftCalculation(s, {"", "40", "10", "6", "", false}).stopped);
    ASSERT_FALSE(RunDriftCalculation(at25, {"", "25", "10", "6", "", false}).stopped);
    EXPECT_EQ(s.RoofLength1, 40.0f);
    EXPECT_EQ(s.RoofLength2, 10.0f);
    EXPECT_EQ(s.DriftHeight1, at25.DriftHeight1);
    EXPECT_EQ(s.DriftTopLoad, at25.DriftTopLoad);
    EXPECT_NE(s.DriftHeight1, s.DriftHeight2);
    // A heavy snow region: the density is limited to 35 pcf.
    CalcState heavy = Ready(200);
    heavy.DriftCase = 1;
    ASSERT_FALSE(RunDriftCalculation(heavy, {"100", "", "", "20", "", false}).stopped);
    EXPECT_EQ(heavy.SnowDensity, 35.0f);
}

TEST(DriftSnow, NoDriftAndRefusals) {
    struct Row {
        int16_t driftCase;
        DriftInputs in;
        float pg;
        const char* message;
        bool stops; // a refusal stores nothing; a finding of no drift stores a load of 0
        int exposure = 2, importance = 0;
    } rows[] = {
        {1,
         {"100", "", "", "1.4", "", false},
         30,
         "LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !",
         false},
        {2, {"100", "", "", "6", "20", false}, 30, "'S' IS GREATER THAN 20', NO DRIFTING !", false},
        {1, {"0", "", "", "6", "", false}, 30, "YOU NEED A VALUE FOR Wb!", true},
        {2, {"100", "", "", "", "5", false}, 30, "YOU NEED A VALUE FOR hr !", true},
        {2,
         {"100", "", "", "abc", "5", false},
         30,
         "The step height hr \"abc\" is not a number.",
         true},
        {2,
         {"100", "", "", "6", "5 ft", false},
         30,
         "The separation S \"5 ft\" is not a number. Type the number alone, without its unit: 5.",
         true},
        // Only the boxes of the configuration are read: a hidden one may hold anything.
        {1, {"100", "x", "1,5", "0", "y", false}, 30, "YOU NEED A VALUE FOR hr !", true},
        {3, {"", "", "10", "6", "", false}, 30, "YOU NEED A VALUE FOR Wb1!", true},
        {4, {"", "10", "-1", "6", "", false}, 30, "YOU NEED A VALUE FOR Wb2!", true},
        {3, {"", "10", "10", "", "", false}, 30, "YOU NEED A VALUE FOR hr !", true},
        {1, {"100", "", "", "6", "", false}, 0, "YOU NEED A GROUND SNOW LOAD !", true},
        {0,
         {"100", "", "", "6", "", false},
         30,
         "Pick one of the four drift configurations first.",
         true},
        {1,
         {"1e39", "", "", "6", "", false},
         30,
         "The roof length Wb \"1e39\" is too large for the program.",
         true},
        // The balanced snow is worked out before the dimensions are checked: its depth and its
        // faults come first.
        {1,
         {"0", "", "", "6", "", false},
         1e-38f,
         "The ground snow load is so small that the balanced snow depth hb is 0 ft: there is no "
         "snow to drift. Check the ground snow load.",
         true},
        {3, {"", "", "", "", "", false}, 3.4e38f, OverflowText, true, 1, 2}, // 0.9 x 1.2 x pg
        // Each configuration checks its own dimensions in its own order, S after Wb and hr.
        {2, {"0", "", "", "6", "-1", false}, 30, "YOU NEED A VALUE FOR Wb!", true},
        {2, {"100", "", "", "0", "-1", false}, 30, "YOU NEED A VALUE FOR hr !", true},
        {4, {"", "0", "10", "0", "", false}, 30, "YOU NEED A VALUE FOR Wb1!", true},
        {4, {"", "10", "0", "", "", false}, 30, "YOU NEED A VALUE FOR Wb2!", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        CalcState s = Ready(r.pg, r.exposure, r.importance);
        s.DriftCase = r.driftCase;
        s.DriftTopLoad = 77;
        s.DriftResultCase = 1;
        const Outcome out = RunDriftCalculation(s, r.in);
        EXPECT_EQ(out.stopped, r.stops);
        EXPECT_EQ(out.messages, std::vector<std::string>{r.message});
        EXPECT_EQ(s.DriftTopLoad, r.stops ? 77.0f : 0.0f);
    }
    CalcState s = Ready(30);
    s.SnowExposure = 0;
    s.DriftCase = 1;
    ExpectOnly(RunDriftCalculation(s, {"100", "", "", "6", "", false}),
               "YOU NEED AN EXPOSURE FACTOR !");
    s.SnowExposure = 0.7f;
    s.SnowImportance = 0;
    ExpectOnly(RunDriftCalculation(s, {"100", "", "", "6", "", false}),
               "YOU NEED AN IMPORTANCE FACTOR !");

    // A ground snow load of next to nothing: no snow to drift, or a drift, but never a bare
    // run-time fault for a depth too shallow to divide by.
    const std::string none = "The ground snow load is so small that the balanced snow depth hb "
                             "is 0 ft: there is no snow to drift. Check the ground snow load.";
    for (float pg : {2e-44f, 1e-40f, 1e-38f, 1.5e-37f, 3e-37f, 3.5e-37f, 1e-36f, 1e-30f}) {
        for (int c = 1; c <= 4; ++c) {
            SCOPED_TRACE(testing::Message() << "pg " << pg << ", configuration " << c);
            CalcState tiny = Ready(pg);
            tiny.DriftCase = static_cast<int16_t>(c);
            const Outcome out = RunDriftCalculation(tiny, {"100", "60", "20", "6", "5", true});
            for (const std::string& m : out.messages)
                EXPECT_TRUE(m != OverflowText && m != DivisionByZeroText) << m;
            if (pg < 1e-37f) {
                EXPECT_EQ(out.messages, std::vector<std::string>{none});
            }
        }
    }
}

// A run that finds no drift stores its inputs and what it had found so far, with a top load of
// 0: at S of 20 ft or more no height yet, at a level snow too low the heights at the clear
// height hc = hr - hb (1.4 - 1.17 ft), those of both sides where both feed the drift.
TEST(DriftSnow, NoDriftStoresWhatItFound) {
    struct Row {
        int16_t driftCase;
        DriftInputs in;
        const char* message;
        float wb, wb1, wb2, hr, gap;
        const char *hd, *hd1, *hd2;
    } rows[] = {
        {2,
         {"100", "30", "40", "6", "25", true},
         "'S' IS GREATER THAN 20', NO DRIFTING !",
         100,
         0,
         0,
         6,
         25,
         "0.00",
         "0.00",
         "0.00"},
        {1,
         {"100", "30", "40", "1.4", "5", false},
         "LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !",
         100,
         0,
         0,
         1.4f,
         0,
         "0.23",
         "0.00",
         "0.00"},
        {4,
         {"100", "30", "40", "1.4", "5", true},
         "LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !",
         0,
         30,
         40,
         1.4f,
         0,
         "0.23",
         "0.23",
         "0.23"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "configuration " << r.driftCase);
        CalcState s = Ready(30);
        s.DriftCase = r.driftCase;
        s.DriftTopLoad = s.DriftWidth = s.DriftWidth1 = s.DriftWidth2 = 77;
        const Outcome out = RunDriftCalculation(s, r.in);
        EXPECT_FALSE(out.stopped);
        EXPECT_EQ(out.messages, std::vector<std::string>{r.message});
        EXPECT_EQ(s.DriftResultCase, r.driftCase);
        EXPECT_EQ(s.DriftSliding, r.in.sliding ? 1 : 0);
        EXPECT_EQ(s.UpperRoofLength, r.wb);
        EXPECT_EQ(s.RoofLength1, r.wb1);
        EXPECT_EQ(s.RoofLength2, r.wb2);
        EXPECT_EQ(s.RoofStepHeight, r.hr);
        EXPECT_EQ(s.BuildingSeparation, r.gap);
        EXPECT_EQ(F2(s.DriftBottomLoad), "21.00");
        EXPECT_EQ(F2(s.SnowDensity), "17.90");
        EXPECT_EQ(F2(s.BalancedSnowDepth), "1.17");
        EXPECT_EQ(F2(s.DriftHeight), r.hd);
        EXPECT_EQ(F2(s.DriftHeight1), r.hd1);
        EXPECT_EQ(F2(s.DriftHeight2), r.hd2);
        EXPECT_EQ(s.DriftTopLoad, 0);
        EXPECT_EQ(s.DriftWidth, 0);
        EXPECT_EQ(s.DriftWidth1, 0);
        EXPECT_EQ(s.DriftWidth2, 0);
        EXPECT_TRUE(SnowSteps(s).empty()); // no drift load, no working on the sheet
    }
}

// Ordinary inputs that gave wrong loads: a drift height below 0, the corner drifts' heights
// without the sliding increase or the limit, an empty angle taken for 0 degrees, a negative gap,
// the greenhouse load rounded twice, a balanced depth of 0.
TEST(SnowOrdinaryInputs, LoadsAsTheCodeGivesThem) {
    struct Row {
        const char* what;
        float pg;
        int exposure; // position: 1 is Ce 0.9, 2 is Ce 0.7
        int16_t driftCase;
        DriftInputs in;
        // printed: hd, top, bottom, width, hd1, hd2, wd1, wd2 (nullptr: not checked)
        const char *hd, *top, *bottom, *width, *hd1, *hd2, *wd1, *wd2;
        const char* message = nullptr; // refused: nothing stored
    } rows[] = {
        {"short upper roof",
         5,
         2,
         1,
         {"1", "", "", "1", "", false},
         "0.00",
         "3.50",
         "3.50",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr},
        {"short upper roof, sliding",
         5,
         2,
         1,
         {"1", "", "", "1", "", true},
         "0.00",
         "3.50",
         "3.50",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr},
        {"top no lower than bottom",
         20,
         2,
         1,
         {"2.7", "", "", "3", "", false},
         "0.00",
         "14.00",
         "14.00",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr},
        {"short roofs beside a gap",
         20,
         2,
         2,
         {"2.7", "", "", "3", "5", false},
         "0.00",
         "14.00",
         "14.00",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr},
        {"corner, sliding",
         30,
         2,
         4,
         {"", "100", "50", "8", "", true},
         "4.92",
         nullptr,
         "21.00",
         "27.31",
         "4.92",
         "3.47",
         "27.31",
         "27.31"},
        {"corner, low step",
         30,
         2,
         4,
         {"", "100", "50", "3", "", false},
         "1.83",
         nullptr,
         "21.00",
         "7.31",
         "1.83",
         "1.83",
         "7.31",
         "7.31"},
        {"projection, low step",
         30,
         2,
         3,
         {"", "40", "10", "3", "", true},
         "1.83",
         nullptr,
         "21.00",
         "7.31",
         "1.83",
         "1.16",
         nullptr,
         nullptr},
        {"negative gap",
         30,
         2,
         2,
         {"100", "", "", "6", "-5", false},
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "'S', the gap between the buildings, cannot be less than 0 ft: enter the horizontal "
         "distance between them."},
        {"no balanced depth",
         1e-44f,
         2,
         1,
         {"100", "", "", "6", "", false},
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "The ground snow load is so small that the balanced snow depth hb is 0 ft: there is no "
         "snow to drift. Check the ground snow load."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CalcState s = Ready(r.pg, r.exposure);
        s.DriftCase = r.driftCase;
        const Outcome out = RunDriftCalculation(s, r.in);
        if (r.message) {
            ExpectOnly(out, r.message);
            EXPECT_EQ(s.DriftResultCase, 0);
            EXPECT_EQ(s.DriftBottomLoad, 0);
            continue;
        }
        ASSERT_FALSE(out.stopped);
        EXPECT_TRUE(out.messages.empty());
        const std::pair<const char*, float> printed[] = {
            {r.hd, s.DriftHeight},   {r.top, s.DriftTopLoad}, {r.bottom, s.DriftBottomLoad},
            {r.width, s.DriftWidth}, {r.hd1, s.DriftHeight1}, {r.hd2, s.DriftHeight2},
            {r.wd1, s.DriftWidth1},  {r.wd2, s.DriftWidth2}};
        for (const auto& [text, value] : printed) {
            if (text) {
                EXPECT_EQ(F2(value), text);
            }
        }
        EXPECT_GE(s.DriftTopLoad, s.DriftBottomLoad);
    }

    // An empty or non-numeric angle is no angle of 0 degrees, for every angle case; the angle is
    // read only once pg, Ce and I are there.
    const std::pair<const char*, const char*> noAngles[] = {
        {"", "Enter the roof angle in degrees."},
        {"  ", "Enter the roof angle in degrees."},
        {"abc", "The roof angle \"abc\" is not a number."},
        {"-", "The roof angle \"-\" is not a number."},
        {"30 deg", "The roof angle \"30 deg\" is not a number. Type the number alone, without "
                   "its unit: 30."}};
    for (int c : {SlopedRoof, CurvedRoof, UnbalancedGable, UnbalancedCurved})
        for (const auto& [angle, message] : noAngles) {
            SCOPED_TRACE(testing::Message() << "case " << c << ", angle '" << angle << "'");
            CalcState s = Ready();
            ExpectOnly(Roof(s, c, angle), message);
            EXPECT_EQ(s.SnowLoads[c], 0);
            EXPECT_EQ(s.SnowCaseComputed[c], 0);
            EXPECT_EQ(s.SnowRoofAngle, 0);
        }
    CalcState zero = Ready(0);
    zero.SnowRoofCase = SlopedRoof;
    ExpectOnly(ApplyRoofAngle(zero, "1e39"), "Your Ground snow load is 0!");

    // The greenhouse: 0.83 Ce I pg worked out once.
    for (const auto& [pg, shown] : {std::pair{35.0f, "26.14"}, {45.0f, "33.61"}}) {
        CalcState s = Ready(pg, 1);
        ASSERT_FALSE(Roof(s, HeatedGreenhouse).stopped);
        EXPECT_EQ(F2(s.SnowLoads[HeatedGreenhouse]), shown);
        s.GroundSnowLoad = 0; // and the same when it follows pg
        SnowInputsChanged(s);
        s.GroundSnowLoad = pg;
        SnowInputsChanged(s);
        EXPECT_EQ(F2(s.SnowLoads[HeatedGreenhouse]), shown);
    }

    // The line that says a load was cleared comes once, not again for the same value.
    CalcState s = Ready(30);
    ASSERT_FALSE(Roof(s, FlatRoof).stopped);
    s.DriftCase = 1;
    ASSERT_FALSE(RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);
    s.GroundSnowLoad = 1e-44f;
    EXPECT_EQ(
        SnowInputsChanged(s),
        (std::vector<std::string>{
            "Surcharge due to Drifts & Sliding snow cleared: The ground snow load is so small "
            "that the balanced snow depth hb is 0 ft: there is no snow to drift. Check the "
            "ground snow load."}));
    EXPECT_TRUE(SnowInputsChanged(s).empty());
    s.GroundSnowLoad = 0;
    EXPECT_EQ(
        SnowInputsChanged(s),
        std::vector<std::string>{"Flat Roofs < 30 deg. cleared: Your Ground snow load is 0!"});
    EXPECT_TRUE(SnowInputsChanged(s).empty());
}

TEST(SnowResults, EraseClearAndCancel) {
    CalcState s = Ready(30);
    ASSERT_FALSE(Roof(s, FlatRoof).stopped);
    ASSERT_FALSE(Roof(s, HeatedGreenhouse).stopped);
    s.DriftCase = 1;
    ASSERT_FALSE(RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);
    EraseSnowResult(s, HeatedGreenhouse);
    EXPECT_EQ(s.SnowLoads[HeatedGreenhouse], 0);
    EXPECT_NE(s.SnowLoads[FlatRoof], 0);
    EraseSnowResult(s, 0); // positions outside 1 to 9 erase nothing
    EraseSnowResult(s, 10);
    EXPECT_NE(s.SnowLoads[FlatRoof], 0);
    EraseSnowResult(s, DriftSurcharge);
    EXPECT_EQ(s.DriftTopLoad, 0);
    EXPECT_EQ(s.UpperRoofLength, 0);
    EXPECT_EQ(s.RoofStepHeight, 0);
    ClearSnowResults(s);
    EXPECT_EQ(s.SnowLoads[FlatRoof], 0);
    EXPECT_EQ(s.GroundSnowLoad, 30); // pg, Ce and I stay
    EXPECT_EQ(s.SnowExposure, 0.7f);
    EXPECT_TRUE(SnowInputsChanged(s).empty()); // nothing left to follow
    EXPECT_EQ(s.SnowLoads[FlatRoof], 0);

    ASSERT_FALSE(RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);
    CancelDrift(s);
    EXPECT_EQ(s.DriftTopLoad, 0);
    EXPECT_TRUE(SnowInputsChanged(s).empty());
    EXPECT_EQ(s.DriftTopLoad, 0);
}

TEST(SnowInputsChanged, LoadsFollowPgCeAndI) {
    CalcState s = Ready(40); // P 28
    ASSERT_FALSE(Roof(s, FlatRoof).stopped);
    ASSERT_FALSE(Roof(s, SlopedRoof, "50").stopped);
    ASSERT_FALSE(Roof(s, UnbalancedGable, "25").stopped);
    ASSERT_FALSE(Roof(s, CurvedRoof, "20").stopped); // the last angle typed is not the others'
    s.DriftCase = 1;
    ASSERT_FALSE(RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);

    // pg 30: P 21, each case with its own angle, and the drift of pg 30.
    s.GroundSnowLoad = 30;
    EXPECT_TRUE(SnowInputsChanged(s).empty());
    EXPECT_EQ(F2(s.SnowLoads[FlatRoof]), "21.00");
    EXPECT_EQ(F2(s.SnowLoads[SlopedRoof]), "10.50");
    EXPECT_EQ(F2(s.SnowLoads[UnbalancedGable]), "26.25");
    EXPECT_EQ(F2(s.SnowLoads[CurvedRoof]), "21.00");
    EXPECT_EQ(F2(s.DriftTopLoad), "83.86");

    // No exposure: every load cleared, saying why; back with the exposure.
    s.SnowExposure = 0;
    const std::string why = "You need to enter a snow exposure factor!";
    EXPECT_EQ(
        SnowInputsChanged(s),
        (std::vector<std::string>{
            "Flat Roofs < 30 deg. cleared: " + why, "Sloped Roofs > 30 deg. cleared: " + why,
            "Curved Roofs cleared: " + why,
            "Unbalanced Load for Hip and Gable Roofs cleared: " + why,
            "Surcharge due to Drifts & Sliding snow cleared: YOU NEED AN EXPOSURE FACTOR !"}));
    EXPECT_EQ(s.SnowLoads[FlatRoof], 0);
    EXPECT_EQ(s.DriftTopLoad, 0);
    SelectSnowExposure(s, 2);
    EXPECT_TRUE(SnowInputsChanged(s).empty());
    EXPECT_EQ(F2(s.SnowLoads[SlopedRoof]), "10.50");
    EXPECT_EQ(F2(s.DriftTopLoad), "83.86");
}

// The steps a source names, by the step's name, in order.
std::vector<std::string> Sources(const CalculationSteps& steps, const std::string& name) {
    std::vector<std::string> sources;
    for (const CalculationStep& step : steps)
        if (step.name == name) sources.push_back(step.source);
    return sources;
}

// pg, Ce and I ahead of the loads, each with the row it was picked from; each roof case names
// itself, and every step that multiplies by Ce says that the program's Ce holds the code's 0.7.
TEST(SnowSteps, FactorsAndRoofCasesNameWhereTheyCameFrom) {
    const struct {
        int exposure, importance;
        const char *ce, *i;
    } rows[] = {
        {0, 2,
         "the exposure table: Roofs located in open terrain, extending 1/2 mile from structure",
         "the importance table: Buildings classified as essential facilities"},
        {1, 3, "the exposure table: Structures in densely forested or sheltered areas",
         "the importance table: Buildings that represent a low hazard to human life"},
        {2, 1, "the exposure table: All other structures",
         "the importance table: For use group A, with more than 300 people congregated"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ce);
        CalcState s = Ready(30, r.exposure, r.importance);
        ASSERT_FALSE(Roof(s, FlatRoof).stopped);
        ASSERT_FALSE(Roof(s, HeatedGreenhouse).stopped);
        const CalculationSteps steps = SnowSteps(s);
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(steps[0].symbol, "pg");
        EXPECT_EQ(steps[0].source, "the ground snow map");
        EXPECT_EQ(steps[1].symbol, "Ce");
        EXPECT_EQ(steps[1].source, r.ce);
        EXPECT_EQ(steps[2].symbol, "I");
        EXPECT_EQ(steps[2].source, r.i);
        EXPECT_EQ(Sources(steps, "Roof case"),
                  (std::vector<std::string>{"Flat Roofs < 30 deg. (the structure type list)",
                                            "Heated Green houses (the structure type list)"}));
    }
    CalcState s = Ready(30);
    ASSERT_FALSE(Roof(s, FlatRoof).stopped);
    ASSERT_FALSE(Roof(s, HeatedGreenhouse).stopped);
    s.DriftCase = 1;
    ASSERT_FALSE(RunDriftCalculation(s, {"100", "", "", "10", "", false}).stopped);
    const CalculationSteps steps = SnowSteps(s);
    int withCe = 0;
    for (const CalculationStep& step : steps) {
        if (step.formula.find("{Ce}") == std::string::npos) continue;
        ++withCe;
        EXPECT_EQ(step.source, "the program's Ce table carries the code's factor 0.7") << step.name;
    }
    EXPECT_EQ(withCe, 3); // P of the flat roof, the greenhouse's load, pf of the drift
    // A factor that no row holds (a job edited by hand): the table alone.
    s.SnowExposure = 0.75f;
    EXPECT_TRUE(SnowInputsChanged(s).empty());
    EXPECT_EQ(SnowSteps(s)[1].source, "from the exposure table");
}

// The drift's configuration with the dimensions it reads, as they were entered.
TEST(SnowSteps, TheDriftNamesItsConfigurationAndDimensions) {
    const struct {
        int configuration;
        DriftInputs in;
        const char* source;
    } rows[] = {
        {1,
         {"100", "60", "20", "10", "5", false},
         "Lower Roof, with Wb = 100 ft, hr = 10 ft as entered"},
        {2,
         {"100", "60", "20", "10", "5", false},
         "Adjacent Roof, with Wb = 100 ft, S = 5 ft, hr = 10 ft as entered"},
        {3,
         {"100", "40", "12.5", "8", "5", true},
         "Roof Projection, with Wb1 = 40 ft, Wb2 = 12.5 ft, hr = 8 ft as entered"},
        {4,
         {"100", "60", "20", "8", "5", false},
         "Intersecting Roofs, with Wb1 = 60 ft, Wb2 = 20 ft, hr = 8 ft as entered"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        CalcState s = Ready(30);
        s.DriftCase = static_cast<int16_t>(r.configuration);
        ASSERT_FALSE(RunDriftCalculation(s, r.in).stopped);
        ASSERT_NE(s.DriftTopLoad, 0);
        EXPECT_EQ(Sources(SnowSteps(s), "Drift configuration"), std::vector<std::string>{r.source});
    }
}

} // namespace
} // namespace corvane
