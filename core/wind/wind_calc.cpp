#include "core/wind/wind_calc.h"

#include "core/state/field_registry.h"

#include "core/state/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace corvane {

const std::array<const char*, 3> WindExposureTexts = {
    "",
    "Urban or Suburban areas, wooded areas, areas with closly spaced obstructions",
    "Open terrain with scattered obstructions, flat open country or grasslands",
};

namespace {

// Velocity pressure q (psf) by exposure (B, C), height band and basic wind speed (70, 80, 90,
// 100, 110 mph). Bands: below 20, 20 to 40, 40 to 60, 60 to 100, 100 to 150, 150 to 200,
// 200 to 300, 300 to 400 ft, each taking its lower edge.
constexpr int VelocityTable[2][8][5] = {
    {{9, 12, 15, 18, 22},
     {10, 13, 17, 21, 25},
     {13, 16, 21, 26, 31},
     {14, 18, 23, 28, 34},
     {16, 21, 27, 33, 40},
     {18, 23, 29, 36, 43},
     {20, 26, 33, 41, 50},
     {23, 30, 37, 46, 56}},
    {{15, 20, 25, 31, 37},
     {16, 21, 27, 33, 40},
     {19, 25, 31, 38, 47},
     {20, 26, 33, 41, 50},
     {23, 30, 37, 46, 56},
     {24, 31, 39, 49, 59},
     {25, 33, 42, 51, 62},
     {28, 36, 46, 56, 68}},
};
constexpr float BandEdges[] = {20, 40, 60, 100, 150, 200, 300};
constexpr float TableSpeeds[] = {70, 80, 90, 100, 110};

// The values the calculation works with, read from the boxes (or from what a type stored).
struct Dims {
    float h1 = 0, h2 = 0, l = 0, b = 0, a = 0;
};

// A calculation that cannot go on: the message to show (empty when it was shown already).
struct Refusal {
    std::string message;
};

[[noreturn]] void Refuse(std::string message = {}) {
    throw Refusal{std::move(message)};
}

// Edges of the code's tables are compared as singles, so that a ratio equal to an edge in
// decimal (3 / 10 against 0.3) counts as equal to it.
bool In(float v, double low, double high) {
    return v >= static_cast<float>(low) && v <= static_cast<float>(high);
}

// A value rounded to 6 significant digits: a quotient of typed decimals that equals a table's
// edge in decimal (12.6 / 8.4 = 1.5) is that edge, not the single next to it.
double Significant6(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 5).ptr;
    double rounded = v;
    std::from_chars(buf, end, rounded);
    return rounded;
}

float Ratio(double a, double b) {
    return StoreSingle(Significant6(Divide(a, b))) + 0.0f;
}

// A coefficient worked out from a ratio, rounded to the millionth, so that 1.5 r - 0.3 at
// r = 0.2 is 0 and not the single's error.
float Coefficient(double c) {
    return StoreSingle(std::round(c * 1e6) / 1e6) + 0.0f;
}

std::string Number(float v) {
    return PlainNumber(v);
}

// One range of a code table's ratio, as the table writes it. Both ends belong to it, but for a
// "below" range, whose upper end starts the next range.
struct Range {
    double low, high;
    const char* text;
    bool below = false;

    bool Holds(float v) const {
        return v >= static_cast<float>(low) &&
               (below ? v < static_cast<float>(high) : v <= static_cast<float>(high));
    }
};

// Where a ratio falls in a table's ranges (listed from the smallest): in range `low` (= `high`),
// in the gap between the neighbouring ranges `low` and `high`, or (nothing) in none.
struct Place {
    int low, high;
    bool InGap() const { return low != high; }
};

std::optional<Place> Locate(float v, const std::vector<Range>& ranges) {
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i)
        if (ranges[i].Holds(v)) return Place{i, i};
    for (int i = 0; i + 1 < static_cast<int>(ranges.size()); ++i)
        if (v > static_cast<float>(ranges[i].high) && v < static_cast<float>(ranges[i + 1].low))
            return Place{i, i + 1};
    return std::nullopt;
}

// The code gives no coefficient between two of its ranges: the larger of the two neighbours'
// is taken, and the result list says so.
std::string GapNote(const std::string& name, float v, const std::vector<Range>& ranges,
                    const Place& at) {
    return name + " = " + Number(v) + " lies between the code's ranges " + ranges[at.low].text +
           " and " + ranges[at.high].text + ": the larger coefficient is used.";
}

// What each structure type writes: its pressures, in order, and its stored inputs by box.
struct TypeFields {
    std::vector<float CalcState::*> results; // in the order the type computes them
    std::array<float CalcState::*, 5> inputs{};
    int16_t CalcState::*kind = nullptr; // the sub-option it was calculated for, where it has one
};

// A structure type's fields, from the state's list of fields.
const TypeFields& Fields(int type) {
    static const std::array<TypeFields, WindStructureCount + 1> fields = [] {
        std::array<TypeFields, WindStructureCount + 1> out{};
        for (const Field& f : StateFields()) {
            if (f.windType < 1 || f.windType > WindStructureCount) continue;
            TypeFields& t = out[static_cast<size_t>(f.windType)];
            if (const auto* m = std::get_if<StateMember<float>>(&f.member)) {
                if (f.windRole == WindRole::Pressure) t.results.push_back(*m);
                if (f.windRole == WindRole::Box) t.inputs[static_cast<size_t>(f.windBox)] = *m;
            } else if (const auto* k = std::get_if<StateMember<int16_t>>(&f.member)) {
                if (f.windRole == WindRole::Kind) t.kind = *k;
            }
        }
        return out;
    }();
    return fields[static_cast<size_t>(type)];
}

bool IsStructure(int type) {
    return type >= 1 && type <= WindStructureCount;
}

// The boxes a structure type reads as heights above ground and as plan dimensions L and B; the
// other boxes it uses (areas, diameters, D, W) are checked by the type itself, and boxes it
// hides are not read at all.
struct Uses {
    bool h1, h2, l, b;
};

