#include "core/snow/snow_calc.h"

#include "core/state/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace corvane {

const std::array<const char*, 3> SnowExposureTexts = {
    "Roofs located in open terrain, extending 1/2 mile from structure",
    "Structures in densely forested or sheltered areas",
    "All other structures",
};

const std::array<const char*, 4> SnowImportanceTexts = {
    "All buildings, except those listed below",
    "For use group A, with more than 300 people congregated",
    "Buildings classified as essential facilities",
    "Buildings that represent a low hazard to human life",
};

const std::array<const char*, 10> SnowRoofCaseTexts = {
    "",
    "Flat Roofs < 30 deg.",
    "Heated Green houses",
    "Sloped Roofs > 30 deg.",
    "Curved Roofs",
    "Multiple Roofs",
    "Unbalanced Load for Hip and Gable Roofs",
    "Unbalanced load for Curved Roofs",
    "Unbalanced load on Multiple Roofs",
    "Surcharge due to Drifts & Sliding snow",
};

const std::array<const char*, 5> DriftConfigurationTexts = {
    "", "Lower Roof", "Adjacent Roof", "Roof Projection", "Intersecting Roofs"};

namespace {

// What a step that multiplies by Ce says of it: the code's formula is 0.7 Ce I pg, and the
// program's exposure factors are the code's times 0.7.
const char* const CeNote = "the program's Ce table carries the code's factor 0.7";

// P = Ce I pg.
float BalancedLoad(const CalcState& s) {
    return StoreSingle(static_cast<double>(s.SnowExposure) * s.SnowImportance * s.GroundSnowLoad);
}

// pg, Ce and I, in the order a roof case checks them; the first missing one's message.
const char* MissingRoofInput(const CalcState& s) {
    if (s.GroundSnowLoad <= 0) return "Your Ground snow load is 0!";
    if (s.SnowExposure <= 0) return "You need to enter a snow exposure factor!";
    if (s.SnowImportance <= 0) return "You need to enter an importance factor!";
    return nullptr;
}

bool IsAngleCase(int c) {
    return c == SlopedRoof || c == CurvedRoof || c == UnbalancedGable || c == UnbalancedCurved;
}

// Cs P, or no load (0) with its message where the slope sheds all the snow.
float SlopedLoad(float angle, float p, Outcome& out) {
    const float load = StoreSingle(static_cast<double>(SlopeFactor(angle)) * p);
    if (load > 0) return load;
    out.messages.push_back("Slope is so steep that there is no snow load!");
    return 0;
}

// Records the steps of a snow calculation when it is handed a list.
class Recorder {
public:
    explicit Recorder(CalculationSteps* steps) : steps_(steps) {}
    bool On() const { return steps_ != nullptr; }

