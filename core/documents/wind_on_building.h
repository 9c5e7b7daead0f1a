#pragma once

// The wind on the building, storey by storey, beside the earthquake: the windward pressure by
// height as the velocity pressure table steps it, the leeward pressure of each plan direction,
// the force on each floor of the seismic floor table, the storey shears and overturning moments,
// and in each storey which of wind and earthquake gives the larger shear. The plan is the wind
// wall's (B across the wind, L along it), turned onto the seismic directions as the job says
// (WindPlanAlong). Nothing here changes a stored load or a line of the report.

#include "core/seismic/seismic_calc.h"
#include "core/state/calc_state.h"
#include "core/state/calculation_steps.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// A band of the velocity pressure table between the ground and H: its heights (ft), q and the
// windward pressure p = 0.8 q I^2 (psf).
struct WindBand {
    double from = 0, to = 0, q = 0, p = 0;
};

// A floor's share of the wall, from halfway down to the floor below (the ground for floor 1) to
// halfway up to the floor above (H for the top floor), and what it gives.
struct BuildingWindFloor {
    double height = 0, from = 0, to = 0;
    double force = 0, shear = 0, moment = 0; // lbs, lbs, lb-ft
};

// The wind that blows along one seismic direction.
struct BuildingWindDirection {
    const char* name = "";         // "width", "depth"
    char faceLetter = 'B';         // the wind wall's letter of the loaded face ...
    char alongLetter = 'L';        // ... and of the plan along the wind
    double face = 0, along = 0;    // ft
    double ratio = 0, c3 = 0;      // along / face, and the leeward coefficient it gives
    double leeward = 0;            // q(H) I^2 C3, psf (negative: away from the wall)
    std::vector<double> net;       // each band's windward + |leeward|, at least 10 psf
    std::vector<double> netBefore; // the same before the 10 psf minimum
    std::vector<BuildingWindFloor> floors;
    double groundTo = 0, groundForce = 0, groundMoment = 0; // the strip below h1 / 2
    double baseShear = 0, baseMoment = 0;                   // sum F_x, sum F_x h_x
    std::string raised;             // where the net pressure was raised to 10 psf (empty: nowhere)
    std::vector<std::string> notes; // a flexible building; the plan against the period's D1, D2
    std::optional<StoreyFigures> seismic; // the earthquake's storeys, where loads are stored
};

struct BuildingWind {
    std::string refused; // what is missing, or why the table has nothing; empty: worked out
    double height = 0, importance = 0, qTop = 0;
    std::vector<WindBand> bands;
    std::array<BuildingWindDirection, 2> directions;
    std::vector<std::string> notes; // the wind wall's H2 against H
};

// Whether the job asks for the part at all: it has a wind input (the speed, the importance, the
// exposure or the wall's plan) and a seismic floor table or building height. Where it does, the
// part is worked out or says, once, which input it lacks.
bool BuildingWindAsked(const CalcState& s);

// Worked out in double from the stored inputs, whatever the report's contents switches say.
BuildingWind WorkOutBuildingWind(const CalcState& s);

// Which of the two storey shears (or moments) is the larger: earthquake, wind or equal, and
// whether they differ by less than a tenth of the larger.
struct LargerLoad {
    enum Which { Earthquake, Wind, Equal } which = Equal;
    bool close = false;
};
LargerLoad LargerOf(double seismic, double wind);
// "earthquake", "wind", "equal"; "(within 10 %)" after it where close.
std::string LargerText(const LargerLoad& larger);
// "wind is the larger (within 10 %)", "earthquake and wind are equal".
std::string LargerSentence(const LargerLoad& larger);

// The sheet's part "Wind on the building": the steps of WorkOutBuildingWind with their tables
// and diagrams, or its heading and the one line that says what is missing; nothing where the
// part is not asked for. Its assumptions are method notes.
CalculationSteps BuildingWindSteps(const CalcState& s);

} // namespace corvane
