#pragma once

// The snow calculations: the balanced roof snow load P = Ce I pg of the five balanced roof
// cases, the unbalanced gable and hip, curved and multi-peak roofs, and the drift surcharge of
// four roof configurations with the sliding-snow option. Each returns the messages its window
// shows; the window holds no arithmetic of its own.

#include "core/state/calc_state.h"
#include "core/state/calculation_steps.h"
#include "core/state/outcome.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The texts of the snow exposure factors Ce and importance factors I (SnowExposureValues,
// SnowImportanceValues), by list position (0 = first line).
extern const std::array<const char*, 3> SnowExposureTexts;
extern const std::array<const char*, 4> SnowImportanceTexts;

// The roof cases by list position: 0 the blank line, 1 to 9 the cases (SnowLoads index).
inline constexpr int SnowRoofCaseCount = 9;
extern const std::array<const char*, 10> SnowRoofCaseTexts;
enum SnowRoofCase : int16_t {
    FlatRoof = 1,
    HeatedGreenhouse = 2,
    SlopedRoof = 3,
    CurvedRoof = 4,
    MultipleRoofs = 5,
    UnbalancedGable = 6,
    UnbalancedCurved = 7,
    UnbalancedMultiPeak = 8,
    DriftSurcharge = 9,
};

// The four drift configurations by DriftCase (1 to 4), as the calculation sheet names them.
extern const std::array<const char*, 5> DriftConfigurationTexts;

// The ground snow map's ENTER: pg is the number the text begins with (0 for a text without one).
// It is stored as read, 0 or negative too; the roof cases and the drift refuse such a load.
Outcome AcceptGroundSnowLoad(CalcState& s, std::string_view text);

// A position outside the table stores nothing.
void SelectSnowExposure(CalcState& s, int position);
void SelectSnowImportance(CalcState& s, int position);

// Cs = 1 - (A - 30) / 40, for a roof slope or angle A in degrees.
float SlopeFactor(float angle);

// A roof case picked in the list: stored as SnowRoofCase, then pg, Ce and I are checked (for
// every position, the blank line too). The cases without an angle (flat, greenhouse, multiple
// roofs, unbalanced multi-peak) are computed at once; the angle cases wait for ApplyRoofAngle.
Outcome SelectRoofCase(CalcState& s, int position);

// The angle entry's ENTER: the angle A read from the text is stored as SnowRoofAngle and the
// load of the case in SnowRoofCase is computed (sloped, curved, unbalanced gable and curved
// roofs; any other case computes nothing). pg, Ce and I are checked again, since they may have
// changed since the case was picked.
Outcome ApplyRoofAngle(CalcState& s, std::string_view text);

// The drift panel's boxes as typed (Wb in Text6, Wb1 in Text2, Wb2 in Text3, hr in Text4, S in
// Text5) and its sliding-snow check box. The configuration is DriftCase.
struct DriftInputs {
    std::string wb, wb1, wb2, hr, s;
    bool sliding = false;
};

// "Run": the drift surcharge of configuration DriftCase. A check that fails stores nothing. A
// run that finds no drift (S of 20 ft or more, a level snow depth too low) stores its inputs
// with a drift top load of 0 and says why. Outputs: DriftTopLoad, DriftBottomLoad, DriftWidth
// and the panel's values (DriftWidth1, DriftWidth2, BalancedSnowDepth, DriftHeight,
// DriftHeight1, DriftHeight2).
Outcome RunDriftCalculation(CalcState& s, const DriftInputs& in);

// The drift panel's Cancel: no drift load any more.
void CancelDrift(CalcState& s);

// The double click: the load of roof case 1 to 9 erased (9, the drift, with its dimensions);
// any other position erases nothing.
void EraseSnowResult(CalcState& s, int position);
// "Clear all Structure Data": every roof case and the drift; pg, Ce, I and the use group stay.
void ClearSnowResults(CalcState& s);

// The working of every roof case whose load is stored and of a stored drift load: pg, Ce and I
// with where they came from, then under each case its roof case, P = Ce I pg, the slope factor
// and each multiple the report prints, and under the drift its configuration and dimensions and
// every step. Nothing when no snow load is stored.
CalculationSteps SnowSteps(const CalcState& s);

// Called after pg, Ce or I was written. Every roof case computed earlier, and the drift, is
// worked out again from what it was computed with, without a message box; one that is now
// refused has its load cleared (and comes back once the input is there again). Returns one
// line for each load cleared, saying why.
std::vector<std::string> SnowInputsChanged(CalcState& s);
// The same, returning every load now refused, whether it had a value or not.
std::vector<RefusedLoad> WorkOutSnowLoadsAgain(CalcState& s);

} // namespace corvane
