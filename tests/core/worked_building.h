#pragma once

// A tall building worked through its loads, shared by the summary's and the printer's tests:
// `floors` floors of 100,731 lbs and up, 12 ft apart, pasted as a table, with T from a height of
// 12 ft a floor and Av = 0.2, I = 1, K = 0.67, S = 1.2; with `wind`, every wind structure type but
// the tower in exposure B at 90 mph; with a drift of configuration `drift` (none for 0), every roof
// case under 30 psf of ground snow first. The names of the steps refused: none, for a job worked
// through.

#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/calc_state.h"
#include "core/wind/wind_calc.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

inline std::vector<std::string> WorkBuilding(CalcState& s, int floors, bool wind, int drift) {
    std::vector<std::string> refused;
    const auto step = [&refused](const std::string& name, const auto& outcome) {
        if (outcome.stopped) refused.push_back(name);
    };
    s.SeismicAv = 0.2f;
    s.SeismicImportance = 1;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    step("period", ComputeNaturalPeriod(s, {std::to_string(12 * floors), "60", "40", 1, false}));
    std::string table;
    for (int i = 1; i <= floors; ++i)
        table += std::to_string(100000 + 731 * i) + "\t" + std::to_string(12 * i) + "\n";
    step("floors", PasteFloors(s, table));
    step("lateral loads", CalculateLateralLoads(s));
    if (wind) {
        s.WindExposure = 2;
        s.BaseWindSpeed = 90;
        s.WindImportance = 1.05f;
        const struct {
            int16_t type, sub;
            std::array<std::string, 5> boxes;
        } types[] = {{WallStructure, 0, {"10", "30", "100", "50", ""}},
                     {RoofStructure, 0, {"25", "", "60", "40", "25"}},
                     {MonoslopeStructure, 0, {"15", "", "140", "200", "12"}},
                     {SolidSignStructure, 0, {"2", "14", "30", "", ""}},
                     {ArchedRoofStructure, 1, {"20", "32", "40", "", ""}},
                     {ChimneyStructure, 3, {"42", "", "40", "", ""}},
                     {OpenSignStructure, 1, {"20", "35", "100", "40", "0.2"}}};
        for (const auto& t : types)
            step("wind type " + std::to_string(t.type),
                 CalculateWindPressures(s, {t.boxes, t.type, t.sub}));
    }
    if (drift) {
        s.GroundSnowLoad = 30;
        s.SnowExposure = 0.7f;
        s.SnowImportance = 1;
        for (int c : {FlatRoof, HeatedGreenhouse, MultipleRoofs, UnbalancedMultiPeak})
            step("roof case " + std::to_string(c), SelectRoofCase(s, c));
        for (auto [c, angle] : {std::pair{SlopedRoof, "40"},
                                {CurvedRoof, "35"},
                                {UnbalancedGable, "12"},
                                {UnbalancedCurved, "20"}}) {
            SelectRoofCase(s, c);
            step("roof case " + std::to_string(c), ApplyRoofAngle(s, angle));
        }
        s.DriftCase = static_cast<int16_t>(drift);
        step("drift", RunDriftCalculation(s, {"100", "60", "20", "8", "5", true}));
    }
    return refused;
}

} // namespace corvane
