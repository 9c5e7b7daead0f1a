#include "core/documents/summary.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/documents/wind_on_building.h"
#include "core/occupancy/occupancy_lines.h"
#include "core/seismic/seismic_calc.h"
#include "core/site/site_proposal.h"
#include "core/wind/wind_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

namespace {

// A load type's heading, with a rule under it so that it is printed with its first line.
void Heading(LineSink& out, const std::string& title) {
    out.Add(" ");
    out.StartGroup();
    out.Add(title);
    out.Add(std::string(title.size(), '-'));
}

// The sheet's step of `symbol` for one plan direction ("width", "depth").
const CalculationStep* StepOf(const CalculationSteps& steps, const std::string& symbol,
                              const std::string& dir) {
    for (const CalculationStep& step : steps)
        if (step.symbol == symbol && step.name.find(dir + " direction") != std::string::npos)
            return &step;
    return nullptr;
}

// A column of a step's table by the symbol its head names before its unit ("Storey shear V_x
// (lbs)"): its place in the rows and the unit in its head.
struct Column {
    size_t at;
    std::string unit;
};
std::optional<Column> ColumnOf(const StepTable& t, const std::string& symbol) {
    // The first column names the rows; the rows hold the values of the others.
    for (size_t c = 1; c < t.columns.size(); ++c) {
        const std::string& head = t.columns[c];
        const std::string name = " " + head.substr(0, head.find(" ("));
        if (name.size() < symbol.size() + 1 ||
            name.compare(name.size() - symbol.size() - 1, std::string::npos, " " + symbol) != 0)
            continue;
        const size_t open = head.find('('), close = head.rfind(')');
        const std::string unit = open < close && close != std::string::npos
                                     ? head.substr(open + 1, close - open - 1)
                                     : std::string();
        return Column{c - 1, unit};
    }
    return std::nullopt;
}

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

// A force in kips, a moment in kip-ft, to two decimals, with the figure as the report (or the
// sheet) prints it in lbs beside it: "98.08 kips (98084.20 lbs)".
std::string InKips(double value, const std::string& printed, const std::string& unit) {
    const char* kips = unit == "lbs" ? "kips" : unit == "lb-ft" ? "kip-ft" : nullptr;
    if (!kips) return WithUnit(printed, unit);
    return FormatDouble(value / 1000, "0.00") + " " + kips + " (" + WithUnit(printed, unit) + ")";
}

// V as the report prints it; Ft, the storey shears and the overturning moment at the base as the
// sheet works them out and prints them (the floor table of the lateral loads).
void SeismicSummary(const CalcState& s, LineSink& out) {
    Heading(out, "SEISMIC LOADS");
    if (!LoadsComputed(s)) {
        out.Add("No seismic loads are computed.");
        return;
    }
    const CalculationSteps steps = SeismicSteps(s);
    struct Direction {
        std::string dir;
        float v;
    };
    for (const Direction& d :
         {Direction{"width", s.BaseShearWidth}, Direction{"depth", s.BaseShearDepth}}) {
        const std::string& dir = d.dir;
        const float v = d.v;
        const std::string in = ", " + dir + " dir. = ";
        if (dir == "depth") out.Add(""); // the directions apart
        out.Guard([&] { out.Add("Base shear V" + in + InKips(v, Format(v, "0.00"), "lbs")); });
        if (const CalculationStep* ft = StepOf(steps, "Ft", dir))
            out.Guard([&] {
                out.Add("Force at the top Ft" + in +
                        InKips(ft->value, SheetValue(ft->value, ft->pattern), ft->unit));
            });
        const CalculationStep* forces = StepOf(steps, "F_x", dir);
        if (!forces) continue;
        const StepTable& t = forces->table;
        const auto shear = ColumnOf(t, "V_x"), moment = ColumnOf(t, "M_x");
        auto pattern = [&](const Column& c) {
            return c.at < t.patterns.size() ? t.patterns[c.at] : std::string();
        };
        if (shear) {
            std::optional<double> largest;
            for (const auto& row : t.rows)
                if (shear->at < row.size() && !std::isnan(row[shear->at]))
                    largest = largest ? std::max(*largest, row[shear->at]) : row[shear->at];
            if (largest)
                out.Guard([&] {
                    out.Add("Largest storey shear" + in +
                            InKips(*largest, SheetValue(*largest, pattern(*shear)), shear->unit));
                });
        }
        for (size_t r = 0; moment && r < t.rows.size() && r < t.rowNames.size(); ++r)
            if (t.rowNames[r] == "Base" && moment->at < t.rows[r].size())
                out.Guard([&] {
                    out.Add("Overturning moment at the base" + in +
                            InKips(t.rows[r][moment->at],
                                   SheetValue(t.rows[r][moment->at], pattern(*moment)),
                                   moment->unit));
                });
    }
}

// For each structure type computed, its largest positive and its largest negative (the
// strongest suction) design pressure, as the report prints them.
void WindSummary(const CalcState& s, LineSink& out) {
    Heading(out, "WIND LOADS, LARGEST DESIGN PRESSURES");
    bool any = false;
    for (const WindPressureGroup& group : WindPressureGroups(s)) {
        std::optional<float> positive, negative;
        for (const WindPressure& p : group.pressures) {
            if (p.value > 0 && (!positive || p.value > *positive)) positive = p.value;
            if (p.value < 0 && (!negative || p.value < *negative)) negative = p.value;
        }
        if (!positive && !negative) continue;
        any = true;
        out.Guard([&] {
            out.Add(std::string(group.name) + ": " +
                    (positive ? "positive " + Format(*positive, "0.00") + " psf"
                              : std::string("no positive pressure")) +
                    ", " +
                    (negative ? "negative " + Format(*negative, "0.00") + " psf"
                              : std::string("no negative pressure")));
        });
    }
    if (!any) out.Add("No wind pressures are computed.");
}

// Which of earthquake and wind is the larger at the base of a direction, by the storey-1 shear,
// and in how many storeys: "wind is the larger at the base (V = 733.94 kips against 546.21
// kips) and in 5 of 12 storeys".
std::string LargerAtTheBase(const BuildingWindDirection& d) {
    const double quake = d.seismic->shear[0], wind = d.floors[0].shear;
    const LargerLoad base = LargerOf(quake, wind);
    // The larger first.
    const std::string figures = FormatDouble(std::max(quake, wind) / 1000, "0.00") +
                                " kips against " +
                                FormatDouble(std::min(quake, wind) / 1000, "0.00") + " kips";
    size_t same = 0, earthquake = 0;
    for (size_t i = 0; i < d.floors.size(); ++i) {
        const LargerLoad storey = LargerOf(d.seismic->shear[i], d.floors[i].shear);
        same += storey.which == base.which;
        earthquake += storey.which == LargerLoad::Earthquake;
    }
    const size_t n = d.floors.size();
    if (base.which == LargerLoad::Equal)
        return "earthquake and wind are equal at the base (V = " +
               FormatDouble(quake / 1000, "0.00") + " kips); earthquake is the larger in " +
               std::to_string(earthquake) + " of " + std::to_string(n) + " storeys";
    return std::string(base.which == LargerLoad::Earthquake ? "earthquake" : "wind") +
           " is the larger at the base (V = " + figures + ") and in " +
           (same == n ? std::string("every storey")
                      : std::to_string(same) + " of " + std::to_string(n) + " storeys");
}

// For each direction the wind's base shear and overturning moment as the sheet works them out,
// beside the earthquake's, and which is the larger at the base and in how many storeys; or the
// one line that says what the part lacks.
void BuildingWindSummary(const CalcState& s, LineSink& out) {
    Heading(out, "WIND ON THE BUILDING, STOREY BY STOREY");
    const BuildingWind w = WorkOutBuildingWind(s);
    if (!w.refused.empty()) {
        out.Add("Wind on the building is not worked out: " + w.refused);
        return;
    }
    for (const BuildingWindDirection& d : w.directions) {
        const std::string in = std::string(", ") + d.name + " dir. = ";
        if (d.name == std::string("depth")) out.Add(""); // the directions apart
        out.Guard([&] {
            out.Add("Wind base shear" + in +
                    InKips(d.baseShear, SheetValue(d.baseShear, "0.00"), "lbs"));
            std::string moment = "Wind overturning moment at the base" + in +
                                 InKips(d.baseMoment, SheetValue(d.baseMoment, "0.00"), "lb-ft");
            if (d.seismic)
                moment += "; earthquake " + FormatDouble(d.seismic->baseMoment / 1000, "0.00") +
                          " kip-ft";
            out.Add(moment);
        });
        const std::string dir =
            std::string(d.name == std::string("width") ? "Width" : "Depth") + " direction: ";
        if (!d.seismic) {
            out.Add(dir + "no seismic loads are computed to compare with.");
            continue;
        }
        out.Guard([&] { out.Add(dir + LargerAtTheBase(d)); });
    }
}

// A load the report prints as a multiple of a stored load, with where it acts.
struct SnowFigure {
    float base;
    double factor;
    const char* where;
};

// The largest of `figures` as the report prints each (the multiple rounded to a single), with
// where it acts; nothing when there are none. A multiple the program cannot hold is a fault: the
// largest load is not known without it.
void Largest(LineSink& out, const std::string& label, const std::vector<SnowFigure>& figures) {
    if (figures.empty()) return;
    out.Guard([&] {
        float largest = 0;
        const char* where = nullptr;
        for (const SnowFigure& f : figures)
            if (const float load = StoreSingle(f.factor * f.base); !where || load > largest) {
                largest = load;
                where = f.where;
            }
        out.Add(label + Format(largest, "0.00") + " psf (" + where + ")");
    });
}

// Each balanced roof load computed; the largest of the unbalanced loads (the gable or hip roof's
// leeward and windward sides, the curved roof's crest and eave, the multi-peak roof's peaks and
// valleys) and of the drift loads, as the report prints them.
void SnowSummary(const CalcState& s, LineSink& out) {
    Heading(out, "SNOW LOADS");
    const auto& L = s.SnowLoads;
    const char* const balanced[] = {nullptr,       "flat roof",   "heated greenhouse",
                                    "sloped roof", "curved roof", "multiple roofs"};
    bool any = false;
    auto balancedLine = [&](const char* roof, float load) {
        any = true;
        out.Guard([&] {
            out.Add(std::string("Balanced roof load, ") + roof + " = " + Format(load, "0.00") +
                    " psf");
        });
    };
    for (int i = 1; i <= 5; ++i)
        if (L[i] != 0) balancedLine(balanced[i], L[i]);
    // A gable or hip roof too flat for an unbalanced load carries its roof load alone.
    if (L[6] != 0 && s.GableUnbalancedCase == 1) balancedLine("gable or hip roof", L[6]);
    std::vector<SnowFigure> unbalanced;
    if (L[6] != 0 && (s.GableUnbalancedCase == 2 || s.GableUnbalancedCase == 3)) {
        unbalanced.push_back({L[6], 1, "gable or hip roof, leeward side"});
        if (s.GableUnbalancedCase == 2)
            unbalanced.push_back({L[6], 0.5, "gable or hip roof, windward side"});
    }
    if (L[7] != 0) {
        unbalanced.push_back({L[7], 0.5, "curved roof, at the crest"});
        unbalanced.push_back({L[7], 2, "curved roof, at the eave"});
    }
    if (L[8] != 0) {
        unbalanced.push_back({L[8], 0.5, "multi-peak roof, at the peaks"});
        unbalanced.push_back({L[8], 3, "multi-peak roof, in the valleys"});
    }
    Largest(out, "Largest unbalanced load = ", unbalanced);
    if (s.DriftTopLoad != 0)
        Largest(out, "Largest drift load = ",
                {{s.DriftTopLoad, 1, "at the top of the drift"},
                 {s.DriftBottomLoad, 1, "at the bottom of the drift"}});
    any = any || !unbalanced.empty() || s.DriftTopLoad != 0;
    if (!any) out.Add("No snow loads are computed.");
}

// The picks of a results list, as the report prints them: each pick's first line after `tag`
// (by its sign, for the live loads' two tables), the pick's further lines indented under it.
void Picks(LineSink& out, const ReportLines& lines, const std::vector<int>& picks,
           const char* positive, const char* negative, const char* none) {
    bool any = false;
    int last = 0;
    for (size_t i = 0; i < lines.lines.size() && i < picks.size(); ++i) {
        const int pick = picks[i];
        if (pick == 0) {
            last = 0;
            continue;
        }
        any = true;
        out.Add((pick == last ? std::string("    ") : std::string(pick > 0 ? positive : negative)) +
                lines.lines[i]);
        last = pick;
    }
    if (!any) out.Add(none);
}

void LiveSummary(const CalcState& s, LineSink& out) {
    Heading(out, "LIVE LOADS");
    std::vector<int> picks;
    const ReportLines lines = ShowLiveResults(s, picks);
    Picks(out, lines, picks, "Uniform: ", "Concentrated: ", "No live loads are picked.");
}

void ImpactSummary(const CalcState& s, LineSink& out) {
    Heading(out, "IMPACT LOADS");
    std::vector<int> picks;
    const ReportLines lines = ShowImpactResults(s, picks);
    Picks(out, lines, picks, "", "", "No impact loads are picked.");
}

// The special loads by name: the report that follows gives each note in full.
void SpecialSummary(const CalcState& s, LineSink& out) {
    Heading(out, "SPECIAL LOADS");
    bool any = false;
    for (size_t i = 1; i < SpecialListTexts.size(); ++i)
        if (RowChosen(s, OccupancyList::Special, i)) {
            std::string name = SpecialListTexts[i];
            if (!name.empty())
                name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            out.Add(name);
            any = true;
        }
    if (!any) out.Add("No special loads are picked.");
}

// The inputs the load types share, each check holding or not: the wind wall's height against the
// building's, its plan against the building's width and depth (either way round), the wind
// roof's height against the building's. A check whose inputs are not there is left out; none
// refuses anything.
void CrossChecks(const CalcState& s, LineSink& out) {
    auto ft = [](float v) { return Format(v, "0.0") + " ft"; };
    auto same = [](float a, float b) { return Format(a, "0.0") == Format(b, "0.0"); };
    auto verdict = [](bool holds) { return std::string(holds ? ": holds." : ": does not hold."); };
    const float h = s.BuildingHeight;
    if (s.WallInputH2 > 0 && h > 0)
        out.Guard([&] {
            out.Add("Wind wall height H2 = " + ft(s.WallInputH2) +
                    " against the building height H = " + ft(h) + verdict(same(s.WallInputH2, h)));
        });
    const float l = s.WallInputL, b = s.WallInputB, d1 = s.BuildingWidth, d2 = s.BuildingDepth;
    if (l > 0 && b > 0 && d1 > 0 && d2 > 0)
        out.Guard([&] {
            const bool holds = (same(l, d1) && same(b, d2)) || (same(l, d2) && same(b, d1));
            out.Add("Wind wall plan L = " + ft(l) + ", B = " + ft(b) +
                    " against the building's width D1 = " + ft(d1) + " and depth D2 = " + ft(d2) +
                    verdict(holds));
        });
    if (s.RoofInputH > 0 && h > 0)
        out.Guard([&] {
            out.Add("Wind roof height H = " + ft(s.RoofInputH) +
                    " against the building height H = " + ft(h) + verdict(same(s.RoofInputH, h)));
        });
}

} // namespace

