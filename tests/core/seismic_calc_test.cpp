// The seismic calculations: natural periods, base shear and floor forces, floor entry and the
// zone map's OK — the numbers, every message word for word, the order of the checks and what a
// refused or faulted calculation leaves behind.

#include "core/seismic/seismic_calc.h"

#include "core/seismic/seismic_tables.h"
#include "core/state/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

struct Floor {
    float weight, height;
};

// A state that passes every check: Av 0.40, I = K = S = 1, the given periods and floors.
CalcState Ready(float tw, float td, const std::vector<Floor>& floors) {
    CalcState s;
    s.SeismicAv = 0.40f;
    s.SeismicImportance = 1;
    s.ForceFactorK = 1;
    s.SoilFactorS = 1;
    s.PeriodWidth = tw;
    s.PeriodDepth = td;
    s.FloorCount = static_cast<int16_t>(floors.size());
    for (size_t i = 0; i < floors.size(); ++i) {
        s.FloorWeights[i + 1] = floors[i].weight;
        s.FloorHeights[i + 1] = floors[i].height;
    }
    return s;
}

std::string F2(float v) {
    return Format(v, "0.00");
}

double Sum(const std::array<float, MaxFloors + 1>& a, int n) {
    double sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += a[i];
    return sum;
}

bool AllZero(const std::array<float, MaxFloors + 1>& a) {
    for (float f : a)
        if (f != 0) return false;
    return true;
}

void ExpectOnly(const Outcome& out, const std::string& message) {
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.messages, std::vector<std::string>{message});
}

// --- lateral forces ---------------------------------------------------------------------------

TEST(CalculateLateralLoads, TwoStoreyWorkedCase) {
    CalcState s = Ready(1.0f, 1.0f, {{1000, 10}, {1000, 20}});
    const Outcome out = CalculateLateralLoads(s);
    ASSERT_FALSE(out.stopped);
    EXPECT_TRUE(out.messages.empty());

    EXPECT_NEAR(s.SeismicCWidth, 0.0667, 5e-5);
    EXPECT_NEAR(s.SeismicCDepth, 0.0667, 5e-5);
    EXPECT_EQ(s.TotalWeight, 2000.0f);
    for (const auto& [v, f] : {std::pair{s.BaseShearWidth, s.FloorForceWidth},
                               std::pair{s.BaseShearDepth, s.FloorForceDepth}}) {
        EXPECT_EQ(F2(v), "133.33");
        EXPECT_EQ(F2(f[1]), "41.33");
        EXPECT_EQ(F2(f[2]), "92.00");
        // floor 1 carries a third of V - Ft, so Ft = V - 3 F(1)
        EXPECT_EQ(F2(v - 3 * f[1]), "9.33");
        EXPECT_NEAR(Sum(f, 2), v, v * 1e-6);
        EXPECT_EQ(f[0], 0.0f);
        EXPECT_EQ(f[3], 0.0f);
    }
}

TEST(CalculateLateralLoads, CoefficientCapAndTopForcePerDirection) {
    // Two equal floors at 10 and 20 ft: floor 1 takes (V - Ft) / 3, so Ft = V - 3 F(1).
    // I, K and S differ from 1 so that each one is seen in V.
    struct Row {
        float tw, td;
        float cw, cd; // expected coefficients
    } rows[] = {
        {0.25f, 0.5f, 0.12f, 0.0943f},      // 0.1333 capped; 0.5 s not capped
        {0.5f, 2.0f, 0.0943f, 0.0471f},     //
        {2.0f, 0.25f, 0.0471f, 0.12f},      // Ft = 0.14 V at 2.0 s
        {0.3086f, 0.3087f, 0.12f, 0.1200f}, // 0.120008 capped; 0.119989 kept
        {1.0f, 4.0f, 0.0667f, 0.0333f},     // Ft limited to 0.25 V at 4.0 s
        {3.5f, 20.0f, 0.0356f, 0.0149f},    // 0.245 V kept; 0.25 V in place of 1.4 V
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "T = " << r.tw << " / " << r.td);
        CalcState s = Ready(r.tw, r.td, {{1000, 10}, {1000, 20}});
        s.SeismicImportance = 1.25f;
        s.ForceFactorK = 0.67f;
        s.SoilFactorS = 1.2f;
        ASSERT_FALSE(CalculateLateralLoads(s).stopped);
        EXPECT_NEAR(s.SeismicCWidth, r.cw, 5e-5);
        EXPECT_NEAR(s.SeismicCDepth, r.cd, 5e-5);
        EXPECT_LE(s.SeismicCWidth, 0.12f);
        EXPECT_LE(s.SeismicCDepth, 0.12f);

        const double base = 2.5 * 0.40 * 1.25 * 0.67 * 1.2 * 2000;
        const struct {
            float t, c, v;
            const std::array<float, MaxFloors + 1>& f;
        } dirs[] = {{r.tw, s.SeismicCWidth, s.BaseShearWidth, s.FloorForceWidth},
                    {r.td, s.SeismicCDepth, s.BaseShearDepth, s.FloorForceDepth}};
        for (const auto& d : dirs) {
            EXPECT_NEAR(d.v, base * d.c, base * d.c * 1e-6);
            const double ft = d.v - 3.0 * d.f[1];
            EXPECT_NEAR(ft, std::min(0.07 * d.t, 0.25) * d.v, d.v * 1e-5);
            EXPECT_GT(d.f[1], 0);
            EXPECT_NEAR(d.f[2], 2.0 / 3.0 * (d.v - ft) + ft, d.v * 1e-5);
            EXPECT_NEAR(Sum(d.f, 2), d.v, d.v * 1e-6);
        }
    }
    // Either side of the cap's edge: exactly 0.12 below it, the formula's value above it.
    CalcState s = Ready(0.3086f, 0.3087f, {{1000, 10}});
    ASSERT_FALSE(CalculateLateralLoads(s).stopped);
    EXPECT_EQ(s.SeismicCWidth, 0.12f);
    EXPECT_LT(s.SeismicCDepth, 0.12f);
    EXPECT_GT(s.SeismicCDepth, 0.11998f);
}

