#include "core/seismic/seismic_calc.h"

#include "core/state/numbers.h"
#include "core/state/outside_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace corvane {

namespace {

using FloorArray = std::array<float, MaxFloors + 1>;

// A count read from the state that would run past the floor tables: refused as the index fault
// it would be, before a single slot is read.
void CheckFloorCount(int n) {
    if (n < 0 || n > MaxFloors) throw RuntimeFault(SubscriptText);
}

// A sum as the state keeps it: every partial sum is a single, so an overflow shows where the
// running total leaves single range.
template <class Term> float SingleSum(int n, Term term) {
    float sum = 0;
    for (int i = 1; i <= n; ++i)
        sum = StoreSingle(static_cast<double>(sum) + term(i));
    return sum;
}

// One direction's share of the lateral forces: (V - Ft) in proportion to w(i) h(i) of their sum,
// and Ft added at the top floor, so the forces add up to V.
void DistributeForces(const CalcState& s, float sumWH, float v, float ft, FloorArray& forces) {
    const int n = s.FloorCount;
    const double rest = static_cast<double>(v) - ft;
    for (int i = 1; i <= n; ++i) {
        const double wh = static_cast<double>(s.FloorWeights[i]) * s.FloorHeights[i];
        forces[i] = StoreSingle(Divide(rest * wh, sumWH));
    }
    forces[n] = StoreSingle(static_cast<double>(forces[n]) + ft);
}

// C = 1 / (15 sqrt(T)), at most 0.12 (reached for periods up to about 0.31 s); the formula's
// figure, and whether the limit took it.
struct CoefficientFigure {
    float c, raw;
    bool limited;
};
CoefficientFigure SeismicCoefficient(float t) {
    const float raw = StoreSingle(1.0 / (15.0 * std::pow(t, 0.5)));
    const float c = std::min(raw, 0.12f);
    return {c, raw, c != raw}; // the limit took it where C is not the formula's
}

// The part of V applied at the top floor: 0.07 T V for every period, but never more than
// 0.25 V (reached at T = 3.57 s), which also keeps V - Ft from turning negative; and whether
// the limit took it.
struct TopForceFigure {
    float ft;
    bool limited;
};
TopForceFigure TopForce(float t, float v) {
    const double raw = 0.07 * t * v, ft = std::min(raw, 0.25 * static_cast<double>(v));
    return {StoreSingle(ft), ft != raw}; // the limit took it where Ft is not 0.07 T V
}

// The rule of TopForce as the sheet states it: the program applies it at every period, so the
// limit is the program's.
const char* const TopForceRule = "Ft = 0.07 T V, at most 0.25 V (the program's limit)";

// The first input the lateral loads lack, as the window says it; none.
const char* MissingInput(const CalcState& s) {
    if (s.PeriodWidth == 0 || s.PeriodDepth == 0) return "YOU NEED TO OBTAIN A NATURAL PERIOD";
    if (s.SeismicAv <= 0) return "YOU NEED TO PICK A SEISMIC ZONE!";
    if (s.SeismicImportance <= 0) return "YOU NEED TO SELECT AN IMPORTANCE FACTOR!";
    if (s.ForceFactorK <= 0) return "YOU NEED TO SELECT A HORIZ. FORCE FACTOR!";
    if (s.SoilFactorS <= 0) return "YOU NEED TO PICK A SOIL FACTOR!";
    return nullptr;
}

// C in one direction, by the branch SeismicCoefficient took.
CalculationStep CoefficientStep(const char* dir, float t, const CoefficientFigure& coefficient) {
    const std::string name = std::string("Seismic coefficient, ") + dir + " direction";
    if (coefficient.limited)
        return MakeStep(name, "C", "", {}, coefficient.c, "", "",
                        "the code's upper limit, as 1 / (15 sqrt(T)) = " +
                            PlainNumber(coefficient.raw) + " is larger");
    return MakeStep(name, "C", "1 / (15 x sqrt({T}))", {{"T", t, "s"}}, coefficient.c);
}

// V in one direction: 2.5 Av I K C S W.
CalculationStep BaseShearStep(const CalcState& s, const char* dir, float c, float v) {
    return MakeStep(std::string("Base shear, ") + dir + " direction", "V",
                    "2.5 x {Av} x {I} x {K} x {C} x {S} x {W}",
                    {{"Av", s.SeismicAv, ""},
                     {"I", s.SeismicImportance, ""},
                     {"K", s.ForceFactorK, ""},
                     {"C", c, ""},
                     {"S", s.SoilFactorS, ""},
                     {"W", s.TotalWeight, "lbs"}},
                    v, "lbs", "0.00", "2.5 Av stands for the zone coefficient Z");
}

// Ft in one direction, by the branch TopForce took.
CalculationStep TopForceStep(const char* dir, float t, float v, const TopForceFigure& top) {
    const std::string name = std::string("Force at the top floor, ") + dir + " direction";
    if (top.limited)
        return MakeStep(name, "Ft", "0.25 x {V}", {{"V", v, "lbs"}}, top.ft, "lbs", "0.00",
                        std::string(TopForceRule) + ": 0.07 T V would be larger");
    return MakeStep(name, "Ft", "0.07 x {T} x {V}", {{"T", t, "s"}, {"V", v, "lbs"}}, top.ft, "lbs",
                    "0.00", TopForceRule);
}

// The method's note on the limit of Ft, by where it governed.
std::string TopForceNote(const bool limited[2]) {
    const std::string where = limited[0] && limited[1] ? "in both directions"
                              : limited[0]             ? "in the width direction"
                              : limited[1]             ? "in the depth direction"
                                                       : "";
    return "Ft = 0.07 T V is applied at every period T, never above 0.25 V; " +
           (where.empty() ? std::string("here the limit does not govern.")
                          : "here the limit governs " + where + ".");
}

// The factors of the base shear, each with the table and row it was picked from.
CalculationSteps FactorSteps(const CalcState& s) {
    const std::string zone =
        s.SeismicZone >= 0 && s.SeismicZone <= 4 ? ": zone " + std::to_string(s.SeismicZone) : "";
    // A heading row carries no factor: it is never K's source.
    const std::string k = s.ForceFactorK == ForceFactorHeading
                              ? "from the K table"
                              : PickedFrom("the K table", s.ForceFactorValues, s.ForceFactorTexts,
                                           s.ForceFactorK, 1, s.ForceFactorRow);
    return {
        MakeStep("Acceleration coefficient", "Av", "", {}, s.SeismicAv, "", "0.000",
                 "the seismic zone map" + zone),
        MakeStep("Importance factor", "I", "", {}, s.SeismicImportance, "", "0.00",
                 PickedFrom("the importance table", s.ImportanceValues, s.ImportanceTexts,
                            s.SeismicImportance, 1)),
        MakeStep("Horizontal force factor", "K", "", {}, s.ForceFactorK, "", "0.00", k),
        MakeStep("Soil factor", "S", "", {}, s.SoilFactorS, "", "0.00",
                 PickedFrom("the soil profile table", s.SoilFactorValues, s.SoilFactorTexts,
                            s.SoilFactorS, 1)),
    };
}

// The natural periods of a building type in both plan directions, and the period coefficient Ct
// of a moment-resisting frame; nothing for a type that computes no period (the blank row).
struct PeriodPair {
    float width, depth, ct;
};

std::optional<PeriodPair> Periods(int buildingType, bool steelFrame, float height, float d1,
                                  float d2, CalculationSteps* steps = nullptr) {
    const double h = height;
    switch (buildingType) {
    case 1: // shear walls or exterior concrete frames
    case 2: // braced frames or isolated shear walls
    {
        // T = 0.05 H / sqrt(D), D the plan dimension in the direction of the forces.
        const float tw = StoreSingle(0.05 * h / std::pow(d1, 0.5));
        const float td = StoreSingle(0.05 * h / std::pow(d2, 0.5));
        if (steps) {
            const char* source = "shear walls, exterior concrete frames, braced frames or "
                                 "isolated shear walls";
            for (const auto& [dir, d, t] : {std::tuple{"width", d1, tw}, {"depth", d2, td}}) {
                steps->push_back(MakeStep(std::string("Natural period, ") + dir + " direction", "T",
                                          "0.05 x {H} / sqrt({D})",
                                          {{"H", h, "ft"}, {"D", d, "ft"}}, t, "s", "0.000",
                                          source));
            }
        }
        return PeriodPair{tw, td, 0};
    }
    case 3: // moment-resisting frames: T = Ct H^(3/4), the same in both directions
    {
        const float ct = StoreSingle(steelFrame ? 0.035 : 0.03);
        const float t = StoreSingle(ct * std::pow(h, 0.75));
        if (steps) {
            steps->push_back(
                MakeStep("Natural period, both directions", "T", "{Ct} x {H}^0.75",
                         {{"Ct", ct, ""}, {"H", h, "ft"}}, t, "s", "0.000",
                         std::string("moment-resisting frames, ") +
                             (steelFrame ? "steel: Ct = 0.035" : "other than steel: Ct = 0.03")));
        }
        return PeriodPair{t, t, ct};
    }
    default:
        return std::nullopt;
    }
}

// The sheet's sums, tables and storey shears are worked out in double from the stored values,
// so that their printed digits are their own and not those of the nearest single.
double WeightTimesHeight(const CalcState& s, int i) {
    return static_cast<double>(s.FloorWeights[i]) * s.FloorHeights[i];
}

double SumWeightTimesHeight(const CalcState& s) {
    double sum = 0;
    for (int i = 1; i <= s.FloorCount; ++i)
        sum += WeightTimesHeight(s, i);
    return sum;
}

// The floor table of the sheet: each floor's weight, height and w h with its share of the sum.
CalculationStep FloorTableStep(const CalcState& s) {
    CalculationStep step;
    step.name = "Floor weights and heights";
    step.source = "share = w_x h_x / sum(w h)";
    StepTable& t = step.table;
    t.columns = {"Floor", "w_x (lbs)", "h_x (ft)", "w_x h_x (lb-ft)", "share"};
    t.patterns = {"0.00", "0.0", "0.00", ""};
    const double sum = SumWeightTimesHeight(s);
    for (int i = 1; i <= s.FloorCount; ++i) {
        const double wh = WeightTimesHeight(s, i);
        t.rowNames.push_back(std::to_string(i));
        t.rows.push_back({s.FloorWeights[i], s.FloorHeights[i], wh, Divide(wh, sum)});
    }
    return step;
}

// A force table drawn against the floors' heights: its own rows (F_x, V_x, M_x by floor, then the
// base), with the heights of the floor table; the forces in kips and the moments in kip-ft, to
// two decimals, as a checker reads large figures more easily (the table beside it is in lbs).
SheetDiagram StoreyDiagram(const CalcState& s, const char* dir, const StepTable& t) {
    SheetDiagram d;
    d.kind = SheetDiagram::Kind::Storey;
    d.title = std::string("Lateral loads against height, ") + dir + " direction";
    d.notes = {"Heights and lengths to scale; V_x acts in the storey below floor x. Forces in "
               "kips, moments in kip-ft (1 kip = 1000 lbs)."};
    const char* names[] = {"F_x", "V_x", "M_x"};
    const char* units[] = {"kips", "kips", "kip-ft"};
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& level = t.rowNames[r];
        if (r < static_cast<size_t>(s.FloorCount))
            d.values.push_back({"h_x", level, s.FloorHeights[r + 1], "ft", "0.0", {}});
        for (size_t c = 0; c < 3; ++c)
            if (!std::isnan(t.rows[r][c]))
                d.values.push_back({names[c], level, t.rows[r][c] / 1000, units[c], "0.00", {}});
    }
    return d;
}