Uses DimensionsUsed(int type, int16_t sub) {
    switch (type) {
    case WallStructure:
        return {true, true, true, true};
    case RoofStructure:
    case MonoslopeStructure:
        return {true, false, true, true};
    case ArchedRoofStructure:
        return {true, sub == 1, true, false};
    case ChimneyStructure:
    case TowerStructure:
        return {true, false, false, false};
    case SolidSignStructure:
    case OpenSignStructure:
        return {true, true, false, false};
    default:
        return {false, false, false, false};
    }
}

// Where a ratio fell, as the sheet says it: "in 1.1 to 7", or between two ranges.
std::string PlaceText(const std::vector<Range>& ranges, const Place& at) {
    if (!at.InGap()) return std::string("in ") + ranges[at.low].text;
    return std::string("between ") + ranges[at.low].text + " and " + ranges[at.high].text +
           ": the larger coefficient is used";
}

// The height band of the velocity pressure table a height falls in.
std::string BandText(float height) {
    static const char* bands[] = {"below 20 ft",   "20 to 40 ft",   "40 to 60 ft",
                                  "60 to 100 ft",  "100 to 150 ft", "150 to 200 ft",
                                  "200 to 300 ft", "300 to 400 ft"};
    int band = 0;
    while (band < 7 && height >= BandEdges[band])
        ++band;
    return bands[band];
}

// One run of the calculation for one structure type. With `steps`, each value it works out or
// reads from a table is recorded there as it is done.
class Run {
public:
    Run(const CalcState& s, Outcome& out, CalculationSteps* steps = nullptr)
        : s_(s), out_(out), steps_(steps) {}

    // Exposure, importance and a speed of the code's table chosen; no height or plan dimension
    // of the type below 0.
    void CommonChecks(int type, int16_t sub, const Dims& d) const {
        if (s_.WindExposure != 1 && s_.WindExposure != 2)
            Refuse("PLEASE SELECT EXPOSURE CLASSIFICATION");
        if (s_.WindImportance <= 0) Refuse("PLEASE SELECT STRUCTURE IMPORTANCE");
        if (s_.BaseWindSpeed == 0) Refuse("PLEASE SELECT WIND SPEED");
        std::string message;
        if (!VelocityPressure(s_, 0, message)) Refuse(message); // no column for the speed
        const Uses u = DimensionsUsed(type, sub);
        if ((u.h1 && d.h1 < 0) || (u.h2 && d.h2 < 0)) Refuse("H1 OR H2 IS LESS THAN 0!");
        if ((u.l && d.l < 0) || (u.b && d.b < 0)) Refuse("L OR B IS LESS THAN 0!");
    }

    // The pressures of the type, in the order of its result fields.
    std::vector<float> Branch(int type, const Dims& d, int16_t sub, int16_t members) {
        switch (type) {
        case WallStructure:
            return Wall(d);
        case RoofStructure:
            return Roof(d);
        case ArchedRoofStructure:
            return ArchedRoof(d, sub);
        case MonoslopeStructure:
            return Monoslope(d);
        case ChimneyStructure:
            return Chimney(d, sub);
        case TowerStructure:
            return Tower(d, sub, members);
        case SolidSignStructure:
            return SolidSign(d);
        case OpenSignStructure:
            return OpenSign(d, sub);
        default:
            Refuse("PLEASE SELECT A STRUCTURE TYPE");
        }
    }

private:
    void Record(CalculationStep step) {
        if (steps_) steps_->push_back(std::move(step));
    }
    // A rule of the method the last step rests on, for the sheet's notes.
    void Method(std::string note) {
        if (steps_ && !steps_->empty()) steps_->back().method.push_back(std::move(note));
    }
    // A value worked out by a formula, recorded.
    float Worked(const std::string& name, const char* symbol, const char* formula,
                 std::vector<StepValue> inputs, float value, const char* unit = "",
                 std::string source = {}) {
        Record(
            MakeStep(name, symbol, formula, std::move(inputs), value, unit, "", std::move(source)));
        return value;
    }
    // A ratio a / b of two typed values, recorded.
    float RatioStep(const std::string& name, const char* symbol, const char* formula, StepValue a,
                    StepValue b) {
        const float r = Ratio(a.value, b.value);
        Worked(name, symbol, formula, {std::move(a), std::move(b)}, r);
        Method("A ratio is rounded to 6 significant digits before it meets a table, so that a "
               "ratio equal to a table's edge in its decimals counts as that edge.");
        return r;
    }
    // A coefficient read from a code table, recorded with its table and row; a gap's note goes
    // with it.
    float Coef(const std::string& name, float c, std::string source, std::string note = {}) {
        CalculationStep step = MakeStep(name, "C", "", {}, c, "", "", std::move(source));
        step.note = std::move(note);
        Record(std::move(step));
        return c;
    }
    // q at a height the pressures need. A height above 400 ft stops the calculation at once.
    float Q(float height, const char* what) {
        std::string message;
        const std::optional<float> q = VelocityPressure(s_, height, message);
        if (!q) Refuse(message);
        if (steps_ && std::find(qHeights_.begin(), qHeights_.end(), height) == qHeights_.end()) {
            qHeights_.push_back(height);
            Record(MakeStep(std::string("Velocity pressure at ") + what + " = " + Number(height) +
                                " ft",
                            "q", "", {}, *q, "psf", "",
                            std::string("the velocity pressure table: exposure ") +
                                (s_.WindExposure == 1 ? "B" : "C") + ", " + BandText(height) +
                                ", " + Number(s_.BaseWindSpeed) + " mph"));
        }
        return *q;
    }
    // The design pressure p = q I^2 C of the part named, recorded where it is not 0.
    float P(const char* what, float q, float c) {
        const float p = StoreSingle(static_cast<double>(q) *
                                    std::pow(static_cast<double>(s_.WindImportance), 2) *
                                    static_cast<double>(c));
        if (steps_ && p != 0)
            Record(MakeStep(std::string("Design pressure, ") + what, "p", "{q} x {I}^2 x {C}",
                            {{"q", q, "psf"}, {"I", s_.WindImportance, ""}, {"C", c, ""}}, p, "psf",
                            "0.00"));
        return p;
    }
    // The place of a ratio in a table's ranges; a ratio in none is refused with the table's
    // message, one between two ranges is noted.
    Place Find(const std::string& name, float v, const std::vector<Range>& ranges,
               const char* outside) {
        const std::optional<Place> at = Locate(v, ranges);
        if (!at) Refuse(outside);
        note_.clear();
        if (at->InGap()) {
            note_ = GapNote(name, v, ranges, *at);
            out_.notes.push_back(note_);
            Method("A ratio or a slope between two ranges of a code table takes the larger of the "
                   "two neighbouring coefficients.");
        }
        return *at;
    }
    // The note of the last ratio found, where it fell between two ranges.
    const std::string& Note() const { return note_; }
    // The coefficient of a place: the range's, or the larger of the two neighbours'.
    template <typename F> static float Larger(const Place& at, F coefficient) {
        return std::max(coefficient(at.low), coefficient(at.high));
    }

