/*
 * Turns the seismic values of a CalcState into lines of text in a LineSink. SeismicInputLines
 * writes the inputs, both for ShowSeismicInputs, which returns them alone, and for SeismicSection,
 * which goes on to the base shears and floor forces. ShowSeismicResults writes those same results
 * as a list of its own, without Guard and with no blank after the last floor. Both take their
 * wording from the same line builders.
 */
#include "core/seismic/seismic_lines.h"

#include "core/state/line_sink.h"

namespace corvane {

namespace {

std::string FloorNumber(int i) {
    return Format(static_cast<float>(i), "0");
}

std::string BaseShearLine(const char* dir, float v) {
    return std::string("Total Base Shear Force, in the ") + dir + " dir. = " + Format(v, "0.00") +
           " lbs";
}

std::string FloorForceLine(int i, float v, const char* dir) {
    return "Floor " + FloorNumber(i) + " = " + Format(v, "0.00") + " lbs, in the " + dir + " dir.";
}

// Floor i of the force arrays; a count beyond the tables is a subscript fault.
float ForceAt(const std::array<float, MaxFloors + 1>& a, int i) {
    // Slot 0 passes, which ShowSeismicResults needs when there are no floors; MaxFloors + 1 throws
    // before a[i] could read past the end.
    if (i < 0 || i > MaxFloors) throw RuntimeFault(SubscriptText);
    return a[i];
}

} // namespace

void SeismicInputLines(const CalcState& s, LineSink& out) {
    // Here -1 means no zone, so zone 0 still gets its line; the numeric inputs below are left out
    // when they are 0.
    if (s.SeismicZone != -1) out.Add("ZONE = " + std::to_string(s.SeismicZone));
    if (s.SeismicAv != 0) out.Guard([&] { out.Add("Av = " + Format(s.SeismicAv, "0.000")); });
    if (s.UseGroup != UseGroupNotChosen) out.Add("Use Group = " + s.UseGroup);
    if (s.SeismicImportance != 0)
        out.Guard([&] { out.Add("Importance Factor = " + Format(s.SeismicImportance, "0.00")); });
    if (s.ForceFactorK != 0)
        out.Guard([&] { out.Add("Force Factor K = " + Format(s.ForceFactorK, "0.00")); });
    if (s.BuildingWidth != 0)
        out.Guard([&] { out.Add("Building Width = " + Format(s.BuildingWidth, "0.0") + " FT"); });
    if (s.BuildingDepth != 0)
        out.Guard([&] { out.Add("Building Depth = " + Format(s.BuildingDepth, "0.0") + " FT"); });
    if (s.BuildingHeight != 0)
        out.Guard([&] { out.Add("Building Height = " + Format(s.BuildingHeight, "0.0") + " FT"); });
    if (s.PeriodWidth != 0)
        out.Guard([&] { out.Add("Nat. Period, width dir. = " + Format(s.PeriodWidth, "0.000")); });
    if (s.PeriodDepth != 0)
        out.Guard([&] { out.Add("Nat. Period, depth dir. = " + Format(s.PeriodDepth, "0.000")); });
    if (s.SoilFactorS != 0)
        out.Guard([&] { out.Add("Soil Factor = " + Format(s.SoilFactorS, "0.00")); });
    if (s.FloorCount > 0) {
        out.StartGroup();
        // A list the printed report heads again where it runs onto the next page.
        const size_t title = out.Lines().size();
        out.Add("FLOOR WEIGHTS & HEIGHTS");
        // The rows are marked before they are added, so the end counts on one line per floor: with
        // title 7 and 3 floors, the rows are 8 to 10 and the end is 11.
        out.MarkTable(title, title, title + 1 + static_cast<size_t>(s.FloorCount));
        for (int i = 1; i <= s.FloorCount; ++i) {
            out.Guard([&] {
                // The loop runs to FloorCount, not MaxFloors, so this test must come before the
                // two arrays are read.
                if (i > MaxFloors) throw RuntimeFault(SubscriptText);
                out.Add("FLOOR " + FloorNumber(i) + " = " + Format(s.FloorWeights[i], "0.00") +
                        " lbs, " + Format(s.FloorHeights[i], "0.0") + " ft");
            });
        }
    }
}

void SeismicSection(const CalcState& s, LineSink& out) {
    out.StartSection();
    SectionTitle(out, "SEISMIC (EARTH QUAKE LOADS)");
    SeismicInputLines(s, out);
    out.StartGroup(); // the base shears, kept apart from the floor weights above them
    out.Add("");
    out.Guard([&] { out.Add(BaseShearLine("width", s.BaseShearWidth)); });
    out.Guard([&] { out.Add(BaseShearLine("depth", s.BaseShearDepth)); });
    out.Add("");
    out.StartGroup();
    out.Add("LATERAL LOADS AT EACH FLOOR");
    // With no floors the section ends at the heading, where ShowSeismicResults still prints floor
    // 0.
    for (int i = 1; i <= s.FloorCount; ++i) {
        out.Guard([&] { out.Add(FloorForceLine(i, ForceAt(s.FloorForceWidth, i), "width")); });
        out.Guard([&] { out.Add(FloorForceLine(i, ForceAt(s.FloorForceDepth, i), "depth")); });
        out.Add("");
    }
}

ReportLines ShowSeismicInputs(const CalcState& s) {
    LineSink out;
    SeismicInputLines(s, out);
    return out.Take();
}

ReportLines ShowSeismicResults(const CalcState& s) {
    LineSink out;
    out.Add("");
    // Nothing here is guarded: a fault leaves the function at once, and the lines gathered so far
    // are lost with the local sink.
    out.Add(BaseShearLine("width", s.BaseShearWidth));
    out.Add(BaseShearLine("depth", s.BaseShearDepth));
    out.Add("");
    out.Add("LATERAL LOADS AT EACH FLOOR");
    // Floors 1 to N-1 with a spacer after each, then floor N without one; with no floors this
    // prints floor 0 from slot 0 of the arrays.
    for (int i = 1; i <= s.FloorCount - 1; ++i) {
        out.Add(FloorForceLine(i, ForceAt(s.FloorForceWidth, i), "width"));
        out.Add(FloorForceLine(i, ForceAt(s.FloorForceDepth, i), "depth"));
        out.Add("");
    }
    // With 3 floors the loop has written 1 and 2, and 3 follows here; with 1 floor the loop is
    // skipped. A negative count reaches ForceAt and throws.
    const int n = s.FloorCount;
    out.Add(FloorForceLine(n, ForceAt(s.FloorForceWidth, n), "width"));
    out.Add(FloorForceLine(n, ForceAt(s.FloorForceDepth, n), "depth"));
    return out.Take();
}

} // namespace corvane