// One direction's storey figures as the sheet works them out (see SeismicStoreys).
StoreyFigures Storeys(const CalcState& s, float v, float ft) {
    const int n = s.FloorCount;
    const double sum = SumWeightTimesHeight(s);
    StoreyFigures out;
    out.force.resize(n);
    for (int i = 1; i <= n; ++i)
        out.force[i - 1] = (static_cast<double>(v) - ft) * Divide(WeightTimesHeight(s, i), sum) +
                           (i == n ? static_cast<double>(ft) : 0.0);
    auto moment = [&](double level) {
        double m = 0;
        for (int i = 1; i <= n; ++i)
            if (s.FloorHeights[i] > level) m += out.force[i - 1] * (s.FloorHeights[i] - level);
        return m;
    };
    out.shear.resize(n);
    out.moment.resize(n);
    double shear = 0;
    for (int i = n; i >= 1; --i) {
        shear += out.force[i - 1];
        // Below the first floor every force acts: the shear is V, as the report prints it.
        out.shear[i - 1] = i == 1 ? static_cast<double>(v) : shear;
        out.moment[i - 1] = moment(s.FloorHeights[i]);
    }
    out.baseMoment = moment(0);
    return out;
}

// One direction's floor forces as stored (the report's), with the storey shear below each floor
// and the overturning moment at each floor and at the base.
CalculationStep ForceTableStep(const CalcState& s, const char* dir, float v, float ft,
                               const FloorArray& stored) {
    const int n = s.FloorCount;
    const StoreyFigures storeys = Storeys(s, v, ft);
    CalculationStep step;
    step.name = std::string("Lateral loads, ") + dir + " direction";
    step.symbol = "F_x";
    step.formula = "({V} - {Ft}) x w_x h_x / sum(w h), plus Ft at the top floor";
    step.inputs = {{"V", v, "lbs"}, {"Ft", ft, "lbs"}};
    step.source = "V_x = the forces at and above floor x; M_x = the forces above floor x "
                  "times their heights above it";
    StepTable& t = step.table;
    t.columns = {"Floor", "F_x (lbs)", "Storey shear V_x (lbs)", "Overturning moment M_x (lb-ft)"};
    t.patterns = {"0.00", "0.00", "0.00"};
    for (int i = 1; i <= n; ++i) {
        t.rowNames.push_back(std::to_string(i));
        t.rows.push_back({stored[i], storeys.shear[i - 1], storeys.moment[i - 1]});
    }
    t.rowNames.push_back("Base");
    t.rows.push_back({std::nan(""), static_cast<double>(v), storeys.baseMoment}); // no force
    step.diagram = StoreyDiagram(s, dir, t);
    return step;
}

} // namespace

