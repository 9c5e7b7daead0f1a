/*
 * Computes roof snow loads and snow drift loads from the ground snow load, exposure and importance
 * kept in a shared calculation state. Each roof case stores its load with the angle it used, and a
 * drift run stores its dimensions with its results. When one of the three basic inputs changes,
 * SnowInputsChanged uses these to compute the finished cases again or to clear those that no
 * longer hold. Problems come back as messages in an Outcome.
 */
#include "snow/snow_calc.h"

#include "state/numbers.h"

#include <algorithm>
#include <cmath>

namespace corvane {

// The position chosen in this list picks the factor from SnowExposureValues, so both must keep the
// same order. The importance texts and values are paired in the same way.
const std::array<const char*, 3> SnowExposureTexts = {
    "Roofs located in open terrain, extending 1/2 mile from structure",
    "Structures in densely forested or sheltered areas",
    "All other structures",
};
const std::array<float, 3> SnowExposureValues = {0.6f, 0.9f, 0.7f};

const std::array<const char*, 4> SnowImportanceTexts = {
    "All buildings, except those listed below",
    "For use group A, with more than 300 people congregated",
    "Buildings classified as essential facilities",
    "Buildings that represent a low hazard to human life",
};
const std::array<float, 4> SnowImportanceValues = {1.0f, 1.1f, 1.2f, 0.8f};

// Indexed by the roof case number itself. The empty first entry stands for "no case", so the cases
// count from 1.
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

namespace {

// P = Ce I pg.
float BalancedLoad(const CalcState& s) {
    // Multiplied in double and rounded to single once, at the end. With Ce 0.7, I 1.0 and pg 30
    // the load is 21.
    return StoreSingle(static_cast<double>(s.SnowExposure) * s.SnowImportance * s.GroundSnowLoad);
}

// pg, Ce and I, in the order a roof case checks them; the first missing one's message.
const char* MissingRoofInput(const CalcState& s) {
    if (s.GroundSnowLoad <= 0) return "Your Ground snow load is 0!";
    if (s.SnowExposure <= 0) return "You need to enter a snow exposure factor!";
    if (s.SnowImportance <= 0) return "You need to enter an importance factor!";
    return nullptr;
}

// These cases wait for ApplyRoofAngle; picking one in SelectRoofCase computes nothing yet.
bool IsAngleCase(int c) {
    return c == SlopedRoof || c == CurvedRoof || c == UnbalancedGable || c == UnbalancedCurved;
}

// Cs P, or no load (0) with its message where the slope sheds all the snow.
float SlopedLoad(float angle, float p, Outcome& out) {
    // The factor reaches 0 at 70 degrees and is negative beyond, so any result not above 0 is
    // stored as no load. The message does not stop the calculation.
    const float load = StoreSingle(static_cast<double>(SlopeFactor(angle)) * p);
    if (load > 0) return load;
    out.messages.push_back("Slope is so steep that there is no snow load!");
    return 0;
}

// The load of roof case c from the state's pg, Ce and I (and, for the angle cases, the angle),
// stored with what it was computed from. The inputs have been checked.
void ComputeRoofCase(CalcState& s, int c, float angle, Outcome& out) {
    const float p = BalancedLoad(s);
    float load = 0;
    switch (c) {
    case FlatRoof:
    case MultipleRoofs:
    case UnbalancedMultiPeak:
        load = p;
        break;
    case HeatedGreenhouse: // 0.83 Ce I pg, in one go: P rounded first would round twice
        load = StoreSingle(0.83 * s.SnowExposure * s.SnowImportance * s.GroundSnowLoad);
        break;
    case SlopedRoof:
        load = SlopedLoad(angle, p, out);
        break;
    case CurvedRoof:
    case UnbalancedCurved:
        // Below 30 degrees the slope factor would exceed 1, so a curved roof takes the plain
        // balanced load there.
        load = angle >= 30 ? SlopedLoad(angle, p, out) : p;
        break;
    case UnbalancedGable: {
        // Starts from the stored number, so a slope above 70, which fits none of the three, leaves
        // it as it was.
        int16_t gable = s.GableUnbalancedCase;
        if (angle < 2.4f) {
            gable = 1; // flat: no unbalanced load
            load = p;
        } else if (angle <= 20) {
            gable = 2; // leeward, and half of it windward
            load = p;
        } else if (angle < 30) {
            gable = 3; // leeward only
            load = StoreSingle(1.25 * p);
        } else if (angle <= 70) {
            gable = 3;
            // With p = 21 and 50 degrees this is 1.25 * 0.5 * 21 = 13.125. At exactly 30 the
            // factor is 1, so the load joins the branch above without a jump.
            load = StoreSingle(1.25 * SlopeFactor(angle) * p);
        } else {
            out.messages.push_back("SLOPE IS TO LARGE, NO SNOW LOAD EXISTS!");
        }
        s.GableUnbalancedCase = gable;
        break;
    }
    default:
        // Drifts and "no case" store nothing here; drifts have their own run.
        return;
    }
    s.SnowLoads[c] = load;
    // Each case keeps its own angle, because SnowRoofAngle holds only the last one entered and
    // SnowInputsChanged needs the one this load came from.
    s.SnowCaseAngles[c] = IsAngleCase(c) ? angle : 0;
    s.SnowCaseComputed[c] = 1;
}

// The drift boxes as numbers.
struct DriftDims {
    float wb = 0, wb1 = 0, wb2 = 0, hr = 0, s = 0;
};

// What a drift run stores, all together at its end.
struct DriftResult {
    // All fields start at 0, so whatever a configuration does not compute overwrites the figures
    // of an earlier run with 0.
    float pf = 0, gamma = 0, hb = 0, hd = 0, hd1 = 0, hd2 = 0, top = 0, width = 0, wd1 = 0, wd2 = 0;
};

// The drift height of a roof length w: 0.43 w^0.333 (pg + 10)^0.25 - 1.5, and never below 0:
// a short roof feeds no drift, it does not dig a hole in the balanced snow.
float DriftHeightFor(double w, double pg) {
    // For w = 100 and pg = 30 this is about 0.43 * 4.63 * 2.51 - 1.5, or 3.5 ft. For w = 1 and pg
    // = 10 the formula is negative and gives 0.
    return std::max(StoreSingle(0.43 * std::pow(w, 0.333) * std::pow(pg + 10, 0.25) - 1.5), 0.0f);
}

void StoreDrift(CalcState& s, int driftCase, const DriftDims& d, bool sliding,
                const DriftResult& r) {
    // These are the dimensions the run used, not the ones typed: unused boxes are 0 and a roof cut
    // to 25 ft stays cut. A later run after an input change starts from them.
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

// One drift run for configuration driftCase with the dimensions given (typed, or stored by an
// earlier run when the drift follows pg, Ce and I).
Outcome Drift(CalcState& s, int driftCase, DriftDims d, bool sliding) {
    // A stopped run leaves the state alone, since StoreDrift is called only where a run has
    // finished. A run that finds no drift counts as finished: it stores a top load of 0 with its
    // message.
    Outcome out;
    try {
        if (s.GroundSnowLoad <= 0) return out.Stop("YOU NEED A GROUND SNOW LOAD !");
        if (s.SnowExposure <= 0) return out.Stop("YOU NEED AN EXPOSURE FACTOR !");
        if (s.SnowImportance <= 0) return out.Stop("YOU NEED AN IMPORTANCE FACTOR !");
        if (driftCase < 1 || driftCase > 4)
            return out.Stop("Pick one of the four drift configurations first.");

        DriftResult r;
        const double pg = s.GroundSnowLoad;
        r.pf = BalancedLoad(s);
        // For pg = 30 the density is 17.9; the cap of 35 takes hold from a pg of about 161.5.
        r.gamma = StoreSingle(std::min(0.13 * pg + 14, 35.0)); // snow density
        r.hb = StoreSingle(Divide(r.pf, r.gamma));
        // hb is a divisor further down, and a very small load can round to 0.
        if (r.hb <= 0)
            return out.Stop("The ground snow load is so small that the balanced snow depth hb is "
                            "0 ft: there is no snow to drift. Check the ground snow load.");

        DriftDims used; // what this configuration reads
        switch (driftCase) {
        case 1:
        case 2:
            if (d.wb <= 0) return out.Stop("YOU NEED A VALUE FOR Wb!");
            if (d.hr <= 0) return out.Stop("YOU NEED A VALUE FOR hr !");
            used.wb = d.wb;
            used.hr = d.hr;
            if (driftCase == 2) {
                used.s = d.s;
                if (d.s < 0)
                    return out.Stop("'S', the gap between the buildings, cannot be less than "
                                    "0 ft: enter the horizontal distance between them.");
                if (d.s >= 20) { // the buildings are too far apart for the drift to reach
                    out.messages.push_back("'S' IS GREATER THAN 20', NO DRIFTING !");
                    r.top = 0;
                    StoreDrift(s, driftCase, used, sliding, r);
                    return out;
                }
            }
            r.hd = DriftHeightFor(used.wb, pg);
            // The drift shrinks evenly with the gap: at 5 ft it keeps 15/20 of its height, and at
            // 20 ft nothing would be left.
            if (driftCase == 2) r.hd = StoreSingle(r.hd * (20.0 - used.s) / 20.0);
            break;
        case 3:
        case 4:
            if (d.wb1 <= 0) return out.Stop("YOU NEED A VALUE FOR Wb1!");
            if (d.wb2 <= 0) return out.Stop("YOU NEED A VALUE FOR Wb2!");
            if (d.hr <= 0) return out.Stop("YOU NEED A VALUE FOR hr !");
            used.wb1 = d.wb1;
            used.wb2 = d.wb2;
            if (driftCase == 3) { // a projection is fed by at most 25 ft of roof each side
                if (used.wb1 >= 25) used.wb1 = 25;
                if (used.wb2 >= 25) used.wb2 = 25;
            }
            used.hr = d.hr;
            r.hd1 = DriftHeightFor(used.wb1, pg);
            r.hd2 = DriftHeightFor(used.wb2, pg);
            // The higher of the two drifts sets the top load and the main width.
            r.hd = r.hd1 >= r.hd2 ? r.hd1 : r.hd2;
            break;
        }
        // Snow sliding off the higher roof, then no drift above the step: the same for hd and,
        // where both sides feed one, for hd1 and hd2.
        const float clear = StoreSingle(static_cast<double>(used.hr) - r.hb); // hr - hb
        // The sliding snow adds 40 percent before the cut at hr - hb. In the other order a drift
        // already at the step's height would rise above it.
        for (float* h : {&r.hd, &r.hd1, &r.hd2}) {
            if (sliding) *h = StoreSingle(*h + 0.4 * *h);
            if (*h >= clear) *h = clear;
        }
        // With hb 1.17 and hr 1.4 the free height is 0.23, a ratio just under 0.2, and no drift
        // counts. A step lower than the balanced snow gives a negative ratio and ends here too.
        if (StoreSingle(Divide(clear, r.hb)) <= 0.2f) {
            out.messages.push_back("LEVEL SNOW DEPTH LOW, NO DRIFT LOAD REQUIRED !");
            r.top = 0;
            StoreDrift(s, driftCase, used, sliding, r);
            return out;
        }
        r.top = StoreSingle(static_cast<double>(r.gamma) * (static_cast<double>(r.hd) + r.hb));
        const float full = StoreSingle(static_cast<double>(r.gamma) * used.hr);
        // The load cannot exceed snow filled up to the step. hd was already cut to hr - hb, so
        // this only catches what rounding adds.
        if (r.top >= full) r.top = full;
        const float least = StoreSingle(4.0 * clear); // 4 (hr - hb)
        auto width = [least](double w) {
            const float v = StoreSingle(w);
            return v <= least ? least : v;
        };
        // The gap between the buildings counts towards the width in configuration 2 only.
        r.width = width(4.0 * r.hd + (driftCase == 2 ? used.s : 0.0f));
        if (driftCase == 4) {
            r.wd1 = width(4.0 * r.hd1);
            r.wd2 = width(4.0 * r.hd2);
        }
        StoreDrift(s, driftCase, used, sliding, r);
    } catch (const RuntimeFault& fault) {
        // A fault in the arithmetic becomes a stop with its message, and the earlier drift result
        // is still in place.
        out.Stop(fault.what());
    }
    return out;
}

// Forgets the dimensions too, where CancelDrift keeps them. Setting DriftResultCase to 0 is what
// keeps SnowInputsChanged from running the drift again.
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
        // If reading or rounding fails, the assignment is not reached and the old load stays.
        // Loads already computed are not touched here; SnowInputsChanged does that.
        s.GroundSnowLoad = StoreSingle(ReadLeadingNumber(text));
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

// Falls in a straight line from 1 at 30 degrees through 0.5 at 50 to 0 at 70. It is not limited at
// either end, so callers must handle flatter and steeper roofs.
float SlopeFactor(float angle) {
    return StoreSingle(1.0 - (static_cast<double>(angle) - 30.0) / 40.0);
}

Outcome SelectRoofCase(CalcState& s, int position) {
    Outcome out;
    if (position < 0 || position > SnowRoofCaseCount) return out;
    // Stored before the inputs are checked, so the choice holds while the user fills in what is
    // missing. ApplyRoofAngle reads it from here.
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
        // An angle entered for a case that does not use one is ignored without a message.
        if (!IsAngleCase(s.SnowRoofCase)) return out;
        if (const char* missing = MissingRoofInput(s)) return out.Stop(missing);
        // An empty box is no angle of 0 degrees.
        if (!BeginsWithNumber(text)) return out.Stop("Enter the roof angle in degrees.");
        s.SnowRoofAngle = StoreSingle(ReadLeadingNumber(text));
        ComputeRoofCase(s, s.SnowRoofCase, s.SnowRoofAngle, out);
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

// Reads all five boxes before the run, so a fault in any of them stops it, even in a box this
// configuration does not use.
Outcome RunDriftCalculation(CalcState& s, const DriftInputs& in) {
    DriftDims d;
    try {
        d.wb = StoreSingle(ReadLeadingNumber(in.wb));
        d.wb1 = StoreSingle(ReadLeadingNumber(in.wb1));
        d.wb2 = StoreSingle(ReadLeadingNumber(in.wb2));
        d.hr = StoreSingle(ReadLeadingNumber(in.hr));
        d.s = StoreSingle(ReadLeadingNumber(in.s));
    } catch (const RuntimeFault& fault) {
        return Outcome{}.Stop(fault.what());
    }
    return Drift(s, s.DriftCase, d, in.sliding);
}

// Drops the drift load and stops it from following the inputs, but leaves the dimensions and the
// other drift figures in the state.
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

std::vector<std::string> SnowInputsChanged(CalcState& s) {
    std::vector<std::string> cleared;
    for (int c = 1; c < DriftSurcharge; ++c) {
        if (!s.SnowCaseComputed[c]) continue;
        const bool had = s.SnowLoads[c] != 0; // said once, when the load goes
        Outcome out;
        const char* missing = MissingRoofInput(s);
        if (!missing) {
            try {
                // Uses the angle stored with the case, so cases computed with different angles
                // each keep their own.
                ComputeRoofCase(s, c, s.SnowCaseAngles[c], out);
                continue;
            } catch (const RuntimeFault& fault) {
                out.Stop(fault.what());
            }
        }
        // SnowCaseComputed stays set, so the case comes back by itself on a later call when the
        // input is valid again.
        s.SnowLoads[c] = 0; // computed again once the input is there
        if (had)
            cleared.push_back(std::string(SnowRoofCaseTexts[c]) + " cleared: " +
                              (missing ? std::string(missing) : out.messages.back()));
    }
    if (s.DriftResultCase != 0) {
        const bool had = s.DriftTopLoad != 0;
        // The order must follow the fields of DriftDims: wb, wb1, wb2, hr, s.
        const DriftDims d{s.UpperRoofLength, s.RoofLength1, s.RoofLength2, s.RoofStepHeight,
                          s.BuildingSeparation};
        // Runs the configuration that produced the stored result, which may differ from the one
        // now picked in DriftCase.
        const Outcome out = Drift(s, s.DriftResultCase, d, s.DriftSliding != 0);
        // A stopped run has stored nothing, so the outdated load is removed here. DriftResultCase
        // stays, and the drift returns once the inputs allow it.
        if (out.stopped) s.DriftTopLoad = 0;
        if (had && s.DriftTopLoad == 0 && !out.messages.empty())
            cleared.push_back(std::string(SnowRoofCaseTexts[DriftSurcharge]) +
                              " cleared: " + out.messages.back());
    }
    return cleared;
}

} // namespace corvane
