/*
 * Turns the snow results held in a CalcState into lines of text, for the printed report and for
 * the window's list. Both go through SnowLines, which reads the state without changing it and
 * words one line differently by target; the report adds a blank line and a title in front. A
 * stored load of zero means that its lines are left out.
 */
#include "report/snow_lines.h"

#include "report/report_builder.h"

namespace corvane {

namespace {

// Multiples of a stored base value are formatted after the multiplication.
std::string Psf(double v) {
    return Format(StoreSingle(v), "0.00");
}

} // namespace

// The ground snow load is printed even when it is zero; each later line or block depends on its
// own value being set.
void SnowLines(const CalcState& s, SnowTarget target, LineSink& out) {
    const auto& L = s.SnowLoads;
    out.Guard([&] { out.Add("Ground Snow Load = " + Format(s.GroundSnowLoad, "0") + " psf"); });
    if (s.UseGroup != UseGroupNotChosen) out.Add("Use Group = " + s.UseGroup);
    if (s.SnowImportance != 0)
        out.Guard([&] { out.Add("Importance Factor = " + Format(s.SnowImportance, "0.00")); });
    if (s.SnowExposure != 0)
        out.Guard([&] { out.Add("Snow exposure factor = " + Format(s.SnowExposure, "0.00")); });

    // The index is the slot in SnowLoads, so the unused entry 0 keeps the captions in step with
    // slots 1 to 5.
    const char* balanced[] = {nullptr,
                              "Des. Snow load on Flat Roof = ",
                              "Des. Snow load on heated Green House = ",
                              "Des. Snow load on Sloped Roof, > 30 deg. = ",
                              "Des. Snow load on Curved Roof = ",
                              "Des. Snow load on Multiple Roofs = "};
    for (int i = 1; i <= 5; ++i)
        if (L[i] != 0) out.Guard([&] { out.Add(balanced[i] + Psf(L[i]) + " psf"); });

    // Slot 6 holds the leeward load and GableUnbalancedCase picks the wording. With 20 stored,
    // case 2 gives 20 leeward and 10 windward, while case 3 gives 20 leeward and a note in place
    // of the other figure. Any other case value adds nothing.
    if (L[6] != 0) {
        out.Guard([&] {
            if (s.GableUnbalancedCase == 1) {
                const std::string load = Psf(L[6]);
                out.Add("UNBALANCED SNOW LOADS, GABLE & HIP:");
                out.Add("Des. Snow load on Roof = " + load + " psf");
                out.Add("Note, Due to the flat slope, no unbalanced load exists!");
            } else if (s.GableUnbalancedCase == 2) {
                const std::string lee = Psf(L[6]), wind = Psf(0.5 * L[6]);
                out.Add("UNBALANCED SNOW LOADS, GABLE & HIP:");
                out.Add("Des. Snow load on leeward side of roof = " + lee + " psf");
                out.Add("Des. Snow load on Winward side of roof = " + wind + " PSF");
            } else if (s.GableUnbalancedCase == 3) {
                const std::string lee = Psf(L[6]);
                out.Add("UNBALANCED SNOW LOADS, GABLE & HIP:");
                out.Add("Des. Snow load on leeward side of roof = " + lee + " psf");
                out.Add("There is no snow load on the winward side of the Roof!");
            }
        });
    }
    if (L[7] != 0) {
        out.Guard([&] {
            // Slot 7 holds a base value that is not printed itself: 10 stored gives 5 at the crest
            // and 20 at the eave. Both texts are made before the first Add, so the heading is not
            // added until its figures exist.
            const std::string crest = Psf(0.5 * L[7]), eave = Psf(2.0 * L[7]);
            out.Add("UNBALANCED SNOW LOADS, CURVED ROOFS:");
            out.Add("Des. Snow Load at Crest = " + crest + " psf");
            out.Add(std::string(target == SnowTarget::Report
                                    ? "Des. Snow load at Eave = "
                                    : "Des. Snow load at Eave or peak dist. point = ") +
                    eave + " psf");
            out.Add("Note, if adjacent to another bldg., the eave load extends to the 30 deg. pt.");
            out.Add("There is no snow load on the winward side.");
        });
    }
    if (L[8] != 0) {
        out.Guard([&] {
            // The base value in slot 8 is scaled the same way, but with three times for the
            // valleys: 10 stored gives 5 at the peaks and 30 in the valleys.
            const std::string peaks = Psf(0.5 * L[8]), valleys = Psf(3.0 * L[8]);
            out.Add("UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:");
            out.Add("Des. Snow Load at peaks = " + peaks + " psf");
            out.Add("Des. Snow Load in Valleys = " + valleys + " psf");
        });
    }
    // The top load alone decides whether the drift block appears; the bottom load and the width
    // are printed with it even if they are zero.
    if (s.DriftTopLoad != 0) {
        out.Guard([&] {
            const std::string top = Psf(s.DriftTopLoad), bottom = Psf(s.DriftBottomLoad),
                              width = Psf(s.DriftWidth);
            out.Add("DRIFT & SLIDING SNOW LOADS:");
            out.Add("Des. Snow Load at Top of Drift = " + top + " psf");
            out.Add("Des. Snow load at Bottom of Drift = " + bottom + " psf");
            out.Add("Width of Drift = " + width + " ft");
        });
    }
}

void SnowSection(const CalcState& s, LineSink& out) {
    out.Add(" ");
    SectionTitle(out, "SNOW LOADS");
    SnowLines(s, SnowTarget::Report, out);
}

ReportLines ShowSnowResults(const CalcState& s) {
    LineSink out;
    SnowLines(s, SnowTarget::WindowList, out);
    return out.Take();
}

} // namespace corvane
