/*
 * Recalculates a job's seismic, wind and snow loads in place from its stored inputs, and tells
 * which printed figures changed and which loads were refused. WorkOutStoredLoads takes the figures
 * as printed text before and after the calculations and matches them by key, so a difference too
 * small to show in print is no change. The line functions then turn its lists into messages.
 */
#include "core/documents/stored_loads.h"

#include "core/documents/results_export.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

namespace corvane {

namespace {

// The figures the report and the exports print of the calculated loads, in the report's order,
// by what they are; and the total weight that the seismic rows list beside them.
using Key = std::tuple<std::string, std::string, std::string>;
using Figures = std::vector<std::pair<Key, std::string>>;

// The weight appears in the rows only as an input named W, possibly on several of them, so it is
// collected during the loop and added once as a figure of its own.
Figures PrintedFigures(const CalcState& s) {
    Figures figures;
    std::optional<std::string> weight;
    size_t afterShears = 0;
    for (const ResultRow& r : StoredResults(s)) {
        if (r.load != "Seismic" && r.load != "Wind" && r.load != "Snow") continue;
        figures.push_back(
            {{r.load, r.item, r.direction}, r.value + (r.unit.empty() ? "" : " " + r.unit)});
        // Ends up one past the last base shear: with base shears at positions 0 and 1 it is 2, and
        // the weight goes in there. With none it stays 0 and the weight comes first.
        if (r.item == "Base shear") afterShears = figures.size();
        for (const ResultInput& in : r.inputs)
            if (r.load == "Seismic" && in.name == "W") weight = in.value + " lbs";
    }
    if (weight)
        figures.insert(figures.begin() + static_cast<std::ptrdiff_t>(afterShears),
                       {{"Seismic", "Total weight W", ""}, *weight});
    return figures;
}

// The pointer leads into figures and holds only as long as that list is left unchanged; null means
// the key is absent.
const std::string* Find(const Figures& figures, const Key& key) {
    for (const auto& [k, text] : figures)
        if (k == key) return &text;
    return nullptr;
}

std::string FigureName(const Key& key) {
    const auto& [load, item, direction] = key;
    const std::string what = item == "Base shear" ? "Total base shear" : item;
    return direction.empty() ? what : what + ", " + direction;
}

// Floor forces that are not zero count even where LoadsComputed says no, so forces stored without
// a finished calculation are worked out again too.
bool Seismic(const CalcState& s) {
    const auto any = [](const std::array<float, MaxFloors + 1>& a) {
        return std::any_of(a.begin(), a.end(), [](float f) { return f != 0; });
    };
    return LoadsComputed(s) || any(s.FloorForceWidth) || any(s.FloorForceDepth);
}

} // namespace

WorkedOutLoads WorkOutStoredLoads(Job& job) {
    CalcState& s = job.state;
    // Must be taken before anything below, since the calculations overwrite the loads in s.
    const Figures before = PrintedFigures(s);
    WorkedOutLoads worked;

    const auto seismic = job.windows.find("seismic");
    const bool asked = seismic != job.windows.end() && seismic->second.count("LoadsAsked") &&
                       seismic->second.at("LoadsAsked") == "1";
    // had is settled before the calculation runs, so a refusal carries whether the job held
    // seismic loads as it was read.
    if (const bool had = Seismic(s); asked || had) {
        const Outcome out = CalculateLateralLoads(s);
        if (out.stopped)
            worked.refused.push_back({"The seismic lateral loads",
                                      out.messages.empty() ? std::string() : out.messages.back(),
                                      had});
    }
    auto add = [&](std::vector<RefusedLoad> refused) {
        for (RefusedLoad& r : refused)
            if (r.refused) worked.refused.push_back(std::move(r));
    };
    add(WorkOutWindTypesAgain(s));
    // A roof load stored without the mark of its calculation is worked out as well; a drift
    // load without its configuration cannot be, and goes.
    for (int c = 1; c < DriftSurcharge; ++c)
        if (s.SnowLoads[c] != 0) s.SnowCaseComputed[c] = 1;
    // Done after the stored figures were taken, so they still show the drift load as the job held
    // it, and before the snow loads are worked out.
    if (s.DriftResultCase == 0) s.DriftTopLoad = 0;
    add(WorkOutSnowLoadsAgain(s));

    const Figures after = PrintedFigures(s);
    // This pass finds figures that changed or vanished: "1200 lbs" against "1350 lbs" is listed
    // with both texts, and a key missing afterwards with "none".
    for (const auto& [key, was] : before) {
        const std::string* now = Find(after, key);
        if (!now || *now != was)
            worked.changes.push_back({FigureName(key), was, now ? *now : "none"});
    }
    // Figures that exist only after the calculation have no entry in before, so they need a pass
    // of their own.
    for (const auto& [key, is] : after)
        if (!Find(before, key)) worked.changes.push_back({FigureName(key), "none", is});
    return worked;
}

std::vector<std::string> RefusedLoadLines(const std::vector<RefusedLoad>& refused) {
    std::vector<std::string> lines;
    lines.reserve(refused.size());
    for (const RefusedLoad& r : refused)
        lines.push_back(r.load + " could not be worked out from the job's inputs: " + r.reason);
    return lines;
}

std::vector<std::string> LoadChangeLines(const std::vector<LoadChange>& changes, size_t shown) {
    if (changes.empty()) return {};
    std::vector<std::string> lines = {
        "The loads stored with the job are not what its inputs give; they were worked out again:"};
    for (size_t i = 0; i < changes.size() && i < shown; ++i)
        lines.push_back(changes[i].name + ": " + changes[i].stored + " stored, " +
                        changes[i].worked + " from the inputs");
    // With 12 changes and shown at 10, the result is the heading, ten lines and "and 2 more".
    if (changes.size() > shown)
        lines.push_back("and " + std::to_string(changes.size() - shown) + " more");
    return lines;
}

} // namespace corvane
