// The wind calculations: velocity pressures, the checks common to every structure type and the
// coefficients of each type, every message word for word, and what a refusal leaves behind.

#include "core/wind/wind_calc.h"

#include "core/state/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Exposure, speed and importance chosen, as the wind window and the map leave them.
CalcState Ready(int16_t exposure = 1, float speed = 90, float importance = 1.0f) {
    // The wind fields are written after InitialiseState, so each test starts from an initialised
    // state and differs only in what it sets itself. With the defaults it stands for exposure B at
    // 90 mph.
    CalcState s;
    InitialiseState(s);
    s.WindExposure = exposure;
    s.BaseWindSpeed = speed;
    // The factor is set bare, without SelectWindImportance, so no row of the importance table is
    // recorded with it. The WindSteps test builds on this when it picks its rows afterwards.
    s.WindImportance = importance;
    return s;
}

// The five boxes are positional and change meaning with the type: H1, H2, L, B and the slope a for
// walls and roofs, but D in the third box for a chimney, W there for a solid sign, gross and solid
// area in the second and third for a tower, and gross area, solid area and diameter in the last
// three for an open sign. The argument sub is the sub menu choice; 0 means none was picked.
Outcome Calc(CalcState& s, int16_t type, std::array<std::string, 5> boxes, int16_t sub = 0) {
    return CalculateWindPressures(s, {std::move(boxes), type, sub});
}

// Comparing the text with two decimals keeps the last bits of a single out of the tests: a product
// that lands a hair beside -18.9 still reads "-18.90".
std::string F2(float v) {
    return Format(v, "0.00");
}

// The whole list is compared, so a second message fails the test just as a wrong or missing one
// does.
void ExpectOnly(const Outcome& out, const std::string& message) {
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.messages, std::vector<std::string>{message});
}

// Whether any wind pressure or stored input is set.
bool Calculated(const CalcState& s) {
    // Types count from 1, so the upper bound is included. An empty optional is a box the type does
    // not read, as the wall's fifth, and a stored 0 counts as not set.
    for (int16_t type = 1; type <= WindStructureCount; ++type)
        for (const auto& v : StoredWindInputs(s, type))
            if (v && *v != 0) return true;
    return false;
}

// Notes are left out of this check: a ratio between two table ranges still counts as done, and the
// tests that care about its note compare it themselves.
void ExpectDone(const Outcome& out) {
    EXPECT_FALSE(out.stopped);
    // The streamed text is evaluated only when the expectation fails, which means the list has an
    // entry, so front() is not reached on an empty list.
    EXPECT_TRUE(out.messages.empty()) << out.messages.front();
}

// --- velocity pressures ---------------------------------------------------------------------

TEST(VelocityPressure, BandsTakeTheirLowerEdgeAndStopAbove400Feet) {
    // Pairs of rows sit on both sides of an edge: in exposure B at 70 mph, 19.99 ft gives 9 and 20
    // ft gives 10; at 110 mph, 99.9 ft gives 34 and 100 ft gives 40. The last band includes 400 ft
    // itself, while 400.5 ft has no pressure.
    struct Row {
        int16_t exposure;
        float speed, height;
        float q; // 0: none, with the message
    } rows[] = {
        {1, 70, 0, 9},       {1, 70, 19.99f, 9}, {1, 70, 20, 10},     {1, 80, 39.9f, 13},
        {1, 90, 40, 21},     {1, 100, 60, 28},   {1, 110, 99.9f, 34}, {1, 110, 100, 40},
        {1, 90, 150, 29},    {1, 90, 200, 33},   {1, 90, 300, 37},    {1, 110, 400, 56},
        {2, 70, 0, 15},      {2, 80, 30, 21},    {2, 90, 45, 31},     {2, 100, 80, 41},
        {2, 110, 120, 56},   {2, 70, 199, 24},   {2, 80, 250, 33},    {2, 110, 400, 68},
        {2, 100, 400.5f, 0}, {1, 70, 1e30f, 0},
    };
    for (const Row& r : rows) {
        // All rows run through the same assertions, so this trace is what tells which of them
        // failed.
        SCOPED_TRACE(testing::Message() << "exposure " << r.exposure << ", " << r.speed << " mph, "
                                        << r.height << " ft");
        CalcState s = Ready(r.exposure, r.speed);
        std::string message;
        const auto q = VelocityPressure(s, r.height, message);
        if (r.q > 0) {
            // This one must be an ASSERT: the next line dereferences the optional, which is
            // undefined when it holds nothing.
            ASSERT_TRUE(q.has_value());
            // An exact comparison works here because the table's pressures are whole numbers,
            // which a single holds without error.
            EXPECT_EQ(*q, r.q);
            EXPECT_TRUE(message.empty());
        } else {
            EXPECT_FALSE(q.has_value());
            EXPECT_EQ(message, "MAX HEIGHT IN THIS PROGRAM IS 400 FT");
        }
    }
    // A speed the table has no column for.
    CalcState s = Ready(1, 85);
    std::string message;
    // A height of 10 ft lies inside the table, so the speed is the one thing left that can cause
    // the refusal.
    EXPECT_FALSE(VelocityPressure(s, 10, message).has_value());
    EXPECT_EQ(message, "The code's table has no velocity pressure for a basic wind speed of 85 "
                       "mph: pick 70, 80, 90, 100 or 110 mph with Wind Speed.");
}

// --- common checks --------------------------------------------------------------------------