    // A value worked out by a formula; `pattern` empty: shown as stored.
    float Worked(std::string name, const char* symbol, const char* formula,
                 std::vector<StepValue> inputs, float value, const char* unit,
                 const char* pattern = "", std::string source = {}) {
        if (steps_)
            steps_->push_back(MakeStep(std::move(name), symbol, formula, std::move(inputs), value,
                                       unit, pattern, std::move(source)));
        return value;
    }
    // A fact without a value: what was picked, and from where.
    void Fact(std::string name, std::string source) {
        if (steps_)
            steps_->push_back(MakeStep(std::move(name), "", "", {}, 0, "", "", std::move(source)));
    }
    // A value that a rule chose, without a formula.
    float Ruled(std::string name, const char* symbol, float value, const char* unit,
                const char* pattern, std::string source) {
        return Worked(std::move(name), symbol, "", {}, value, unit, pattern, std::move(source));
    }
    // A rule of the method the last step rests on, for the sheet's notes.
    void Method(std::string note) {
        if (steps_ && !steps_->empty()) steps_->back().method.push_back(std::move(note));
    }
    // P = Ce I pg.
    float Balanced(const CalcState& s, float p) {
        return Worked("Balanced roof snow load", "P", "{Ce} x {I} x {pg}", Factors(s), p, "psf",
                      "0.00", CeNote);
    }
    static std::vector<StepValue> Factors(const CalcState& s) {
        return {{"Ce", s.SnowExposure, ""},
                {"I", s.SnowImportance, ""},
                {"pg", s.GroundSnowLoad, "psf"}};
    }

private:
    CalculationSteps* steps_;
};

// Cs = 1 - (A - 30) / 40, recorded.
float SlopeFactorStep(Recorder& rec, float angle) {
    const float cs = rec.Worked("Slope factor", "Cs", "1 - ({A} - 30) / 40", {{"A", angle, "deg."}},
                                SlopeFactor(angle), "");
    if (cs > 1)
        rec.Method("The slope factor Cs = 1 - (A - 30) / 40 is used as the formula gives it, above "
                   "1 for slopes under 30 deg.");
    return cs;
}

// The unbalanced load of a gable or hip roof by its angle, and which of the code's cases it is
// (kept in the state for the report).
float UnbalancedGableLoad(CalcState& s, float angle, float p, Recorder& rec, Outcome& out) {
    const char* design = "Design snow load";
    float load = 0;
    int16_t gable = s.GableUnbalancedCase;
    const char* leeward = "Design snow load, leeward side";
    if (angle < 2.4f) {
        gable = 1; // flat: no unbalanced load
        load =
            rec.Ruled(design, "Ps", p, "psf", "0.00", "A below 2.4 deg.: flat, no unbalanced load");
    } else if (angle <= 20) {
        gable = 2; // leeward, and half of it windward
        load = rec.Ruled(leeward, "Ps", p, "psf", "0.00", "A from 2.4 to 20 deg.");
        rec.Worked("Design snow load, windward side", "Pw", "0.5 x {Ps}", {{"Ps", p, "psf"}},
                   StoreSingle(0.5 * p), "psf", "0.00");
    } else if (angle < 30) {
        gable = 3; // leeward only
        load =
            rec.Worked(leeward, "Ps", "1.25 x {P}", {{"P", p, "psf"}}, StoreSingle(1.25 * p), "psf",
                       "0.00", "A above 20 and below 30 deg.: no load on the windward side");
    } else if (angle <= 70) {
        gable = 3;
        if (rec.On()) SlopeFactorStep(rec, angle);
        load = rec.Worked(leeward, "Ps", "1.25 x {Cs} x {P}",
                          {{"Cs", SlopeFactor(angle), ""}, {"P", p, "psf"}},
                          StoreSingle(1.25 * SlopeFactor(angle) * p), "psf", "0.00",
                          "A from 30 to 70 deg.: no load on the windward side");
    } else {
        out.messages.push_back("SLOPE IS TO LARGE, NO SNOW LOAD EXISTS!");
    }
    s.GableUnbalancedCase = gable;
    return load;
}

// The multiples of an unbalanced load that the report prints, for the sheet.
void UnbalancedMultiples(Recorder& rec, int c, float load) {
    if (c == UnbalancedCurved) {
        rec.Worked("Design snow load at the crest", "Pc", "0.5 x {Ps}", {{"Ps", load, "psf"}},
                   StoreSingle(0.5 * load), "psf", "0.00");
        rec.Worked("Design snow load at the eave", "Pe", "2 x {Ps}", {{"Ps", load, "psf"}},
                   StoreSingle(2.0 * load), "psf", "0.00");
    }
    if (c == UnbalancedMultiPeak) {
        rec.Worked("Design snow load at the peaks", "Pp", "0.5 x {P}", {{"P", load, "psf"}},
                   StoreSingle(0.5 * load), "psf", "0.00");
        rec.Worked("Design snow load in the valleys", "Pv", "3 x {P}", {{"P", load, "psf"}},
                   StoreSingle(3.0 * load), "psf", "0.00");
        rec.Method("The valley load of a multi-peak roof is taken at 3 times its balanced load.");
    }
}

// The load of roof case c from the state's pg, Ce and I (and, for the angle cases, the angle),
// stored with what it was computed from. The inputs have been checked. With `steps`, its
// working is added there, the multiples the report prints of an unbalanced load included.
void ComputeRoofCase(CalcState& s, int c, float angle, Outcome& out,
                     CalculationSteps* steps = nullptr) {
    const float p = BalancedLoad(s);
    CalculationSteps working;
    Recorder rec(steps ? &working : nullptr);
    const char* design = "Design snow load";
    auto sloped = [&] {
        if (rec.On()) SlopeFactorStep(rec, angle);
        const float load = SlopedLoad(angle, p, out);
        return rec.Worked(design, "Ps", "{Cs} x {P}",
                          {{"Cs", SlopeFactor(angle), ""}, {"P", p, "psf"}}, load, "psf", "0.00");
    };
    float load = 0;
    if (rec.On()) {
        working.push_back(StepHeading(SnowRoofCaseTexts[c]));
        rec.Fact("Roof case", std::string(SnowRoofCaseTexts[c]) + " (the structure type list)");
        if (c != HeatedGreenhouse) rec.Balanced(s, p);
        if (IsAngleCase(c)) rec.Ruled("Roof angle", "A", angle, "deg.", "", "as entered");
    }
    switch (c) {
    case FlatRoof:
    case MultipleRoofs:
    case UnbalancedMultiPeak:
        load = p;
        break;
    case HeatedGreenhouse: // 0.83 Ce I pg, in one go: P rounded first would round twice
        load = StoreSingle(0.83 * s.SnowExposure * s.SnowImportance * s.GroundSnowLoad);
        rec.Worked(design, "P", "0.83 x {Ce} x {I} x {pg}", Recorder::Factors(s), load, "psf",
                   "0.00", CeNote);
        break;
    case SlopedRoof:
        load = sloped();
        break;
    case CurvedRoof:
    case UnbalancedCurved:
        if (angle >= 30)
            load = sloped();
        else
            load = rec.Ruled(design, "Ps", p, "psf", "0.00", "A below 30 deg.: Cs = 1, Ps = P");
        break;
    case UnbalancedGable:
        load = UnbalancedGableLoad(s, angle, p, rec, out);
        break;
    default:
        return;
    }
    if (rec.On()) UnbalancedMultiples(rec, c, load);
    if (steps && load != 0) steps->insert(steps->end(), working.begin(), working.end());
    s.SnowLoads[c] = load;
    s.SnowCaseAngles[c] = IsAngleCase(c) ? angle : 0;
    s.SnowCaseComputed[c] = 1;
}

// The drift boxes as numbers.
struct DriftDims {
    float wb = 0, wb1 = 0, wb2 = 0, hr = 0, s = 0;
};

// What a drift run stores, all together at its end.
struct DriftResult {
    float pf = 0, gamma = 0, hb = 0, hd = 0, hd1 = 0, hd2 = 0, top = 0, width = 0, wd1 = 0, wd2 = 0;
};

// The drift height of a roof length w: 0.43 w^0.333 (pg + 10)^0.25 - 1.5, and never below 0:
// a short roof feeds no drift, it does not dig a hole in the balanced snow. The formula's own
// figure, the height, and whether the floor at 0 took it (which the sheet shows as a step).
struct DriftHeightFigure {
    float raw, height;
    bool floored;
};
DriftHeightFigure DriftHeightOf(double w, double pg) {
    const float raw = StoreSingle(0.43 * std::pow(w, 0.333) * std::pow(pg + 10, 0.25) - 1.5);
    const float height = std::max(raw, 0.0f);
    return {raw, height, height != raw}; // floored where the height is not the formula's
}
// Every figure of a drift run: what it stores, and the figures on the way there that the
// calculation sheet shows.
struct DriftFigures {
    double pg = 0;
    DriftDims used; // what the configuration reads
    DriftResult r;
    float roofHd = 0;                             // hd from the roof length Wb, before the gap S
    std::array<DriftHeightFigure, 3> fromRoofs{}; // the formula's hd (Wb), hd1 (Wb1), hd2 (Wb2)
    float feed1 = 0, feed2 = 0;                   // the roof lengths hd1 and hd2 are taken from
    std::array<float, 3> found{}; // hd, hd1, hd2 from the roofs, before sliding snow and hc
    std::array<float, 3> slid{};  // the same with the snow sliding off, before hc
    float clear = 0;              // hc = hr - hb
    float pt = 0, full = 0;       // gamma (hd + hb) and gamma hr: the top load is the lesser
    float pd = 0;                 // pt - pf
    float least = 0;              // 4 hc, the least width
    float w = 0, w1 = 0, w2 = 0;  // the widths before the least width
};

constexpr std::array<const char*, 3> DriftHeightNames = {"hd", "hd1", "hd2"};

void StoreDrift(CalcState& s, int driftCase, const DriftDims& d, bool sliding,
                const DriftResult& r) {
    s.UpperRoofLength = d.wb;
    s.RoofLength1 = d.wb1;
    s.RoofLength2 = d.wb2;
    s.RoofStepHeight = d.hr;
    s.BuildingSeparation = d.s;
    s.DriftBottomLoad = r.pf;
    s.SnowDensity = r.gamma;
    s.BalancedSnowDepth = r.hb;
    s.DriftHeight = r.hd;
    s.DriftHeight1 = r.hd1;
    s.DriftHeight2 = r.hd2;
    s.DriftTopLoad = r.top;
    s.DriftWidth = r.width;
    s.DriftWidth1 = r.wd1;
    s.DriftWidth2 = r.wd2;
    s.DriftResultCase = static_cast<int16_t>(driftCase);
    s.DriftSliding = sliding ? 1 : 0;
}

// pg, Ce, I and the configuration, in the order a drift run checks them: the first refusal.
const char* MissingDriftInput(const CalcState& s, int driftCase) {
    if (s.GroundSnowLoad <= 0) return "YOU NEED A GROUND SNOW LOAD !";
    if (s.SnowExposure <= 0) return "YOU NEED AN EXPOSURE FACTOR !";
    if (s.SnowImportance <= 0) return "YOU NEED AN IMPORTANCE FACTOR !";
    if (driftCase < 1 || driftCase > 4) return "Pick one of the four drift configurations first.";
    return nullptr;
}

// The dimensions configuration driftCase reads, in the order it checks them: the first
// refusal.
const char* MissingDriftDimension(int driftCase, const DriftDims& d) {
    if (driftCase <= 2) {
        if (d.wb <= 0) return "YOU NEED A VALUE FOR Wb!";
        if (d.hr <= 0) return "YOU NEED A VALUE FOR hr !";
        if (driftCase == 2 && d.s < 0)
            return "'S', the gap between the buildings, cannot be less than 0 ft: enter the "
                   "horizontal distance between them.";
        return nullptr;
    }
    if (d.wb1 <= 0) return "YOU NEED A VALUE FOR Wb1!";
    if (d.wb2 <= 0) return "YOU NEED A VALUE FOR Wb2!";
    if (d.hr <= 0) return "YOU NEED A VALUE FOR hr !";
    return nullptr;
}

// The dimensions configuration driftCase reads; the others are stored as 0.
DriftDims UsedDriftDims(int driftCase, const DriftDims& d) {
    DriftDims used;
    used.hr = d.hr;
    if (driftCase <= 2) {
        used.wb = d.wb;
        if (driftCase == 2) used.s = d.s;
    } else {
        used.wb1 = d.wb1; // stored as entered
        used.wb2 = d.wb2;
    }
    return used;
}

// The balanced snow under the drift: pf = Ce I pg, the snow density gamma and the depth hb.
DriftFigures BalancedSnowUnderDrift(const CalcState& s) {
    DriftFigures f;
    f.pg = s.GroundSnowLoad;
    f.r.pf = BalancedLoad(s);
    f.r.gamma = StoreSingle(std::min(0.13 * f.pg + 14, 35.0));
    f.r.hb = StoreSingle(Divide(f.r.pf, f.r.gamma));
    return f;
}

// hd from the roof length (1 and 2, the gap S taken off in 2), or hd1 and hd2 from the roofs on
// either side and hd the higher (3 and 4).
void DriftHeightsFromRoofs(DriftFigures& f, int driftCase) {
    DriftResult& r = f.r;
    if (driftCase <= 2) {
        f.fromRoofs[0] = DriftHeightOf(f.used.wb, f.pg);
        r.hd = f.roofHd = f.fromRoofs[0].height;
        if (driftCase == 2) r.hd = StoreSingle(r.hd * (20.0 - f.used.s) / 20.0);
        return;
    }
    // A projection is fed by at most 25 ft of roof each side.
    f.feed1 = f.used.wb1;
    f.feed2 = f.used.wb2;
    if (driftCase == 3) {
        if (f.feed1 >= 25) f.feed1 = 25;
        if (f.feed2 >= 25) f.feed2 = 25;
    }
    f.fromRoofs[1] = DriftHeightOf(f.feed1, f.pg);
    f.fromRoofs[2] = DriftHeightOf(f.feed2, f.pg);
    r.hd1 = f.fromRoofs[1].height;
    r.hd2 = f.fromRoofs[2].height;
    r.hd = r.hd1 >= r.hd2 ? r.hd1 : r.hd2;
}

// Snow sliding off the higher roof, then no drift above the step: the same for hd, hd1 and hd2.
void LimitDriftHeights(DriftFigures& f, bool sliding) {
    DriftResult& r = f.r;
    f.clear = StoreSingle(static_cast<double>(f.used.hr) - r.hb); // hr - hb
    const std::array<float*, 3> heights = {&r.hd, &r.hd1, &r.hd2};
    for (size_t k = 0; k < heights.size(); ++k) {
        float& h = *heights[k];
        f.found[k] = h;
        if (sliding) h = StoreSingle(h + 0.4 * h);
        f.slid[k] = h;
        if (h >= f.clear) h = f.clear;
    }
}

// hc / hb at most 0.2: the level snow is too shallow for a drift. The ratio can lie beyond
// single range for a very shallow snow: far above 0.2.
bool LevelSnowTooLow(const DriftFigures& f) {
    const double ratio = Divide(f.clear, f.r.hb);
    return ratio < FLT_MAX && StoreSingle(std::max(ratio, -static_cast<double>(FLT_MAX))) <= 0.2f;
}

// The load at the top of the drift, never above the full step gamma hr, and the widths, never
// below 4 hc.
void DriftLoads(DriftFigures& f, int driftCase) {
    DriftResult& r = f.r;
    f.pt = StoreSingle(static_cast<double>(r.gamma) * (static_cast<double>(r.hd) + r.hb));
    f.full = StoreSingle(static_cast<double>(r.gamma) * f.used.hr);
    r.top = f.pt >= f.full ? f.full : f.pt;
    f.pd = StoreSingle(static_cast<double>(r.top) - r.pf);
    f.least = StoreSingle(4.0 * f.clear); // 4 (hr - hb)
    const auto notBelowLeast = [&](float w) { return w <= f.least ? f.least : w; };
    if (driftCase == 2)
        f.w = StoreSingle(4.0 * r.hd + f.used.s);
    else
        f.w = StoreSingle(4.0 * r.hd);
    r.width = notBelowLeast(f.w);
    if (driftCase == 4) {
        f.w1 = StoreSingle(4.0 * r.hd1);
        r.wd1 = notBelowLeast(f.w1);
        f.w2 = StoreSingle(4.0 * r.hd2);
        r.wd2 = notBelowLeast(f.w2);
    }
}

// The drift height of a roof length, and where it would be below 0, the floor at 0.
void DriftHeightSteps(Recorder& rec, const char* symbol, const char* length, float w, double pg,
                      const DriftHeightFigure& hd) {
    const std::string formula =
        std::string("0.43 x {") + length + "}^0.333 x ({pg} + 10)^0.25 - 1.5";
    rec.Worked(std::string("Drift height from the roof length ") + length, symbol, formula.c_str(),
               {{length, w, "ft"}, {"pg", pg, "psf"}}, hd.raw, "ft");
    if (hd.floored)
        rec.Ruled(std::string("Drift height, not below 0"), symbol, hd.height, "ft", "",
                  "a short roof feeds no drift");
}

void BalancedSnowSteps(Recorder& rec, const CalcState& s, const DriftFigures& f) {
    rec.Worked("Balanced roof snow load", "pf", "{Ce} x {I} x {pg}", Recorder::Factors(s), f.r.pf,
               "psf", "0.00", CeNote);
    rec.Worked("Snow density", "gamma", "min(0.13 x {pg} + 14, 35)", {{"pg", f.pg, "psf"}},
               f.r.gamma, "pcf");
    rec.Worked("Balanced snow depth", "hb", "{pf} / {gamma}",
               {{"pf", f.r.pf, "psf"}, {"gamma", f.r.gamma, "pcf"}}, f.r.hb, "ft");
}

void RoofHeightSteps(Recorder& rec, int driftCase, const DriftFigures& f) {
    DriftHeightSteps(rec, "hd", "Wb", f.used.wb, f.pg, f.fromRoofs[0]);
    if (driftCase == 2)
        rec.Worked("Drift height for the gap between the buildings", "hd", "{hd} x (20 - {S}) / 20",
                   {{"hd", f.roofHd, "ft"}, {"S", f.used.s, "ft"}}, f.found[0], "ft");
}

void ProjectionHeightSteps(Recorder& rec, int driftCase, const DriftFigures& f) {
    if (driftCase == 3) {
        // Each as entered, and as used where the limit took it.
        auto length = [](const char* name, float entered, float taken) {
            std::string text = std::string(name) + " = " + PlainNumber(entered) + " ft";
            if (taken != entered) text += ", taken as " + PlainNumber(taken) + " ft";
            return text;
        };
        rec.Ruled("Roof lengths feeding the projection, each taken at most 25 ft", "", 0, "", "",
                  length("Wb1", f.used.wb1, f.feed1) + "; " + length("Wb2", f.used.wb2, f.feed2));
    }
    DriftHeightSteps(rec, "hd1", "Wb1", f.feed1, f.pg, f.fromRoofs[1]);
    DriftHeightSteps(rec, "hd2", "Wb2", f.feed2, f.pg, f.fromRoofs[2]);
    rec.Worked("Drift height", "hd", "max({hd1}, {hd2})",
               {{"hd1", f.found[1], "ft"}, {"hd2", f.found[2], "ft"}}, f.found[0], "ft");
}

void LimitedHeightSteps(Recorder& rec, int driftCase, bool sliding, const DriftFigures& f) {
    rec.Worked("Clear height above the balanced snow", "hc", "{hr} - {hb}",
               {{"hr", f.used.hr, "ft"}, {"hb", f.r.hb, "ft"}}, f.clear, "ft");
    const size_t shown = driftCase >= 3 ? 3 : 1; // hd1 and hd2 where both sides feed
    for (size_t k = 0; k < shown; ++k) {
        const char* name = DriftHeightNames[k];
        if (sliding)
            rec.Worked(std::string("Drift height with sliding snow, ") + name, name,
                       (std::string("1.4 x {") + name + "}").c_str(), {{name, f.found[k], "ft"}},
                       f.slid[k], "ft");
        if (f.slid[k] >= f.clear)
            rec.Ruled(std::string("Drift height limited to the clear height, ") + name, name,
                      f.clear, "ft", "",
                      "a drift no higher than hc = hr - hb: " + PlainNumber(f.slid[k]) +
                          " ft is not below it");
    }
}

// Where a projection or a corner has a drift on each side, the load at the top of each, limited
// as the top load is; the higher is the design load that follows.
void SideTopLoadSteps(Recorder& rec, const DriftFigures& f) {
    const DriftResult& r = f.r;
    const std::pair<const char*, float> sides[] = {{"hd1", r.hd1}, {"hd2", r.hd2}};
    for (size_t k = 0; k < 2; ++k) {
        const auto& [name, hd] = sides[k];
        const std::string top =
            "Design snow load at the top of the drift, side " + std::to_string(k + 1);
        const std::string symbol = "pt" + std::to_string(k + 1);
        const float pt =
            StoreSingle(static_cast<double>(r.gamma) * (static_cast<double>(hd) + r.hb));
        const std::string formula = std::string("{gamma} x ({") + name + "} + {hb})";
        if (pt >= f.full)
            rec.Worked(top, symbol.c_str(), "{gamma} x {hr}",
                       {{"gamma", r.gamma, "pcf"}, {"hr", f.used.hr, "ft"}}, f.full, "psf", "0.00",
                       std::string("limited to the full step: gamma (") + name +
                           " + hb) = " + PlainNumber(pt) + " psf is not below gamma hr");
        else
            rec.Worked(top, symbol.c_str(), formula.c_str(),
                       {{"gamma", r.gamma, "pcf"}, {name, hd, "ft"}, {"hb", r.hb, "ft"}}, pt, "psf",
                       "0.00");
    }
}

void DriftLoadSteps(Recorder& rec, int driftCase, const DriftFigures& f) {
    const DriftResult& r = f.r;
    if (driftCase >= 3) SideTopLoadSteps(rec, f);
    const char* top = "Design snow load at the top of the drift";
    if (f.pt >= f.full)
        rec.Worked(top, "pt", "{gamma} x {hr}",
                   {{"gamma", r.gamma, "pcf"}, {"hr", f.used.hr, "ft"}}, f.full, "psf", "0.00",
                   "limited to the full step: gamma (hd + hb) = " + PlainNumber(f.pt) +
                       " psf is not below gamma hr");
    else
        rec.Worked(top, "pt", "{gamma} x ({hd} + {hb})",
                   {{"gamma", r.gamma, "pcf"}, {"hd", r.hd, "ft"}, {"hb", r.hb, "ft"}}, f.pt, "psf",
                   "0.00");
    rec.Worked("Drift surcharge above the balanced load", "pd", "{pt} - {pf}",
               {{"pt", r.top, "psf"}, {"pf", r.pf, "psf"}}, f.pd, "psf", "0.00");
    rec.Ruled("Design snow load at the bottom of the drift", "pf", r.pf, "psf", "0.00",
              "the balanced roof snow load");
}

void DriftWidthSteps(Recorder& rec, int driftCase, const DriftFigures& f) {
    const DriftResult& r = f.r;
    auto width = [&](const char* name, const char* symbol, const char* formula,
                     std::vector<StepValue> inputs, float v) {
        const std::string rule =
            std::string("The drift width ") + symbol + " is never taken below 4 (hr - hb)";
        if (v <= f.least) {
            rec.Worked(name, symbol, "4 x {hc}", {{"hc", f.clear, "ft"}}, f.least, "ft", "0.00",
                       "the least width 4 (hr - hb) applies: " + PlainNumber(v) +
                           " ft is not above it");
            // The formula as a sentence writes it: 4 x {hd} + {S} as 4 hd + S.
            std::string plain;
            for (const char* c = formula; *c; ++c)
                if (*c != '{' && *c != '}') plain += *c;
            for (size_t at; (at = plain.find(" x ")) != std::string::npos;)
                plain.replace(at, 3, " ");
            rec.Method(rule +
                       ": here the least width governs, 4 (hr - hb) = " + Format(f.least, "0.00") +
                       " ft against " + plain + " = " + Format(v, "0.00") + " ft.");
        } else {
            rec.Worked(name, symbol, formula, std::move(inputs), v, "ft", "0.00");
            rec.Method(rule + "; here it does not govern.");
        }
    };
    if (driftCase == 2)
        width("Width of the drift", "w", "4 x {hd} + {S}",
              {{"hd", r.hd, "ft"}, {"S", f.used.s, "ft"}}, f.w);
    else
        width("Width of the drift", "w", "4 x {hd}", {{"hd", r.hd, "ft"}}, f.w);
    if (driftCase == 4) {
        width("Width of the drift, side 1", "w1", "4 x {hd1}", {{"hd1", r.hd1, "ft"}}, f.w1);
        width("Width of the drift, side 2", "w2", "4 x {hd2}", {{"hd2", r.hd2, "ft"}}, f.w2);
    }
}

// The configuration of a drift with the dimensions it reads, as they were entered.
std::string DriftConfiguration(int driftCase, const DriftDims& d) {
    std::vector<std::pair<const char*, float>> dims;
    if (driftCase <= 2) {
        dims.emplace_back("Wb", d.wb);
        if (driftCase == 2) dims.emplace_back("S", d.s);
    } else {
        dims = {{"Wb1", d.wb1}, {"Wb2", d.wb2}};
    }
    dims.emplace_back("hr", d.hr);
    std::string text = std::string(DriftConfigurationTexts[driftCase]) + ", with ";
    for (size_t i = 0; i < dims.size(); ++i)
        text += (i ? ", " : "") + std::string(dims[i].first) + " = " + PlainNumber(dims[i].second) +
                " ft";
    return text + " as entered";
}

// The drift's profile from the figures its steps show: the heights and widths as limited, the
// roof lengths as entered.
SheetDiagram DriftProfile(int driftCase, bool sliding, const DriftFigures& f) {
    SheetDiagram d;
    d.kind = SheetDiagram::Kind::Drift;
    d.configuration = driftCase;
    d.title = std::string("Snow profile of the drift, configuration ") + std::to_string(driftCase) +
              (sliding ? ", with sliding snow" : "");
    d.notes = {"Heights and widths to scale; roof lengths and the projection are not."};
    const DriftResult& r = f.r;
    auto add = [&](const char* name, float value, const char* unit, const char* pattern) {
        d.values.push_back({name, "", value, unit, pattern, {}});
    };
    add("hb", r.hb, "ft", "");
    add("hd", r.hd, "ft", "");
    add("hr", f.used.hr, "ft", "");
    add("hc", f.clear, "ft", "");
    add("w", r.width, "ft", "0.00");
    add("pf", r.pf, "psf", "0.00");
    add("pt", r.top, "psf", "0.00");
    if (driftCase <= 2) add("Wb", f.used.wb, "ft", "");
    if (driftCase == 2) add("S", f.used.s, "ft", "");
    if (driftCase >= 3) {
        add("Wb1", f.used.wb1, "ft", "");
        add("Wb2", f.used.wb2, "ft", "");
        add("hd1", r.hd1, "ft", "");
        add("hd2", r.hd2, "ft", "");
    }
    if (driftCase == 4) {
        add("w1", r.wd1, "ft", "0.00");
        add("w2", r.wd2, "ft", "0.00");
    }
    return d;
}

// The working of a drift run that found a drift load, in the order it was worked out.
CalculationSteps DriftSteps(const CalcState& s, int driftCase, bool sliding,
                            const DriftFigures& f) {
    CalculationSteps working;
    Recorder rec(&working);
    working.push_back(StepHeading(std::string(SnowRoofCaseTexts[DriftSurcharge]) +
                                  ", configuration " + std::to_string(driftCase) +
                                  (sliding ? ", with sliding snow" : "")));
    rec.Fact("Drift configuration", DriftConfiguration(driftCase, f.used));
    BalancedSnowSteps(rec, s, f);
    if (driftCase <= 2)
        RoofHeightSteps(rec, driftCase, f);
    else
        ProjectionHeightSteps(rec, driftCase, f);
    LimitedHeightSteps(rec, driftCase, sliding, f);
    DriftLoadSteps(rec, driftCase, f);
    DriftWidthSteps(rec, driftCase, f);
    working.back().diagram = DriftProfile(driftCase, sliding, f);
    return working;
}

// A run that finds no drift stores its inputs with a drift top load of 0, and says why.
Outcome& NoDrift(Outcome& out, CalcState& s, int driftCase, bool sliding, DriftFigures f,
                 const char* why) {
    out.messages.push_back(why);
    f.r.top = 0;
    StoreDrift(s, driftCase, f.used, sliding, f.r);
    return out;
}

// One drift run for configuration driftCase with the dimensions given (typed, or stored by an
// earlier run when the drift follows pg, Ce and I). What it finds is stored all at once at the
// end; a refusal or a fault on the way stores nothing.
Outcome Drift(CalcState& s, int driftCase, DriftDims d, bool sliding,
              CalculationSteps* steps = nullptr) {
    Outcome out;
    try {
        if (const char* missing = MissingDriftInput(s, driftCase)) return out.Stop(missing);
        DriftFigures f = BalancedSnowUnderDrift(s);
        // A depth below the smallest normal single (a ground snow load of some 1e-37 psf or less)
        // is none: no drift can be measured against it.
        if (!(f.r.hb >= std::numeric_limits<float>::min()))
            return out.Stop("The ground snow load is so small that the balanced snow depth hb is "
                            "0 ft: there is no snow to drift. Check the ground snow load.");
        if (const char* missing = MissingDriftDimension(driftCase, d)) return out.Stop(missing);
        f.used = UsedDriftDims(driftCase, d);
        if (driftCase == 2 && f.used.s >= 20) // too far apart for the drift to reach
            return NoDrift(out, s, driftCase, sliding, f, "'S' IS GREATER THAN 20', NO DRIFTING !");
        DriftHeightsFromRoofs(f, driftCase);
        LimitDriftHeights(f, sliding);
        if (LevelSnowTooLow(f))
            return NoDrift(out, s, driftCase, sliding, f,
                           "LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !");
        DriftLoads(f, driftCase);
        // handed over only with a drift load
        const CalculationSteps working =
            steps ? DriftSteps(s, driftCase, sliding, f) : CalculationSteps{};
        StoreDrift(s, driftCase, f.used, sliding, f.r);
        if (steps) steps->insert(steps->end(), working.begin(), working.end());
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

void ClearDrift(CalcState& s) {
    s.DriftTopLoad = 0;
    s.UpperRoofLength = s.RoofStepHeight = s.RoofLength1 = s.RoofLength2 = 0;
    s.BuildingSeparation = 0;
    s.DriftResultCase = 0;
}

} // namespace

Outcome AcceptGroundSnowLoad(CalcState& s, std::string_view text) {
    Outcome out;
    try {
        s.GroundSnowLoad = StoreSingle(ReadBoxNumber(text, "ground snow load"));
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

void SelectSnowExposure(CalcState& s, int position) {
    if (position >= 0 && position < static_cast<int>(SnowExposureValues.size()))
        s.SnowExposure = SnowExposureValues[position];
}

void SelectSnowImportance(CalcState& s, int position) {
    if (position >= 0 && position < static_cast<int>(SnowImportanceValues.size()))
        s.SnowImportance = SnowImportanceValues[position];
}

float SlopeFactor(float angle) {
    return StoreSingle(1.0 - (static_cast<double>(angle) - 30.0) / 40.0);
}

Outcome SelectRoofCase(CalcState& s, int position) {
    Outcome out;
    if (position < 0 || position > SnowRoofCaseCount) return out;
    s.SnowRoofCase = static_cast<int16_t>(position);
    if (const char* missing = MissingRoofInput(s)) return out.Stop(missing);
    try {
        if (position == FlatRoof || position == HeatedGreenhouse || position == MultipleRoofs ||
            position == UnbalancedMultiPeak)
            ComputeRoofCase(s, position, 0, out);
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

Outcome ApplyRoofAngle(CalcState& s, std::string_view text) {
    Outcome out;
    try {
        if (!IsAngleCase(s.SnowRoofCase)) return out;
        if (const char* missing = MissingRoofInput(s)) return out.Stop(missing);
        // An empty box is no angle of 0 degrees.
        if (text.find_first_not_of(" \t") == std::string_view::npos)
            return out.Stop("Enter the roof angle in degrees.");
        s.SnowRoofAngle = StoreSingle(ReadBoxNumber(text, "roof angle"));
        ComputeRoofCase(s, s.SnowRoofCase, s.SnowRoofAngle, out);
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

Outcome RunDriftCalculation(CalcState& s, const DriftInputs& in) {
    DriftDims d;
    try {
        // Only the boxes the configuration shows: a hidden one may hold anything.
        const int c = s.DriftCase;
        auto read = [](const std::string& text, const char* name, bool used) {
            return used ? StoreSingle(ReadBoxNumber(text, name)) : 0.0f;
        };
        d.wb = read(in.wb, "roof length Wb", c == 1 || c == 2);
        d.wb1 = read(in.wb1, "roof length Wb1", c == 3 || c == 4);
        d.wb2 = read(in.wb2, "roof length Wb2", c == 3 || c == 4);
        d.hr = read(in.hr, "step height hr", true);
        d.s = read(in.s, "separation S", c == 2);
    } catch (const RuntimeFault& fault) {
        return Outcome{}.Stop(fault.what());
    }
    return Drift(s, s.DriftCase, d, in.sliding);
}

void CancelDrift(CalcState& s) {
    s.DriftTopLoad = 0;
    s.DriftResultCase = 0;
}

void EraseSnowResult(CalcState& s, int position) {
    if (position < 1 || position > SnowRoofCaseCount) return;
    s.SnowLoads[position] = 0;
    s.SnowCaseComputed[position] = 0;
    if (position == DriftSurcharge) ClearDrift(s);
}

void ClearSnowResults(CalcState& s) {
    for (int c = 1; c <= SnowRoofCaseCount; ++c)
        EraseSnowResult(s, c);
}

CalculationSteps SnowSteps(const CalcState& s) {
    CalculationSteps steps;
    CalcState copy = s; // worked out again only to hear its steps
    for (int c = 1; c < DriftSurcharge; ++c) {
        if (!s.SnowCaseComputed[c] || s.SnowLoads[c] == 0 || MissingRoofInput(s)) continue;
        try {
            Outcome out;
            ComputeRoofCase(copy, c, s.SnowCaseAngles[c], out, &steps);
        } catch (const RuntimeFault&) {
        }
    }
    if (s.DriftResultCase != 0 && s.DriftTopLoad != 0) {
        const DriftDims d{s.UpperRoofLength, s.RoofLength1, s.RoofLength2, s.RoofStepHeight,
                          s.BuildingSeparation};
        Drift(copy, s.DriftResultCase, d, s.DriftSliding != 0, &steps);
    }
    if (steps.empty()) return steps;
    // What every load shares, ahead of them, each with where it came from.
    steps.insert(steps.begin(),
                 {MakeStep("Ground snow load", "pg", "", {}, s.GroundSnowLoad, "psf", "0",
                           "the ground snow map"),
                  MakeStep("Exposure factor", "Ce", "", {}, s.SnowExposure, "", "0.00",
                           PickedFrom("the exposure table", SnowExposureValues, SnowExposureTexts,
                                      s.SnowExposure, 0)),
                  MakeStep("Importance factor", "I", "", {}, s.SnowImportance, "", "0.00",
                           PickedFrom("the importance table", SnowImportanceValues,
                                      SnowImportanceTexts, s.SnowImportance, 0))});
    return steps;
}

std::vector<std::string> SnowInputsChanged(CalcState& s) {
    return ClearedLines(WorkOutSnowLoadsAgain(s));
}

std::vector<RefusedLoad> WorkOutSnowLoadsAgain(CalcState& s) {
    std::vector<RefusedLoad> refused;
    for (int c = 1; c < DriftSurcharge; ++c) {
        if (!s.SnowCaseComputed[c]) continue;
        const bool had = s.SnowLoads[c] != 0; // said once, when the load goes
        Outcome out;
        const char* missing = MissingRoofInput(s);
        if (!missing) {
            try {
                ComputeRoofCase(s, c, s.SnowCaseAngles[c], out);
                continue;
            } catch (const RuntimeFault& fault) {
                out.Stop(fault.what());
            }
        }
        s.SnowLoads[c] = 0; // computed again once the input is there
        refused.push_back(
            {SnowRoofCaseTexts[c], missing ? std::string(missing) : out.messages.back(), had});
    }
    if (s.DriftResultCase != 0) {
        const bool had = s.DriftTopLoad != 0;
        const DriftDims d{s.UpperRoofLength, s.RoofLength1, s.RoofLength2, s.RoofStepHeight,
                          s.BuildingSeparation};
        const Outcome out = Drift(s, s.DriftResultCase, d, s.DriftSliding != 0);
        if (out.stopped) s.DriftTopLoad = 0;
        const bool cleared = had && s.DriftTopLoad == 0 && !out.messages.empty();
        if (out.stopped || cleared)
            refused.push_back({SnowRoofCaseTexts[DriftSurcharge],
                               out.messages.empty() ? std::string() : out.messages.back(), cleared,
                               out.stopped});
    }
    return refused;
}

} // namespace corvane