TEST(CalculateLateralLoads, TenStoreysWithUnequalWeights) {
    // Floors 1-3 120 000 lbs, 4-9 100 000 lbs, roof 40 000 lbs; floor i at 12 i ft.
    // W = 1 000 000 lbs, sum w h = 12 (120 000 x 6 + 100 000 x 39 + 40 000 x 10) = 60 240 000.
    // Width, T 0.25 s: C = 0.12, V = 120 000, Ft = 0.07 x 0.25 x V = 2 100, V - Ft = 117 900;
    //   F(1) = 117 900 x 1 440 000 / 60 240 000 = 2 818.33;
    //   F(10) = 117 900 x 4 800 000 / 60 240 000 + 2 100 = 9 394.42 + 2 100 = 11 494.42.
    // Depth, T 1.0 s: C = 1/15, V = 66 666.67, Ft = 4 666.67, V - Ft = 62 000;
    //   F(1) = 62 000 x 0.0239044 = 1 482.07; F(10) = 62 000 x 0.0796813 + 4 666.67 = 9 606.91.
    std::vector<Floor> floors;
    for (int i = 1; i <= 10; ++i)
        floors.push_back({i <= 3 ? 120000.0f : i <= 9 ? 100000.0f : 40000.0f, 12.0f * i});
    CalcState s = Ready(0.25f, 1.0f, floors);
    ASSERT_FALSE(CalculateLateralLoads(s).stopped);

    EXPECT_EQ(F2(s.BaseShearWidth), "120000.00");
    EXPECT_EQ(F2(s.BaseShearDepth), "66666.67");
    EXPECT_EQ(F2(s.FloorForceWidth[1]), "2818.33");
    EXPECT_EQ(F2(s.FloorForceWidth[10]), "11494.42");
    EXPECT_EQ(F2(s.FloorForceDepth[1]), "1482.07");
    EXPECT_EQ(F2(s.FloorForceDepth[10]), "9606.91");

    // Every floor against the distribution worked out here in double precision.
    double wh = 0;
    for (const Floor& f : floors)
        wh += double(f.weight) * f.height;
    const struct {
        double v, t;
        const std::array<float, MaxFloors + 1>& f;
    } dirs[] = {{120000.0, 0.25, s.FloorForceWidth}, {1e6 / 15, 1.0, s.FloorForceDepth}};
    for (const auto& d : dirs) {
        const double ft = 0.07 * d.t * d.v;
        for (int i = 1; i <= 10; ++i) {
            const Floor& f = floors[i - 1];
            const double expected = (d.v - ft) * f.weight * f.height / wh + (i == 10 ? ft : 0.0);
            EXPECT_NEAR(d.f[i], expected, expected * 2e-6) << "floor " << i;
        }
        EXPECT_NEAR(Sum(d.f, 10), d.v, d.v * 1e-6);
        EXPECT_EQ(d.f[11], 0.0f);
    }
}