TEST(CalculateWindPressures, CommonChecksInOrder) {
    // Several rows hold more than one mistake, which pins the order of the checks. The first lacks
    // exposure, importance and speed and hears of the exposure; the third has negative heights but
    // hears of the missing speed; the fourth has L = -1 but hears of the 85 mph; the fifth has
    // both H2 and L negative and hears of the heights. Moving a check up or down in the
    // calculation changes which message these rows get.
    const int16_t wall = WallStructure, solid = SolidSignStructure;
    struct Row {
        int16_t exposure;
        // A 0 in either field stands for nothing chosen yet, as does exposure 0.
        float speed, importance;
        int16_t type;
        // The boxes are raw text, so that parsing is tested too: "1e39" is a well-formed number
        // but beyond the range of a single, about 3.4e38, and gets a different message from "30
        // ft" or "8,4".
        std::array<std::string, 5> boxes;
        const char* message;
    } rows[] = {
        {0, 0, 0, wall, {"10", "30", "100", "50", ""}, "PLEASE SELECT EXPOSURE CLASSIFICATION"},
        {1, 0, 0, wall, {"10", "30", "100", "50", ""}, "PLEASE SELECT STRUCTURE IMPORTANCE"},
        {2, 0, 1, wall, {"-1", "-1", "-1", "50", ""}, "PLEASE SELECT WIND SPEED"},
        {2,
         85,
         1,
         wall,
         {"10", "5", "-1", "50", ""},
         "The code's table has no velocity pressure for a basic wind speed of 85 mph: pick 70, "
         "80, 90, 100 or 110 mph with Wind Speed."},
        {2, 90, 1, wall, {"10", "-0.5", "-1", "50", ""}, "H1 OR H2 IS LESS THAN 0!"},
        {2, 90, 1, wall, {"10", "30", "100", "-50", ""}, "L OR B IS LESS THAN 0!"},
        {2, 90, 1, 0, {"10", "30", "100", "50", ""}, "PLEASE SELECT A STRUCTURE TYPE"},
        {2,
         90,
         1,
         wall,
         {"1e39", "30", "100", "50", ""},
         "The height H1 \"1e39\" is too large for the program."},
        {2,
         90,
         1,
         wall,
         {"10", "30 ft", "100", "50", ""},
         "The height H2 \"30 ft\" is not a number. Type the number alone, without its unit: 30."},
        {2,
         90,
         1,
         solid,
         {"10", "30", "8,4", "", ""},
         "The width W \"8,4\" is not a number. Type a point for the decimals: 8.4."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        CalcState s = Ready(r.exposure, r.speed, r.importance);
        // A marker no calculation has produced: had the refusal cleared or rewritten the wall
        // results, the -3 would be gone.
        s.SideWallTop = -3;
        ExpectOnly(Calc(s, r.type, r.boxes), r.message);
        EXPECT_EQ(s.SideWallTop, -3); // earlier results stay
        // The typed H1 is not stored either, so a refused attempt cannot leave inputs that belong
        // to no pressures.
        EXPECT_EQ(s.WallInputH1, 0);
    }
}

// --- walls and roofs ------------------------------------------------------------------------

TEST(CalculateWindPressures, WallWorkedCases) {
    // Exposure B, 90 mph, H1 10 ft (q 15) and H2 30 ft (q 17), L 100, B 50: r = 2.
    CalcState s = Ready(1, 90, 1.0f);
    // The fifth box holds "99" although a wall reads no slope. It must be ignored without a
    // message and come back below as an empty optional.
    ExpectDone(Calc(s, WallStructure, {"10", "30", "100", "50", "99"}));
    // Each pressure is q times a coefficient, with the bottom taken at H1 and the top at H2:
    // windward 0.8 x 15 = 12.00 and 0.8 x 17 = 13.60, side -0.7 x 15 = -10.50, and leeward -0.3 x
    // 15 = -4.50, the -0.3 coming from L / B = 2.
    EXPECT_EQ(F2(s.WindwardWallBottom), "12.00");
    EXPECT_EQ(F2(s.WindwardWallTop), "13.60");
    EXPECT_EQ(F2(s.SideWallBottom), "-10.50");
    EXPECT_EQ(F2(s.SideWallTop), "-11.90");
    EXPECT_EQ(F2(s.LeewardWallBottom), "-4.50");
    EXPECT_EQ(F2(s.LeewardWallTop), "-5.10");
    EXPECT_EQ(StoredWindInputs(s, WallStructure),
              (std::array<std::optional<float>, 5>{10.0f, 30.0f, 100.0f, 50.0f, std::nullopt}));

    // I = 1.05: every pressure times 1.1025.
    CalcState t = Ready(1, 90, 1.05f);
    ExpectDone(Calc(t, WallStructure, {"10", "30", "100", "50", ""}));
    // The importance factor enters squared: 1.05 x 1.05 = 1.1025, so the 12.00 above becomes
    // 13.23. The tolerance absorbs the rounding of singles against the double on the right.
    EXPECT_NEAR(t.WindwardWallBottom, 12.0 * 1.1025, 1e-4);
    EXPECT_NEAR(t.LeewardWallTop, -5.1 * 1.1025, 1e-4);

    // Leeward coefficient by L / B, edges included, and the zero coefficients of L or B = 0.
    struct Row {
        // The rows step over the edges of the leeward table: L / B = 1 still has -0.5, 1.02 has
        // -0.3, 3.98 keeps -0.3 and exactly 4 changes to -0.2. The ratio 0.3 shows that a building
        // wider than it is long stays in the first range.
        const char *l, *b;
        float windward, side, leeward; // coefficients, seen at q 15 (H1 10 ft)
    } rows[] = {{"50", "50", 0.8f, -0.7f, -0.5f},
                {"51", "50", 0.8f, -0.7f, -0.3f},
                {"199", "50", 0.8f, -0.7f, -0.3f},
                {"200", "50", 0.8f, -0.7f, -0.2f},
                {"30", "100", 0.8f, -0.7f, -0.5f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "L " << r.l << ", B " << r.b);
        CalcState w = Ready();
        ExpectDone(Calc(w, WallStructure, {"10", "30", r.l, r.b, ""}));
        // Only the bottom pressures are compared, since at H1 = 10 ft their q is the plain 15 for
        // all rows and the coefficient can be read straight off.
        EXPECT_FLOAT_EQ(w.WindwardWallBottom, 15 * r.windward);
        EXPECT_FLOAT_EQ(w.SideWallBottom, 15 * r.side);
        EXPECT_FLOAT_EQ(w.LeewardWallBottom, 15 * r.leeward);
    }

    // Equal heights are refused like reversed ones: the comparison of H2 with H1 is strict.
    for (const char* h2 : {"10", "5"}) {
        CalcState w = Ready();
        ExpectOnly(Calc(w, WallStructure, {"10", h2, "100", "50", ""}),
                   "H2 must be greater than H1!");
        EXPECT_EQ(w.WindwardWallBottom, 0);
    }
    // A wall needs both plan dimensions: with one of them 0 it would list a part of its
    // pressures as if the others were 0.
    for (const auto& [l, b] : {std::pair{"100", "0"}, {"0", "50"}, {"0", "0"}}) {
        CalcState w = Ready();
        // A zero gets this message and a negative value the other one, "L OR B IS LESS THAN 0!",
        // so the two conditions have to stay apart.
        ExpectOnly(Calc(w, WallStructure, {"10", "30", l, b, ""}), "ENTER A VALUE FOR L AND B!");
        EXPECT_EQ(w.SideWallBottom, 0);
    }
    // A height above the table stops the wall: it needs both pressures.
    CalcState high = Ready();
    // 400 ft is the greatest height allowed. Its q at 90 mph in exposure B is 37, so the windward
    // top is 37 x 0.8 = 29.60.
    ExpectDone(Calc(high, WallStructure, {"10", "400", "100", "50", ""}));
    EXPECT_EQ(F2(high.WindwardWallTop), F2(37 * 0.8f));
    ExpectOnly(Calc(high, WallStructure, {"10", "400.5", "100", "50", ""}),
               "MAX HEIGHT IN THIS PROGRAM IS 400 FT");
    EXPECT_EQ(F2(high.WindwardWallTop), F2(37 * 0.8f)); // the earlier wall stays
    // The pressures and the inputs they came from stay together: after the refusal the stored H2
    // is still 400, not the rejected 400.5.
    EXPECT_EQ(high.WallInputH2, 400.0f);
}

TEST(CalculateWindPressures, RoofCoefficients) {
    // Exposure C, 70 mph, h below 20 ft: q 15. h / L by L; the windward coefficient by slope.
    struct Row {
        // The text goes to the first, third, fourth and fifth boxes. Two ratios steer the result:
        // h / L together with the slope a picks the windward coefficient, and h / B picks the
        // parallel one. For example h = 3.1 and L = 10 give 0.31, which moves a 12 deg. roof from
        // 0.2 to -0.9.
        const char *h, *l, *b, *a;
        // The leeward coefficient is -0.7 for all these roofs, so it stands in the assertion below
        // and has no column here.
        float windward, parallel;
    } rows[] = {
        {"3", "10", "100", "12", 0.2f, -0.7f},      // h / L = 0.3 exactly
        {"3.1", "10", "100", "12", -0.9f, -0.7f},   // 0.31
        {"3", "10", "100", "9.9", -0.7f, -0.7f},    //
        {"3", "10", "100", "0", -0.7f, -0.7f},      //
        {"12", "10", "100", "15", -0.9f, -0.7f},    // h / L 1.2
        {"12", "10", "100", "15.1", -0.75f, -0.7f}, //
        {"16", "10", "100", "20", -0.9f, -0.7f},    // h / L 1.6
        {"12", "10", "100", "25", -0.2f, -0.7f},    //
        {"12", "10", "100", "35", 0.3f, -0.7f},     //
        {"16", "10", "100", "40", -0.35f, -0.7f},   //
        {"14.9", "10", "100", "50", 0.5f, -0.7f},   // s < 1.5
        {"15", "10", "100", "60", 0.2f, -0.7f},     // s = 1.5
        {"3", "10", "100", "70", 0.7f, -0.7f},      // 0.01 a
        {"15", "5", "6", "30", -0.9f, -0.8f},       // h / B 2.5, h / L 3
        {"15", "5", "6.1", "30", -0.9f, -0.7f},     // h / B below 2.5
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "h " << r.h << ", L " << r.l << ", a " << r.a);
        CalcState s = Ready(2, 70);
        ExpectDone(Calc(s, RoofStructure, {r.h, "", r.l, r.b, r.a}));
        // The heights in the rows stop at 16 ft, below the band edge at 20 ft, which keeps q at 15
        // throughout. The first row then gives 15 x 0.2 = 3.
        EXPECT_FLOAT_EQ(s.RoofNormalWind, 15 * r.windward);
        EXPECT_FLOAT_EQ(s.RoofNormalLee, 15 * -0.7f);
        EXPECT_FLOAT_EQ(s.RoofParallel, 15 * r.parallel);
    }

    CalcState s = Ready(2, 70);
    // One plan dimension is not enough: B is 50 here and L = 0 alone stops the roof.
    ExpectOnly(Calc(s, RoofStructure, {"10", "", "0", "50", "20"}), "ENTER A VALUE FOR L AND B!");
    // The slopes 9.95 and 15.05 fall in the gaps between two ranges and -2 lies below the first. A
    // slope in a gap is refused, unlike the ratios tested further down, which take the larger
    // neighbouring coefficient and add a note.
    for (const char* a : {"9.95", "15.05", "-2"}) {
        SCOPED_TRACE(a);
        ExpectOnly(Calc(s, RoofStructure, {"10", "", "40", "50", a}),
                   "The roof slope a = " + std::string(a) +
                       " deg. lies in none of the slope ranges of the code's table (0 to 9.9, 10 "
                       "to 15, 15.1 to 20, 20.1 to 30, 30.1 to 40, 40.1 to 60, above 60 deg.).");
        // The state is shared by all these refusals and no roof has succeeded on it yet, so a 0
        // shows that none of them wrote a pressure.
        EXPECT_EQ(s.RoofNormalWind, 0);
    }
    // The hidden H2 is neither read nor looked up.
    ExpectDone(Calc(s, RoofStructure, {"10", "500", "40", "50", "20"}));
    // The 500 in the second box would be above the table's 400 ft if it were looked up. Here h / L
    // = 10 / 40 = 0.25, which with a slope of 20 deg. gives the coefficient 0.2.
    EXPECT_FLOAT_EQ(s.RoofNormalWind, 15 * 0.2f);
    // A roof leaves the wall results in place.
    ExpectDone(Calc(s, WallStructure, {"10", "30", "100", "50", ""}));
    ExpectDone(Calc(s, RoofStructure, {"10", "", "40", "50", "20"}));
    EXPECT_NE(s.WindwardWallBottom, 0);
}

