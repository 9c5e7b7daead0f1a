#pragma once

// The wind calculations: the code's velocity pressures q by exposure, basic wind speed and
// height, and the design pressures p = q I^2 C of the eight structure types, each with its own
// checks and coefficient tables. Each returns the messages its window shows; the window holds no
// arithmetic of its own.

#include "core/state/calc_state.h"
#include "core/state/calculation_steps.h"
#include "core/state/outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The exposure classifications by WindExposure (1 = B, 2 = C; 0 none), as the exposure list
// describes them.
extern const std::array<const char*, 3> WindExposureTexts;

// A row of the structure importance list picked: its factor (the blank row 0: none) and the row,
// which the calculation sheet names as the factor's source since rows share factors. A row
// outside the table stores nothing; returns whether a row was stored.
bool SelectWindImportance(CalcState& s, int row);

// What the calculation reads from the wind window: the five boxes as typed (Text1 ... Text5,
// read as H1, H2, L, B and a), the structure type picked last and its sub-option (arched roof 1
// elevated, 2 on the ground; chimney 1 square, 2 hexagonal or octagonal, 3 round base; tower 1
// square, 2 triangular base; open sign 1 round, 2 flat members). Towers also read
// TowerMemberKind from the state.
struct WindInputs {
    std::array<std::string, 5> boxes;
    int16_t structureType = 0;
    int16_t subOption = 0;
};

// "OK DONE": the common checks (exposure, importance, wind speed, no negative height or
// dimension), then the branch of the structure type. On success the type's pressures and the
// inputs they came from are stored together; a refusal stores nothing and leaves the earlier
// results of every type as they were. Where the code's tables have no coefficient or velocity
// pressure for the values given, the calculation says so and stores nothing: no pressure is
// ever worked out from a value left over from an earlier calculation.
Outcome CalculateWindPressures(CalcState& s, const WindInputs& in);

// The tabulated velocity pressure (psf) for the state's exposure and basic wind speed at a
// height; nothing, with the message to show, where the table has none.
std::optional<float> VelocityPressure(const CalcState& s, float height, std::string& message);

// A ratio a / b of two dimensions as the code's tables meet it: rounded to 6 significant digits
// and stored as a single, so that a ratio equal to a table's edge in its decimals is that edge.
float TableRatio(double a, double b);

// The bands of the velocity pressure table from the ground up to `height` (ft), each with its q
// (psf) for the state's exposure and basic wind speed, the last ending at `height`; nothing, with
// the message to show, where the table has none (no exposure, a speed without a column, a height
// above the table's end).
struct VelocityBand {
    float from = 0, to = 0, q = 0;
};
std::optional<std::vector<VelocityBand>> VelocityBands(const CalcState& s, float height,
                                                       std::string& message);

// Called after the basic wind speed, the importance factor or the exposure was written. Every
// structure type calculated earlier (its stored inputs are there) is worked out again from its
// stored inputs, without a message box; a type whose calculation is now refused has its
// pressures cleared. Returns one line for each type cleared, saying why.
std::vector<std::string> WindInputsChanged(CalcState& s);
// The same, returning every type now refused, whether it had pressures or not ("Walls
// pressures").
std::vector<RefusedLoad> WorkOutWindTypesAgain(CalcState& s);

// The result list's notes for the types calculated: where a ratio fell between two ranges of a
// code table and the larger of the neighbouring coefficients was taken, one line per type.
std::vector<std::string> WindTableNotes(const CalcState& s);

// The working of every structure type whose pressures are stored: the speed, importance and
// exposure they share, then under each type's name its velocity pressures, ratios and
// coefficients with the tables and rows they came from, and p = q I^2 C for each pressure.
// Nothing when no pressure is stored.
CalculationSteps WindSteps(const CalcState& s);

// The wind speed map's OK: the basic wind speed is the number the text begins with (0 for a
// text without one, which the calculation then refuses). Any speed is stored as typed; the
// calculation says when the code's table has no column for it.
Outcome AcceptWindSpeed(CalcState& s, std::string_view text);

// "Clear All": every wind pressure and stored input to 0. Speed, importance and exposure stay.
void ClearAllWindResults(CalcState& s);
// The double click of the selection list: the pressures and stored inputs of one type to 0
// (nothing for a type outside 1 to 8).
void ClearWindTypeResults(CalcState& s, int16_t type);

// The stored inputs a type puts back into the boxes when it is picked again, by box (Text1 ...
// Text5); a box the type does not fill is left as it is (nothing).
std::array<std::optional<float>, 5> StoredWindInputs(const CalcState& s, int16_t type);

} // namespace corvane
