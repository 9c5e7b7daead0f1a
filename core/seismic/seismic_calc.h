#pragma once

// The seismic calculations: the natural periods from the building's dimensions, the base shear
// and its distribution over the floors (the equivalent lateral force procedure), the floor
// entries of the seismic window and the zone map dialog's OK. Each returns the messages its
// window shows; the windows hold no arithmetic of their own.

#include "core/state/calc_state.h"
#include "core/state/calculation_steps.h"
#include "core/state/line_sink.h"
#include "core/state/outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The natural period panel as read by its window: the texts of H (Text1), D1 (Text2) and D2
// (Text3), the selected row of the building type list (1 to 3 compute a period) and whether
// "Steel Frame" (Option1) is selected.
struct PeriodInputs {
    std::string h, d1, d2;
    int buildingType = 0;
    bool steelFrame = false;
};

// Stores H, D1 and D2, checks them, then computes the periods of the chosen building type.
// stopped is false once the checks have passed (also for a type that computes nothing): the
// window then hides the period panel. Whatever the outcome, periods that were not computed from
// changed dimensions are cleared and the top floor is given the building height.
Outcome ComputeNaturalPeriod(CalcState& s, const PeriodInputs& in);

// Base shears and floor forces in both plan directions. Both are cleared before any check and
// stay clear when the calculation is refused, so no load outlives the inputs it came from. On
// success (stopped false) the window refreshes its results list with ShowSeismicResults. With
// `steps`, the working of stored loads is added to it: C, W, V and Ft of each direction, then the
// floor table and each direction's floor forces, storey shears and overturning moments.
Outcome CalculateLateralLoads(CalcState& s, CalculationSteps* steps = nullptr);

// The working of the stored base shears and floor forces, the natural periods first; nothing
// when no loads are stored.
CalculationSteps SeismicSteps(const CalcState& s);

// One plan direction's storeys as the sheet works them out in double from the stored V, Ft and
// floor table, floor 1 first: the force at each floor, the storey shear below it (the forces at
// and above it; V itself below floor 1) and the overturning moment at it (the forces above it
// times their heights above it), then the moment at the base.
struct StoreyFigures {
    std::vector<double> force, shear, moment;
    double baseMoment = 0;
};
// Direction 0 is the width, 1 the depth; nothing when no loads are stored.
std::optional<StoreyFigures> SeismicStoreys(const CalcState& s, int direction);

// Whether the stored natural periods are those that the plan dimensions D1 and D2 give (shear
// walls, exterior concrete frames and braced frames: T = 0.05 H / sqrt(D)), so that D1 and D2 are
// the building's plan in the directions of the forces.
bool PeriodsFromPlanDimensions(const CalcState& s);

// Whether base shears are stored.
bool LoadsComputed(const CalcState& s);

// Called by every handler that writes an input of the seismic calculations, after it did so.
// What depends on what:
//   - the periods on H, D1 and D2 (ComputeNaturalPeriod keeps them together, clearing periods
//     that no longer belong to the stored dimensions), the top floor's height on H;
//   - the base shears and floor forces on Av, I, K, S, both periods and the floor table.
// Loads that are stored, or that the window was asked for (asked: its results list shows loads
// or the line standing for them), are worked out again from the stored inputs without a message
// box: the new loads when every check passes, else none. Returns that calculation's outcome, or
// nothing when no loads were there to follow the inputs.
std::optional<Outcome> SeismicInputsChanged(CalcState& s, bool asked);

// The line the results list shows in place of loads that a calculation refused: what is missing.
std::string LoadsNotComputedLine(const Outcome& refused);

// The floor count "Enter": clears every floor and gives the top floor the building height.
// A count outside 0 to 100, or a text that does not begin with a number, is refused before
// anything changes.
Outcome EnterFloorCount(CalcState& s, std::string_view countText);

// The floor "Enter": stores the weight and height of the floor whose number the floor label
// shows; the top floor's height is set back to the building height whatever was typed for it.
// A floor not in the list, or any floor before a floor count was entered, is refused before
// anything changes.
Outcome StoreFloor(CalcState& s, std::string_view floorCaption, std::string_view weightText,
                   std::string_view heightText);

// The floor list of the floor panel: a blank first line, then one line per floor, so that a
// line's index is its floor number. A floor whose values cannot be formatted is left out.
ReportLines FloorListLines(const CalcState& s);

// A floor table pasted from a spreadsheet: one floor per row from floor 1 up, its weight (lbs)
// and height (ft) separated by a tab, a comma or a semicolon, a header row allowed. It sets the
// number of floors and every floor at once, the top floor at the building height as always. A
// row that is not a floor (a missing value, a word for a number, a negative weight, more than
// 100 rows) is refused with its number and the reason, before anything changes.
Outcome PasteFloors(CalcState& s, std::string_view table);

// The floor table in the same form, for a spreadsheet: a header row, then each floor's weight
// and height separated by a tab, written so that they read back as the same values.
std::string FloorTableText(const CalcState& s);

// The Av each zone 0..4 proposes, as the zone map's box shows it (".10"); empty for another.
std::string_view ZoneAvText(int zone);

// The zone map dialog's OK: checks the zone shown and the Av typed, then stores both.
Outcome AcceptZone(CalcState& s, std::string_view zoneCaption, std::string_view avText);

} // namespace corvane