// --- other structures -----------------------------------------------------------------------

TEST(CalculateWindPressures, ArchedRoofs) {
    // Elevated, H1 20, H2 30, L 100: r 0.1; exposure C, 80 mph, q at the crown (30 ft) 21.
    CalcState s = Ready(2, 80);
    ExpectDone(Calc(s, ArchedRoofStructure, {"20", "30", "100", "", ""}, 1));
    // With r = 0.1 the coefficients are -0.9 windward, -(0.7 + r) = -0.8 at the center and -0.5
    // leeward: 21 x -0.9 = -18.90, 21 x -0.8 = -16.80 and 21 x -0.5 = -10.50.
    EXPECT_EQ(F2(s.ArchWindward), "-18.90");
    EXPECT_EQ(F2(s.ArchCenter), "-16.80");
    EXPECT_EQ(F2(s.ArchLeeward), "-10.50");
    EXPECT_EQ(s.ArchInputSubOption, 1);

    struct Row {
        // Sub 1 is the elevated roof, whose rise is H2 - H1 and whose q is taken at H2. Sub 2 is
        // the arch on the ground, whose rise is H1 itself, with q at H1: 30 / 100 gives r = 0.3
        // and q 21.
        int16_t sub;
        const char *h1, *h2, *l;
        // q changes with the crown height from row to row, so it is listed next to the two
        // coefficients that depend on r. The leeward one is -0.5 throughout.
        float q, windward, center;
    } rows[] = {
        {1, "20", "45", "100", 25, 0.075f, -0.95f}, // r 0.25: 1.5 r - 0.3 (q at 45 ft)
        {1, "20", "50", "100", 25, 0.125f, -1.0f},  // r 0.3: 2.75 r - 0.7
        {1, "20", "80", "100", 26, 0.95f, -1.3f},   // r 0.6, the end of the code's scope
        {2, "30", "", "100", 21, 0.42f, -1.0f},     // on the ground, r 0.3: 1.4 r
        {2, "60", "", "100", 26, 0.84f, -1.3f},     // r 0.6, the edge
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "sub " << r.sub << ", H1 " << r.h1 << ", H2 " << r.h2);
        CalcState t = Ready(2, 80);
        ExpectDone(Calc(t, ArchedRoofStructure, {r.h1, r.h2, r.l, "", ""}, r.sub));
        // The coefficient comes from a formula in r, such as 2.75 x 0.3 - 0.7 = 0.125, so a
        // tolerance allows for the rounding of its steps.
        EXPECT_NEAR(t.ArchWindward, r.q * r.windward, 1e-4);
        EXPECT_NEAR(t.ArchCenter, r.q * r.center, 1e-4);
        EXPECT_FLOAT_EQ(t.ArchLeeward, r.q * -0.5f);
    }
    // Outside the code's scope: the message, and no pressures from earlier coefficients.
    ExpectOnly(Calc(s, ArchedRoofStructure, {"70", "", "100", "", ""}, 2),
               "H/L RATIO OUSIDE SCOPE OF BOCA, MUST BE LESS THAN .6");
    // The arch of 70 over 100 has r = 0.7 and is refused, and the windward pressure of the
    // elevated arch calculated first is still there.
    EXPECT_EQ(F2(s.ArchWindward), "-18.90");
    // A span of 0 is reported as a missing value and not as a ratio outside the code's scope.
    ExpectOnly(Calc(s, ArchedRoofStructure, {"20", "30", "0", "", ""}, 1), "ENTER A VALUE FOR L!");
    // The sub menu offers 1 and 2 for arches, so 3 is handled like no choice at all.
    ExpectOnly(Calc(s, ArchedRoofStructure, {"20", "30", "100", "", ""}, 3),
               "Pick Roof Elevated or Roof Directly on Ground in the Sub Menu first.");
}

