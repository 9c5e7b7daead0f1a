/*
 * Turns the wind inputs and design pressures stored in the state into text lines. A table pairs
 * each pressure with its label and unit under the heading of its structure type, and one routine
 * prints the shared inputs and then walks that table. The report section and the result list both
 * go through that routine, so their wording and order agree. The state is only read and no
 * pressure is worked out here, so one cleared to 0 drops out of the output by itself.
 */
#include "core/wind/wind_lines.h"

#include "core/state/line_sink.h"

namespace corvane {

namespace {

// A group heading, printed when any of its pressures is present (not exactly 0; a negative
// pressure is present), then each present pressure.
void Group(LineSink& out, const WindPressureGroup& group) {
    // Presence is tested on the stored number, not on its printed text: a pressure of 0.004 still
    // brings out the heading and its own line, although the format has two decimals.
    bool any = false;
    for (const auto& p : group.pressures)
        any = any || p.value != 0;
    if (!any) return;
    out.StartGroup();
    out.Add(group.heading);
    for (const auto& p : group.pressures)
        if (p.value != 0) out.Guard([&] { out.Add(p.label + Format(p.value, "0.00") + p.unit); });
}

} // namespace

// The order of the groups, and of the pressures within each, is the order in which they are
// printed. Label, number and unit are joined with nothing between them, so the space ending a
// label and the one starting a unit must stay.
std::vector<WindPressureGroup> WindPressureGroups(const CalcState& s) {
    return {
        {"WALL WIND PRESSURE LOADS",
         "Walls",
         {{s.WindwardWallBottom, "Design Pressure, bottom of winward wall = ", " psf"},
          {s.WindwardWallTop, "Design Pressure, top of winward wall = ", " psf"},
          {s.SideWallBottom, "Design Pressure, bottom of side wall = ", " psf"},
          {s.SideWallTop, "Design Pressure, top of side wall = ", " psf"},
          {s.LeewardWallBottom, "Design Pressure, bottom of leeward wall = ", " psf"},
          {s.LeewardWallTop, "Design Pressure, top of leeward wall = ", " psf"}}},
        {"NORMAL ROOF LOADS",
         "Roofs",
         {{s.RoofNormalWind, "Des. Pres., Wind normal to ridge, Wind side = ", " psf"},
          {s.RoofNormalLee, "Des. Pres., Wind normal to ridge, Lee side = ", " psf"},
          {s.RoofParallel, "Des. Pres., Wind parallel to ridge, all sides = ", " psf"}}},
        {"ARCHED ROOF LOADS",
         "Arched roofs",
         {{s.ArchWindward, "Des. Pres., Arched Roof, Winward 1/4 = ", " psf"},
          {s.ArchCenter, "Des. Pres., Arched Roof, Center 1/2 = ", " psf"},
          {s.ArchLeeward, "Des. Pres., Arched Roof, Leeward 1/4 = ", " psf"}}},
        {"MONOSLOPED ROOF",
         "Monoslope roofs",
         {{s.MonoslopePressure, "Des. Pres., Monosloped Roof = ", " psf"}}},
        {"CHIMNEYS OR TANKS",
         "Chimneys and tanks",
         {{s.ChimneyNormal, "Des. Pres., Chimney or Tank normal to face = ", " psf"},
          {s.ChimneyDiagonal, "Des.pres., Chimney or tank along diag. = ", " psf"}}},
        {"TRUSSED TOWERS",
         "Trussed towers",
         {{s.TowerPressure, "Des. Pres., Trussed Tower = ", " psf"}}},
        {"SOLID SIGNS",
         "Solid signs",
         {{s.SolidSignBottom, "Des. Pres., Solid Sign, at bottom = ", " psf"},
          {s.SolidSignTop, "Des. Pres., Solid Sign, at top = ", " psf"}}},
        {"OPEN SIGNS OR LATTICE FRAMES",
         "Open signs and lattice frames",
         {{s.OpenSignBottom, "Des. Pres., Open signs or frame, at bottom = ", " PSF"},
          {s.OpenSignTop, "Des. Pres., Open signs or frame, at Top = ", " psf"}}},
    };
}

void WindLines(const CalcState& s, LineSink& out) {
    // The speed has no condition and is listed even at 0, unlike the importance factor and
    // exposure below.
    out.Guard([&] { out.Add("Base Wind Speed = " + Format(s.BaseWindSpeed, "0.0") + " mph"); });
    // A factor of 0 means that none is picked, so the line is left out.
    if (s.WindImportance > 0)
        out.Guard(
            [&] { out.Add("Structure Importance Factor =" + Format(s.WindImportance, "0.00")); });
    // Any value other than 1 or 2, such as 0 for no exposure, adds no line.
    if (s.WindExposure == 1)
        out.Add("Exposure Level = B");
    else if (s.WindExposure == 2)
        out.Add("Exposure Level = C");
    for (const WindPressureGroup& group : WindPressureGroups(s))
        Group(out, group);
}

void WindSection(const CalcState& s, LineSink& out) {
    // The spacer goes in before the section is started, so it stands ahead of the title.
    out.Add(" ");
    out.StartSection();
    SectionTitle(out, "WIND LOADS");
    WindLines(s, out);
}

// Gives the same lines as the report section but without spacer or title, gathered in a sink of
// its own so that each call starts empty.
ReportLines ShowWindResults(const CalcState& s) {
    LineSink out;
    WindLines(s, out);
    return out.Take();
}

} // namespace corvane