Outcome ComputeNaturalPeriod(CalcState& s, const PeriodInputs& in) {
    Outcome out;
    const float oldH = s.BuildingHeight, oldD1 = s.BuildingWidth, oldD2 = s.BuildingDepth;
    bool computed = false;
    try {
        // All three are read before any is stored: a box that holds no number changes nothing.
        const float h = StoreSingle(ReadBoxNumber(in.h, "height H"));
        const float d1 = StoreSingle(ReadBoxNumber(in.d1, "dimension D1"));
        const float d2 = StoreSingle(ReadBoxNumber(in.d2, "dimension D2"));
        // The dimensions are kept even when a check below refuses them, so the summary shows
        // what was typed.
        s.BuildingHeight = h;
        s.BuildingWidth = d1;
        s.BuildingDepth = d2;

        if (s.BuildingWidth <= 0)
            out.Stop("YOU NEED A VALUE FOR D1!");
        else if (s.BuildingDepth <= 0)
            out.Stop("YOU NEED A VALUE FOR D2!");
        else if (s.BuildingHeight <= 0)
            out.Stop("YOU NEED A VALUE FOR H!");
        else {
            if (const auto t = Periods(in.buildingType, in.steelFrame, s.BuildingHeight,
                                       s.BuildingWidth, s.BuildingDepth)) {
                // Both are computed before either is stored, so the pair always belongs
                // together.
                if (in.buildingType == 3) s.PeriodCoefficientCt = t->ct;
                s.PeriodWidth = t->width;
                s.PeriodDepth = t->depth;
                computed = true;
            }
        }
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    // Periods worked out from other dimensions than the stored ones would be printed next to
    // them: they go. The top floor stands at the building height, whatever it now is.
    const bool changed =
        s.BuildingHeight != oldH || s.BuildingWidth != oldD1 || s.BuildingDepth != oldD2;
    if (changed && !computed) s.PeriodWidth = s.PeriodDepth = 0;
    if (s.FloorCount >= 1 && s.FloorCount <= MaxFloors)
        s.FloorHeights[s.FloorCount] = s.BuildingHeight;
    return out;
}

Outcome CalculateLateralLoads(CalcState& s, CalculationSteps* steps) {
    Outcome out;
    // Cleared before the checks and kept clear when the calculation is refused: loads from an
    // earlier run must never be shown next to inputs that were changed since.
    s.BaseShearWidth = s.BaseShearDepth = 0;
    s.FloorForceWidth.fill(0);
    s.FloorForceDepth.fill(0);
    CalculationSteps working; // handed over only when the loads are stored
    auto record = [&](CalculationStep step) {
        if (steps) working.push_back(std::move(step));
    };
    try {
        if (const char* missing = MissingInput(s)) return out.Stop(missing);

        const char* dirs[] = {"width", "depth"};
        const float periods[] = {s.PeriodWidth, s.PeriodDepth};
        float c[2];
        for (int k = 0; k < 2; ++k) {
            const CoefficientFigure coefficient = SeismicCoefficient(periods[k]);
            c[k] = coefficient.c;
            record(CoefficientStep(dirs[k], periods[k], coefficient));
        }
        s.SeismicCWidth = c[0];
        s.SeismicCDepth = c[1];

        CheckFloorCount(s.FloorCount);
        const int n = s.FloorCount;
        s.TotalWeight = SingleSum(n, [&](int i) { return static_cast<double>(s.FloorWeights[i]); });
        if (s.TotalWeight <= 0) return out.Stop("YOU NEED TO ASSIGN FLOOR WEIGHTS!");
        record(MakeStep("Total weight of the building", "W", "", {}, s.TotalWeight, "lbs", "0.00",
                        "the sum of the floor weights w_x of the floor table"));

        // V = Z I K C S W, with 2.5 Av standing for the zone coefficient Z.
        const double base = 2.5 * s.SeismicAv * s.SeismicImportance * s.ForceFactorK *
                            s.SoilFactorS * s.TotalWeight;
        float v[2], ft[2];
        bool limited[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            v[k] = StoreSingle(base * c[k]);
            const TopForceFigure top = TopForce(periods[k], v[k]);
            ft[k] = top.ft;
            limited[k] = top.limited;
            record(BaseShearStep(s, dirs[k], c[k], v[k]));
            if (k == 0 && steps)
                working.back().method.push_back(
                    "C x S is used as the formula gives it, without an upper limit (C alone is "
                    "taken at most 0.12).");
            record(TopForceStep(dirs[k], periods[k], v[k], top));
        }
        if (steps) working.back().method.push_back(TopForceNote(limited));

        const float sumWH = SingleSum(
            n, [&](int i) { return static_cast<double>(s.FloorWeights[i]) * s.FloorHeights[i]; });

        // Both directions are worked out in full before anything is stored, so a fault leaves
        // no half-distributed set behind.
        FloorArray fw{}, fd{};
        DistributeForces(s, sumWH, v[0], ft[0], fw);
        DistributeForces(s, sumWH, v[1], ft[1], fd);
        if (steps) {
            working.push_back(MakeStep("Sum of the floors' weights times heights", "sum(w h)", "",
                                       {}, SumWeightTimesHeight(s), "lb-ft", "0.00",
                                       "the sum of the column w_x h_x of the floor table"));
            working.push_back(FloorTableStep(s));
            for (int k = 0; k < 2; ++k)
                working.push_back(ForceTableStep(s, dirs[k], v[k], ft[k], k == 0 ? fw : fd));
        }
        s.BaseShearWidth = v[0];
        s.BaseShearDepth = v[1];
        s.FloorForceWidth = fw;
        s.FloorForceDepth = fd;
        if (steps) steps->insert(steps->end(), working.begin(), working.end());
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

CalculationSteps SeismicSteps(const CalcState& s) {
    CalculationSteps steps;
    if (!LoadsComputed(s)) return steps;
    // The periods as the building type that gives the stored ones works them out; a period that
    // came with a job and no formula gives is shown as stored.
    try {
        CalculationSteps periods;
        const bool steel = s.PeriodCoefficientCt == 0.035f;
        for (int type : {3, 1}) {
            if (type == 3 && s.PeriodCoefficientCt == 0) continue;
            periods.clear();
            const auto t =
                Periods(type, steel, s.BuildingHeight, s.BuildingWidth, s.BuildingDepth, &periods);
            if (t && t->width == s.PeriodWidth && t->depth == s.PeriodDepth) break;
            periods.clear();
        }
        if (periods.empty()) {
            for (const auto& [dir, t] :
                 {std::pair{"width", s.PeriodWidth}, std::pair{"depth", s.PeriodDepth}}) {
                periods.push_back(
                    MakeStep(std::string("Natural period, ") + dir + " direction", "T", "", {}, t,
                             "s", "0.000",
                             "as stored with the job: no period formula gives it for H = " +
                                 PlainNumber(s.BuildingHeight) + " ft"));
            }
        }
        steps = periods;
    } catch (const RuntimeFault&) {
        steps.clear();
    }
    CalcState copy = s; // worked out again only to hear its steps
    if (CalculateLateralLoads(copy, &steps).stopped) return {};
    CalculationSteps factors = FactorSteps(s);
    steps.insert(steps.begin(), factors.begin(), factors.end());
    return steps;
}

std::optional<StoreyFigures> SeismicStoreys(const CalcState& s, int direction) {
    if (!LoadsComputed(s) || s.FloorCount < 1 || s.FloorCount > MaxFloors) return std::nullopt;
    const float v = direction == 0 ? s.BaseShearWidth : s.BaseShearDepth;
    const float t = direction == 0 ? s.PeriodWidth : s.PeriodDepth;
    return Storeys(s, v, TopForce(t, v).ft);
}

bool PeriodsFromPlanDimensions(const CalcState& s) {
    if (s.PeriodWidth <= 0 || s.PeriodDepth <= 0) return false;
    try {
        const auto t = Periods(1, false, s.BuildingHeight, s.BuildingWidth, s.BuildingDepth);
        return t && t->width == s.PeriodWidth && t->depth == s.PeriodDepth;
    } catch (const RuntimeFault&) {
        return false;
    }
}

bool LoadsComputed(const CalcState& s) {
    return s.BaseShearWidth != 0 || s.BaseShearDepth != 0;
}

std::optional<Outcome> SeismicInputsChanged(CalcState& s, bool asked) {
    if (!asked && !LoadsComputed(s)) return std::nullopt;
    return CalculateLateralLoads(s);
}

std::string LoadsNotComputedLine(const Outcome& refused) {
    return "Loads not computed: " +
           (refused.messages.empty() ? std::string() : refused.messages.front());
}

Outcome EnterFloorCount(CalcState& s, std::string_view countText) {
    Outcome out;
    // A text that is no number (a typo) or a count beyond the tables is refused before a floor is
    // cleared; the count is the nearest whole number.
    const bool empty = countText.find_first_not_of(" \t") == std::string_view::npos;
    if (!empty && !IsNumber(countText))
        return out.Stop(NotANumberMessage(countText, "number of floors"));
    const double count = std::nearbyint(ReadLeadingNumber(countText));
    if (empty || !(count >= 0 && count <= MaxFloors))
        return out.Stop("The number of floors must be a whole number from 0 to 100.");
    const auto n = static_cast<int16_t>(count);
    for (int i = 1; i <= MaxFloors; ++i) {
        s.FloorWeights[i] = 0;
        s.FloorHeights[i] = 0;
    }
    s.FloorCount = n;
    // The top floor (possibly the roof) stands at the building height.
    if (n >= 1) s.FloorHeights[n] = s.BuildingHeight;
    return out;
}

Outcome StoreFloor(CalcState& s, std::string_view floorCaption, std::string_view weightText,
                   std::string_view heightText) {
    Outcome out;
    try {
        if (s.FloorCount < 1)
            return out.Stop("Enter the number of floors first: type it in No. of Floors and "
                            "press Enter.");
        const int16_t i = ToInt16(ReadLeadingNumber(floorCaption));
        if (i < 1 || i > s.FloorCount || i > MaxFloors)
            return out.Stop("Floor " + std::to_string(i) +
                            " is not in the list of floors. Click a floor in the list to edit it.");
        CheckFloorCount(s.FloorCount);
        const float w = StoreSingle(ReadBoxNumber(weightText, "weight"));
        const float h = StoreSingle(ReadBoxNumber(heightText, "height"));
        s.FloorWeights[i] = w;
        s.FloorHeights[i] = h;
        s.FloorHeights[s.FloorCount] = s.BuildingHeight;
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

ReportLines FloorListLines(const CalcState& s) {
    LineSink out;
    out.Add("");
    const int n = s.FloorCount < MaxFloors ? s.FloorCount : MaxFloors;
    for (int i = 1; i <= n; ++i) {
        out.Guard([&] {
            out.Add("FLOOR " + Format(static_cast<float>(i), "0") + " = " +
                    Format(s.FloorWeights[i], "0.00") + " lbs, " +
                    Format(s.FloorHeights[i], "0.0") + " ft");
        });
    }
    return out.Take();
}

namespace {

// The rows of a pasted text, whatever its line ends, without the empty rows at its end.
std::vector<std::string_view> Rows(std::string_view text) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        rows.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    auto blank = [](std::string_view row) {
        return row.find_first_not_of(" \t") == std::string_view::npos;
    };
    while (!rows.empty() && blank(rows.back()))
        rows.pop_back();
    return rows;
}

// A row's values: split at its tabs, else its semicolons, else its commas; blanks around a value
// and empty values at the row's end dropped.
std::vector<std::string_view> Values(std::string_view row) {
    const char separator = row.find('\t') != std::string_view::npos  ? '\t'
                           : row.find(';') != std::string_view::npos ? ';'
                                                                     : ',';
    std::vector<std::string_view> values;
    size_t start = 0;
    for (size_t i = 0; i <= row.size(); ++i) {
        if (i < row.size() && row[i] != separator) continue;
        std::string_view v = row.substr(start, i - start);
        const size_t first = v.find_first_not_of(" \t");
        v = first == std::string_view::npos
                ? std::string_view()
                : v.substr(first, v.find_last_not_of(" \t") - first + 1);
        values.push_back(v);
        start = i + 1;
    }
    while (!values.empty() && values.back().empty())
        values.pop_back();
    return values;
}

// A value of a pasted table as a refusal quotes it: short, its control characters escaped.
std::string Quoted(std::string_view value) {
    return QuotedText(value, 40);
}

} // namespace

Outcome PasteFloors(CalcState& s, std::string_view table) {
    Outcome out;
    std::vector<std::string_view> rows = Rows(table);
    // A first row of words, without a number, is the table's header; rows keep their numbers.
    size_t header = 0;
    if (!rows.empty()) {
        const auto first = Values(rows.front());
        if (!first.empty() && std::none_of(first.begin(), first.end(), [](std::string_view v) {
                return BeginsWithNumber(v);
            })) {
            rows.erase(rows.begin());
            header = 1;
        }
    }
    if (rows.empty())
        return out.Stop("The clipboard holds no floors: copy the floors' weights and heights, "
                        "one floor per row, from floor 1 up.");
    if (rows.size() > static_cast<size_t>(MaxFloors))
        return out.Stop("The table has " + std::to_string(rows.size()) +
                        " floors: the program takes at most 100.");
    std::vector<std::pair<float, float>> floors;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string row =
            "Row " + std::to_string(r + 1 + header) + " (floor " + std::to_string(r + 1) + "): ";
        const auto v = Values(rows[r]);
        if (v.size() < 2)
            return out.Stop(row + (v.empty() ? "the weight and the height are missing."
                                             : "the height is missing."));
        if (v.size() > 2)
            return out.Stop(row + "it has " + std::to_string(v.size()) +
                            " values; a floor has a weight and a height.");
        const char* const names[] = {"weight", "height"};
        float numbers[2];
        for (int k = 0; k < 2; ++k) {
            if (!IsNumber(v[k]))
                return out.Stop(row + "the " + names[k] + " " + Quoted(v[k]) + " is not a number.");
            try {
                numbers[k] = StoreSingle(ReadLeadingNumber(v[k])) + 0.0f;
            } catch (const RuntimeFault&) {
                return out.Stop(row + "the " + names[k] + " " + Quoted(v[k]) +
                                " is too large for the program.");
            }
        }
        if (numbers[0] < 0) return out.Stop(row + "the weight " + Quoted(v[0]) + " is negative.");
        floors.emplace_back(numbers[0], numbers[1]);
    }
    // All rows taken: the table replaces the floors whole.
    const auto n = static_cast<int16_t>(floors.size());
    s.FloorWeights.fill(0);
    s.FloorHeights.fill(0);
    s.FloorCount = n;
    for (int i = 1; i <= n; ++i) {
        s.FloorWeights[i] = floors[i - 1].first;
        s.FloorHeights[i] = floors[i - 1].second;
    }
    // The top floor (possibly the roof) stands at the building height, as it always does.
    if (floors.back().second != s.BuildingHeight)
        out.messages.push_back(
            "The top floor stands at the building height H = " + Format(s.BuildingHeight, "0.0") +
            " ft, as in every floor table: " + "the pasted " + Format(floors.back().second, "0.0") +
            " ft was not taken.");
    s.FloorHeights[n] = s.BuildingHeight;
    return out;
}

std::string FloorTableText(const CalcState& s) {
    auto number = [](float v) {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    std::string text = "Weight (lbs)\tHeight (ft)\n";
    const int n = std::min<int>(std::max<int>(s.FloorCount, 0), MaxFloors);
    for (int i = 1; i <= n; ++i)
        text += number(s.FloorWeights[i]) + "\t" + number(s.FloorHeights[i]) + "\n";
    return text;
}

std::string_view ZoneAvText(int zone) {
    static constexpr std::string_view av[] = {".05", ".10", ".20", ".30", ".40"};
    return zone >= 0 && zone <= 4 ? av[zone] : std::string_view();
}

Outcome AcceptZone(CalcState& s, std::string_view zoneCaption, std::string_view avText) {
    Outcome out;
    try {
        const double z = ReadLeadingNumber(zoneCaption); // no zone button pressed reads as 0
        if (z < 0 || z > 4) return out.Stop("You need to select a Zone between 0 and 4!");
        const double av = ReadBoxNumber(avText, "value of Av");
        if (av <= 0) return out.Stop("You need to enter a value for Av!");
        if (av > MaxSeismicAv)
            return out.Stop("Av is a fraction of the acceleration of gravity: enter a value of at "
                            "most " +
                            PlainNumber(MaxSeismicAv) + ".");
        // Both are converted before either is stored: an Av too large for the state leaves the
        // zone as it was, and the dialog stays open for a corrected value.
        const int16_t zone = ToInt16(z);
        const float avStored = StoreSingle(av);
        s.SeismicZone = zone;
        s.SeismicAv = avStored;
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

} // namespace corvane