    std::vector<float> Wall(const Dims& d) {
        if (d.h1 >= d.h2) Refuse("H2 must be greater than H1!");
        if (d.l <= 0 || d.b <= 0) Refuse("ENTER A VALUE FOR L AND B!");
        const float c1 = Coef("Windward wall coefficient", 0.8f, "the wall table: windward wall");
        const float c2 = Coef("Side wall coefficient", -0.7f, "the wall table: side walls");
        const float r =
            RatioStep("Plan ratio", "L/B", "{L} / {B}", {"L", d.l, "ft"}, {"B", d.b, "ft"});
        const float c3 = Coef("Leeward wall coefficient",
                              r <= 1  ? -0.5f
                              : r < 4 ? -0.3f
                                      : -0.2f,
                              std::string("the wall table: leeward wall, L/B ") +
                                  (r <= 1  ? "0 to 1"
                                   : r < 4 ? "above 1 and below 4"
                                           : "4 or more"));
        const float q1 = Q(d.h1, "H1"), q2 = Q(d.h2, "H2");
        std::vector<float> p = {P("windward wall, bottom", q1, c1), P("windward wall, top", q2, c1),
                                P("side wall, bottom", q1, c2),     P("side wall, top", q2, c2),
                                P("leeward wall, bottom", q1, c3),  P("leeward wall, top", q2, c3)};
        Method("The leeward and the side walls are given at H1 as well as at H2: the value "
               "of the larger magnitude serves the whole wall.");
        return p;
    }

    std::vector<float> Roof(const Dims& d) {
        if (d.l <= 0 || d.b <= 0) Refuse("ENTER A VALUE FOR L AND B!");
        const float h = d.h1, a = d.a;
        if (a > 90)
            Refuse("The roof slope a = " + Number(a) +
                   " deg. is above 90 deg.: enter the slope of the roof in degrees.");
        const float c2 = -0.7f; // lee side, wind normal to the ridge
        const float s = Ratio(h, d.l);
        const int column = s <= 0.3f ? 0 : s <= 1.5f ? 1 : 2;
        // Windward, wind normal to the ridge, by slope and h / L.
        struct Row {
            double low, high;
            float c[3];
            const char* text;
        };
        static const Row rows[] = {
            {0, 9.9, {-0.7f, -0.7f, -0.7f}, "0 to 9.9"},
            {10, 15, {0.2f, -0.9f, -0.9f}, "10 to 15"},
            {15.1, 20, {0.2f, -0.75f, -0.9f}, "15.1 to 20"},
            {20.1, 30, {0.3f, -0.2f, -0.9f}, "20.1 to 30"},
            {30.1, 40, {0.4f, 0.3f, -0.35f}, "30.1 to 40"},
        };
        static const char* columns[] = {"h/L up to 0.3", "h/L above 0.3 to 1.5", "h/L above 1.5"};
        std::optional<float> c1;
        std::string row;
        for (const Row& r : rows)
            if (In(a, r.low, r.high)) {
                c1 = r.c[column];
                row = std::string("slope ") + r.text + " deg., " + columns[column];
            }
        if (In(a, 40.1, 60)) {
            c1 = s < 1.5f ? 0.5f : 0.2f;
            row = std::string("slope 40.1 to 60 deg., h/L ") +
                  (s < 1.5f ? "below 1.5" : "1.5 or more");
        }
        if (a > 60) c1 = Coefficient(0.01 * a);
        if (!c1)
            Refuse("The roof slope a = " + Number(a) +
                   " deg. lies in none of the slope ranges of the code's table (0 to 9.9, 10 to "
                   "15, 15.1 to 20, 20.1 to 30, 30.1 to 40, 40.1 to 60, above 60 deg.).");
        // Wind parallel to the ridge.
        const float hb = Ratio(h, d.b);
        const float c3 = hb < 2.5f || s < 2.5f ? -0.7f : -0.8f;
        if (steps_) {
            RatioStep("Height over length", "h/L", "{h} / {L}", {"h", h, "ft"}, {"L", d.l, "ft"});
            if (a > 60)
                Worked("Windward coefficient, wind normal to the ridge", "C", "0.01 x {a}",
                       {{"a", a, "deg."}}, *c1, "", "the roof table: slope above 60 deg.");
            else
                Coef("Windward coefficient, wind normal to the ridge", *c1,
                     "the roof table: " + row);
            Coef("Lee side coefficient, wind normal to the ridge", c2, "the roof table: lee side");
            RatioStep("Height over width", "h/B", "{h} / {B}", {"h", h, "ft"}, {"B", d.b, "ft"});
            Coef("Coefficient, wind parallel to the ridge", c3,
                 std::string("the roof table: wind parallel to the ridge, ") +
                     (c3 == -0.7f ? "h/B or h/L below 2.5" : "h/B and h/L 2.5 or more"));
        }
        const float q1 = Q(d.h1, "h");
        return {P("roof, wind normal to the ridge, windward side", q1, *c1),
                P("roof, wind normal to the ridge, lee side", q1, c2),
                P("roof, wind parallel to the ridge, all sides", q1, c3)};
    }

