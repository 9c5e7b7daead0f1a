/*
 * Flattens the stored state of a job into result rows (load, item, direction, value as text, unit,
 * inputs) and writes those rows as CSV or as JSON. StoredResults runs the builders of each load
 * type in a fixed order, and both writers take their rows from it, so the two formats hold the
 * same results in the same order. The builders only read the state. Numbers become text before
 * they enter a row, and one that raises a RuntimeFault while being formatted becomes an empty
 * optional, which drops that row or input instead of stopping the export. The JSON writer reads
 * its numbers back from that text.
 */
#include "core/documents/results_export.h"

#include "core/documents/wind_on_building.h"
#include "core/occupancy/occupancy_lines.h"
#include "core/seismic/seismic_calc.h"
#include "core/site/site_proposal.h"
#include "core/snow/snow_calc.h"
#include "core/state/field_registry.h"
#include "core/state/numbers.h"
#include "core/wind/wind_calc.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace corvane {

namespace {

using Json = nlohmann::ordered_json;
using Inputs = std::vector<ResultInput>;
using Text = std::optional<std::string>; // nothing: the value cannot be formatted

// Only a RuntimeFault is turned into "no text"; any other exception still leaves the export.
Text Fixed(float v, std::string_view pattern) {
    try {
        return Format(v, pattern);
    } catch (const RuntimeFault&) {
        return std::nullopt;
    }
}

// A multiple of a stored base value, formatted after the multiplication as the report does.
Text Psf(double v) {
    // The product arrives in double and is narrowed to a single before it is formatted, so
    // rounding starts from the single. Both calls sit inside the try, so a fault in either gives
    // no text.
    try {
        return Format(StoreSingle(v), "0.00");
    } catch (const RuntimeFault&) {
        return std::nullopt;
    }
}

// A dimension the report does not print: the shortest text that reads back as the stored number
// (what was typed, for a typed value). Written without the C library's locale, so that a
// decimal comma of the user's locale never reaches the file.
Text Plain(float v) {
    // to_chars would write an infinity or a NaN as a word, so such a value is left out instead.
    if (!std::isfinite(v)) return std::nullopt;
    // The shortest text of a float needs at most 15 characters (as in -1.17549435e-38), so the
    // buffer cannot run out and the error code needs no check.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// A missing value drops just this input and the row keeps its others. In AddRow a missing value
// drops the whole row.
void AddInput(Inputs& in, const char* name, const Text& value, const char* unit = "") {
    if (value) in.push_back({name, *value, unit});
}

// An input as the list of fields names and formats it for the export.
template <class T> Text ExportText(const Field& f, T value) {
    // A field without an export format takes the shortest exact text; one with a format is rounded
    // to it and may yield nothing.
    return f.exportFormat ? Fixed(value, f.exportFormat) : Plain(value);
}
// Taking the member pointer rather than its value lets the name, format and unit come from the one
// list of fields, so they cannot differ between the rows that use the same input.
void AddInput(Inputs& in, const CalcState& s, StateMember<float> member) {
    const Field& f = FieldOf(member);
    AddInput(in, f.exportName, ExportText(f, s.*member), f.exportUnit);
}
// A slot of a list.
template <size_t N>
void AddInput(Inputs& in, const CalcState& s, StateMember<std::array<float, N>> member, int slot) {
    // The slot is not range-checked here. Callers must keep it inside the array, as the seismic
    // loop does by stopping at MaxFloors.
    const Field& f = FieldOf(member);
    AddInput(in, f.exportName, ExportText(f, (s.*member)[static_cast<size_t>(slot)]), f.exportUnit);
}

// The inputs come by value: a caller moves in a list it is done with, or passes one it will use
// again and has it copied.
void AddRow(std::vector<ResultRow>& rows, const char* load, std::string item, std::string direction,
            const Text& value, const char* unit, Inputs inputs) {
    if (value)
        rows.push_back(
            {load, std::move(item), std::move(direction), *value, unit, std::move(inputs)});
}

// --- seismic -----------------------------------------------------------------------------------

void SeismicRows(const CalcState& s, std::vector<ResultRow>& rows) {
    // Without computed loads there are no seismic rows at all, not rows of zeros.
    if (!LoadsComputed(s)) return;
    struct Direction {
        const char* name;
        StateMember<float> period;
        float baseShear;
        const std::array<float, MaxFloors + 1>& forces;
    };
    // The force arrays are held by reference into the state, while the period is a member pointer
    // because AddInput needs one to look up its field.
    const Direction directions[] = {
        {"width", &CalcState::PeriodWidth, s.BaseShearWidth, s.FloorForceWidth},
        {"depth", &CalcState::PeriodDepth, s.BaseShearDepth, s.FloorForceDepth},
    };
    // The inputs common to the base shear and the floor forces of one direction. Just the period
    // differs between width and depth, and the order here is the order in the file.
    auto shared = [&](const Direction& d) {
        Inputs in;
        for (StateMember<float> m :
             {&CalcState::SeismicAv, &CalcState::SeismicImportance, &CalcState::ForceFactorK,
              &CalcState::SoilFactorS, d.period, &CalcState::TotalWeight})
            AddInput(in, s, m);
        return in;
    };
    // Both base shears come before any floor. With two floors the rows run: base shear width,
    // depth, floor 1 width, depth, floor 2 width, depth.
    for (const Direction& d : directions)
        AddRow(rows, "Seismic", "Base shear", d.name, Fixed(d.baseShear, "0.00"), "lbs", shared(d));
    // The report skips floors beyond the tables as a subscript fault.
    for (int i = 1; i <= s.FloorCount && i <= MaxFloors; ++i) {
        // Floors count from 1 and use the slot of the same number, which is why the force arrays
        // have MaxFloors + 1 entries. Each row starts from a fresh copy of the shared inputs and
        // adds its own floor's weight and height.
        for (const Direction& d : directions) {
            Inputs in = shared(d);
            AddInput(in, s, &CalcState::FloorWeights, i);
            AddInput(in, s, &CalcState::FloorHeights, i);
            AddRow(rows, "Seismic", "Floor " + Format(static_cast<float>(i), "0"), d.name,
                   Fixed(d.forces[i], "0.00"), "lbs", std::move(in));
        }
    }
}

// --- wind ------------------------------------------------------------------------------------

// The structure types as the export names them; their pressures and boxes are in the state's list
// of fields.
struct WindType {
    int16_t type;
    const char* item;
};

// The order of this table is the order of the wind rows in the export.
const WindType WindTypes[] = {
    {WallStructure, "Wall"},
    {RoofStructure, "Roof"},
    {ArchedRoofStructure, "Arched Roof"},
    {MonoslopeStructure, "Monoslope Roof, over unenclosed building"},
    {ChimneyStructure, "Chimneys & Tanks"},
    {TowerStructure, "Trussed Towers"},
    {SolidSignStructure, "Solid Signs"},
    {OpenSignStructure, "Open Signs & Lattice Frameworks"},
};

// The entries of a structure type's fields in one role, in the list's order.
std::vector<const Field*> WindFields(int16_t type, WindRole role) {
    // The pointers refer to the entries of StateFields() themselves, not to copies, so they are
    // good only as long as that list is.
    std::vector<const Field*> out;
    for (const Field& f : StateFields())
        if (f.windType == type && f.windRole == role) out.push_back(&f);
    return out;
}

// The kind of structure a type was calculated for, in single words (0: not stored).
void AddWindKinds(const CalcState& s, int16_t type, Inputs& in) {
    // Codes count from 1 and words from 0: a tower base of 2 picks words[1], "triangular". A code
    // of 0 or one past the last word adds no input.
    auto add = [&](const char* name, int16_t code, std::initializer_list<const char*> words) {
        if (code >= 1 && code <= static_cast<int>(words.size()))
            in.push_back({name, words.begin()[code - 1], ""});
    };
    switch (type) {
    case ArchedRoofStructure:
        add("roof", s.ArchInputSubOption, {"elevated", "on-ground"});
        break;
    case ChimneyStructure:
        add("base", s.ChimneyInputBase, {"square", "hexagonal/octagonal", "round"});
        break;
    case TowerStructure:
        add("base", s.TowerInputBase, {"square", "triangular"});
        add("members", s.TowerInputMemberKind, {"flat", "round"});
        break;
    case OpenSignStructure:
        // The order is the reverse of the tower's: code 1 means round members here but flat
        // members there. Keep the two lists apart.
        add("members", s.OpenSignInputMembers, {"round", "flat"});
        break;
    default:
        break;
    }
}

Inputs WindInputsOf(const CalcState& s, const WindType& t) {
    Inputs in;
    AddInput(in, s, &CalcState::BaseWindSpeed);
    // Exposure is written only for the codes 1 (B) and 2 (C); with any other code the input is
    // absent.
    if (s.WindExposure == 1 || s.WindExposure == 2)
        in.push_back({"exposure", s.WindExposure == 1 ? "B" : "C", ""});
    if (s.WindImportance > 0) AddInput(in, s, &CalcState::WindImportance);
    // One optional value per input box, indexed by the field's windBox. An empty entry means
    // nothing is stored for that box, and the loop skips it.
    const auto stored = StoredWindInputs(s, t.type);
    for (const Field* box : WindFields(t.type, WindRole::Box)) {
        const int i = box->windBox;
        const char* name = box->exportName;
        if (!stored[static_cast<size_t>(i)]) continue;
        // A roof on the ground has no crown height, and flat members no diameter.
        if (t.type == ArchedRoofStructure && s.ArchInputSubOption == 2) {
            // For an arched roof on the ground, box 1 is dropped and box 0 goes out under the name
            // "H" in place of its listed one.
            if (i == 1) continue;
            if (i == 0) name = "H";
        }
        // Code 2 is flat members for open signs, so box 4 is written for round members but not for
        // flat ones.
        if (t.type == OpenSignStructure && s.OpenSignInputMembers == 2 && i == 4) continue;
        AddInput(in, name, Plain(*stored[static_cast<size_t>(i)]), box->exportUnit);
    }
    AddWindKinds(s, t.type, in);
    return in;
}

void WindRows(const CalcState& s, std::vector<ResultRow>& rows) {
    for (const WindType& t : WindTypes) {
        std::optional<Inputs> in; // worked out once, for the type's first stored pressure
        for (const Field* p : WindFields(t.type, WindRole::Pressure)) {
            // std::get throws if the variant holds another kind of member, so a field given the
            // Pressure role must be a plain float of the state.
            const float v = s.*std::get<StateMember<float>>(p->member);
            if (v == 0) continue; // not computed; a negative pressure is computed
            if (!in) in = WindInputsOf(s, t);
            // The inputs are copied, not moved, because the type's next pressure uses the same
            // list.
            AddRow(rows, "Wind", t.item, p->exportName, Fixed(v, p->exportFormat), p->exportUnit,
                   *in);
        }
    }
}

// A figure the sheet works out in double, as the sheet prints it.
Text SheetFigure(double v) {
    // The double is formatted without narrowing to a single first, unlike in Psf. A single holds
    // whole numbers exactly only up to 16777216, so a large moment would change in its last
    // digits.
    try {
        return FormatDouble(v, "0.00");
    } catch (const RuntimeFault&) {
        return std::nullopt;
    }
}

// The wind on the building, storey by storey, in each direction: each floor's force, storey
// shear (beside the earthquake's, and which is the larger) and overturning moment, then the
// strip below floor 1 and the moment at the base.
void BuildingWindRows(const CalcState& s, std::vector<ResultRow>& rows) {
    // Either the complete set of building rows is written or none: nothing is added when the
    // building wind was not asked for, or when working it out gave a reason for refusal.
    if (!BuildingWindAsked(s)) return;
    const BuildingWind w = WorkOutBuildingWind(s);
    if (!w.refused.empty()) return;
    Inputs shared;
    AddInput(shared, s, &CalcState::BaseWindSpeed);
    shared.push_back({"exposure", s.WindExposure == 1 ? "B" : "C", ""});
    AddInput(shared, s, &CalcState::WindImportance);
    // Adds the comparison with the earthquake as three inputs: its figure, which load is the
    // larger, and whether the two are close. The earthquake's figure has to stay first, because
    // the base moment below changes the unit of the first entry.
    auto larger = [](Inputs& in, double seismic, double wind) {
        AddInput(in, "seismic", SheetFigure(seismic), "lbs");
        const LargerLoad l = LargerOf(seismic, wind);
        in.push_back({"larger",
                      l.which == LargerLoad::Earthquake ? "earthquake"
                      : l.which == LargerLoad::Wind     ? "wind"
                                                        : "equal",
                      ""});
        in.push_back({"within 10 %", l.close ? "yes" : "no", ""});
    };
    for (const BuildingWindDirection& d : w.directions) {
        // The casts back to single below let Plain find the short text: a typed 40.1 held in
        // double is 40.0999984..., and the shortest text of that double would show the extra
        // digits.
        Inputs plan = shared;
        // The wind wall's L and B as typed.
        AddInput(plan, "face", Plain(static_cast<float>(d.face)), "ft");
        AddInput(plan, "along", Plain(static_cast<float>(d.along)), "ft");
        // The floors vector counts from 0 but names and state slots count from 1: entry 0 is
        // "Building floor 1" and takes its height from FloorHeights slot 1.
        for (size_t i = 0; i < d.floors.size(); ++i) {
            const BuildingWindFloor& f = d.floors[i];
            const std::string n = std::to_string(i + 1);
            Inputs in = plan;
            AddInput(in, s, &CalcState::FloorHeights, static_cast<int>(i) + 1);
            AddInput(in, "from", SheetFigure(f.from), "ft");
            AddInput(in, "to", SheetFigure(f.to), "ft");
            AddRow(rows, "Wind", "Building floor " + n, d.name, SheetFigure(f.force), "lbs",
                   std::move(in));
            // A storey shear carries only the comparison as inputs, and none where the direction
            // has no seismic figures. The seismic shears are read with the same index as the
            // floors, so they need an entry for each floor.
            Inputs shear;
            if (d.seismic) larger(shear, d.seismic->shear[i], f.shear);
            AddRow(rows, "Wind", "Building storey " + n + " shear", d.name, SheetFigure(f.shear),
                   "lbs", std::move(shear));
            AddRow(rows, "Wind", "Building floor " + n + " moment", d.name, SheetFigure(f.moment),
                   "lb-ft", {});
        }
        Inputs strip = plan;
        AddInput(strip, "from", SheetFigure(0), "ft");
        AddInput(strip, "to", SheetFigure(d.groundTo), "ft");
        AddRow(rows, "Wind", "Building ground strip", d.name, SheetFigure(d.groundForce), "lbs",
               std::move(strip));
        Inputs base;
        if (d.seismic) {
            larger(base, d.seismic->baseMoment, d.baseMoment);
            // The comparison labels the earthquake's figure in lbs, which suits the storey shears;
            // here the figure is a moment.
            base.front().unit = "lb-ft";
        }
        AddRow(rows, "Wind", "Building base moment", d.name, SheetFigure(d.baseMoment), "lb-ft",
               std::move(base));
    }
}

// --- snow ------------------------------------------------------------------------------------

Inputs SnowInputs(const CalcState& s, int roofCase) {
    Inputs in;
    AddInput(in, s, &CalcState::GroundSnowLoad);
    // A factor stored as 0 counts as not set and is left out, not written as zero.
    if (s.SnowExposure != 0) AddInput(in, s, &CalcState::SnowExposure);
    if (s.SnowImportance != 0) AddInput(in, s, &CalcState::SnowImportance);
    // Only these four cases list an angle, and the case number is also its slot in SnowCaseAngles.
    if (roofCase == SlopedRoof || roofCase == CurvedRoof || roofCase == UnbalancedGable ||
        roofCase == UnbalancedCurved)
        AddInput(in, s, &CalcState::SnowCaseAngles, roofCase);
    return in;
}

Inputs DriftInputsOf(const CalcState& s) {
    Inputs in = SnowInputs(s, DriftSurcharge);
    const char* configurations[] = {"lower-roof", "adjacent-roof", "roof-projection",
                                    "intersecting-roofs"};
    // Configuration codes run from 1 to 4. Outside that range there is no name to index, so just
    // the general snow inputs are returned.
    const int c = s.DriftResultCase;
    if (c < 1 || c > 4) return in;
    in.push_back({"configuration", configurations[c - 1], ""});
    in.push_back({"sliding snow", s.DriftSliding != 0 ? "yes" : "no", ""});
    // Codes 1 and 2 use the upper roof's length and the step height, and code 2 adds the
    // separation of the buildings. Codes 3 and 4 use two roof lengths and the step height.
    if (c <= 2) {
        AddInput(in, s, &CalcState::UpperRoofLength);
        AddInput(in, s, &CalcState::RoofStepHeight);
        if (c == 2) AddInput(in, s, &CalcState::BuildingSeparation);
    } else {
        AddInput(in, s, &CalcState::RoofLength1);
        AddInput(in, s, &CalcState::RoofLength2);
        AddInput(in, s, &CalcState::RoofStepHeight);
    }
    return in;
}

// The loads the report's snow section prints, derived as it derives them.
void SnowRows(const CalcState& s, std::vector<ResultRow>& rows) {
    const auto& L = s.SnowLoads;
    auto add = [&](int roofCase, const char* direction, const Text& value, const char* unit,
                   Inputs in) {
        AddRow(rows, "Snow", SnowRoofCaseTexts[roofCase], direction, value, unit, std::move(in));
    };
    // Relies on the roof cases from FlatRoof to MultipleRoofs being consecutive numbers. The
    // unbalanced and drift cases follow separately because one stored load gives several rows
    // there.
    for (int c = FlatRoof; c <= MultipleRoofs; ++c)
        if (L[c] != 0) add(c, "roof", Psf(L[c]), "psf", SnowInputs(s, c));
    if (L[UnbalancedGable] != 0) {
        const double p = L[UnbalancedGable];
        const Inputs in = SnowInputs(s, UnbalancedGable);
        switch (s.GableUnbalancedCase) {
        case 1: // flat: no unbalanced load
            add(UnbalancedGable, "roof", Psf(p), "psf", in);
            break;
        // With a stored load of 20 psf, the leeward row reads 20.00 and the windward row 10.00.
        case 2:
            add(UnbalancedGable, "leeward side", Psf(p), "psf", in);
            add(UnbalancedGable, "windward side", Psf(0.5 * p), "psf", in);
            break;
        case 3: // nothing on the windward side
            add(UnbalancedGable, "leeward side", Psf(p), "psf", in);
            break;
        // Any other case code gives no row, even though a load is stored.
        default:
            break;
        }
    }
    // One stored value gives two rows: 20 psf becomes 10.00 at the crest and 40.00 at the eave.
    if (L[UnbalancedCurved] != 0) {
        const Inputs in = SnowInputs(s, UnbalancedCurved);
        add(UnbalancedCurved, "crest", Psf(0.5 * L[UnbalancedCurved]), "psf", in);
        add(UnbalancedCurved, "eave", Psf(2.0 * L[UnbalancedCurved]), "psf", in);
    }
    // Here 20 psf becomes 10.00 at the peaks and 60.00 in the valleys.
    if (L[UnbalancedMultiPeak] != 0) {
        const Inputs in = SnowInputs(s, UnbalancedMultiPeak);
        add(UnbalancedMultiPeak, "peaks", Psf(0.5 * L[UnbalancedMultiPeak]), "psf", in);
        add(UnbalancedMultiPeak, "valleys", Psf(3.0 * L[UnbalancedMultiPeak]), "psf", in);
    }
    // The top load alone decides whether the drift is exported. Once it is not zero, all three
    // figures are passed on, so a bottom load of zero still gets its row.
    if (s.DriftTopLoad != 0) {
        const Inputs in = DriftInputsOf(s);
        add(DriftSurcharge, "top", Psf(s.DriftTopLoad), "psf", in);
        add(DriftSurcharge, "bottom", Psf(s.DriftBottomLoad), "psf", in);
        // Psf serves only for its two decimals here; the unit is passed separately and is feet.
        add(DriftSurcharge, "width", Psf(s.DriftWidth), "ft", in);
    }
}

// --- live, impact and special loads --------------------------------------------------------------

// A value the report prints for a chosen row of a code table, as printed; no value: the row is
// a note without a number.
struct Printed {
    const char* direction;
    const char* value;
    const char* unit;
};
using Values = std::vector<Printed>;

Values Uniform(const char* psf) {
    return {{"uniform", psf, "psf"}};
}
Values Concentrated(const char* lbs) {
    return {{"concentrated", lbs, "lbs"}};
}
Values Increase(const char* percent) {
    return {{"load increase", percent, "%"}};
}
// One entry with empty texts, not an empty list: a chosen note still gives a row carrying its item
// text, whereas an empty list would give no row.
const Values Note = {{"", "", ""}};

// The numbers of core/occupancy/occupancy_lines.cpp's texts, row by row, in the order printed.
const std::array<Values, 50>& UniformLiveValues() {
    // The index is the row number in the occupancy list, with an unused entry at 0, so an entry
    // added or removed in the middle shifts every value after it to the wrong item. Entries
    // missing at the end still compile and leave those rows without values. Row 39 is the one with
    // four values.
    static const std::array<Values, 50> values{{
        {},
        Uniform("150"),
        Uniform("50"),
        Uniform("100"),
        Uniform("100"),
        Uniform("150"),
        Uniform("100"),
        Uniform("60"),
        Uniform("75"),
        Uniform("60"),
        Uniform("100"),
        Uniform("100"),
        Uniform("40"),
        Uniform("50"),
        {{"uniform, minimum", "50", "psf"}},
        Uniform("100"),
        Uniform("60"),
        Uniform("40"),
        Uniform("40"),
        Uniform("80"),
        Uniform("60"),
        Uniform("150"),
        Uniform("100"),
        Uniform("150"),
        Uniform("75"),
        Uniform("50"),
        Uniform("100"),
        Uniform("80"),
        Uniform("40"),
        Uniform("20"),
        Uniform("40"),
        Uniform("100"),
        Uniform("80"),
        Uniform("40"),
        Uniform("30"),
        Uniform("40"),
        Uniform("100"),
        Uniform("100"),
        Uniform("80"),
        {{"uniform, general", "100", "psf"},
         {"uniform, foot boards and seats", "120", "psf"},
         {"lateral sway, parallel to seats", "24", "lbs/ft"},
         {"lateral sway, perpendicular to seats", "10", "lbs/ft"}},
        Uniform("40"),
        Uniform("80"),
        Uniform("250"),
        Uniform("100"),
        Uniform("100"),
        Uniform("125"),
        Uniform("250"),
        Uniform("75"),
        Uniform("100"),
        Uniform("100"),
    }};
    return values;
}

// Row 14 is a load per wheel and row 15 a note; the other rows are plain concentrated loads. The
// index again has to match the list of texts.
const std::array<Values, 16>& ConcentratedLiveValues() {
    static const std::array<Values, 16> values{{
        {},
        Concentrated("300"),
        Concentrated("200"),
        Concentrated("100"),
        Concentrated("1000"),
        Concentrated("1000"),
        Concentrated("2000"),
        Concentrated("2000"),
        Concentrated("2000"),
        Concentrated("1000"),
        Concentrated("200"),
        Concentrated("8000"),
        Concentrated("300"),
        Concentrated("2000"),
        {{"concentrated, per wheel", "1500", "lbs"}},
        Note, // the maximum axle load
    }};
    return values;
}

// Rows 1 to 4 are percentages of increase, while row 5 holds three line loads, so the unit has to
// be read from each entry.
const std::array<Values, 6>& ImpactValues() {
    static const std::array<Values, 6> values{{
        {},
        Increase("100"),
        Increase("20"),
        Increase("50"),
        Increase("33"),
        {{"footboards and seatboards", "120", "lbs/ft"},
         {"sway bracing, parallel to seat boards", "24", "lbs/ft"},
         {"sway bracing, perpendicular to seat boards", "10", "lbs/ft"}},
    }};
    return values;
}

const std::array<Values, 8>& SpecialValues() {
    static const std::array<Values, 8> values{{
        {},
        {{"equivalent fluid pressure", "30", "pcf"}},
        Note,
        Note,
        Note,
        Note,
        {{"interior walls", "5", "psf"}},
        {{"hand rails, concentrated", "200", "lbs"},
         {"hand rails, uniform", "50", "lbs/ft"},
         {"guard rails, lateral uniform", "50", "lbs/ft"},
         {"guard rails, vertical uniform", "100", "lbs/ft"}},
    }};
    return values;
}

// Pairs a table of values with the list of item texts by index. A chosen row gives one result per
// value, all with the same item text and no inputs.
template <size_t N, size_t M, class Chosen>
void OccupancyRows(const char* load, const std::array<Values, N>& values,
                   const std::array<std::string, M>& items, Chosen chosen,
                   std::vector<ResultRow>& rows) {
    // Guarantees that items[i] exists for each index of the value table. The text list may be
    // longer; its extra rows are not exported.
    static_assert(N <= M);
    for (size_t i = 1; i < N; ++i) {
        if (!chosen(i)) continue;
        for (const Printed& p : values[i])
            rows.push_back({load, items[i], p.direction, p.value, p.unit, {}});
    }
}

// --- writing ---------------------------------------------------------------------------------

} // namespace

// A text from outside (the job's title, engineer and date; a site typed) as valid UTF-8: each
// invalid byte sequence becomes U+FFFD, as the JSON library's replace handler writes it.
std::string ValidUtf8(const std::string& text) {
    // Under the library's default handler dump would throw on invalid bytes. Parsing the quoted
    // result again strips the quotes and escapes, so a text that was already valid comes back
    // unchanged.
    const std::string quoted = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::parse(quoted).get<std::string>();
}

namespace {

std::string CsvField(const std::string& field) {
    // Quotes are added only when a comma, a quote or a line break requires them. Inner quotes are
    // doubled: a "b" becomes "a ""b""".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace

// The span only views the braced list, which lives until the call ends, long enough for the other
// overload to write it out.
void CsvRecord(std::string& out, std::initializer_list<std::string> fields) {
    CsvRecord(out, std::span<const std::string>(fields.begin(), fields.size()));
}

void CsvRecord(std::string& out, std::span<const std::string> fields) {
    // A flag is needed because `out` already holds the earlier records, so its being empty says
    // nothing about the first field of this one.
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) out += ',';
        out += CsvField(f);
        first = false;
    }
    out += "\r\n";
}

// A text from the job as a spreadsheet must take it: one that begins with =, +, -, @, a tab or a
// CR would be read as a formula, and gets a leading apostrophe, which shows it as the text it is.
std::string NotAFormula(const std::string& text) {
    // Only the first character counts: =A1 becomes '=A1, while B=2 stays as it is. This has to run
    // before CsvField, whose opening quote would otherwise be the first character.
    return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos
               ? "'" + text
               : text;
}

namespace {

// Joins the inputs into one cell, such as "seismic = 1200.00 lbs; larger = wind; within 10 % =
// no".
std::string InputsField(const Inputs& inputs) {
    std::string out;
    for (const ResultInput& in : inputs) {
        if (!out.empty()) out += "; ";
        out += in.name + " = " + in.value;
        if (!in.unit.empty()) out += " " + in.unit;
    }
    return out;
}

// The site the report's SITE line prints, where one was chosen.
std::optional<std::string> Site(const CalcState& s) {
    if (s.SiteChosen != 1) return std::nullopt;
    // A site that cannot be formatted is left out of the export like one that was never chosen;
    // the results are still written.
    try {
        return SiteText(s.SiteName, s.SiteLatitude, s.SiteLongitude);
    } catch (const RuntimeFault&) {
        return std::nullopt;
    }
}

// The number a printed text stands for; null for a word or an empty text.
Json NumberOf(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, v);
    // The whole text must be used up: "-21.64" gives a number, but "10 ft" stops at the space and
    // gives null, as does "B". A number outside the range of a double also gives null.
    if (text.empty() || error != std::errc() || at != end) return nullptr;
    return v;
}

} // namespace