TEST(CalculateWindPressures, MonoslopeRoofs) {
    struct Row {
        // r is L / B. The same r = 4 has a coefficient at a slope of 10 deg. and none at 10.05
        // deg., where the message speaks of the angle; with r = 3 a slope of 12 deg. is still
        // covered. At r = 6 and 20 deg. the ratio is to blame, and the message names L/B instead.
        const char *l, *b, *a;
        float c; // 0: refused with message
        const char* message;
    } rows[] = {
        {"100", "25", "10", 0.2f, nullptr},  // r 4, 0 to 10 deg.
        {"30", "10", "12", 0.45f, nullptr},  // r 3
        {"20", "100", "17", 0.9f, nullptr},  // r 0.2 is in 0 to 0.2; row 15.1 to 20
        {"33", "100", "22", 1.05f, nullptr}, // r 0.33
        {"50", "100", "30", 1.2f, nullptr},  // r 0.5
        {"100", "25", "10.05", 0, "30 DEG IS MAX BOCA ANGLE"},
        {"100", "25", "35", 0, "30 DEG IS MAX BOCA ANGLE"},
        {"60", "10", "20", 0, "L/B OUTSIDE BOCA RANGE"}, // r 6
        {"0", "10", "20", 0, "ENTER A VALUE FOR B AND L!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "L " << r.l << ", B " << r.b << ", a " << r.a);
        CalcState s = Ready(1, 70); // q 9 below 20 ft
        const Outcome out = Calc(s, MonoslopeStructure, {"15", "", r.l, r.b, r.a});
        // A row without a message is one that must succeed, so the null pointer selects which half
        // of the checks runs.
        if (r.message) {
            ExpectOnly(out, r.message);
            EXPECT_EQ(s.MonoslopePressure, 0);
            // Neither the pressure nor the typed L may be kept, since the state was new and this
            // call was refused.
            EXPECT_EQ(s.MonoslopeInputL, 0);
        } else {
            ExpectDone(out);
            EXPECT_FLOAT_EQ(s.MonoslopePressure, 9 * r.c);
            // The angles of the successful rows are whole numbers, so the stored value and the
            // parsed text agree exactly.
            EXPECT_EQ(s.MonoslopeInputAngle, std::stof(r.a));
        }
    }
}

TEST(CalculateWindPressures, ChimneysAndTanks) {
    // Square, H 50, D 10 (r 5), exposure B, 70 mph, q 13.
    CalcState s = Ready(1, 70);
    ExpectDone(Calc(s, ChimneyStructure, {"50", "", "10", "", ""}, 1));
    // H / D = 5 gives a square base 1.4 for wind on its face and 1.1 for wind on the diagonal: 13
    // x 1.4 = 18.20 and 13 x 1.1 = 14.30.
    EXPECT_EQ(F2(s.ChimneyNormal), "18.20");
    EXPECT_EQ(F2(s.ChimneyDiagonal), "14.30");

    struct Row {
        // The sub option is the shape of the base: 1 square, 2 hexagonal or octagonal, 3 round.
        // The last of these also depends on D x sqrt(q), compared with 2.5.
        int16_t sub;
        const char *h, *d;
        // These are finished pressures because q follows the height of each row: 9 at 10 ft, 13 at
        // 50 ft, 14 at 71 ft and 16 at 100 ft.
        float normal, diagonal; // pressures
    } rows[] = {
        {1, "10", "10", 9 * 1.3f, 9 * 1.0f},   // r 1, q 9
        {1, "71", "10", 14 * 2.0f, 14 * 1.5f}, // r 7.1, q 14
        {2, "50", "10", 13 * 1.2f, 0},         // hexagonal or octagonal: no diagonal
        {3, "50", "10", 13 * 0.8f, 0},         // round, D sqrt(q) 36 > 2.5
        {3, "100", "5", 16 * 0.9f, 0},         // r 20, D sqrt(q) 20 > 2.5, q 16
        {3, "2", "0.5", 9 * 0.8f, 0},          // r 4, D sqrt(q) 1.5 at most 2.5
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "base " << r.sub << ", H " << r.h << ", D " << r.d);
        CalcState t = Ready(1, 70);
        ExpectDone(Calc(t, ChimneyStructure, {r.h, "", r.d, "", ""}, r.sub));
        EXPECT_FLOAT_EQ(t.ChimneyNormal, r.normal);
        // A 0 is expected for bases 2 and 3, which have no separate diagonal pressure.
        EXPECT_FLOAT_EQ(t.ChimneyDiagonal, r.diagonal);
    }
    // A smooth round base: D sqrt(q) 0.4 x 3 = 1.2 at most 2.5, r 18.75 -> 1.2.
    CalcState round = Ready(1, 70);
    ExpectDone(Calc(round, ChimneyStructure, {"7.5", "", "0.4", "", ""}, 3));
    // At 7.5 ft q is 9, so the pressure is 9 x 1.2 = 10.8.
    EXPECT_FLOAT_EQ(round.ChimneyNormal, 9 * 1.2f);

    ExpectOnly(Calc(s, ChimneyStructure, {"260", "", "10", "", ""}, 1), // r 26
               "H/D IS OUTSIDE BOCA RANGE");
    // The square chimney from the start of the test is still in the state, pressure and height
    // alike, although H / D = 26 has just been refused for exceeding 25.
    EXPECT_EQ(F2(s.ChimneyNormal), "18.20");
    EXPECT_EQ(s.ChimneyInputH, 50.0f);
    ExpectOnly(Calc(s, ChimneyStructure, {"50", "", "0", "", ""}, 1), "ENTER A VALUE FOR D!");
    // Sub 0 is refused and not taken as a square base, even though this state holds a square
    // chimney from before.
    ExpectOnly(Calc(s, ChimneyStructure, {"50", "", "10", "", ""}, 0),
               "Pick the base (square, hexagonal or octagonal, round) in the Sub Menu first.");
}

TEST(CalculateWindPressures, TrussedTowers) {
    // Solid 30, gross 100: phi 0.3, square base 4.1 - 1.56 = 2.54; H 10 ft, exposure B, 70 mph.
    CalcState s = Ready(1, 70);
    // The kind of members travels in the state and not in the boxes, so it has to be set before
    // the call. The sub argument is already used for the shape of the base.
    s.TowerMemberKind = 1;
    ExpectDone(Calc(s, TowerStructure, {"10", "100", "30", "", ""}, 1));
    // The coefficient is 4.1 - 5.2 x 0.3 = 2.54, and with q = 9 the pressure is 22.86.
    EXPECT_NEAR(s.TowerPressure, 9 * 2.54, 1e-4);
    s.TowerMemberKind = 2; // round members: x (0.67 x 0.3 + 0.47) = x 0.671
    ExpectDone(Calc(s, TowerStructure, {"10", "100", "30", "", ""}, 1));
    // The factor for round members is applied to the whole coefficient: 22.86 x 0.671 is about
    // 15.34. The second run replaces the first result.
    EXPECT_NEAR(s.TowerPressure, 9 * 2.54 * 0.671, 1e-4);
    // The member kind is stored with the areas, because the pressure cannot be explained from the
    // areas alone.
    EXPECT_EQ(s.TowerInputMemberKind, 2);
    EXPECT_EQ(s.TowerInputGrossArea, 100.0f);
    EXPECT_EQ(s.TowerInputSolidArea, 30.0f);

    struct Row {
        // Sub 1 is a square base and 2 a triangular one. At phi = 0.02 they have 4.0 and 3.6; at
        // 0.8 the triangular one has 1 + phi = 1.8, and at 1.0 the square one has 1.3 + 0.7 x 1.0
        // = 2.0. For round members the factor is 0.67 at phi = 0.02 but 1 at phi = 0.9.
        int16_t sub, members;
        const char *gross, *solid;
        double c;
    } rows[] = {
        {1, 1, "1000", "20", 4.0},
        {2, 1, "1000", "20", 3.6},
        {2, 1, "100", "44", 3.7 - 4.5 * 0.44},
        {1, 1, "100", "50", 1.8},
        {2, 1, "100", "80", 1.8},
        {1, 1, "100", "100", 2.0},
        {1, 2, "1000", "20", 4.0 * 0.67},
        {1, 2, "100", "90", 1.3 + 0.63}, // unchanged
        {1, 1, "500", "50", 4.1 - 0.52}, // a gross area over 400 is no height
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "base " << r.sub << ", members " << r.members << ", "
                                        << r.solid << "/" << r.gross);
        CalcState t = Ready(1, 70);
        // This must come before Calc, which reads the kind of members from the state.
        t.TowerMemberKind = r.members;
        ExpectDone(Calc(t, TowerStructure, {"10", r.gross, r.solid, "", ""}, r.sub));
        EXPECT_NEAR(t.TowerPressure, 9 * r.c, 1e-4);
    }
    // Beyond the table: a stop for either base (no coefficient left from before).
    for (int16_t sub : {1, 2}) {
        // A solid area of 120 in a gross area of 100 makes phi = 1.2, above the table's end at
        // 1.0. The state holds a valid tower, so a coefficient carried over from it would show up
        // as a success here.
        ExpectOnly(Calc(s, TowerStructure, {"10", "100", "120", "", ""}, sub),
                   "RATIO OF SOLID AREA/GROSS AREA IS OUTSIDE OF BOCA RANGE");
    }
    ExpectOnly(Calc(s, TowerStructure, {"10", "0", "30", "", ""}, 1),
               "ENTER A VALUE FOR SOLID AND GROSS AREA!");
    ExpectOnly(Calc(s, TowerStructure, {"10", "100", "30", "", ""}, 0),
               "Pick the base (square or triangular) in the Sub Menu first.");
    // After four refusals in a row the tower with round members is still the stored one.
    EXPECT_NEAR(s.TowerPressure, 9 * 2.54 * 0.671, 1e-4);
}