    std::vector<float> ArchedRoof(const Dims& d, int16_t sub) {
        if (d.l <= 0) Refuse("ENTER A VALUE FOR L!");
        float c1, c2, c3 = -0.5f, q;
        const char* windward = "Windward quarter coefficient";
        const char* center = "Center half coefficient";
        if (sub == 1) { // on an elevated structure: rise H2 - H1 over the span
            if (d.h2 <= d.h1)
                Refuse("H2, the height of the crown above ground, must be greater than H1, the "
                       "height of the springing line!");
            const float r = Ratio(static_cast<double>(d.h2) - d.h1, d.l);
            if (r > 0.6f)
                Refuse("The rise of the arch over its span, (H2 - H1) / L = " + Number(r) +
                       ", is above 0.6: outside the code's scope for arched roofs.");
            Worked("Rise over span, roof on an elevated structure", "r", "({H2} - {H1}) / {L}",
                   {{"H2", d.h2, "ft"}, {"H1", d.h1, "ft"}, {"L", d.l, "ft"}}, r);
            if (r < 0.2f)
                c1 = Coef(windward, -0.9f, "the arched roof table: elevated, r below 0.2");
            else if (r < 0.3f)
                c1 = Worked(windward, "C", "1.5 x {r} - 0.3", {{"r", r, ""}},
                            Coefficient(1.5 * r - 0.3), "",
                            "the arched roof table: elevated, r 0.2 to below 0.3");
            else
                c1 = Worked(windward, "C", "2.75 x {r} - 0.7", {{"r", r, ""}},
                            Coefficient(2.75 * r - 0.7), "",
                            "the arched roof table: elevated, r 0.3 to 0.6");
            c2 = Worked(center, "C", "-0.7 - {r}", {{"r", r, ""}}, Coefficient(-0.7 - r), "",
                        "the arched roof table");
            q = Q(d.h2, "the crown H2"); // at the crown
        } else if (sub == 2) {           // springing from the ground: rise H over the span
            const float r = Ratio(d.h1, d.l);
            if (!(r > 0 && r <= 0.6f))
                Refuse("H/L RATIO OUSIDE SCOPE OF BOCA, MUST BE LESS THAN .6");
            Worked("Rise over span, roof springing from the ground", "r", "{H} / {L}",
                   {{"H", d.h1, "ft"}, {"L", d.l, "ft"}}, r);
            c1 = Worked(windward, "C", "1.4 x {r}", {{"r", r, ""}}, Coefficient(1.4 * r), "",
                        "the arched roof table: springing from the ground");
            c2 = Worked(center, "C", "-0.7 - {r}", {{"r", r, ""}}, Coefficient(-0.7 - r), "",
                        "the arched roof table");
            q = Q(d.h1, "H");
        } else {
            Refuse("Pick Roof Elevated or Roof Directly on Ground in the Sub Menu first.");
        }
        Coef("Leeward quarter coefficient", c3, "the arched roof table");
        return {P("arched roof, windward quarter", q, c1), P("arched roof, center half", q, c2),
                P("arched roof, leeward quarter", q, c3)};
    }

    std::vector<float> Monoslope(const Dims& d) {
        if (d.l <= 0 || d.b <= 0) Refuse("ENTER A VALUE FOR B AND L!");
        if (d.a < 0)
            Refuse("The roof angle a = " + Number(d.a) +
                   " deg. is below 0: the code's table for monoslope roofs covers 0 to 30 deg.");
        static const double angles[][2] = {{0, 10}, {10.1, 15}, {15.1, 20}, {20.1, 25}, {25.1, 30}};
        static const char* angleTexts[] = {"0 to 10", "10.1 to 15", "15.1 to 20", "20.1 to 25",
                                           "25.1 to 30"};
        static const std::vector<Range> ratios = {
            {0, 0.2, "0 to 0.2"},     {0.21, 0.33, "0.21 to 0.33"}, {0.34, 0.5, "0.34 to 0.5"},
            {0.6, 1.0, "0.6 to 1.0"}, {1.1, 2, "1.1 to 2"},         {2.1, 3, "2.1 to 3"},
            {3.1, 5, "3.1 to 5"}};
        static const float c[5][7] = {{0.75f, 0.7f, 0.55f, 0.45f, 0.3f, 0.25f, 0.2f},
                                      {0.85f, 0.9f, 0.85f, 0.7f, 0.5f, 0.45f, 0.35f},
                                      {0.9f, 0.95f, 1.0f, 0.9f, 0.75f, 0.6f, 0.5f},
                                      {0.95f, 1.05f, 1.1f, 1.15f, 0.95f, 0.8f, 0.7f},
                                      {1.0f, 1.1f, 1.2f, 1.3f, 1.2f, 1.0f, 0.9f}};
        int row = -1;
        for (int i = 0; i < 5 && row < 0; ++i)
            if (In(d.a, angles[i][0], angles[i][1])) row = i;
        if (row < 0) Refuse("30 DEG IS MAX BOCA ANGLE");
        const float r =
            RatioStep("Plan ratio", "L/B", "{L} / {B}", {"L", d.l, "ft"}, {"B", d.b, "ft"});
        const Place at = Find("L/B", r, ratios, "L/B OUTSIDE BOCA RANGE");
        const float c1 = Coef("Roof coefficient", Larger(at, [&](int j) { return c[row][j]; }),
                              std::string("the monoslope roof table: angle ") + angleTexts[row] +
                                  " deg., L/B " + PlaceText(ratios, at),
                              Note());
        return {P("monosloped roof", Q(d.h1, "H"), c1)};
    }

