/*
 * Turns the snow results held in a CalcState into text lines and computes nothing but the fixed
 * multiples of a stored load. SnowLines does the work for both targets: it appends the general
 * factors, the balanced loads, then one headed group for each unbalanced or drift result.
 * SnowSection puts a title before those lines, while ShowSnowResults collects them in a sink of
 * its own. A stored load of 0 means there is nothing to show, so its line or whole group is left
 * out.
 */
#include "core/snow/snow_lines.h"

#include "core/state/line_sink.h"

#include <cmath>

namespace corvane {

namespace {

// Multiples of a stored base value are formatted after the multiplication.
std::string Psf(double v) {
    return Format(StoreSingle(v), "0.00");
}

} // namespace

void SnowLines(const CalcState& s, SnowTarget target, LineSink& out) {
    const auto& L = s.SnowLoads;
    out.Guard([&] { out.Add("Ground Snow Load = " + Format(s.GroundSnowLoad, "0") + " psf"); });
    if (s.UseGroup != UseGroupNotChosen) out.Add("Use Group = " + s.UseGroup);
    if (s.SnowImportance != 0)
        out.Guard([&] { out.Add("Importance Factor = " + Format(s.SnowImportance, "0.00")); });
    if (s.SnowExposure != 0)
        out.Guard([&] { out.Add("Snow exposure factor = " + Format(s.SnowExposure, "0.00")); });

    // The position is the SnowRoofCase number, which is also the SnowLoads index. Entry 0 is a
    // null pointer and must not be joined to a string, hence the loop from 1.
    const char* balanced[] = {nullptr,
                              "Des. Snow load on Flat Roof = ",
                              "Des. Snow load on heated Green House = ",
                              "Des. Snow load on Sloped Roof, > 30 deg. = ",
                              "Des. Snow load on Curved Roof = ",
                              "Des. Snow load on Multiple Roofs = "};
    for (int i = 1; i <= 5; ++i)
        if (L[i] != 0) out.Guard([&] { out.Add(balanced[i] + Psf(L[i]) + " psf"); });

    // Each value is a line of its own: one that cannot be formed leaves out that line only, and
    // says which it is and what it would have been.
    auto value = [&](const char* label, float base, const char* unit, double factor = 1) {
        out.Guard([&] { out.Add(label + Psf(factor * base) + unit); },
                  [&] {
                      const std::string number =
                          std::isfinite(base) ? PlainNumber(base) : std::string("a value");
                      // The fallback text shows the multiplication undone: a base of 20 with
                      // factor 3 gives the label, the factor, " x ", the base and the unit. Factor
                      // 1 is dropped, and a base that is infinite or not a number reads "a value".
                      return label + (factor == 1 ? "" : PlainNumber(StoreSingle(factor)) + " x ") +
                             number + unit;
                  });
    };
    // The load alone is not enough here: GableUnbalancedCase decides which sides are listed, and a
    // value outside 1 to 3 prints no heading either. In case 2 a stored 24 gives 24.00 leeward and
    // 12.00 on the other side.
    if (L[6] != 0 && s.GableUnbalancedCase >= 1 && s.GableUnbalancedCase <= 3) {
        out.StartGroup();
        out.Add("UNBALANCED SNOW LOADS, GABLE & HIP:");
        if (s.GableUnbalancedCase == 1) {
            value("Des. Snow load on Roof = ", L[6], " psf");
            out.Add("Note, Due to the flat slope, no unbalanced load exists!");
        } else if (s.GableUnbalancedCase == 2) {
            value("Des. Snow load on leeward side of roof = ", L[6], " psf");
            value("Des. Snow load on Winward side of roof = ", L[6], " PSF", 0.5);
        } else {
            value("Des. Snow load on leeward side of roof = ", L[6], " psf");
            out.Add("There is no snow load on the winward side of the Roof!");
        }
    }
    // SnowLoads[7] holds the base value, not a load at a point of the roof: a stored 20 prints
    // 10.00 at the crest and 40.00 at the eave.
    if (L[7] != 0) {
        out.StartGroup();
        out.Add("UNBALANCED SNOW LOADS, CURVED ROOFS:");
        value("Des. Snow Load at Crest = ", L[7], " psf", 0.5);
        value(target == SnowTarget::Report ? "Des. Snow load at Eave = "
                                           : "Des. Snow load at Eave or peak dist. point = ",
              L[7], " psf", 2);
        out.Add("Note, if adjacent to another bldg., the eave load extends to the 30 deg. pt.");
        out.Add("There is no snow load on the winward side.");
    }
    // Base value again: a stored 20 prints 10.00 at the peaks and 60.00 in the valleys.
    if (L[8] != 0) {
        out.StartGroup();
        out.Add("UNBALANCED SNOW LOADS, MULTI-PEAK ROOFS:");
        value("Des. Snow Load at peaks = ", L[8], " psf", 0.5);
        value("Des. Snow Load in Valleys = ", L[8], " psf", 3);
    }
    // The top load decides for the whole group, so a run that found no drift lists no width,
    // although its inputs were stored.
    if (s.DriftTopLoad != 0) {
        out.StartGroup();
        out.Add("DRIFT & SLIDING SNOW LOADS:");
        value("Des. Snow Load at Top of Drift = ", s.DriftTopLoad, " psf");
        value("Des. Snow load at Bottom of Drift = ", s.DriftBottomLoad, " psf");
        value("Width of Drift = ", s.DriftWidth, " ft");
    }
}

void SnowSection(const CalcState& s, LineSink& out) {
    out.Add(" ");
    out.StartSection();
    SectionTitle(out, "SNOW LOADS");
    SnowLines(s, SnowTarget::Report, out);
}

ReportLines ShowSnowResults(const CalcState& s) {
    LineSink out;
    SnowLines(s, SnowTarget::WindowList, out);
    return out.Take();
}

} // namespace corvane