TEST(CalculateWindPressures, SolidSigns) {
    struct Row {
        // A sign at ground level uses r1, its height over its width; one above ground uses r2, the
        // larger of the two over the smaller. Their tables differ: 1.4 belongs to r1 = 7 but also
        // to r2 = 15, and 1.5 to r1 = 10 and r2 = 18. A sign from 5 to 15 ft is 10 ft high, and
        // its 5 ft of clearance exceeds a quarter of that, so it counts as above ground.
        const char *h1, *h2, *w;
        float c;
        const char* message;
    } rows[] = {
        {"0", "10", "20", 1.2f, nullptr},   // at ground, r1 0.5
        {"5", "10", "20", 1.2f, nullptr},   // above ground, r2 20 / 5 = 4
        {"0", "40", "10", 1.3f, nullptr},   // at ground, r1 4
        {"0", "100", "10", 1.5f, nullptr},  // r1 10
        {"0", "310", "10", 2.0f, nullptr},  // r1 31
        {"5", "15", "70", 1.3f, nullptr},   // above ground, r2 7
        {"5", "15", "610", 2.0f, nullptr},  // r2 61
        {"5", "15", "300", 1.75f, nullptr}, // r2 30
        {"5", "15", "500", 1.85f, nullptr}, // r2 50
        {"5", "15", "150", 1.4f, nullptr},  // r2 15
        {"5", "15", "180", 1.5f, nullptr},  // r2 18
        {"0", "150", "10", 1.75f, nullptr}, // at ground, r1 15
        {"0", "250", "10", 1.85f, nullptr}, // r1 25
        {"0", "70", "10", 1.4f, nullptr},   // r1 7
        {"10", "10", "20", 0, "H2 must be greater than H1!"},
        {"0", "10", "0", 0, "ENTER A VALUE FOR W!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "H1 " << r.h1 << ", H2 " << r.h2 << ", W " << r.w);
        CalcState s = Ready(1, 70);
        const Outcome out = Calc(s, SolidSignStructure, {r.h1, r.h2, r.w, "", ""});
        if (r.message) {
            ExpectOnly(out, r.message);
            EXPECT_EQ(s.SolidSignTop, 0);
        } else {
            ExpectDone(out);
            std::string none;
            // The rows reach from 0 to 310 ft, so q is looked up and the test concentrates on the
            // coefficient. Dereferencing is fine because the rows without a message stay within
            // the table's 400 ft; the text in none is not used.
            const float q1 = *VelocityPressure(s, std::stof(r.h1), none);
            const float q2 = *VelocityPressure(s, std::stof(r.h2), none);
            // One coefficient serves both edges of the sign, and only q differs between bottom and
            // top.
            EXPECT_FLOAT_EQ(s.SolidSignBottom, q1 * r.c);
            EXPECT_FLOAT_EQ(s.SolidSignTop, q2 * r.c);
        }
    }
}

TEST(CalculateWindPressures, OpenSigns) {
    struct Row {
        // For an open sign the kind of members is the sub argument of Calc: 1 round, 2 flat, 0 not
        // picked. The tower's TowerMemberKind plays no part here.
        int16_t members;
        const char *gross, *solid, *dia;
        // Bottom and top need a column each because the coefficient for round members depends on D
        // x sqrt(q), and q grows with height. One sign can therefore use two different
        // coefficients, as the row with D = 0.8 does; for flat members the two are equal.
        float bottom, top; // coefficients at H1 10 ft (q 9) and H2 30 ft (q 10)
        const char* message;
    } rows[] = {
        {2, "100", "30", "", 1.6f, 1.6f, nullptr},    // flat, phi 0.3
        {2, "100", "5", "", 2.0f, 2.0f, nullptr},     // phi 0.05
        {2, "100", "29", "", 1.8f, 1.8f, nullptr},    // phi 0.29
        {1, "100", "30", "0.5", 1.5f, 1.5f, nullptr}, // round, D sqrt(q) 1.5 and 1.58
        {1, "100", "30", "0.8", 1.5f, 1.1f, nullptr}, // 2.4 at the bottom, 2.53 at the top
        {1, "100", "5", "1", 0.8f, 0.8f, nullptr},    // 3 and 3.16: thick members
        {1, "100", "75", "1", 0, 0, "RATIO OF SOLID TO GROSS AREA IS OUTSIDE BOCA RANGE"},
        {1, "100", "0", "1", 0, 0, "ENTER A VALUE FOR SOLID AND GROSS AREA!"},
        {0, "100", "30", "1", 0, 0, "Pick ROUND MEMBERS or FLAT MEMBERS first."},
        {1, "100", "30", "-1", 0, 0, "THE DIAMETER OF THE ROUND MEMBERS IS LESS THAN 0!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "members " << r.members << ", " << r.solid << "/"
                                        << r.gross << ", D " << r.dia);
        CalcState s = Ready(1, 70);
        const Outcome out =
            Calc(s, OpenSignStructure, {"10", "30", r.gross, r.solid, r.dia}, r.members);
        if (r.message) {
            ExpectOnly(out, r.message);
            // The refused rows start from a new state, so any bottom pressure would come from the
            // refused call.
            EXPECT_EQ(s.OpenSignBottom, 0);
        } else {
            ExpectDone(out);
            EXPECT_FLOAT_EQ(s.OpenSignBottom, 9 * r.bottom);
            EXPECT_FLOAT_EQ(s.OpenSignTop, 10 * r.top);
            EXPECT_EQ(s.OpenSignInputMembers, r.members);
        }
    }
}

// --- ordinary inputs at the tables' edges and gaps, and geometry that cannot be ------------

TEST(CalculateWindPressures, EdgesGapsAndImpossibleGeometry) {
    using S = CalcState;
    using Printed = std::vector<std::pair<float S::*, const char*>>;
    const char* const maxHeight = "MAX HEIGHT IN THIS PROGRAM IS 400 FT";
    // The notes on gaps end alike, so their rows append this tail and spell out only the ratio and
    // its two ranges.
    const std::string larger = ": the larger coefficient is used.";
    struct Row {
        const char* what;
        int16_t exposure;
        float speed;
        // Here members goes to TowerMemberKind and is set for towers only; the rows for open signs
        // give their kind of members in sub.
        int16_t type, sub, members;
        // The dimensions of the first rows are picked so that the decimal ratio is exact but the
        // singles are not. 12.6 / 8.4 is 1.5, yet in singles the quotient comes out just above it.
        // Taken at face value it would pass the edge at 1.5; the expected 4.50 is 15 x 0.3, the
        // coefficient of the range that ends there.
        std::array<std::string, 5> boxes;
        // A row may list only some of the pressures of its type; those left out are simply not
        // compared.
        Printed printed;          // the pressures as the report prints them; empty: refused
        // The default lets a plain success end after its pressures. A row with a note has to write
        // an empty message first, because the fields are filled in order.
        std::string message = {}; // the only message (refused), or none
        // For the chimney with H/D = 1.05 the neighbours are 1.3 and 1.0 for ratios up to 1, and
        // 1.4 and 1.1 from 1.1 on. The larger pair wins: 9 x 1.4 = 12.60 and 9 x 1.1 = 9.90. For
        // the square tower at 0.445 the sloping formula gives 4.1 - 5.2 x 0.445 = 1.786, less than
        // the 1.8 of the next range, so 15 x 1.8 = 27.00 is expected.
        std::string note = {};    // the result list's note, or none
    } rows[] = {
        // A ratio that equals a table's edge in decimal is that edge.
        {"roof h/L = 1.5",
         1,
         90,
         RoofStructure,
         0,
         0,
         {"12.6", "", "8.4", "200", "35"},
         {{&S::RoofNormalWind, "4.50"},
          {&S::RoofNormalLee, "-10.50"},
          {&S::RoofParallel, "-10.50"}}},
        {"chimney H/D = 7",
         1,
         70,
         ChimneyStructure,
         1,
         0,
         {"9.1", "", "1.3", "", ""},
         {{&S::ChimneyNormal, "12.60"}, {&S::ChimneyDiagonal, "9.90"}}},
        {"open sign phi = 0.3",
         1,
         70,
         OpenSignStructure,
         2,
         0,
         {"10", "30", "6", "1.8", ""},
         {{&S::OpenSignBottom, "14.40"}, {&S::OpenSignTop, "16.00"}}},
        {"solid sign W / (H2 - H1) = 6",
         1,
         70,
         SolidSignStructure,
         0,
         0,
         {"5.3", "6.2", "5.4", "", ""},
         {{&S::SolidSignBottom, "10.80"}, {&S::SolidSignTop, "10.80"}}},
        // H1 equal in decimal to a quarter of the sign's height is at ground level.
        {"solid sign H1 = (H2 - H1) / 4",
         1,
         90,
         SolidSignStructure,
         0,
         0,
         {"29.28", "146.4", "8.4", "", ""},
         {{&S::SolidSignBottom, "29.75"}, {&S::SolidSignTop, "47.25"}}},
        {"solid sign H1 = (H2 - H1) / 4, small",
         1,
         90,
         SolidSignStructure,
         0,
         0,
         {"1.32", "6.6", "1.32", "", ""},
         {{&S::SolidSignBottom, "19.50"}, {&S::SolidSignTop, "19.50"}}},
        {"monoslope L/B = 3",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "", "3.9", "1.3", "10"},
         {{&S::MonoslopePressure, "3.75"}}},
        {"arch r = 0.2",
         2,
         80,
         ArchedRoofStructure,
         1,
         0,
         {"12", "16.8", "24", "", ""},
         {{&S::ArchWindward, "0.00"}, {&S::ArchCenter, "-18.00"}, {&S::ArchLeeward, "-10.00"}}},
        {"arch r = 0.3",
         2,
         80,
         ArchedRoofStructure,
         1,
         0,
         {"12", "18.9", "23", "", ""},
         {{&S::ArchWindward, "2.50"}, {&S::ArchCenter, "-20.00"}, {&S::ArchLeeward, "-10.00"}}},
        // Between two ranges: the larger neighbouring coefficient, and a note.
        {"chimney H/D = 1.05",
         1,
         70,
         ChimneyStructure,
         1,
         0,
         {"10.5", "", "10", "", ""},
         {{&S::ChimneyNormal, "12.60"}, {&S::ChimneyDiagonal, "9.90"}},
         "",
         "H/D = 1.05 lies between the code's ranges 0 to 1 and 1.1 to 7" + larger},
        {"chimney H/D = 7.05",
         1,
         90,
         ChimneyStructure,
         1,
         0,
         {"70.5", "", "10", "", ""},
         {{&S::ChimneyNormal, "46.00"}, {&S::ChimneyDiagonal, "34.50"}},
         "",
         "H/D = 7.05 lies between the code's ranges 1.1 to 7 and 7.1 to 25" + larger},
        {"monoslope L/B = 1.05",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "", "105", "100", "20"},
         {{&S::MonoslopePressure, "13.50"}},
         "",
         "L/B = 1.05 lies between the code's ranges 0.6 to 1.0 and 1.1 to 2" + larger},
        {"monoslope L/B = 1/3",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "", "100", "300", "20"},
         {{&S::MonoslopePressure, "15.00"}},
         "",
         "L/B = 0.333333 lies between the code's ranges 0.21 to 0.33 and 0.34 to 0.5" + larger},
        {"monoslope L/B = 0.55",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "", "55", "100", "20"},
         {{&S::MonoslopePressure, "15.00"}},
         "",
         "L/B = 0.55 lies between the code's ranges 0.34 to 0.5 and 0.6 to 1.0" + larger},
        {"tower phi = 0.445",
         1,
         90,
         TowerStructure,
         1,
         1,
         {"10", "1000", "445", "", ""},
         {{&S::TowerPressure, "27.00"}},
         "",
         "Solid area / gross area = 0.445 lies between the code's ranges 0.025 to 0.44 and 0.45 "
         "to 0.69" +
             larger},
        {"tower phi = 0.695",
         1,
         90,
         TowerStructure,
         1,
         1,
         {"10", "1000", "695", "", ""},
         {{&S::TowerPressure, "27.00"}},
         "",
         "Solid area / gross area = 0.695 lies between the code's ranges 0.45 to 0.69 and 0.7 "
         "to 1.0" +
             larger},
        {"triangular tower phi = 0.695",
         1,
         90,
         TowerStructure,
         2,
         1,
         {"10", "1000", "695", "", ""},
         {{&S::TowerPressure, "25.50"}},
         "",
         "Solid area / gross area = 0.695 lies between the code's ranges 0.45 to 0.69 and 0.7 "
         "to 1.0" +
             larger},
        {"solid sign at ground 3.05",
         1,
         90,
         SolidSignStructure,
         0,
         0,
         {"0", "30.5", "10", "", ""},
         {{&S::SolidSignBottom, "19.50"}, {&S::SolidSignTop, "22.10"}},
         "",
         "Sign height / width = 3.05 lies between the code's ranges up to 3 and 3.1 to 5" + larger},
        {"solid sign above ground 6.05",
         1,
         90,
         SolidSignStructure,
         0,
         0,
         {"5", "15", "60.5", "", ""},
         {{&S::SolidSignBottom, "19.50"}, {&S::SolidSignTop, "19.50"}},
         "",
         "Larger / smaller of sign height and width = 6.05 lies between the code's ranges up to 6 "
         "and 6.1 to 10" +
             larger},
        {"open sign phi = 0.295",
         1,
         90,
         OpenSignStructure,
         2,
         0,
         {"10", "30", "100", "29.5", ""},
         {{&S::OpenSignBottom, "27.00"}, {&S::OpenSignTop, "30.60"}},
         "",
         "Solid area / gross area = 0.295 lies between the code's ranges 0.1 to 0.29 and 0.3 to "
         "0.7" +
             larger},
        // Outside every range: the table's message, nothing stored.
        {"monoslope L/B = 6",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "", "60", "10", "20"},
         {},
         "L/B OUTSIDE BOCA RANGE"},
        {"open sign phi = 0.75",
         1,
         90,
         OpenSignStructure,
         2,
         0,
         {"10", "30", "100", "75", ""},
         {},
         "RATIO OF SOLID TO GROSS AREA IS OUTSIDE BOCA RANGE"},
        // Hidden boxes are neither checked nor looked up.
        {"roof after a tower of 600 sf",
         1,
         90,
         RoofStructure,
         0,
         0,
         {"10", "600", "40", "50", "20"},
         {{&S::RoofNormalWind, "3.00"}}},
        {"monoslope after a tower of 600 sf",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "600", "30", "10", "12"},
         {{&S::MonoslopePressure, "6.75"}}},
        {"chimney after a tower of 600 sf",
         1,
         70,
         ChimneyStructure,
         1,
         0,
         {"50", "600", "10", "", ""},
         {{&S::ChimneyNormal, "18.20"}}},
        {"roof with a hidden H2 of -600",
         1,
         90,
         RoofStructure,
         0,
         0,
         {"10", "-600", "40", "50", "20"},
         {{&S::RoofNormalWind, "3.00"}}},
        {"solid sign with a hidden B of -5",
         1,
         70,
         SolidSignStructure,
         0,
         0,
         {"5.3", "6.2", "5.4", "-5", "1e39"},
         {{&S::SolidSignTop, "10.80"}}},
        {"tower with a gross area of -600",
         1,
         90,
         TowerStructure,
         1,
         1,
         {"10", "-600", "30", "", ""},
         {},
         "ENTER A VALUE FOR SOLID AND GROSS AREA!"},
        // Geometry that cannot be.
        {"arch crown at the springing line",
         2,
         80,
         ArchedRoofStructure,
         1,
         0,
         {"20", "20", "100", "", ""},
         {},
         "H2, the height of the crown above ground, must be greater than H1, the height of the "
         "springing line!"},
        {"arch rise 0.7 of its span",
         2,
         80,
         ArchedRoofStructure,
         1,
         0,
         {"10", "80", "100", "", ""},
         {},
         "The rise of the arch over its span, (H2 - H1) / L = 0.7, is above 0.6: outside the "
         "code's scope for arched roofs."},
        {"open sign upside down",
         1,
         90,
         OpenSignStructure,
         2,
         0,
         {"30", "10", "100", "30", ""},
         {},
         "H2 must be greater than H1!"},
        {"round members of diameter 0",
         1,
         90,
         OpenSignStructure,
         1,
         0,
         {"10", "30", "100", "30", "0"},
         {},
         "ENTER A VALUE FOR THE DIAMETER OF THE ROUND MEMBERS!"},
        {"roof slope 1e38",
         1,
         90,
         RoofStructure,
         0,
         0,
         {"10", "", "40", "50", "1e38"},
         {},
         "The roof slope a = 1E+38 deg. is above 90 deg.: enter the slope of the roof in degrees."},
        {"roof slope 91",
         1,
         90,
         RoofStructure,
         0,
         0,
         {"10", "", "40", "50", "91"},
         {},
         "The roof slope a = 91 deg. is above 90 deg.: enter the slope of the roof in degrees."},
        {"monoslope slope -5",
         1,
         90,
         MonoslopeStructure,
         0,
         0,
         {"15", "", "30", "10", "-5"},
         {},
         "The roof angle a = -5 deg. is below 0: the code's table for monoslope roofs covers 0 to "
         "30 deg."},
        // A height above the table stops at once, with one message.
        {"open sign H2 500, phi 0.8",
         1,
         90,
         OpenSignStructure,
         2,
         0,
         {"10", "500", "100", "80", ""},
         {},
         maxHeight},
        {"round chimney H 500",
         1,
         90,
         ChimneyStructure,
         3,
         0,
         {"500", "", "10", "", ""},
         {},
         maxHeight},
        {"elevated arch crown 500",
         2,
         80,
         ArchedRoofStructure,
         1,
         0,
         {"10", "500", "1000", "", ""},
         {},
         maxHeight},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row has its own state, so neither a pressure nor a note can come from the row
        // before it.
        CalcState s = Ready(r.exposure, r.speed);
        s.TowerMemberKind = r.members;
        const Outcome out = Calc(s, r.type, r.boxes, r.sub);
        // An empty list of pressures marks a row that must be refused; the message then has to be
        // the only one.
        if (r.printed.empty()) {
            ExpectOnly(out, r.message);
            EXPECT_FALSE(Calculated(s)) << "a refusal stores nothing";
            continue;
        }
        ExpectDone(out);
        // The text is compared as printed, so a row fails when a pressure is wrong in its second
        // decimal, but not for the rounding error of a single.
        for (const auto& [field, text] : r.printed)
            EXPECT_EQ(F2(s.*field), text);
        // Rows without a note expect an empty list and not just any list, which catches a note
        // given for a ratio that sits exactly on an edge.
        const std::vector<std::string> notes =
            r.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.note};
        EXPECT_EQ(out.notes, notes);
        // The calculation returns its notes, and this function works them out again from what is
        // stored. Both have to agree, or the list would say something else than the calculation
        // did.
        EXPECT_EQ(WindTableNotes(s), notes); // what the result list shows, from the state
    }
}