TEST(CalculateLateralLoads, TopForceIsLimitedToAQuarterOfTheBaseShear) {
    // Two floors of 1000 lbs at 10 and 20 ft. At 4 s, 0.07 T = 0.28: Ft = 0.25 V, and floor 1
    // gets (V - Ft) / 3 = 16.67 (16.00 without the limit). At 20 s, 0.07 T = 1.4 would leave
    // floor 1 with -3.98 lbs.
    struct Row {
        float t;
        const char *v, *f1, *f2;
    } rows[] = {{4.0f, "66.67", "16.67", "50.00"}, {20.0f, "29.81", "7.45", "22.36"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        CalcState s = Ready(r.t, r.t, {{1000, 10}, {1000, 20}});
        ASSERT_FALSE(CalculateLateralLoads(s).stopped);
        EXPECT_EQ(F2(s.BaseShearWidth), r.v);
        EXPECT_EQ(F2(s.FloorForceWidth[1]), r.f1);
        EXPECT_EQ(F2(s.FloorForceWidth[2]), r.f2);
        EXPECT_EQ(F2(s.FloorForceDepth[1]), r.f1);
        EXPECT_NEAR(Sum(s.FloorForceWidth, 2), s.BaseShearWidth, 1e-3);
    }
}

TEST(CalculateLateralLoads, OneFloorCarriesTheWholeBaseShear) {
    CalcState s = Ready(0.5f, 2.0f, {{5000, 15}});
    ASSERT_FALSE(CalculateLateralLoads(s).stopped);
    EXPECT_GT(s.BaseShearWidth, 0);
    EXPECT_NE(s.BaseShearWidth, s.BaseShearDepth);
    EXPECT_FLOAT_EQ(s.FloorForceWidth[1], s.BaseShearWidth);
    EXPECT_FLOAT_EQ(s.FloorForceDepth[1], s.BaseShearDepth);
}

TEST(CalculateLateralLoads, ChecksInOrderAndARefusalClearsTheForces) {
    struct Row {
        const char* what;
        std::function<void(CalcState&)> change;
        const char* message;
    } rows[] = {
        {"no width period", [](CalcState& s) { s.PeriodWidth = 0; },
         "YOU NEED TO OBTAIN A NATURAL PERIOD"},
        {"no depth period", [](CalcState& s) { s.PeriodDepth = 0; },
         "YOU NEED TO OBTAIN A NATURAL PERIOD"},
        {"no period, no soil, no weights",
         [](CalcState& s) {
             s.PeriodDepth = 0;
             s.SoilFactorS = 0;
             s.FloorCount = 0;
         },
         "YOU NEED TO OBTAIN A NATURAL PERIOD"},
        {"no zone, no importance",
         [](CalcState& s) {
             s.SeismicAv = 0;
             s.SeismicImportance = 0;
         },
         "YOU NEED TO PICK A SEISMIC ZONE!"},
        {"negative Av", [](CalcState& s) { s.SeismicAv = -0.1f; },
         "YOU NEED TO PICK A SEISMIC ZONE!"},
        {"no importance, no K",
         [](CalcState& s) {
             s.SeismicImportance = 0;
             s.ForceFactorK = 0;
         },
         "YOU NEED TO SELECT AN IMPORTANCE FACTOR!"},
        {"no K, no soil",
         [](CalcState& s) {
             s.ForceFactorK = 0;
             s.SoilFactorS = 0;
         },
         "YOU NEED TO SELECT A HORIZ. FORCE FACTOR!"},
        {"no soil, no weights",
         [](CalcState& s) {
             s.SoilFactorS = 0;
             s.FloorWeights.fill(0);
         },
         "YOU NEED TO PICK A SOIL FACTOR!"},
        {"weights all 0", [](CalcState& s) { s.FloorWeights.fill(0); },
         "YOU NEED TO ASSIGN FLOOR WEIGHTS!"},
        {"no floors", [](CalcState& s) { s.FloorCount = 0; }, "YOU NEED TO ASSIGN FLOOR WEIGHTS!"},
        {"weights adding up to less than 0", [](CalcState& s) { s.FloorWeights[2] = -1500; },
         "YOU NEED TO ASSIGN FLOOR WEIGHTS!"},
        {"more floors than the tables", [](CalcState& s) { s.FloorCount = 101; },
         "Subscript out of range"},
        {"negative floor count", [](CalcState& s) { s.FloorCount = -1; }, "Subscript out of range"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CalcState s = Ready(1.0f, 0.5f, {{1000, 10}, {1000, 20}});
        ASSERT_FALSE(CalculateLateralLoads(s).stopped);
        const float vw = s.BaseShearWidth, vd = s.BaseShearDepth;
        ASSERT_NE(s.FloorForceWidth[2], 0.0f);

        r.change(s);
        ExpectOnly(CalculateLateralLoads(s), r.message);
        EXPECT_TRUE(AllZero(s.FloorForceWidth));
        EXPECT_TRUE(AllZero(s.FloorForceDepth));
        EXPECT_NE(vw, 0);
        EXPECT_NE(vd, 0);
        EXPECT_EQ(s.BaseShearWidth, 0);
        EXPECT_EQ(s.BaseShearDepth, 0);
        EXPECT_FALSE(LoadsComputed(s));
    }
}

TEST(SeismicInputsChanged, LoadsFollowTheInputsOrGo) {
    // Never computed and not asked for: nothing is worked out.
    CalcState s = Ready(1.0f, 1.0f, {{1000, 10}, {1000, 20}});
    EXPECT_FALSE(SeismicInputsChanged(s, false).has_value());
    EXPECT_FALSE(LoadsComputed(s));

    // Asked for: the same loads as the button gives, and again after K changed.
    auto refreshed = SeismicInputsChanged(s, true);
    ASSERT_TRUE(refreshed && !refreshed->stopped);
    EXPECT_EQ(F2(s.BaseShearWidth), "133.33");
    s.ForceFactorK = 2.5f;
    refreshed = SeismicInputsChanged(s, false); // stored loads follow without being asked
    ASSERT_TRUE(refreshed && !refreshed->stopped);
    EXPECT_TRUE(refreshed->messages.empty());
    CalcState pressed = s;
    ASSERT_FALSE(CalculateLateralLoads(pressed).stopped);
    EXPECT_EQ(F2(s.BaseShearWidth), "333.33");
    EXPECT_EQ(s.FloorForceWidth, pressed.FloorForceWidth);
    EXPECT_EQ(s.FloorForceDepth, pressed.FloorForceDepth);

    // A check that fails clears them, and the results list says what is missing.
    s.SoilFactorS = 0;
    refreshed = SeismicInputsChanged(s, false);
    ASSERT_TRUE(refreshed && refreshed->stopped);
    EXPECT_EQ(LoadsNotComputedLine(*refreshed),
              "Loads not computed: YOU NEED TO PICK A SOIL FACTOR!");
    EXPECT_FALSE(LoadsComputed(s));
    EXPECT_TRUE(AllZero(s.FloorForceWidth));
    // Cleared and no longer asked for: they stay cleared.
    s.SoilFactorS = 1;
    EXPECT_FALSE(SeismicInputsChanged(s, false).has_value());
    EXPECT_FALSE(LoadsComputed(s));
}

TEST(CalculateLateralLoads, FaultsStopAndKeepOnlyWhatWasStoredBefore) {
    static constexpr float kOld = -7.0f; // marks a value the calculation did not reach
    auto marked = [](std::vector<Floor> floors) {
        CalcState s = Ready(1.0f, 1.0f, floors);
        s.TotalWeight = s.BaseShearWidth = s.BaseShearDepth = kOld;
        s.FloorForceWidth.fill(kOld);
        s.FloorForceDepth.fill(kOld);
        return s;
    };

    // Every height 0: the division fails once, no force is stored (not even Ft at the top) and
    // the base shears go with them; the working value W computed before it stays.
    CalcState s = marked({{1000, 0}, {1000, 0}});
    ExpectOnly(CalculateLateralLoads(s), "Division by zero");
    EXPECT_EQ(s.TotalWeight, 2000.0f);
    EXPECT_EQ(s.BaseShearWidth, 0.0f);
    EXPECT_EQ(s.BaseShearDepth, 0.0f);
    EXPECT_TRUE(AllZero(s.FloorForceWidth));
    EXPECT_TRUE(AllZero(s.FloorForceDepth));

    // The total weight leaves single range: nothing from W on is stored.
    s = marked({{3e38f, 10}, {3e38f, 20}});
    ExpectOnly(CalculateLateralLoads(s), "Overflow");
    EXPECT_EQ(s.TotalWeight, kOld);
    EXPECT_EQ(s.BaseShearWidth, 0.0f);
    EXPECT_EQ(s.BaseShearDepth, 0.0f);
    EXPECT_TRUE(AllZero(s.FloorForceWidth));
    EXPECT_TRUE(AllZero(s.FloorForceDepth));

    // W fits but w h does not: W is stored, the sum of w h, V and the forces are not.
    s = marked({{3e38f, 10}});
    ExpectOnly(CalculateLateralLoads(s), "Overflow");
    EXPECT_EQ(s.TotalWeight, 3e38f);
    EXPECT_EQ(s.BaseShearWidth, 0.0f);
    EXPECT_TRUE(AllZero(s.FloorForceWidth));
    EXPECT_TRUE(AllZero(s.FloorForceDepth));
}

// --- natural period ---------------------------------------------------------------------------

TEST(ComputeNaturalPeriod, PeriodsOfEachBuildingType) {
    struct Row {
        PeriodInputs in;
        const char* tw;
        const char* td;
        float ct; // expected Ct; types 1 and 2 leave the earlier one
    } rows[] = {
        {{"100", "100", "100", 3, true}, "1.107", "1.107", 0.035f},
        {{"100", "100", "100", 3, false}, "0.949", "0.949", 0.03f},
        {{"100", "40", "250", 3, true}, "1.107", "1.107", 0.035f}, // D1, D2 unused
        {{"100", "100", "100", 1, false}, "0.500", "0.500", 0.5f},
        {{"100", "100", "100", 1, true}, "0.500", "0.500", 0.5f}, // frame option unused
        {{"60", "36", "144", 2, false}, "0.500", "0.250", 0.5f},
        {{" 80 ", "25", "400", 1, false}, "0.800", "0.200", 0.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.in.buildingType << ", H " << r.in.h
                                        << ", D1 " << r.in.d1 << ", D2 " << r.in.d2);
        CalcState s;
        s.PeriodCoefficientCt = 0.5f;
        const Outcome out = ComputeNaturalPeriod(s, r.in);
        EXPECT_FALSE(out.stopped);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(Format(s.PeriodWidth, "0.000"), r.tw);
        EXPECT_EQ(Format(s.PeriodDepth, "0.000"), r.td);
        EXPECT_EQ(s.PeriodCoefficientCt, r.ct);
    }
}

TEST(ComputeNaturalPeriod, DimensionsAreStoredBeforeTheChecks) {
    struct Row {
        PeriodInputs in;
        const char* message;
        float h, d1, d2; // stored whatever the outcome
    } rows[] = {
        {{"", "", "", 1, false}, "YOU NEED A VALUE FOR D1!", 0, 0, 0},
        {{"10", "", "", 1, false}, "YOU NEED A VALUE FOR D1!", 10, 0, 0},
        {{"10", "-1", "10", 3, true}, "YOU NEED A VALUE FOR D1!", 10, -1, 10},
        {{"", "20", "", 1, false}, "YOU NEED A VALUE FOR D2!", 0, 20, 0},
        {{"10", "20", "0", 2, false}, "YOU NEED A VALUE FOR D2!", 10, 20, 0},
        {{"", "20", "30", 3, true}, "YOU NEED A VALUE FOR H!", 0, 20, 30},
        {{"-5", "20", "30", 1, false}, "YOU NEED A VALUE FOR H!", -5, 20, 30},
        // A box that holds no number stores nothing at all.
        {{"H", "20", "30", 1, false}, "The height H \"H\" is not a number.", 0, 0, 0},
        {{"80 ft", "25", "40", 1, false},
         "The height H \"80 ft\" is not a number. Type the number alone, without its unit: 80.",
         0,
         0,
         0},
        {{"80", "25", "1,5", 1, false},
         "The dimension D2 \"1,5\" is not a number. Type a point for the decimals: 1.5.",
         0,
         0,
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        CalcState s;
        s.PeriodWidth = 0.7f;
        s.PeriodDepth = 0.8f;
        s.FloorCount = 2;
        s.FloorHeights[2] = 9;
        ExpectOnly(ComputeNaturalPeriod(s, r.in), r.message);
        EXPECT_EQ(s.BuildingHeight, r.h);
        EXPECT_EQ(s.BuildingWidth, r.d1);
        EXPECT_EQ(s.BuildingDepth, r.d2);
        // The top floor follows H; periods of other dimensions go, the same dimensions keep them.
        EXPECT_EQ(s.FloorHeights[2], r.h);
        const bool same = r.h == 0 && r.d1 == 0 && r.d2 == 0;
        EXPECT_EQ(s.PeriodWidth, same ? 0.7f : 0.0f);
        EXPECT_EQ(s.PeriodDepth, same ? 0.8f : 0.0f);
    }
}

TEST(ComputeNaturalPeriod, NoBuildingTypeComputesNothingButPasses) {
    // Periods from the same dimensions stay; from others they go, and the top floor follows H.
    struct Row {
        int type;
        const char* h;
        float tw, td;
    } rows[] = {{0, "100", 0.7f, 0.8f},
                {4, "100", 0.7f, 0.8f},
                {-1, "100", 0.7f, 0.8f},
                {0, "120", 0, 0},
                {-1, "120", 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << ", H " << r.h);
        CalcState s;
        s.BuildingHeight = 100;
        s.BuildingWidth = 50;
        s.BuildingDepth = 60;
        s.PeriodWidth = 0.7f;
        s.PeriodDepth = 0.8f;
        s.PeriodCoefficientCt = 0.5f;
        s.FloorCount = 3;
        s.FloorHeights[3] = 100;
        const Outcome out = ComputeNaturalPeriod(s, {r.h, "50", "60", r.type, true});
        EXPECT_FALSE(out.stopped);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(s.BuildingHeight, ReadLeadingNumber(r.h));
        EXPECT_EQ(s.FloorHeights[3], s.BuildingHeight);
        EXPECT_EQ(s.PeriodWidth, r.tw);
        EXPECT_EQ(s.PeriodDepth, r.td);
        EXPECT_EQ(s.PeriodCoefficientCt, 0.5f);
    }
}

TEST(ComputeNaturalPeriod, OverflowStopsAndKeepsTheDimensionsBeforeIt) {
    CalcState s;
    s.BuildingHeight = s.BuildingWidth = s.BuildingDepth = 5;
    ExpectOnly(ComputeNaturalPeriod(s, {"10", "20", "1e39", 1, false}),
               "The dimension D2 \"1e39\" is too large for the program.");
    EXPECT_EQ(s.BuildingHeight, 5.0f);
    EXPECT_EQ(s.BuildingWidth, 5.0f);
    EXPECT_EQ(s.BuildingDepth, 5.0f);

    // The depth period leaves single range: the width period computed before it is not kept
    // either, and the periods of the earlier dimensions go.
    s.PeriodWidth = 0.7f;
    s.PeriodDepth = 0.8f;
    ExpectOnly(ComputeNaturalPeriod(s, {"3e38", "100", "1e-40", 1, false}), "Overflow");
    EXPECT_EQ(s.PeriodWidth, 0.0f);
    EXPECT_EQ(s.PeriodDepth, 0.0f);
}

// --- floor entry ------------------------------------------------------------------------------

TEST(FloorEntry, CountSetsTheTopFloorToTheBuildingHeight) {
    CalcState s;
    s.BuildingHeight = 36;
    ASSERT_FALSE(EnterFloorCount(s, "3").stopped);
    EXPECT_EQ(s.FloorCount, 3);
    EXPECT_EQ(FloorListLines(s).lines, (std::vector<std::string>{"", "FLOOR 1 = 0.00 lbs, 0.0 ft",
                                                                 "FLOOR 2 = 0.00 lbs, 0.0 ft",
                                                                 "FLOOR 3 = 0.00 lbs, 36.0 ft"}));

    // The top floor stays at the building height whatever is typed for it.
    ASSERT_FALSE(StoreFloor(s, "3", "2500", "30").stopped);
    ASSERT_FALSE(StoreFloor(s, "1", "1234.567", "12.25").stopped);
    EXPECT_EQ(
        FloorListLines(s).lines,
        (std::vector<std::string>{"", "FLOOR 1 = 1234.57 lbs, 12.3 ft",
                                  "FLOOR 2 = 0.00 lbs, 0.0 ft", "FLOOR 3 = 2500.00 lbs, 36.0 ft"}));

    // Entering a count again clears every floor, also those beyond the new count.
    ASSERT_FALSE(EnterFloorCount(s, "2").stopped);
    EXPECT_EQ(FloorListLines(s).lines, (std::vector<std::string>{"", "FLOOR 1 = 0.00 lbs, 0.0 ft",
                                                                 "FLOOR 2 = 0.00 lbs, 36.0 ft"}));
    EXPECT_EQ(s.FloorWeights[3], 0.0f);
    EXPECT_EQ(s.FloorHeights[3], 0.0f);

    ASSERT_FALSE(EnterFloorCount(s, "0").stopped);
    EXPECT_EQ(s.FloorCount, 0);
    EXPECT_EQ(FloorListLines(s).lines, std::vector<std::string>{""});
    EXPECT_EQ(s.FloorHeights[0], 0.0f);
}

TEST(FloorEntry, CountIsRoundedAndRefusedOutsideTheTables) {
    struct Row {
        const char* text;
        int count; // -1: refused, nothing changes
        const char* message;
    } rows[] = {
        {"1", 1, nullptr},
        {"2.4", 2, nullptr},
        {"2.6", 3, nullptr},
        {" 7 ", 7, nullptr},
        {"100", 100, nullptr},
        {"100.4", 100, nullptr},
        {"-0.4", 0, nullptr},
        {"0", 0, nullptr},
        {"101", -1, "The number of floors must be a whole number from 0 to 100."},
        {"100.6", -1, "The number of floors must be a whole number from 0 to 100."},
        {"-1", -1, "The number of floors must be a whole number from 0 to 100."},
        {"40000", -1, "The number of floors must be a whole number from 0 to 100."},
        {"1e9", -1, "The number of floors must be a whole number from 0 to 100."},
        {"1e999", -1, "The number of floors must be a whole number from 0 to 100."},
        {"floors", -1, "The number of floors \"floors\" is not a number."},
        {"2.6 floors", -1,
         "The number of floors \"2.6 floors\" is not a number. Type the number alone, without its "
         "unit: 2.6."},
        {"1,000", -1,
         "The number of floors \"1,000\" is not a number. Type it without separators: 1000, or "
         "with a point for decimals: 1.000."},
        {"", -1, "The number of floors must be a whole number from 0 to 100."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        CalcState s;
        s.BuildingHeight = 40;
        s.FloorCount = 1;
        s.FloorWeights[1] = 900;
        s.FloorHeights[1] = 25;
        s.FloorWeights[100] = 5;
        const CalcState before = s;
        const Outcome out = EnterFloorCount(s, r.text);
        if (r.count < 0) {
            ExpectOnly(out, r.message);
            EXPECT_EQ(s.FloorCount, before.FloorCount);
            EXPECT_EQ(s.FloorWeights, before.FloorWeights);
            EXPECT_EQ(s.FloorHeights, before.FloorHeights);
        } else {
            EXPECT_FALSE(out.stopped);
            EXPECT_TRUE(out.messages.empty());
            EXPECT_EQ(s.FloorCount, r.count);
            EXPECT_EQ(s.FloorWeights[100], 0.0f);
            if (r.count >= 1) {
                EXPECT_EQ(s.FloorHeights[r.count], 40.0f);
            }
        }
    }
}

TEST(FloorEntry, FloorOutsideTheListIsRefused) {
    struct Row {
        const char* caption;
        const char* message;
    } rows[] = {
        {"0", "Floor 0 is not in the list of floors. Click a floor in the list to edit it."},
        {"4", "Floor 4 is not in the list of floors. Click a floor in the list to edit it."},
        {"3.6", "Floor 4 is not in the list of floors. Click a floor in the list to edit it."},
        {"-2", "Floor -2 is not in the list of floors. Click a floor in the list to edit it."},
        {"", "Floor 0 is not in the list of floors. Click a floor in the list to edit it."},
        {"99999", "Overflow"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        CalcState s;
        s.BuildingHeight = 36;
        ASSERT_FALSE(EnterFloorCount(s, "3").stopped);
        const CalcState before = s;
        ExpectOnly(StoreFloor(s, r.caption, "1000", "12"), r.message);
        EXPECT_EQ(s.FloorWeights, before.FloorWeights);
        EXPECT_EQ(s.FloorHeights, before.FloorHeights);
    }

    // Before any floor count there is no floor to store.
    CalcState none;
    ExpectOnly(StoreFloor(none, "1", "1000", "12"),
               "Enter the number of floors first: type it in No. of Floors and press Enter.");
    EXPECT_EQ(none.FloorWeights[1], 0.0f);

    // An entry too large for the state stores neither value.
    CalcState s;
    s.BuildingHeight = 36;
    ASSERT_FALSE(EnterFloorCount(s, "3").stopped);
    ExpectOnly(StoreFloor(s, "2", "5000", "1e39"),
               "The height \"1e39\" is too large for the program.");
    EXPECT_EQ(s.FloorWeights[2], 0.0f);
    ExpectOnly(StoreFloor(s, "2", "1e39", "12"),
               "The weight \"1e39\" is too large for the program.");
    EXPECT_EQ(s.FloorHeights[2], 0.0f);
    // A weight with separators is refused, not read as the 1 it begins with; an empty box is 0.
    ExpectOnly(StoreFloor(s, "2", "1,500,000", "12"),
               "The weight \"1,500,000\" is not a number. Type it without separators: 1500000.");
    ExpectOnly(StoreFloor(s, "2", "1500000", "12,5"),
               "The height \"12,5\" is not a number. Type a point for the decimals: 12.5.");
    EXPECT_EQ(s.FloorWeights[2], 0.0f);
    EXPECT_EQ(s.FloorHeights[2], 0.0f);
    ASSERT_FALSE(StoreFloor(s, "2", " 1500000 ", "").stopped);
    EXPECT_EQ(s.FloorWeights[2], 1500000.0f);
    EXPECT_EQ(s.FloorHeights[2], 0.0f);
}

TEST(FloorEntry, ListLeavesOutAFloorItCannotFormat) {
    CalcState s;
    s.FloorCount = 3;
    s.FloorWeights[2] = std::numeric_limits<float>::infinity();
    s.FloorHeights[3] = 12;
    EXPECT_EQ(FloorListLines(s).lines, (std::vector<std::string>{"", "FLOOR 1 = 0.00 lbs, 0.0 ft",
                                                                 "FLOOR 3 = 0.00 lbs, 12.0 ft"}));
}

// --- where the factors came from ---------------------------------------------------------------

// The source the sheet gives a factor (by its symbol) of the stored loads.
std::string SourceOf(const CalcState& s, const std::string& symbol) {
    for (const CalculationStep& step : SeismicSteps(s))
        if (step.symbol == symbol && step.formula.empty()) return step.source;
    return "(no step)";
}

// Each factor names the row it was picked from; where several rows hold the factor and the job
// does not say which (a job from before the program kept it), or says a row that does not hold
// it (a job edited by hand), the table alone.
TEST(SeismicSteps, EachFactorNamesTheRowItWasPickedFrom) {
    struct Row {
        const char* name;
        std::function<void(CalcState&)> pick;
        const char* symbol;
        const char* source;
    } rows[] = {
        {"K 1.00, wood or metal frame walls",
         [](CalcState& s) { TakeSeismicSelection(s, SeismicList::ForceFactorList, 6); }, "K",
         "the K table: One or Two story Wood or Metal frame walls"},
        {"K 1.00, ordinary steel frames",
         [](CalcState& s) { TakeSeismicSelection(s, SeismicList::ForceFactorList, 10); }, "K",
         "the K table: Ordinary Steel Frames"},
        {"K 1.00 without its row", [](CalcState& s) { s.ForceFactorK = 1; }, "K",
         "from the K table"},
        {"K 4.00 without its row: the one row that holds it",
         [](CalcState& s) { s.ForceFactorK = 4; }, "K",
         "the K table: Other Masonry shear walls or braced frames in zone 2"},
        {"a row that does not hold K",
         [](CalcState& s) {
             s.ForceFactorK = 1;
             s.ForceFactorRow = 4;
         },
         "K", "from the K table"},
        {"a heading row",
         [](CalcState& s) {
             s.ForceFactorK = ForceFactorHeading;
             s.ForceFactorRow = 1;
         },
         "K", "from the K table"},
        {"I 1.50", [](CalcState& s) { TakeSeismicSelection(s, SeismicList::ImportanceList, 3); },
         "I", "the importance table: STRUCTURES DESIGNED AS ESSENTIAL FACILITIES"},
        {"S 1.50", [](CalcState& s) { TakeSeismicSelection(s, SeismicList::SoilFactorList, 3); },
         "S",
         "the soil profile table: Soft to medium clays and sands, 30 ft or more with no layers "
         "of sands or cohesionless soils"},
        {"Av with its zone", [](CalcState& s) { EXPECT_FALSE(AcceptZone(s, "3", "0.3").stopped); },
         "Av", "the seismic zone map: zone 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CalcState s = Ready(0.5f, 0.5f, {{1000, 10}, {2000, 20}});
        InitialiseState(s); // the code tables, which clear the factors
        s.SeismicImportance = s.ForceFactorK = s.SoilFactorS = 1;
        r.pick(s);
        ASSERT_FALSE(CalculateLateralLoads(s).stopped);
        EXPECT_EQ(SourceOf(s, r.symbol), r.source);
    }
}

TEST(TakeSeismicSelection, KeepsTheRowOfK) {
    CalcState s;
    InitialiseState(s);
    EXPECT_TRUE(TakeSeismicSelection(s, SeismicList::ForceFactorList, 10));
    EXPECT_EQ(s.ForceFactorK, 1.0f);
    EXPECT_EQ(s.ForceFactorRow, 10);
    EXPECT_FALSE(
        TakeSeismicSelection(s, SeismicList::ForceFactorList, 8)); // a heading: neither changes
    EXPECT_FALSE(TakeSeismicSelection(s, SeismicList::ForceFactorList, 18));
    EXPECT_EQ(s.ForceFactorRow, 10);
    EXPECT_TRUE(
        TakeSeismicSelection(s, SeismicList::ForceFactorList, 0)); // the blank row: no K, no row
    EXPECT_EQ(s.ForceFactorK, 0);
    EXPECT_EQ(s.ForceFactorRow, 0);
}

// --- zone map OK ------------------------------------------------------------------------------

TEST(AcceptZone, StoresZoneAndAvOrSaysWhatIsMissing) {
    struct Row {
        const char* zone;
        const char* av;
        const char* message; // nullptr: stored
        int16_t storedZone;
        float storedAv;
    } rows[] = {
        {"3", ".30", nullptr, 3, 0.3f},
        {"4", ".48", nullptr, 4, 0.48f},
        {"", ".20", nullptr, 0, 0.2f},
        {"0", ".05", nullptr, 0, 0.05f},
        {"3", "", "You need to enter a value for Av!", -1, 0.1f},
        {"3", "-.1", "You need to enter a value for Av!", -1, 0.1f},
        {"3", "0", "You need to enter a value for Av!", -1, 0.1f},
        {"5", ".30", "You need to select a Zone between 0 and 4!", -1, 0.1f},
        {"-1", ".30", "You need to select a Zone between 0 and 4!", -1, 0.1f},
        {"5", "", "You need to select a Zone between 0 and 4!", -1, 0.1f}, // zone first
        {"2", "1e39", "The value of Av \"1e39\" is too large for the program.", -1, 0.1f},
        {"4", "1", nullptr, 4, 1.0f},
        {"4", "1.2e29",
         "Av is a fraction of the acceleration of gravity: enter a value of at most 1.", -1, 0.1f},
        {"2", "0,15",
         "The value of Av \"0,15\" is not a number. Type a point for the decimals: 0.15.", -1,
         0.1f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "zone '" << r.zone << "', Av '" << r.av << "'");
        CalcState s;
        s.SeismicZone = -1;
        s.SeismicAv = 0.1f;
        const Outcome out = AcceptZone(s, r.zone, r.av);
        if (r.message) {
            ExpectOnly(out, r.message);
        } else {
            EXPECT_FALSE(out.stopped);
            EXPECT_TRUE(out.messages.empty());
        }
        EXPECT_EQ(s.SeismicZone, r.storedZone);
        EXPECT_EQ(s.SeismicAv, r.storedAv);
    }
}

// A floor table pasted from a spreadsheet: taken whole, or refused with its row and reason and
// nothing changed; the table copied gives the same floors back.
TEST(PasteFloors, TablesFromSpreadsheets) {
    std::string hundredAndOne;
    for (int i = 1; i <= 101; ++i)
        hundredAndOne += "1000\t" + std::to_string(10 * i) + "\n";
    struct Row {
        const char* what;
        std::string text;
        std::vector<std::pair<float, float>> floors; // empty: refused
        const char* message;
    } rows[] = {
        {"tabs", "1000\t10\n2000.5\t20\n", {{1000, 10}, {2000.5f, 120}}, nullptr},
        {"commas and a header",
         "Weight,Height\n1000,10\n1200,20",
         {{1000, 10}, {1200, 120}},
         nullptr},
        {"semicolons, blanks, Windows line ends",
         " 900 ; 12 \r\n800;24\r\n\r\n",
         {{900, 12}, {800, 120}},
         nullptr},
        {"a spreadsheet's trailing tab",
         "1000\t10\t\n1000\t120\t\n",
         {{1000, 10}, {1000, 120}},
         nullptr},
        {"a missing value",
         "Weight\tHeight\n1000\t10\n1000\n",
         {},
         "Row 3 (floor 2): the height is missing."},
        {"a word for a number",
         "1000\t10\n1000\tten\n",
         {},
         "Row 2 (floor 2): the height \"ten\" is not a number."},
        {"a decimal comma",
         "1000,5;10\n",
         {},
         "Row 1 (floor 1): the weight \"1000,5\" is not a number."},
        {"a negative weight",
         "1000\t10\n-5\t20\n",
         {},
         "Row 2 (floor 2): the weight \"-5\" is negative."},
        {"three values",
         "1\t1000\t10\n",
         {},
         "Row 1 (floor 1): it has 3 values; a floor has a weight and a height."},
        {"an empty row between",
         "1000\t10\n\n1000\t20\n",
         {},
         "Row 2 (floor 2): the weight and the height are missing."},
        {"too large",
         "1e39\t10\n",
         {},
         "Row 1 (floor 1): the weight \"1e39\" is too large for the program."},
        {"101 rows", hundredAndOne, {}, "The table has 101 floors: the program takes at most 100."},
        {"nothing",
         "\n\n",
         {},
         "The clipboard holds no floors: copy the floors' weights and heights, one floor per row, "
         "from floor 1 up."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CalcState s;
        InitialiseState(s);
        s.BuildingHeight = 120;
        s.FloorCount = 3;
        s.FloorWeights[2] = 77;
        const CalcState before = s;
        const Outcome out = PasteFloors(s, r.text);
        if (r.message) {
            ExpectOnly(out, r.message);
            EXPECT_TRUE(s == before);
            continue;
        }
        EXPECT_FALSE(out.stopped);
        ASSERT_EQ(s.FloorCount, static_cast<int16_t>(r.floors.size()));
        for (size_t i = 0; i < r.floors.size(); ++i) {
            EXPECT_EQ(s.FloorWeights[i + 1], r.floors[i].first);
            EXPECT_EQ(s.FloorHeights[i + 1], r.floors[i].second);
        }
        EXPECT_EQ(s.FloorWeights[3], 0); // the floors of before are gone
        // The top floor stands at H: said where the table had another height.
        EXPECT_EQ(out.messages.size(), r.text.find("\t120\t") == std::string::npos ? 1u : 0u);
        // Copied and pasted back: the same floors.
        CalcState again = before;
        EXPECT_FALSE(PasteFloors(again, FloorTableText(s)).stopped);
        EXPECT_EQ(again.FloorCount, s.FloorCount);
        EXPECT_EQ(again.FloorWeights, s.FloorWeights);
        EXPECT_EQ(again.FloorHeights, s.FloorHeights);
    }
}

} // namespace
} // namespace corvane