std::vector<ResultRow> StoredResults(const CalcState& s) {
    std::vector<ResultRow> rows;
    SeismicRows(s, rows);
    WindRows(s, rows);
    BuildingWindRows(s, rows);
    SnowRows(s, rows);
    // Live before impact, as the report prints them.
    OccupancyRows(
        "Live", UniformLiveValues(), UniformLiveListTexts,
        [&](size_t i) { return RowChosen(s, OccupancyList::UniformLive, i); }, rows);
    // Each call has to name the values, the texts and the list of the same table. A wrong
    // combination would still compile wherever the sizes allow it.
    OccupancyRows(
        "Live", ConcentratedLiveValues(), ConcentratedLiveListTexts,
        [&](size_t i) { return RowChosen(s, OccupancyList::ConcentratedLive, i); }, rows);
    OccupancyRows(
        "Impact", ImpactValues(), ImpactListTexts,
        [&](size_t i) { return RowChosen(s, OccupancyList::Impact, i); }, rows);
    OccupancyRows(
        "Special", SpecialValues(), SpecialListTexts,
        [&](size_t i) { return RowChosen(s, OccupancyList::Special, i); }, rows);
    return rows;
}

std::string ResultsCsv(const CalcState& s) {
    std::string out;
    // Each record below has these six fields, empty where a column does not apply, so the job's
    // lines fit the same table as the results.
    CsvRecord(out, {"load", "item", "direction", "value", "unit", "inputs"});
    // The bytes are made valid first, then checked for a formula start, and quoted last, inside
    // CsvRecord.
    CsvRecord(out, {"Job", "Title", "", NotAFormula(ValidUtf8(s.ReportTitle)), "", ""});
    CsvRecord(out, {"Job", "Engineer", "", NotAFormula(ValidUtf8(s.ReportEngineer)), "", ""});
    CsvRecord(out, {"Job", "Date", "", NotAFormula(ValidUtf8(s.ReportDate)), "", ""});
    if (const auto site = Site(s))
        CsvRecord(out, {"Job", "Site", "", NotAFormula(ValidUtf8(*site)), "", ""});
    // The program's own values ("-21.64") stay as they are.
    for (const ResultRow& r : StoredResults(s))
        CsvRecord(out, {r.load, r.item, r.direction, r.value, r.unit,
                        NotAFormula(InputsField(r.inputs))});
    return out;
}