TEST(CalculateWindPressures, StoredValuesAreTheOnesShown) {
    // A windward coefficient of 0 at r = 0.2 is 0, not the single's error (9.4e-8).
    CalcState s = Ready(2, 80);
    ExpectDone(Calc(s, ArchedRoofStructure, {"12", "16.8", "24", "", ""}, 1));
    // The comparison is exact on purpose: 1.5 x 0.2 - 0.3 is 0 on paper, and a tolerance would let
    // the small remainder of the singles through.
    EXPECT_EQ(s.ArchWindward, 0.0f);
    // A slope typed "-0" comes back as "0".
    ExpectDone(Calc(s, RoofStructure, {"10", "", "40", "50", "-0"}));
    // Index 4 is the slope, the fifth box.
    EXPECT_EQ(PlainNumber(*StoredWindInputs(s, RoofStructure)[4]), "0");
    // The sign bit needs its own check because -0.0 equals 0.0 in a comparison, so EXPECT_EQ could
    // not tell them apart.
    EXPECT_FALSE(std::signbit(s.RoofInputAngle));
    // The arch on the ground reads no crown height; flat members read no diameter.
    ExpectDone(Calc(s, ArchedRoofStructure, {"30", "1e39", "100", "", ""}, 2));
    // The 1e39 is beyond a single and would be refused if it were read. Instead the arch is
    // calculated and its unused crown height is stored as 0.
    EXPECT_EQ(s.ArchInputH2, 0.0f);
    ExpectDone(Calc(s, OpenSignStructure, {"10", "30", "100", "30", "-1"}, 2));
    // The same -1 stops a sign with round members; with flat ones it is passed over and stored as
    // 0.
    EXPECT_EQ(s.OpenSignInputDiameter, 0.0f);
    // Notes come and go with their type.
    ExpectDone(Calc(s, ChimneyStructure, {"10.5", "", "10", "", ""}, 1));
    // H/D = 1.05 lies in a gap of the chimney table. The arch, the roof and the open sign are
    // stored in this state too, but add no notes of their own.
    EXPECT_EQ(WindTableNotes(s).size(), 1u);
    ClearWindTypeResults(s, ChimneyStructure);
    EXPECT_TRUE(WindTableNotes(s).empty());
}