ReportLines BuildSummary(const CalcState& s, const JobSite* site) {
    LineSink out;
    out.StartSection();
    SectionTitle(out, "SUMMARY OF DESIGN LOADS");
    out.StartGroup();
    out.Add("Design basis: 1990 BOCA National Building Code");
    if (InReport(s, LoadType::Seismic))
        out.Add("Seismic: base shear V = Z I K C S W, distributed over the floors with Ft at the "
                "top");
    if (s.SiteChosen == 1)
        out.Guard(
            [&] { out.Add("Site: " + SiteText(s.SiteName, s.SiteLatitude, s.SiteLongitude)); });
    if (!MethodNotes(s).empty())
        out.Add("The rules of the method these figures rest on: the calculation sheet's Notes on "
                "the method.");

    // In the report's order: live loads before impact loads.
    if (InReport(s, LoadType::Seismic)) SeismicSummary(s, out);
    if (InReport(s, LoadType::Wind)) WindSummary(s, out);
    if (BuildingWindAsked(s) && (InReport(s, LoadType::Seismic) || InReport(s, LoadType::Wind)))
        BuildingWindSummary(s, out);
    if (InReport(s, LoadType::Snow)) SnowSummary(s, out);
    if (InReport(s, LoadType::Live)) LiveSummary(s, out);
    if (InReport(s, LoadType::Impact)) ImpactSummary(s, out);
    if (InReport(s, LoadType::Special)) SpecialSummary(s, out);
    Heading(out, "CHECKS");
    for (std::string& line : SiteCheckLines(s, site))
        out.Add(std::move(line));
    CrossChecks(s, out);
    out.Add(" ");
    out.Add("END OF SUMMARY");
    return out.Take();
}

} // namespace corvane
