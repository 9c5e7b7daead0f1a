/*
 * Turns the wind values in the calculation state into text lines; the state is only read.
 * WindLines does the work for both outputs: WindSection adds its lines to the caller's sink under
 * a title, and ShowWindResults collects the same lines in a sink of its own. Speed, importance and
 * exposure come first, then the pressures by structure part, where Group leaves out a part whose
 * pressures are all 0.
 */
#include "wind/wind_lines.h"

#include "report/report_builder.h"

#include <initializer_list>

namespace corvane {

namespace {

// One possible line, joined as label, value, unit. The pointers are not owned; the calls below
// pass string literals, which outlive them.
struct Pressure {
    float value;
    const char* label;
    const char* unit;
};

// A group heading, printed when any of its pressures is present (not exactly 0; a negative
// pressure is present), then each present pressure.
void Group(LineSink& out, const char* heading, std::initializer_list<Pressure> pressures) {
    bool any = false;
    // The heading goes out before the pressures, so a first pass has to find out whether any line
    // will follow it.
    for (const auto& p : pressures)
        any = any || p.value != 0;
    if (!any) return;
    out.StartGroup();
    out.Add(heading);
    // The test is on the unrounded value: 0.001 still gets its line, although two decimals show it
    // as 0.00.
    for (const auto& p : pressures)
        if (p.value != 0) out.Guard([&] { out.Add(p.label + Format(p.value, "0.00") + p.unit); });
}

} // namespace

void WindLines(const CalcState& s, LineSink& out) {
    out.Guard([&] { out.Add("Base Wind Speed = " + Format(s.BaseWindSpeed, "0.0") + " mph"); });
    if (s.WindImportance > 0)
        out.Guard(
            [&] { out.Add("Structure Importance Factor =" + Format(s.WindImportance, "0.00")); });
    // Only 1 and 2 have a line; for any other value the exposure is left out.
    if (s.WindExposure == 1)
        out.Add("Exposure Level = B");
    else if (s.WindExposure == 2)
        out.Add("Exposure Level = C");
    // With WindwardWallTop at 12.5 and the other five at 0, this group is the heading and one line
    // ending in "12.50 psf".
    Group(out, "WALL WIND PRESSURE LOADS",
          {{s.WindwardWallBottom, "Design Pressure, bottom of winward wall = ", " psf"},
           {s.WindwardWallTop, "Design Pressure, top of winward wall = ", " psf"},
           {s.SideWallBottom, "Design Pressure, bottom of side wall = ", " psf"},
           {s.SideWallTop, "Design Pressure, top of side wall = ", " psf"},
           {s.LeewardWallBottom, "Design Pressure, bottom of leeward wall = ", " psf"},
           {s.LeewardWallTop, "Design Pressure, top of leeward wall = ", " psf"}});
    Group(out, "NORMAL ROOF LOADS",
          {{s.RoofNormalWind, "Des. Pres., Wind normal to ridge, Wind side = ", " psf"},
           {s.RoofNormalLee, "Des. Pres., Wind normal to ridge, Lee side = ", " psf"},
           {s.RoofParallel, "Des. Pres., Wind parallel to ridge, all sides = ", " psf"}});
    Group(out, "ARCHED ROOF LOADS",
          {{s.ArchWindward, "Des. Pres., Arched Roof, Winward 1/4 = ", " psf"},
           {s.ArchCenter, "Des. Pres., Arched Roof, Center 1/2 = ", " psf"},
           {s.ArchLeeward, "Des. Pres., Arched Roof, Leeward 1/4 = ", " psf"}});
    Group(out, "MONOSLOPED ROOF",
          {{s.MonoslopePressure, "Des. Pres., Monosloped Roof = ", " psf"}});
    Group(out, "CHIMNEYS OR TANKS",
          {{s.ChimneyNormal, "Des. Pres., Chimney or Tank normal to face = ", " psf"},
           {s.ChimneyDiagonal, "Des.pres., Chimney or tank along diag. = ", " psf"}});
    Group(out, "TRUSSED TOWERS", {{s.TowerPressure, "Des. Pres., Trussed Tower = ", " psf"}});
    Group(out, "SOLID SIGNS",
          {{s.SolidSignBottom, "Des. Pres., Solid Sign, at bottom = ", " psf"},
           {s.SolidSignTop, "Des. Pres., Solid Sign, at top = ", " psf"}});
    Group(out, "OPEN SIGNS OR LATTICE FRAMES",
          {{s.OpenSignBottom, "Des. Pres., Open signs or frame, at bottom = ", " PSF"},
           {s.OpenSignTop, "Des. Pres., Open signs or frame, at Top = ", " psf"}});
}

void WindSection(const CalcState& s, LineSink& out) {
    out.Add(" ");
    out.StartSection();
    SectionTitle(out, "WIND LOADS");
    WindLines(s, out);
}

ReportLines ShowWindResults(const CalcState& s) {
    // This sink lives only for the call, so its lines are taken out for the caller.
    LineSink out;
    WindLines(s, out);
    return out.Take();
}

} // namespace corvane