    std::vector<float> Chimney(const Dims& d, int16_t sub) {
        const float dim = d.l; // D, the least horizontal dimension
        if (dim <= 0) Refuse("ENTER A VALUE FOR D!");
        if (sub < 1 || sub > 3)
            Refuse("Pick the base (square, hexagonal or octagonal, round) in the Sub Menu "
                   "first.");
        const float q1 = Q(d.h1, "H"); // a round base chooses its coefficients by D sqrt(q)
        static const std::vector<Range> ratios = {
            {0, 1, "0 to 1"}, {1.1, 7, "1.1 to 7"}, {7.1, 25, "7.1 to 25"}};
        const float r = RatioStep("Height over least dimension", "H/D", "{H} / {D}",
                                  {"H", d.h1, "ft"}, {"D", dim, "ft"});
        const Place at = Find("H/D", r, ratios, "H/D IS OUTSIDE BOCA RANGE");
        static const float squareNormal[] = {1.3f, 1.4f, 2.0f},
                           squareDiagonal[] = {1.0f, 1.1f, 1.5f}, polygonal[] = {1.0f, 1.2f, 1.4f},
                           roundRough[] = {0.7f, 0.8f, 0.9f}, roundSmooth[] = {0.7f, 0.8f, 1.2f};
        const float* normal = squareNormal;
        const float* diagonal = nullptr; // only the square base has a diagonal coefficient
        std::string base;
        if (sub == 1) {
            diagonal = squareDiagonal;
            base = "square base";
        } else if (sub == 2) {
            normal = polygonal;
            base = "hexagonal or octagonal base";
        } else {
            const float x = Worked("Round base: D sqrt(q)", "D sqrt(q)", "{D} x sqrt({q})",
                                   {{"D", dim, "ft"}, {"q", q1, "psf"}},
                                   StoreSingle(dim * std::pow(static_cast<double>(q1), 0.5)));
            normal = x > 2.5f ? roundRough : roundSmooth;
            base = std::string("round base, D sqrt(q) ") + (x > 2.5f ? "above 2.5" : "2.5 or less");
        }
        const std::string note = Note();
        const float c1 =
            Coef(diagonal ? "Coefficient, wind normal to a face" : "Coefficient",
                 Larger(at, [&](int j) { return normal[j]; }),
                 "the chimney and tank table: " + base + ", H/D " + PlaceText(ratios, at), note);
        const float c2 =
            diagonal ? Coef("Coefficient, wind along the diagonal",
                            Larger(at, [&](int j) { return diagonal[j]; }),
                            "the chimney and tank table: square base, H/D " + PlaceText(ratios, at))
                     : 0.0f;
        return {P("chimney or tank, normal to a face", q1, c1),
                P("chimney or tank, along the diagonal", q1, c2)};
    }

    std::vector<float> Tower(const Dims& d, int16_t sub, int16_t members) {
        const float gross = d.h2, solid = d.l;
        if (solid <= 0 || gross <= 0) Refuse("ENTER A VALUE FOR SOLID AND GROSS AREA!");
        if (sub != 1 && sub != 2)
            Refuse("Pick the base (square or triangular) in the Sub Menu first.");
        const float phi = RatioStep("Solidity ratio", "phi", "{As} / {Ag}", {"As", solid, "sq ft"},
                                    {"Ag", gross, "sq ft"}); // solid over gross area
        static const std::vector<Range> ratios = {{0, 0.025, "below 0.025", true},
                                                  {0.025, 0.44, "0.025 to 0.44"},
                                                  {0.45, 0.69, "0.45 to 0.69"},
                                                  {0.7, 1.0, "0.7 to 1.0"}};
        const Place at = Find("Solid area / gross area", phi, ratios,
                              "RATIO OF SOLID AREA/GROSS AREA IS OUTSIDE OF BOCA RANGE");
        const bool square = sub == 1;
        auto coefficient = [&](int row) {
            switch (row) {
            case 0:
                return square ? 4.0f : 3.6f;
            case 1:
                return Coefficient(square ? 4.1 - 5.2 * phi : 3.7 - 4.5 * phi);
            case 2:
                return square ? 1.8f : 1.7f;
            default:
                return Coefficient(square ? 1.3 + 0.7 * phi : 1.0 + phi);
            }
        };
        float c1 = Larger(at, coefficient);
        if (steps_) {
            static const char* formulas[2][4] = {
                {nullptr, "4.1 - 5.2 x {phi}", nullptr, "1.3 + 0.7 x {phi}"},
                {nullptr, "3.7 - 4.5 x {phi}", nullptr, "1.0 + {phi}"}};
            const char* formula = formulas[square ? 0 : 1][at.low];
            const std::string name = "Coefficient, flat members";
            const std::string source = std::string("the trussed tower table: ") +
                                       (square ? "square" : "triangular") + " base, phi " +
                                       PlaceText(ratios, at);
            if (!at.InGap() && formula)
                Worked(name, "C", formula, {{"phi", phi, ""}}, c1, "", source);
            else
                Coef(name, c1, source, Note());
        }
        if (members == 2) { // round members
            const char* name = "Coefficient, round members";
            if (phi < 0.29f)
                c1 = Worked(name, "C", "0.67 x {C}", {{"C", c1, ""}}, Coefficient(0.67 * c1), "",
                            "the trussed tower table: round members, phi below 0.29");
            else if (In(phi, 0.29, 0.79))
                c1 =
                    Worked(name, "C", "(0.67 x {phi} + 0.47) x {C}",
                           {{"phi", phi, ""}, {"C", c1, ""}}, Coefficient((0.67 * phi + 0.47) * c1),
                           "", "the trussed tower table: round members, phi 0.29 to 0.79");
            else
                Coef(name, c1, "the trussed tower table: round members, phi above 0.79: unchanged");
        }
        // The gross area sits in the H2 box; it is no height to look up.
        return {P("trussed tower", Q(d.h1, "H"), c1)};
    }