// --- results that follow their inputs -------------------------------------------------------

TEST(WindInputsChanged, CalculatedTypesFollowTheSharedInputs) {
    CalcState s = Ready(1, 90);
    ExpectDone(Calc(s, WallStructure, {"10", "30", "100", "50", ""}));
    ExpectDone(Calc(s, ChimneyStructure, {"50", "", "10", "", ""}, 1));
    // The returned list holds what had to be cleared, so an empty one means that the stored
    // pressures fit the shared inputs, whether or not they had to be calculated again.
    EXPECT_TRUE(WindInputsChanged(s).empty()); // nothing changed: the same pressures
    EXPECT_EQ(F2(s.WindwardWallBottom), "12.00");

    // A new speed: both types again, as if calculated anew.
    s.BaseWindSpeed = 110;
    // Nothing is typed again after the change of speed: the wall and the chimney are calculated
    // from the inputs stored with them.
    EXPECT_TRUE(WindInputsChanged(s).empty());
    CalcState fresh = Ready(1, 110);
    ExpectDone(Calc(fresh, WallStructure, {"10", "30", "100", "50", ""}));
    ExpectDone(Calc(fresh, ChimneyStructure, {"50", "", "10", "", ""}, 1));
    // The values are compared exactly, because the recalculation should take the same path as a
    // first calculation with the same inputs.
    EXPECT_EQ(s.WindwardWallTop, fresh.WindwardWallTop);
    EXPECT_EQ(s.LeewardWallBottom, fresh.LeewardWallBottom);
    EXPECT_EQ(s.ChimneyDiagonal, fresh.ChimneyDiagonal);

    // A speed without a column clears them, saying so per type; the right one brings them back.
    s.BaseWindSpeed = 85;
    const std::vector<std::string> cleared = WindInputsChanged(s);
    const std::string why = "The code's table has no velocity pressure for a basic wind speed of "
                            "85 mph: pick 70, 80, 90, 100 or 110 mph with Wind Speed.";
    // There is one entry for each calculated type, the wall before the chimney, and none for types
    // that were never calculated. The text after the colon is the calculation's own refusal.
    EXPECT_EQ(cleared, (std::vector<std::string>{"Wall pressures cleared: " + why,
                                                 "Chimneys & Tanks pressures cleared: " + why}));
    EXPECT_EQ(s.WindwardWallBottom, 0);
    EXPECT_EQ(s.ChimneyNormal, 0);
    EXPECT_TRUE(WindInputsChanged(s).empty()); // said once, not again for the same speed
    s.BaseWindSpeed = 110;
    // Clearing took away the pressures but not the knowledge of the typed inputs, which is why
    // both types return as soon as the speed has a column again.
    EXPECT_TRUE(WindInputsChanged(s).empty());
    EXPECT_EQ(s.WindwardWallTop, fresh.WindwardWallTop);
    EXPECT_EQ(s.ChimneyNormal, fresh.ChimneyNormal);

    // No importance: cleared with the calculation's own message.
    s.WindImportance = 0;
    // Only the first entry is compared, which is the wall's, following the order seen above.
    EXPECT_EQ(WindInputsChanged(s)[0],
              "Wall pressures cleared: PLEASE SELECT STRUCTURE IMPORTANCE");
}