std::string ResultsJson(const CalcState& s) {
    // Starts as an explicit array so that a job without results gives [] and not null.
    Json results = Json::array();
    for (const ResultRow& r : StoredResults(s)) {
        Json inputs = Json::array();
        for (const ResultInput& in : r.inputs)
            inputs.push_back({{"name", in.name},
                              {"value", NumberOf(in.value)},
                              {"text", in.value},
                              {"unit", in.unit}});
        // Each result carries its number twice: "value" for calculation, null when the text is no
        // number, and "text" with the digits as formatted, such as a trailing zero that a number
        // would lose.
        results.push_back({{"load", r.load},
                           {"item", r.item},
                           {"direction", r.direction},
                           {"value", NumberOf(r.value)},
                           {"text", r.value},
                           {"unit", r.unit},
                           {"inputs", std::move(inputs)}});
    }
    Json doc = {{"format", "corvane-results"},
                {"version", 1},
                {"title", s.ReportTitle},
                {"engineer", s.ReportEngineer},
                {"date", s.ReportDate}};
    // The ordered JSON type keeps the order of insertion, so adding the site here, before the
    // results, places it after the date.
    if (const auto site = Site(s)) doc["site"] = *site;
    doc["results"] = std::move(results);
    // The replace handler deals with invalid bytes in the job's texts, so they are not passed
    // through ValidUtf8 as in the CSV. The apostrophe against formulas is not added here either.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace corvane