    std::vector<float> SolidSign(const Dims& d) {
        const float w = d.l;
        if (w <= 0) Refuse("ENTER A VALUE FOR W!");
        const float height = StoreSingle(static_cast<double>(d.h2) - d.h1);
        // A sign whose top is not above its bottom has no height to take a coefficient from.
        if (height <= 0) Refuse("H2 must be greater than H1!");
        Worked("Height of the sign", "h", "{H2} - {H1}", {{"H2", d.h2, "ft"}, {"H1", d.h1, "ft"}},
               height, "ft");
        static const float c[] = {1.2f, 1.3f, 1.4f, 1.5f, 1.75f, 1.85f, 2.0f};
        float c1;
        // At ground level where H1 is not above a quarter of the height; both sides as typed
        // decimals, so that 29.28 against (146.4 - 29.28) / 4 meets the edge it is in decimal.
        const bool ground =
            Significant6(d.h1) <= Significant6(0.25 * (static_cast<double>(d.h2) - d.h1));
        if (ground) {
            static const std::vector<Range> ratios = {
                {0, 3, "up to 3"},         {3.1, 5, "3.1 to 5"},     {5.1, 8, "5.1 to 8"},
                {8.1, 10, "8.1 to 10"},    {10.1, 20, "10.1 to 20"}, {20.1, 30, "20.1 to 30"},
                {30, INFINITY, "above 30"}};
            const float r = RatioStep("Height over width", "h/W", "{h} / {W}", {"h", height, "ft"},
                                      {"W", w, "ft"});
            const Place at =
                Find("Sign height / width", r, ratios, "SIGN HEIGHT / WIDTH IS OUTSIDE BOCA RANGE");
            c1 = Coef("Sign coefficient", Larger(at, [&](int j) { return c[j]; }),
                      "the solid sign table: at ground level (H1 not above h / 4), h/W " +
                          PlaceText(ratios, at),
                      Note());
        } else {
            static const std::vector<Range> ratios = {
                {0, 6, "up to 6"},         {6.1, 10, "6.1 to 10"},   {10.1, 16, "10.1 to 16"},
                {16.1, 20, "16.1 to 20"},  {20.1, 40, "20.1 to 40"}, {40.1, 60, "40.1 to 60"},
                {60, INFINITY, "above 60"}};
            const float r2 = height >= w
                                 ? RatioStep("Larger over smaller of height and width", "h/W",
                                             "{h} / {W}", {"h", height, "ft"}, {"W", w, "ft"})
                                 : RatioStep("Larger over smaller of height and width", "W/h",
                                             "{W} / {h}", {"W", w, "ft"}, {"h", height, "ft"});
            const Place at = Find("Larger / smaller of sign height and width", r2, ratios,
                                  "SIGN HEIGHT / WIDTH IS OUTSIDE BOCA RANGE");
            c1 = Coef("Sign coefficient", Larger(at, [&](int j) { return c[j]; }),
                      "the solid sign table: above ground (H1 above h / 4), ratio " +
                          PlaceText(ratios, at),
                      Note());
        }
        return {P("solid sign, at bottom", Q(d.h1, "H1"), c1),
                P("solid sign, at top", Q(d.h2, "H2"), c1)};
    }

    std::vector<float> OpenSign(const Dims& d, int16_t sub) {
        const float gross = d.l, solid = d.b, dia = d.a;
        if (gross <= 0 || solid <= 0) Refuse("ENTER A VALUE FOR SOLID AND GROSS AREA!");
        if (sub != 1 && sub != 2) Refuse("Pick ROUND MEMBERS or FLAT MEMBERS first.");
        if (d.h2 <= d.h1) Refuse("H2 must be greater than H1!");
        if (sub == 1 && dia < 0) Refuse("THE DIAMETER OF THE ROUND MEMBERS IS LESS THAN 0!");
        if (sub == 1 && dia == 0) Refuse("ENTER A VALUE FOR THE DIAMETER OF THE ROUND MEMBERS!");
        const float phi = RatioStep("Solidity ratio", "phi", "{As} / {Ag}", {"As", solid, "sq ft"},
                                    {"Ag", gross, "sq ft"});
        const float q1 = Q(d.h1, "H1"), q2 = Q(d.h2, "H2");
        static const std::vector<Range> ratios = {
            {0, 0.1, "below 0.1", true}, {0.1, 0.29, "0.1 to 0.29"}, {0.3, 0.7, "0.3 to 0.7"}};
        const Place at = Find("Solid area / gross area", phi, ratios,
                              "RATIO OF SOLID TO GROSS AREA IS OUTSIDE BOCA RANGE");
        const std::string note = Note();
        float c1, c2;
        if (sub == 1) { // round members, by D sqrt(q): the top first, then the bottom
            static const float thin[] = {1.2f, 1.3f, 1.5f}, thick[] = {0.8f, 0.9f, 1.1f};
            const float t = Worked("Round members at the top: D sqrt(q)", "D sqrt(q)",
                                   "{D} x sqrt({q})", {{"D", dia, "ft"}, {"q", q2, "psf"}},
                                   StoreSingle(dia * std::pow(static_cast<double>(q2), 0.5)));
            const float b = Worked("Round members at the bottom: D sqrt(q)", "D sqrt(q)",
                                   "{D} x sqrt({q})", {{"D", dia, "ft"}, {"q", q1, "psf"}},
                                   StoreSingle(dia * std::pow(static_cast<double>(q1), 0.5)));
            const float* top = t <= 2.5f ? thin : thick;
            const float* bottom = b <= 2.5f ? thin : thick;
            auto source = [&](float x) {
                return std::string("the open sign table: round members, D sqrt(q) ") +
                       (x <= 2.5f ? "2.5 or less" : "above 2.5") + ", phi " + PlaceText(ratios, at);
            };
            c2 = Coef("Coefficient at the top", Larger(at, [&](int j) { return top[j]; }),
                      source(t), note);
            c1 = Coef("Coefficient at the bottom", Larger(at, [&](int j) { return bottom[j]; }),
                      source(b));
        } else { // flat members
            static const float flat[] = {2.0f, 1.8f, 1.6f};
            c1 = c2 = Coef("Coefficient", Larger(at, [&](int j) { return flat[j]; }),
                           "the open sign table: flat members, phi " + PlaceText(ratios, at), note);
        }
        return {P("open sign or lattice frame, at bottom", q1, c1),
                P("open sign or lattice frame, at top", q2, c2)};
    }

    const CalcState& s_;
    Outcome& out_;
    CalculationSteps* steps_;
    std::vector<float> qHeights_; // the heights whose q is recorded
    std::string note_;
};

