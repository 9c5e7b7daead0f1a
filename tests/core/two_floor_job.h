#pragma once

// A small job with its loads computed, shared by the core tests: two floors of 1000 lbs at 10
// and 20 ft with T = 1 s and I = K = S = 1 (V = 2.5 Av x 0.0667 x 2000 lbs in each direction), a
// wall of H1 = 10 ft and H2 = 30 ft in exposure B at 90 mph, and a flat roof under 30 psf of
// ground snow with a drift of configuration 1.

#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/calc_state.h"
#include "core/wind/wind_calc.h"

#include <gtest/gtest.h>

namespace corvane {

inline CalcState TwoFloorsWallAndDrift(float av) {
    CalcState s;
    InitialiseState(s);
    s.SeismicAv = av;
    s.SeismicImportance = s.ForceFactorK = s.SoilFactorS = 1;
    s.PeriodWidth = s.PeriodDepth = 1;
    s.FloorCount = 2;
    s.FloorWeights[1] = s.FloorWeights[2] = 1000;
    s.FloorHeights[1] = 10;
    s.FloorHeights[2] = 20;
    EXPECT_FALSE(CalculateLateralLoads(s).stopped);
    s.WindExposure = 1;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1;
    EXPECT_FALSE(
        CalculateWindPressures(s, {{"10", "30", "100", "50", ""}, WallStructure, 0}).stopped);
    s.GroundSnowLoad = 30;
    s.SnowExposure = 0.7f;
    s.SnowImportance = 1;
    EXPECT_FALSE(SelectRoofCase(s, FlatRoof).stopped);
    s.DriftCase = 1;
    EXPECT_FALSE(RunDriftCalculation(s, {"100", "", "", "6", "", false}).stopped);
    return s;
}

} // namespace corvane
