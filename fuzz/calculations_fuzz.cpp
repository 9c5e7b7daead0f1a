// Every calculation fed arbitrary inputs, in any order: none crashes, none stores a value that is
// not finite or a count outside its range (the state still writes and reads as a job), and
// every line of the report formats.

#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/seismic/seismic_calc.h"
#include "core/seismic/seismic_tables.h"
#include "core/snow/snow_calc.h"
#include "core/state/job_file.h"
#include "core/wind/wind_calc.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/report_checks.h"

#include <cmath>
#include <string>

namespace {

using namespace corvane;

// The state checks that the job reader makes: every value finite and in range.
void CheckState(const CalcState& s) {
    std::string error;
    if (!ReadJob(WriteJob(s, {}), error)) FuzzFault(error.c_str());
    CalcState all = s;
    all.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    const ReportLines report = BuildReport(all);
    if (!report.faults.empty()) FuzzFault("a report line could not be formatted");
    for (const auto& line : report.lines)
        if (PrintsNotANumber(line) || PrintsMinusZero(line)) FuzzFault(line.c_str());
    // The sheet may meet a moment too large to print (and says so); it never prints a value
    // that is not a number.
    for (const auto& line : BuildCalculationSheet(s).lines)
        if (PrintsNotANumber(line) || PrintsMinusZero(line)) FuzzFault(line.c_str());
}

void Step(CalcState& s, FuzzInput& in) {
    switch (in.Pick(0, 19)) {
    case 0:
        ComputeNaturalPeriod(s, {in.Text(), in.Text(), in.Text(), static_cast<int>(in.Pick(0, 4)),
                                 in.Byte() % 2 == 0});
        break;
    case 1:
        CalculateLateralLoads(s);
        break;
    case 2:
        EnterFloorCount(s, in.Text());
        break;
    case 3:
        StoreFloor(s, in.Text(8), in.Text(), in.Text());
        break;
    case 4:
        AcceptZone(s, in.Text(4), in.Text());
        break;
    case 5:
        TakeSeismicSelection(s, static_cast<SeismicList>(in.Pick(0, 5)), in.Pick(-1, 18));
        break;
    case 6:
        SeismicInputsChanged(s, in.Byte() % 2 == 0);
        break;
    case 7:
        CalculateWindPressures(s, {{in.Text(), in.Text(), in.Text(), in.Text(), in.Text()},
                                   static_cast<int16_t>(in.Pick(0, 9)),
                                   static_cast<int16_t>(in.Pick(0, 4))});
        break;
    case 8:
        AcceptWindSpeed(s, in.Text());
        break;
    case 9:
        s.WindExposure = static_cast<int16_t>(in.Pick(0, 2));
        s.WindImportance = s.WindImportanceValues[in.Pick(0, 8)];
        s.TowerMemberKind = static_cast<int16_t>(in.Pick(0, 2));
        WindInputsChanged(s);
        break;
    case 10:
        ClearWindTypeResults(s, static_cast<int16_t>(in.Pick(0, 9)));
        break;
    case 11:
        AcceptGroundSnowLoad(s, in.Text());
        SnowInputsChanged(s);
        break;
    case 12:
        SelectSnowExposure(s, in.Pick(-1, 3));
        SelectSnowImportance(s, in.Pick(-1, 4));
        SnowInputsChanged(s);
        break;
    case 13:
        SelectRoofCase(s, in.Pick(-1, 10));
        break;
    case 14:
        ApplyRoofAngle(s, in.Text());
        break;
    case 15:
        s.DriftCase = static_cast<int16_t>(in.Pick(0, 4));
        RunDriftCalculation(
            s, {in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Byte() % 2 == 0});
        break;
    case 16:
        EraseSnowResult(s, in.Pick(-1, 10));
        break;
    case 17:
        CancelDrift(s);
        break;
    case 18: // factors straight into the state, as a job may hold them: Av within its range,
             // the factors of the lists as their rows give them, any period
        s.SeismicAv = std::fmod(std::fabs(in.Value()), MaxSeismicAv);
        s.SeismicImportance = s.ImportanceValues[in.Pick(0, 3)];
        s.ForceFactorK = s.ForceFactorValues[in.Pick(0, 17)];
        if (s.ForceFactorK == ForceFactorHeading) s.ForceFactorK = 0;
        s.SoilFactorS = s.SoilFactorValues[in.Pick(0, 3)];
        s.PeriodWidth = in.Value();
        s.PeriodDepth = in.Value();
        s.GroundSnowLoad = in.Value();
        s.BaseWindSpeed = in.Byte() % 2 ? in.Value() : 70.0f + 10 * in.Pick(0, 4);
        break;
    default: { // a floor straight into the state
        const int i = in.Pick(1, MaxFloors);
        s.FloorWeights[i] = in.Value();
        s.FloorHeights[i] = in.Value();
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    CalcState s;
    InitialiseState(s);
    for (int steps = 0; steps < 32 && !in.Empty(); ++steps)
        Step(s, in);
    CheckState(s);
    return 0;
}