TEST(WindResults, ClearOneTypeOrAll) {
    CalcState s = Ready();
    ExpectDone(Calc(s, WallStructure, {"10", "30", "100", "50", ""}));
    ExpectDone(Calc(s, OpenSignStructure, {"10", "30", "100", "30", ""}, 2));
    ClearWindTypeResults(s, WallStructure);
    // Clearing a type removes its pressures and its stored inputs together, and leaves the open
    // sign alone.
    EXPECT_EQ(s.WindwardWallBottom, 0);
    EXPECT_EQ(s.WallInputH2, 0);
    EXPECT_NE(s.OpenSignTop, 0);
    ClearWindTypeResults(s, 0); // nothing picked: nothing cleared
    EXPECT_NE(s.OpenSignTop, 0);
    ClearAllWindResults(s);
    EXPECT_EQ(s.OpenSignTop, 0);
    EXPECT_EQ(s.OpenSignInputGrossArea, 0);
    // The kind of members is cleared as well, back to 0 for not picked.
    EXPECT_EQ(s.OpenSignInputMembers, 0);
    EXPECT_EQ(s.BaseWindSpeed, 90); // the shared inputs stay
    EXPECT_EQ(s.WindExposure, 1);
    // With the inputs gone there is no type left to calculate or to report, in contrast to
    // pressures cleared because of a speed without a column.
    EXPECT_TRUE(WindInputsChanged(s).empty());
}

// The importance factor names the row it was picked from, the table alone where the job does
// not say which of the rows that hold it (or says one that does not); the exposure names its
// classification.
TEST(WindSteps, ImportanceAndExposureNameTheirRows) {
    struct Row {
        const char* name;
        int16_t exposure;
        // This runs after Ready, which has already set a bare factor of 1, and so decides how the
        // job came by its factor: through a row, or by writing the fields directly.
        std::function<void(CalcState&)> pick;
        const char* importance;
        // A null pointer leaves the exposure unchecked in rows that are about the importance
        // alone.
        const char* exposureLine;
    } rows[] = {
        {"1.00, over 100 miles from the coast", 1,
         [](CalcState& s) { EXPECT_TRUE(SelectWindImportance(s, 1)); },
         "the importance table: All structures except those listed below (Over 100 miles from "
         "Gulf or Atlantic coast)",
         "Urban or Suburban areas, wooded areas, areas with closly spaced obstructions (the "
         "exposure table)"},
        {"1.00, low hazard within 100 miles", 2,
         [](CalcState& s) { EXPECT_TRUE(SelectWindImportance(s, 8)); },
         "the importance table: Low hazard structures (Within 100 miles from Gulf or Atlantic "
         "coast)",
         "Open terrain with scattered obstructions, flat open country or grasslands (the exposure "
         "table)"},
        {"1.00 without its row", 2, [](CalcState& s) { s.WindImportance = 1; },
         "from the importance table", nullptr},
        {"1.05 without its row: the one row that holds it", 2,
         [](CalcState& s) { s.WindImportance = 1.05f; },
         "the importance table: All structures except those listed below (Within 100 miles from "
         "Gulf or Atlantic coast)",
         nullptr},
        {"a row that does not hold the factor", 2,
         [](CalcState& s) {
             // Row 5 holds 1.07 and row 4 does not, so factor and row contradict each other here.
             // The steps then name the table only and not the text of a row that would be wrong.
             s.WindImportance = 1.07f;
             s.WindImportanceRow = 4;
         },
         "from the importance table", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CalcState s = Ready(r.exposure);
        r.pick(s);
        // A wall is calculated first so that the steps have a result to explain.
        ExpectDone(Calc(s, WallStructure, {"10", "30", "100", "50", ""}));
        const CalculationSteps steps = WindSteps(s);
        // An ASSERT is needed because entries 1 and 2 are read below, and reading past the end of
        // the list would be undefined.
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(steps[1].symbol, "I");
        EXPECT_EQ(steps[1].source, r.importance);
        if (r.exposureLine) {
            EXPECT_EQ(steps[2].name, r.exposure == 1 ? "Exposure B" : "Exposure C");
            EXPECT_EQ(steps[2].source, r.exposureLine);
        }
    }
}

TEST(SelectWindImportance, KeepsTheFactorAndItsRow) {
    // Ready is not used here, since it would already put a factor in the state and hide whether
    // the selection did.
    CalcState s;
    InitialiseState(s);
    EXPECT_TRUE(SelectWindImportance(s, 5));
    // Picking a row sets both fields together, the factor and the number of its row, which lets
    // the steps name that row later.
    EXPECT_EQ(s.WindImportance, 1.07f);
    EXPECT_EQ(s.WindImportanceRow, 5);
    // The highest row is 8, so 9 is the first number past the end.
    EXPECT_FALSE(SelectWindImportance(s, 9)); // beyond the table: nothing changes
    EXPECT_FALSE(SelectWindImportance(s, -1));
    EXPECT_EQ(s.WindImportanceRow, 5);
    // The blank row is a valid choice and returns true, but it takes the factor back to 0, the
    // value for which the wind calculation asks for the structure importance.
    EXPECT_TRUE(SelectWindImportance(s, 0)); // the blank row: none chosen
    EXPECT_EQ(s.WindImportance, 0);
    EXPECT_EQ(s.WindImportanceRow, 0);
}

} // namespace
} // namespace corvane