// Calculates one type into the state: its pressures and the inputs they came from, together.
Outcome CalculateType(CalcState& s, int type, const Dims& d, int16_t sub, int16_t members,
                      CalculationSteps* steps = nullptr) {
    Outcome out;
    CalculationSteps working; // handed over only when the pressures are stored
    try {
        Run run(s, out, steps ? &working : nullptr);
        run.CommonChecks(type, sub, d);
        const std::vector<float> p = run.Branch(type, d, sub, members);
        const TypeFields& f = Fields(type);
        for (size_t i = 0; i < f.results.size(); ++i)
            s.*f.results[i] = p[i];
        const float boxes[] = {d.h1, d.h2, d.l, d.b, d.a};
        for (int i = 0; i < 5; ++i)
            if (f.inputs[i]) s.*f.inputs[i] = boxes[i];
        if (f.kind) s.*f.kind = sub;
        if (type == TowerStructure) s.TowerInputMemberKind = members;
        if (steps) steps->insert(steps->end(), working.begin(), working.end());
    } catch (const Refusal& refusal) {
        out.stopped = true;
        if (!refusal.message.empty()) out.messages.push_back(refusal.message);
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

// The boxes a type reads, by box (Text1 ... Text5).
std::array<bool, 5> BoxesUsed(int type, int16_t sub) {
    if (!IsStructure(type)) return {};
    std::array<bool, 5> used;
    for (int i = 0; i < 5; ++i)
        used[i] = Fields(type).inputs[i] != nullptr;
    if (type == ArchedRoofStructure && sub == 2) used[1] = false; // no crown height
    if (type == OpenSignStructure && sub == 2) used[4] = false;   // flat members: no diameter
    return used;
}

// A box as a refusal names it, by what the structure type reads from it.
std::string BoxName(int type, int16_t sub, int box) {
    switch (type) {
    case RoofStructure:
    case MonoslopeStructure:
        return std::array{"height H", "", "length L", "width B", "roof angle a"}[box];
    case ArchedRoofStructure: // on the ground: the height H alone
        return std::array{sub == 2 ? "height H" : "height H1", "height H2", "length L", "",
                          ""}[box];
    case ChimneyStructure:
        return std::array{"height H", "", "dimension D", "", ""}[box];
    case TowerStructure:
        return std::array{"height H", "gross area", "solid area", "", ""}[box];
    case SolidSignStructure:
        return std::array{"height H1", "height H2", "width W", "", ""}[box];
    case OpenSignStructure:
        return std::array{"height H1", "height H2", "gross area", "solid area",
                          "diameter of the round members"}[box];
    default:
        return std::array{"height H1", "height H2", "length L", "width B", "angle a"}[box];
    }
}

// What a type was last calculated with, as the boxes held it.
Dims StoredDims(const CalcState& s, int type) {
    Dims d;
    float* boxes[] = {&d.h1, &d.h2, &d.l, &d.b, &d.a};
    for (int i = 0; i < 5; ++i)
        if (Fields(type).inputs[i]) *boxes[i] = s.*Fields(type).inputs[i];
    return d;
}

bool Calculated(const CalcState& s, int type) {
    const TypeFields& f = Fields(type);
    for (auto field : f.results)
        if (s.*field != 0) return true;
    for (auto field : f.inputs)
        if (field && s.*field != 0) return true;
    return f.kind && s.*f.kind != 0;
}

} // namespace

std::optional<float> VelocityPressure(const CalcState& s, float height, std::string& message) {
    if (s.WindExposure != 1 && s.WindExposure != 2) return std::nullopt;
    int column = -1;
    for (int i = 0; i < 5; ++i)
        if (s.BaseWindSpeed == TableSpeeds[i]) column = i;
    if (column < 0) {
        message = "The code's table has no velocity pressure for a basic wind speed of " +
                  Number(s.BaseWindSpeed) +
                  " mph: pick 70, 80, 90, 100 or 110 mph with Wind Speed.";
        return std::nullopt;
    }
    if (height > MaxWindHeight) {
        message = "MAX HEIGHT IN THIS PROGRAM IS 400 FT";
        return std::nullopt;
    }
    int band = 0;
    while (band < 7 && height >= BandEdges[band])
        ++band;
    return static_cast<float>(VelocityTable[s.WindExposure - 1][band][column]);
}

float TableRatio(double a, double b) {
    return Ratio(a, b);
}

std::optional<std::vector<VelocityBand>> VelocityBands(const CalcState& s, float height,
                                                       std::string& message) {
    if (!VelocityPressure(s, height, message)) return std::nullopt;
    std::vector<VelocityBand> bands;
    float from = 0;
    for (size_t k = 0; k <= std::size(BandEdges) && from < height; ++k) {
        const float to = k < std::size(BandEdges) ? std::min(BandEdges[k], height) : height;
        bands.push_back({from, to, *VelocityPressure(s, from, message)});
        from = to;
    }
    return bands;
}

Outcome CalculateWindPressures(CalcState& s, const WindInputs& in) {
    const int type = IsStructure(in.structureType) ? in.structureType : 0;
    // Only the boxes the type shows are read: a hidden box may hold anything left from another.
    const std::array<bool, 5> used = BoxesUsed(type, in.subOption);
    Dims d;
    try {
        float* boxes[] = {&d.h1, &d.h2, &d.l, &d.b, &d.a};
        for (int i = 0; i < 5; ++i)
            if (used[i])
                *boxes[i] = StoreSingle(ReadBoxNumber(in.boxes[i], BoxName(type, in.subOption, i)));
    } catch (const RuntimeFault& fault) {
        return Outcome{}.Stop(fault.what());
    }
    return CalculateType(s, type, d, in.subOption, s.TowerMemberKind);
}

std::vector<std::string> WindInputsChanged(CalcState& s) {
    return ClearedLines(WorkOutWindTypesAgain(s));
}

std::vector<RefusedLoad> WorkOutWindTypesAgain(CalcState& s) {
    std::vector<RefusedLoad> refused;
    for (int type = 1; type <= WindStructureCount; ++type) {
        if (!Calculated(s, type)) continue;
        const TypeFields& f = Fields(type);
        bool had = false; // said once, when the pressures go
        for (auto field : f.results)
            had = had || s.*field != 0;
        const int16_t sub = f.kind ? s.*f.kind : int16_t{0};
        const Outcome o = CalculateType(s, type, StoredDims(s, type), sub, s.TowerInputMemberKind);
        if (!o.stopped) continue;
        for (auto field : f.results)
            s.*field = 0;
        refused.push_back({s.WindStructureTypes[type] + " pressures",
                           o.messages.empty() ? std::string() : o.messages.back(), had});
    }
    return refused;
}

std::vector<std::string> WindTableNotes(const CalcState& s) {
    std::vector<std::string> notes;
    CalcState copy = s; // worked out again only to hear what the tables said
    for (int type = 1; type <= WindStructureCount; ++type) {
        if (!Calculated(s, type)) continue;
        const TypeFields& f = Fields(type);
        const Outcome o = CalculateType(copy, type, StoredDims(s, type),
                                        f.kind ? s.*f.kind : int16_t{0}, s.TowerInputMemberKind);
        if (!o.stopped) notes.insert(notes.end(), o.notes.begin(), o.notes.end());
    }
    return notes;
}

// The walls' and the roof's pressures on a section of the building, as the steps work them out
// (`c` holds them), for the types whose steps are shown.
SheetDiagram BuildingSection(const CalcState& c, bool walls, bool roof) {
    SheetDiagram d;
    d.kind = SheetDiagram::Kind::WindSection;
    d.title = "Design pressures on a section of the building, the wind from the left";
    d.notes = {"Pressures: + toward the surface, - away from it. Arrows to scale."};
    auto add = [&](const char* name, float value, const char* unit, const char* pattern) {
        d.values.push_back({name, "", value, unit, pattern, {}});
    };
    // The section's length along the wind, that the building is drawn to: the walls', else the
    // roof's.
    add("L", walls ? c.WallInputL : c.RoofInputL, "ft", "");
    if (walls) {
        add("H1", c.WallInputH1, "ft", "");
        add("H2", c.WallInputH2, "ft", "");
        add("windward bottom", c.WindwardWallBottom, "psf", "0.00");
        add("windward top", c.WindwardWallTop, "psf", "0.00");
        add("leeward bottom", c.LeewardWallBottom, "psf", "0.00");
        add("leeward top", c.LeewardWallTop, "psf", "0.00");
        add("side bottom", c.SideWallBottom, "psf", "0.00");
        add("side top", c.SideWallTop, "psf", "0.00");
    }
    if (roof) {
        add("h", c.RoofInputH, "ft", "");
        add("a", c.RoofInputAngle, "deg.", "");
        add("roof windward", c.RoofNormalWind, "psf", "0.00");
        add("roof lee", c.RoofNormalLee, "psf", "0.00");
        add("roof parallel", c.RoofParallel, "psf", "0.00");
    }
    return d;
}

CalculationSteps WindSteps(const CalcState& s) {
    CalculationSteps steps;
    CalcState copy = s; // worked out again only to hear its steps
    bool walls = false, roof = false;
    size_t buildingEnd = 0; // one past the last step of the walls and the roof
    for (int type = 1; type <= WindStructureCount; ++type) {
        const TypeFields& f = Fields(type);
        if (std::none_of(f.results.begin(), f.results.end(),
                         [&](auto field) { return s.*field != 0; }))
            continue;
        CalculationSteps typeSteps{StepHeading(s.WindStructureTypes[type])};
        const Outcome o =
            CalculateType(copy, type, StoredDims(s, type), f.kind ? s.*f.kind : int16_t{0},
                          s.TowerInputMemberKind, &typeSteps);
        if (!o.stopped) steps.insert(steps.end(), typeSteps.begin(), typeSteps.end());
        if (o.stopped || (type != WallStructure && type != RoofStructure)) continue;
        (type == WallStructure ? walls : roof) = true;
        buildingEnd = steps.size();
    }
    if (buildingEnd > 0) steps[buildingEnd - 1].diagram = BuildingSection(copy, walls, roof);
    if (steps.empty()) return steps;
    // What every type's pressures share, ahead of them.
    steps.insert(
        steps.begin(),
        {MakeStep("Basic wind speed", "V", "", {}, s.BaseWindSpeed, "mph", "0.0",
                  "the wind speed map"),
         MakeStep("Importance factor", "I", "", {}, s.WindImportance, "", "0.00",
                  PickedFrom("the importance table", s.WindImportanceValues, s.WindImportanceTexts,
                             s.WindImportance, 1, s.WindImportanceRow)),
         MakeStep(std::string("Exposure ") + (s.WindExposure == 1 ? "B" : "C"), "", "", {}, 0, "",
                  "", std::string(WindExposureTexts[s.WindExposure]) + " (the exposure table)")});
    return steps;
}

bool SelectWindImportance(CalcState& s, int row) {
    if (row < 0 || row >= static_cast<int>(s.WindImportanceValues.size())) return false;
    s.WindImportance = s.WindImportanceValues[row]; // the blank row: 0, not chosen
    s.WindImportanceRow = static_cast<int16_t>(row);
    return true;
}

Outcome AcceptWindSpeed(CalcState& s, std::string_view text) {
    Outcome out;
    try {
        s.BaseWindSpeed = StoreSingle(ReadBoxNumber(text, "wind speed"));
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

void ClearWindTypeResults(CalcState& s, int16_t type) {
    if (!IsStructure(type)) return;
    const TypeFields& f = Fields(type);
    for (auto field : f.results)
        s.*field = 0;
    for (auto field : f.inputs)
        if (field) s.*field = 0;
    if (f.kind) s.*f.kind = 0;
    if (type == TowerStructure) s.TowerInputMemberKind = 0;
}

void ClearAllWindResults(CalcState& s) {
    for (int16_t type = 1; type <= WindStructureCount; ++type)
        ClearWindTypeResults(s, type);
}

std::array<std::optional<float>, 5> StoredWindInputs(const CalcState& s, int16_t type) {
    std::array<std::optional<float>, 5> out;
    if (!IsStructure(type)) return out;
    const TypeFields& f = Fields(type);
    for (int i = 0; i < 5; ++i)
        if (f.inputs[i]) out[i] = s.*f.inputs[i];
    return out;
}

} // namespace corvane
