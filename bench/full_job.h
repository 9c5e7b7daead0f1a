/*
 * Fills a calculation state from fixed inputs by calling the program's own calculation functions,
 * so the benchmarks need no job file to start from. FullJobWithLoads takes the state FullJob
 * returns, then sets the seismic factors and the period before it runs the lateral loads. Both
 * return the state by value, so a benchmark may change its own copy.
 */
#pragma once

// The job the benchmarks share: 100 floors, every wind type and every snow case computed, a
// drift with sliding snow; and the same with its seismic loads computed.

#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/calc_state.h"
#include "core/wind/wind_calc.h"

#include <array>
#include <string>

namespace corvane {

inline CalcState FullJob() {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Office tower";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    s.SeismicZone = 3;
    s.SeismicAv = 0.3f;
    s.FloorCount = MaxFloors;
    // Floors count from 1. Heights add up from the base and are not storey heights: floor 100
    // stands at 12.3 * 100 = 1230, the same figure FullJobWithLoads gives to ComputeNaturalPeriod.
    for (int i = 1; i <= MaxFloors; ++i) {
        s.FloorWeights[i] = 125000.5f + i;
        s.FloorHeights[i] = 12.3f * i;
        s.FloorForceWidth[i] = 1234.567f / i;
        s.FloorForceDepth[i] = 987.654f / i;
    }
    s.WindExposure = 2;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.07f;
    const struct {
        int16_t type, sub;
        std::array<std::string, 5> boxes;
    } wind[] = {{WallStructure, 0, {"10", "30", "100", "50", ""}},
                {RoofStructure, 0, {"20", "", "40", "60", "25"}},
                {ArchedRoofStructure, 1, {"20", "30", "100", "", ""}},
                {MonoslopeStructure, 0, {"15", "", "100", "25", "10"}},
                {ChimneyStructure, 1, {"50", "", "10", "", ""}},
                {TowerStructure, 1, {"40", "100", "30", "", ""}},
                {SolidSignStructure, 0, {"0", "10", "20", "", ""}},
                {OpenSignStructure, 2, {"10", "30", "100", "30", ""}}};
    for (const auto& w : wind)
        CalculateWindPressures(s, {w.boxes, w.type, w.sub});
    AcceptGroundSnowLoad(s, "40");
    SelectSnowExposure(s, 2);
    SelectSnowImportance(s, 0);
    for (int c = 1; c <= 8; ++c) {
        // ApplyRoofAngle takes no case number, so the case has to be selected first.
        SelectRoofCase(s, c);
        ApplyRoofAngle(s, "35");
    }
    s.DriftCase = 4;
    RunDriftCalculation(s, {"", "100", "50", "8", "", true});
    return s;
}

inline CalcState FullJobWithLoads() {
    CalcState s = FullJob();
    s.SeismicImportance = 1.25f;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    ComputeNaturalPeriod(s, {"1230", "150", "220", 3, true});
    CalculateLateralLoads(s);
    return s;
}

} // namespace corvane
