/*
 * Turns the wall plan, wind inputs and floor table in the calculation state into wind forces on
 * each floor, for wind along the building's width and along its depth, and then into calculation
 * sheet steps. The inputs are checked first; the velocity bands are then worked out once and
 * shared, and each direction adds its own leeward pressure, net pressures, floor forces, shears
 * and moments. A refusal travels as text in the result, so a caller must look at it before reading
 * a figure. The step builders at the end mostly format what was worked out, and they set the wind
 * beside the earthquake's storey shears where those exist.
 */
#include "core/documents/wind_on_building.h"

#include "core/state/numbers.h"
#include "core/wind/wind_calc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

namespace {

// The wall table's windward coefficient, and the least net pressure the code takes.
constexpr double WindwardCoefficient = 0.8;
// The minimum applies to the windward and leeward pressures added together, not to either face
// alone. The notes and step texts spell out 10 psf themselves, so a change here has to be carried
// into them too.
constexpr double LeastPressure = 10; // psf

// C3 by the plan's ratio along the wind to across it: the wall table's -0.5 up to 1, -0.3 from 2
// to below 4 and -0.2 from 4; between 1 and 2 straight from -0.5 to -0.3 (rounded to the
// millionth, so that 1.5 gives -0.4 and not a double's error).
double LeewardCoefficient(double r) {
    // The curve meets the table at both ends of the sloped part: 1 gives -0.5 and a ratio just
    // under 2 comes close to -0.3. At 4 there is a real step, from -0.3 to -0.2.
    if (r <= 1) return -0.5;
    if (r < 2) return std::round((-0.5 + 0.2 * (r - 1)) * 1e6) / 1e6;
    return r < 4 ? -0.3 : -0.2;
}

std::string Feet(double v) {
    return FormatDouble(v, "0.0") + " ft";
}

std::string Capital(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// What the part lacks before anything is worked out, in the order the windows ask for it; empty
// where nothing is missing.
std::string Missing(const CalcState& s) {
    // The order matters beyond the wording: each test relies on the ones before it, and only the
    // first gap is reported.
    if (s.WallInputL <= 0 || s.WallInputB <= 0)
        return "the wind wall's plan (L and B) is missing: calculate the walls in the wind window";
    if (s.WindExposure != 1 && s.WindExposure != 2) return "PLEASE SELECT EXPOSURE CLASSIFICATION";
    if (s.WindImportance <= 0) return "PLEASE SELECT STRUCTURE IMPORTANCE";
    if (s.BaseWindSpeed == 0) return "PLEASE SELECT WIND SPEED";
    std::string message;
    // A trial lookup at the ground, made only to learn whether the table serves this speed and
    // exposure. The message has to carry text, because an empty string from this function means
    // that nothing is missing.
    if (!VelocityPressure(s, 0, message)) return message; // no column for the speed
    // This bound on the floor count also protects the indexing: the loop below and
    // WorkOutDirection read FloorHeights from 1 up to the count.
    if (s.FloorCount < 1 || s.FloorCount > MaxFloors || s.BuildingHeight <= 0)
        return "the floor table is missing: enter the building height H and the floors in the "
               "seismic window";
    if (s.BuildingHeight > MaxWindHeight) return "MAX HEIGHT IN THIS PROGRAM IS 400 FT";
    // 0 < h1 < h2 < ... < hN = H: the first floor out of order is named.
    const int n = s.FloorCount;
    // The tests are written as "not greater", so two floors at the same height are refused as
    // well, and so is a height that is not a number. With floors at 12 and 12 ft, floor 2 is named
    // as not above floor 1.
    for (int i = 1; i <= n; ++i) {
        const float h = s.FloorHeights[i];
        if (i == 1 && !(h > 0))
            return "floor 1 is at " + PlainNumber(h) +
                   " ft, not above the ground: the floor heights must rise from the ground to H";
        if (i > 1 && !(h > s.FloorHeights[i - 1]))
            return "floor " + std::to_string(i) + " is at " + PlainNumber(h) +
                   " ft, not above floor " + std::to_string(i - 1) + " at " +
                   PlainNumber(s.FloorHeights[i - 1]) +
                   " ft: the floor heights must rise from the ground to H";
    }
    // The top floor's share of the wall ends at H while its force acts at the floor's own height,
    // so the two must be the same figure. The comparison is exact, without rounding.
    if (s.FloorHeights[n] != s.BuildingHeight)
        return "the top floor is at " + PlainNumber(s.FloorHeights[n]) +
               " ft, not at the building height H = " + PlainNumber(s.BuildingHeight) + " ft";
    return {};
}

// The face times the net pressure over the heights from a to b, band by band (the force), and
// times the height too (its moment about the ground).
struct Strip {
    double force = 0, moment = 0;
};
// Pressure is constant within a band, so each overlap is a plain rectangle. With net 20 psf up to
// 15 ft and 25 psf above, the range 10 to 20 ft on a 50 ft face gives (20 x 5 + 25 x 5) x 50 =
// 11250 lbs, and a moment of (1250 + 2187.5) x 50 = 171875 lb-ft.
Strip Integrate(const BuildingWind& w, const BuildingWindDirection& d, double a, double b) {
    Strip out;
    for (size_t k = 0; k < w.bands.size(); ++k) {
        const double lo = std::max(a, w.bands[k].from), hi = std::min(b, w.bands[k].to);
        // A band wholly outside the range has its upper limit below its lower one; without this
        // skip it would subtract force.
        if (hi <= lo) continue;
        out.force += d.net[k] * (hi - lo);
        out.moment += d.net[k] * (hi * hi - lo * lo) / 2;
    }
    out.force *= d.face;
    out.moment *= d.face;
    return out;
}

// The heights at which the net pressure was raised to 10 psf, as one range per run of bands.
std::string RaisedHeights(const BuildingWind& w, const BuildingWindDirection& d) {
    std::string ranges;
    for (size_t k = 0; k < w.bands.size(); ++k) {
        if (d.netBefore[k] >= LeastPressure) continue;
        // Neighbouring bands below the minimum are merged, so 0 to 15 and 15 to 20 ft read as
        // "from 0.0 to 20.0 ft". Separate runs are joined by "and".
        size_t last = k;
        while (last + 1 < w.bands.size() && d.netBefore[last + 1] < LeastPressure)
            ++last;
        ranges += (ranges.empty() ? "" : " and ") + std::string("from ") +
                  FormatDouble(w.bands[k].from, "0.0") + " to " + Feet(w.bands[last].to);
        // The loop's own increment then moves past the run, so no band of it is reported twice.
        k = last;
    }
    return ranges;
}

// Fills one direction, k = 0 for the width and 1 for the depth. The height, importance, q at the
// top and bands of `w` must already be set. `d` must come in fresh, because pressures and notes
// are appended to it and the base moment is added up in place.
void WorkOutDirection(const CalcState& s, const BuildingWind& w, int k, BuildingWindDirection& d) {
    d.name = k == 0 ? "width" : "depth";
    // L lies along the width when WindPlanAlong is 0 and along the depth otherwise. The two
    // comparisons agree exactly when the direction being worked out is the one L lies along; the
    // other direction gets B along the wind and L as its face.
    const bool lengthAlong = (s.WindPlanAlong == 0) == (k == 0);
    d.alongLetter = lengthAlong ? 'L' : 'B';
    d.faceLetter = lengthAlong ? 'B' : 'L';
    d.along = lengthAlong ? s.WallInputL : s.WallInputB;
    d.face = lengthAlong ? s.WallInputB : s.WallInputL;
    d.ratio = TableRatio(d.along, d.face);
    d.c3 = LeewardCoefficient(d.ratio);
    // Negative, since C3 is negative: suction on the far face. It uses q at the top for the whole
    // height, so it is one number and not one per band.
    d.leeward = w.qTop * w.importance * w.importance * d.c3;
    // Push on the near face and suction on the far face act the same way, so their sizes add. A
    // windward 5 psf with a leeward -3 psf gives 8 before the minimum and 10 after it. Both lists
    // keep the order of the bands, and the figure before the minimum is kept so that RaisedHeights
    // can tell where it was raised.
    for (const WindBand& band : w.bands) {
        d.netBefore.push_back(band.p + std::abs(d.leeward));
        d.net.push_back(std::max(d.netBefore.back(), LeastPressure));
    }
    const std::string dir = Capital(d.name) + " direction: ";
    if (const std::string raised = RaisedHeights(w, d); !raised.empty())
        d.raised = dir + "the net pressure is below 10 psf " + raised + "; 10 psf is taken there.";

    const int n = s.FloorCount;
    // Index 0 stands for the ground, which lets floor 1 use the same midpoint formula as the
    // others.
    auto h = [&](int i) { return i <= 0 ? 0.0 : static_cast<double>(s.FloorHeights[i]); };
    d.floors.resize(n);
    for (int i = 1; i <= n; ++i) {
        BuildingWindFloor& f = d.floors[i - 1];
        f.height = h(i);
        // Floors at 12, 24 and 36 ft with H = 36 take 6 to 18, 18 to 30 and 30 to 36 ft. Each
        // range starts where the one below ends, so together with the strip from 0 to 6 ft the
        // whole wall is counted once.
        f.from = (h(i - 1) + h(i)) / 2;
        // The top floor is handled apart, as there is no floor above it to take a midpoint with.
        f.to = i == n ? w.height : (h(i) + h(i + 1)) / 2;
        f.force = Integrate(w, d, f.from, f.to).force;
    }
    // The lowest half storey is kept out of the floor forces and therefore out of the base shear
    // below; DirectionSteps adds it back for the foundation figures.
    d.groundTo = h(1) / 2;
    const Strip ground = Integrate(w, d, 0, d.groundTo);
    d.groundForce = ground.force;
    d.groundMoment = ground.moment;
    // As the seismic sheet has them: V_x the forces at and above floor x, M_x the forces above
    // it times their heights above it.
    double shear = 0;
    // Runs from the top down so that the shear builds up on the way. Forces of 100, 200 and 150
    // lbs at 10, 20 and 30 ft give shears of 150, 350 and 450 from the top floor to floor 1, and a
    // moment at floor 1 of 200 x 10 + 150 x 20 = 5000 lb-ft.
    for (int i = n; i >= 1; --i) {
        shear += d.floors[i - 1].force;
        d.floors[i - 1].shear = shear;
        double m = 0;
        for (int j = i + 1; j <= n; ++j)
            m += d.floors[j - 1].force * (h(j) - h(i));
        d.floors[i - 1].moment = m;
    }
    // After the loop the running sum is the shear of floor 1, so the base shear and the first
    // storey's shear are the same number.
    d.baseShear = shear;
    // Moments here are taken about the ground, with each force at its floor's height: the same
    // three forces give 1000 + 4000 + 4500 = 9500 lb-ft.
    for (const BuildingWindFloor& f : d.floors)
        d.baseMoment += f.force * f.height;

    // The gust factors of the table are a rigid building's.
    std::vector<std::string> flexible;
    // Both tests are strict and only add a note; the forces stay as they are. A plan of 40 by 60
    // ft is noted once H is more than 200 ft, and a period of exactly 1 s is not noted.
    const float t = k == 0 ? s.PeriodWidth : s.PeriodDepth;
    if (t > 1) flexible.push_back("T = " + Format(t, "0.000") + " s, above 1 s");
    const double least = std::min(d.face, d.along);
    if (w.height > 5 * least)
        flexible.push_back("H = " + Feet(w.height) +
                           ", more than 5 times the least plan dimension " + Feet(least));
    if (!flexible.empty()) {
        std::string why;
        for (const std::string& f : flexible)
            why += (why.empty() ? "" : "; ") + f;
        d.notes.push_back(dir + "a flexible building (" + why +
                          "): the table's pressures are for rigid buildings, and the dynamic "
                          "response is not included.");
    }
    // The seismic period took D1 and D2 as the plan in the directions of the forces.
    if (PeriodsFromPlanDimensions(s)) {
        // Compared as printed, to one decimal, so a difference the reader could not see raises no
        // note.
        const float dim = k == 0 ? s.BuildingWidth : s.BuildingDepth;
        if (FormatDouble(d.along, "0.0") != Format(dim, "0.0"))
            d.notes.push_back(dir + "the wind wall's plan is " + Feet(d.along) +
                              " along this direction, where the natural period used " +
                              (k == 0 ? "D1 = " : "D2 = ") + Format(dim, "0.0") + " ft.");
    }
    // This may hold nothing, and the code that compares with the earthquake tests for that first.
    d.seismic = SeismicStoreys(s, k);
}

// Works in a fixed order: refuse, then the shared figures, then the directions, which read the
// shared figures. On a refusal the result holds the reason and no worked figures.
BuildingWind WorkOut(const CalcState& s) {
    BuildingWind w;
    w.refused = Missing(s);
    if (!w.refused.empty()) return w;
    w.height = s.BuildingHeight;
    w.importance = s.WindImportance;
    std::string message;
    w.qTop = VelocityPressure(s, s.BuildingHeight, message).value_or(0);
    const std::optional<std::vector<VelocityBand>> bands =
        VelocityBands(s, s.BuildingHeight, message);
    if (!bands) { // never: the checks above hold the table's bounds
        w.refused = message;
        return w;
    }
    // The importance factor enters squared: q = 20 psf with a factor of 1.1 gives 0.8 x 20 x 1.21
    // = 19.36 psf.
    for (const VelocityBand& b : *bands)
        w.bands.push_back(
            {b.from, b.to, b.q, WindwardCoefficient * b.q * w.importance * w.importance});
    // Only a note, because the forces use H whatever H2 says. An H2 of zero counts as not entered.
    if (s.WallInputH2 > 0 && Format(s.WallInputH2, "0.0") != Format(s.BuildingHeight, "0.0"))
        w.notes.push_back("The wind wall's H2 = " + Format(s.WallInputH2, "0.0") +
                          " ft differs from the building height H = " +
                          Format(s.BuildingHeight, "0.0") + " ft: the floor forces run to H.");
    for (int k = 0; k < 2; ++k)
        WorkOutDirection(s, w, k, w.directions[static_cast<size_t>(k)]);
    return w;
}

} // namespace

// Any nonzero wind input together with any nonzero building input is enough. Inputs filled in
// halfway therefore lead to a stated reason for refusing, while a job with only one of the two
// kinds gets no wind part at all.
bool BuildingWindAsked(const CalcState& s) {
    const bool wind = s.BaseWindSpeed != 0 || s.WindExposure != 0 || s.WindImportance != 0 ||
                      s.WallInputL != 0 || s.WallInputB != 0;
    return wind && (s.FloorCount != 0 || s.BuildingHeight != 0);
}

// A fault thrown halfway is turned into a refusal on a new, empty result, so partly worked figures
// do not reach the caller.
BuildingWind WorkOutBuildingWind(const CalcState& s) {
    try {
        return WorkOut(s);
    } catch (const RuntimeFault& fault) { // a stored figure the program cannot work with
        BuildingWind w;
        w.refused = std::string("a figure cannot be worked out: ") + fault.what();
        return w;
    }
}

LargerLoad LargerOf(double seismic, double wind) {
    LargerLoad l;
    l.which = seismic > wind   ? LargerLoad::Earthquake
              : wind > seismic ? LargerLoad::Wind
                               : LargerLoad::Equal;
    // Strictly under a tenth of the larger size: 100 against 91 is close, 100 against 90 is not.
    // Equal loads are not marked close, as they already have their own wording.
    l.close = l.which != LargerLoad::Equal &&
              std::abs(seismic - wind) < 0.1 * std::max(std::abs(seismic), std::abs(wind));
    return l;
}

std::string LargerSentence(const LargerLoad& larger) {
    if (larger.which == LargerLoad::Equal) return "earthquake and wind are equal";
    return std::string(larger.which == LargerLoad::Earthquake ? "earthquake" : "wind") +
           " is the larger" + (larger.close ? " (within 10 %)" : "");
}

std::string LargerText(const LargerLoad& larger) {
    const char* which = larger.which == LargerLoad::Earthquake ? "earthquake"
                        : larger.which == LargerLoad::Wind     ? "wind"
                                                               : "equal";
    return std::string(which) + (larger.close ? " (within 10 %)" : "");
}

namespace {

// A step that only states something: no symbol, formula, inputs or unit, and the value of 0 is
// just a filler.
CalculationStep Fact(std::string name, std::string source = {}) {
    return MakeStep(std::move(name), "", "", {}, 0, "", "", std::move(source));
}

std::string Lbs(double v, const char* unit = "lbs") {
    return FormatDouble(v, "0.00") + " " + unit;
}

// The stepped windward pressure and the leeward pressure on the building's section, and the
// storey shears of wind and earthquake against height.
SheetDiagram Diagram(const BuildingWind& w, const BuildingWindDirection& d) {
    // The diagram gets its data as a flat list told apart by symbol and subscript, with bands and
    // floors both numbered from 1. The windward pressure here is the one before the 10 psf
    // minimum, and the leeward pressure keeps its minus sign.
    SheetDiagram g;
    g.kind = SheetDiagram::Kind::BuildingWind;
    g.title = std::string("Wind on the building, ") + d.name + " direction";
    g.notes = {"Pressures in psf on a section of the building, heights to scale; storey shears in "
               "kips (1 kip = 1000 lbs), V_x in the storey below floor x."};
    g.values.push_back({"H", "", w.height, "ft", "0.0", {}});
    g.values.push_back({"along", "", d.along, "ft", "0.0", {}});
    g.values.push_back({"p_l", "", d.leeward, "psf", "0.00", {}});
    for (size_t k = 0; k < w.bands.size(); ++k) {
        const std::string band = std::to_string(k + 1);
        g.values.push_back({"z", band, w.bands[k].to, "ft", "0.0", {}});
        g.values.push_back({"p", band, w.bands[k].p, "psf", "0.00", {}});
    }
    for (size_t i = 0; i < d.floors.size(); ++i) {
        const std::string floor = std::to_string(i + 1);
        g.values.push_back({"h_x", floor, d.floors[i].height, "ft", "0.0", {}});
        g.values.push_back({"wind V_x", floor, d.floors[i].shear / 1000, "kips", "0.00", {}});
        // Without seismic loads these entries are simply absent, so the diagram shows the wind's
        // shears alone.
        if (d.seismic)
            g.values.push_back(
                {"seismic V_x", floor, d.seismic->shear[i] / 1000, "kips", "0.00", {}});
    }
    return g;
}

// The table of the two storey shears, and which is the larger; the moments at the base after it.
CalculationSteps Comparison(const BuildingWind& w, const BuildingWindDirection& d) {
    const std::string dir = std::string(", ") + d.name + " direction";
    CalculationSteps steps;
    // With nothing to compare, the direction still gets its diagram, but no table and no sentence
    // on the moments.
    if (!d.seismic) {
        CalculationStep step = Fact("Lateral loads, seismic and wind" + dir,
                                    "no seismic loads are computed: the wind's storey shears "
                                    "stand alone");
        step.diagram = Diagram(w, d);
        steps.push_back(std::move(step));
        return steps;
    }
    CalculationStep step = Fact("Lateral loads, seismic and wind" + dir);
    step.source = "each storey's shear at the service level the report prints both at; a "
                  "difference under 10 % of the larger is marked";
    StepTable& t = step.table;
    t.columns = {"Floor", "Seismic V_x (lbs)", "Wind V_x (lbs)",
                 "larger service-level storey shear"};
    t.patterns = {"0.00", "0.00"};
    // The seismic shears are read by the wind's floor index, so they must have at least one entry
    // for each floor. The verdict goes into the words and not the rows, which is why four column
    // heads go with two number patterns.
    for (size_t i = 0; i < d.floors.size(); ++i) {
        t.rowNames.push_back(std::to_string(i + 1));
        t.rows.push_back({d.seismic->shear[i], d.floors[i].shear});
        t.words.push_back(LargerText(LargerOf(d.seismic->shear[i], d.floors[i].shear)));
    }
    step.diagram = Diagram(w, d);
    // The moments at the base first: the table and its diagram end the direction.
    steps.push_back(Fact("Overturning moment at the base" + dir,
                         "earthquake " + Lbs(d.seismic->baseMoment, "lb-ft") + ", wind " +
                             Lbs(d.baseMoment, "lb-ft") + " (sum F_x h_x): " +
                             LargerSentence(LargerOf(d.seismic->baseMoment, d.baseMoment))));
    steps.push_back(std::move(step));
    return steps;
}

CalculationSteps DirectionSteps(const BuildingWind& w, const BuildingWindDirection& d) {
    const std::string dir = std::string(", ") + d.name + " direction";
    const std::string face(1, d.faceLetter), along(1, d.alongLetter);
    CalculationSteps steps;
    for (const std::string& note : d.notes)
        steps.push_back(Fact(note));
    // The step's own value stays 0, since the results are one per floor and stand in the table.
    CalculationStep forces =
        MakeStep("Wind on the floors" + dir, "F_x",
                 "{" + face + "} x the integral of (p(z) + {|p_l|}) dz over the floor's range",
                 {{face, d.face, "ft"}, {"|p_l|", std::abs(d.leeward), "psf"}}, 0);
    forces.source = "floor x takes the wall from halfway down to the floor below (the ground for "
                    "floor 1) to halfway up to the floor above (H for the top floor), the net "
                    "pressure at least 10 psf; V_x = the forces at and above floor x; M_x = the "
                    "forces above floor x times their heights above it";
    StepTable& t = forces.table;
    t.columns = {"Floor",     "h_x (ft)",  "from (ft)",  "to (ft)",
                 "F_x (lbs)", "V_x (lbs)", "M_x (lb-ft)"};
    t.patterns = {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    for (size_t i = 0; i < d.floors.size(); ++i) {
        const BuildingWindFloor& f = d.floors[i];
        t.rowNames.push_back(std::to_string(i + 1));
        t.rows.push_back({f.height, f.from, f.to, f.force, f.shear, f.moment});
    }
    // The base has no height, range or force of its own, so those cells hold not-a-number to keep
    // the row as long as the others and its shear and moment under the right heads.
    const double nan = std::nan("");
    t.rowNames.push_back("Base");
    t.rows.push_back({nan, nan, nan, nan, d.baseShear, d.baseMoment});
    steps.push_back(std::move(forces));
    steps.push_back(MakeStep("Wind below floor 1" + dir, "F_g", "", {}, d.groundForce, "lbs",
                             "0.00",
                             "the wall from the ground to h_1 / 2 = " + Feet(d.groundTo) +
                                 ", straight to the foundation and not a floor force; its "
                                 "moment at the base " +
                                 Lbs(d.groundMoment, "lb-ft")));
    // The foundation takes the floor forces and the strip below floor 1: a base shear of 450 lbs
    // and 60 lbs on the strip make 510 lbs. The comparison with the earthquake uses the base shear
    // without the strip.
    steps.push_back(MakeStep("Wind force on the foundation" + dir, "V_f", "", {},
                             d.baseShear + d.groundForce, "lbs", "0.00",
                             "sum F_x = " + Lbs(d.baseShear) + " and F_g = " + Lbs(d.groundForce)));
    steps.push_back(MakeStep("Overturning moment at the base with the wall below floor 1" + dir,
                             "M_f", "", {}, d.baseMoment + d.groundMoment, "lb-ft", "0.00",
                             "sum F_x h_x = " + Lbs(d.baseMoment, "lb-ft") + " and the strip's " +
                                 Lbs(d.groundMoment, "lb-ft")));
    for (CalculationStep& step : Comparison(w, d))
        steps.push_back(std::move(step));
    return steps;
}

// A direction's plan along the wind, its ratio, C3 and leeward pressure.
CalculationSteps LeewardSteps(const BuildingWind& w, const BuildingWindDirection& d) {
    CalculationSteps steps;
    const std::string dir = std::string(", ") + d.name + " direction";
    const std::string face(1, d.faceLetter), along(1, d.alongLetter);
    steps.push_back(Fact(Capital(d.name) + " direction",
                         std::string("the wind along the ") + d.name + ", on the face " + face +
                             " = " + Feet(d.face) + ", the building " + along + " = " +
                             Feet(d.along) + " along the wind"));
    steps.push_back(MakeStep("Plan ratio along the wind" + dir, along + "/" + face,
                             "{" + along + "} / {" + face + "}",
                             {{along, d.along, "ft"}, {face, d.face, "ft"}}, d.ratio, "", ""));
    const std::string ratio = along + "/" + face;
    // These limits repeat those of LeewardCoefficient and have to change with them, or the sheet
    // would show a formula that does not give the printed C3. A ratio of 1.5 prints the sloped
    // formula with -0.4, and exactly 2 prints the table's row.
    if (d.ratio > 1 && d.ratio < 2)
        steps.push_back(MakeStep(
            "Leeward coefficient" + dir, "C3", "-0.5 + 0.2 x ({" + ratio + "} - 1)",
            {{ratio, d.ratio, ""}}, d.c3, "", "0.000",
            "the wall table's leeward wall, straight from -0.5 at " + ratio + " = 1 to -0.3 at 2"));
    else
        steps.push_back(MakeStep("Leeward coefficient" + dir, "C3", "", {}, d.c3, "", "0.0",
                                 "the wall table: leeward wall, " + ratio +
                                     (d.ratio <= 1  ? " 0 to 1"
                                      : d.ratio < 4 ? " 2 to below 4"
                                                    : " 4 or more")));
    steps.push_back(MakeStep("Leeward pressure" + dir, "p_l", "{q(H)} x {I}^2 x {C3}",
                             {{"q(H)", w.qTop, "psf"}, {"I", w.importance, ""}, {"C3", d.c3, ""}},
                             d.leeward, "psf", "0.00",
                             "uniform over the height, q at H = " + Feet(w.height)));
    return steps;
}

// The assumptions of the part, as the sheet's notes on the method state them.
std::vector<std::string> Assumptions(const BuildingWind& w) {
    std::vector<std::string> notes = {
        "Wind on the building: an enclosed, prismatic building with a flat roof at H and its base "
        "at the ground; internal pressure cancels in the net force, and the side walls give no "
        "net force in the direction considered.",
        "Wind on the building: the windward pressure steps with the velocity pressure table's "
        "bands, without interpolation; the leeward pressure is uniform over the height at q(H), "
        "unlike the wind wall's figures at H1 and H2.",
        "Wind on the building leaves out parapets and anything above H, the roof's uplift (which "
        "lowers the dead load's resistance to overturning), torsion and partial loading, and "
        "setbacks.",
        "Wind and earthquake are compared at the service level, as the report prints both.",
    };
    for (const BuildingWindDirection& d : w.directions)
        if (d.ratio > 1 && d.ratio < 2) {
            notes.push_back("Wind on the building: C3 is interpolated from -0.5 to -0.3 for a "
                            "plan ratio from 1 to 2, where the wind wall's pressures take the "
                            "step of -0.3: the larger suction is taken.");
            // The note names no direction, so the first one that qualifies is enough.
            break;
        }
    return notes;
}

} // namespace

CalculationSteps BuildingWindSteps(const CalcState& s) {
    if (!BuildingWindAsked(s)) return {};
    CalculationStep heading = StepHeading("Wind on the building");
    const BuildingWind w = WorkOutBuildingWind(s);
    if (!w.refused.empty())
        return {heading, Fact("Wind on the building is not worked out", w.refused)};
    // Set only after the refusal test, because one of the assumptions depends on the plan ratios
    // worked out for the directions.
    heading.method = Assumptions(w);
    CalculationSteps steps = {heading};
    steps.push_back(Fact("Plan of the building",
                         "the wind wall's B = " + Format(s.WallInputB, "0.0") +
                             " ft and L = " + Format(s.WallInputL, "0.0") + " ft, L along the " +
                             (s.WindPlanAlong == 0 ? "width" : "depth") + " direction"));
    for (const std::string& note : w.notes)
        steps.push_back(Fact(note));
    // The leeward pressures come before the table by height, whose net columns already contain
    // them.
    for (const BuildingWindDirection& d : w.directions)
        for (CalculationStep& step : LeewardSteps(w, d))
            steps.push_back(std::move(step));
    CalculationStep profile = MakeStep("Windward pressure by height", "p(z)", "0.8 x q(z) x {I}^2",
                                       {{"I", w.importance, ""}}, 0);
    // Missing lets through only exposure 1 or 2, so anything but 1 is C here.
    profile.source = std::string("q(z) from the velocity pressure table, exposure ") +
                     (s.WindExposure == 1 ? "B" : "C") + ", " + Format(s.BaseWindSpeed, "0.0") +
                     " mph, for the band that holds z (a band's lower edge is in it); the net "
                     "pressure p(z) + |p_l| of each direction, at least 10 psf";
    StepTable& t = profile.table;
    t.columns = {"Heights (ft)", "q (psf)", "p (psf)", "net, width (psf)", "net, depth (psf)"};
    t.patterns = {"0", "0.00", "0.00", "0.00"};
    // Both directions' net lists follow the shared bands, so one index reads the whole row. Their
    // windward pressure is the same, and the last two columns differ only through the leeward
    // pressure.
    for (size_t k = 0; k < w.bands.size(); ++k) {
        t.rowNames.push_back(FormatDouble(w.bands[k].from, "0.0") + " to " +
                             FormatDouble(w.bands[k].to, "0.0"));
        t.rows.push_back(
            {w.bands[k].q, w.bands[k].p, w.directions[0].net[k], w.directions[1].net[k]});
    }
    steps.push_back(std::move(profile));
    for (const BuildingWindDirection& d : w.directions)
        if (!d.raised.empty()) steps.push_back(Fact(d.raised));
    for (const BuildingWindDirection& d : w.directions)
        for (CalculationStep& step : DirectionSteps(w, d))
            steps.push_back(std::move(step));
    return steps;
}

} // namespace corvane
