// Undo and redo of a large job (100 floors, every wind type, every snow case and a drift) with
// every load window shown: the time from the command to the windows repainted (median of 50
// each), and the memory 100 steps of that job take.
//   build/bench/undo_redo

#include "app/program.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

// Fills the state in the order the calculators need: each load's inputs are assigned before the
// call that works from them, so a new input belongs above its own calculation.
void LargeJob(corvane::CalcState& s) {
    using namespace corvane;
    s.ReportTitle = "Warehouse";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    s.SeismicZone = 3;
    s.SeismicAv = 0.3f;
    s.UseGroup = s.UseGroupLetters[2];
    s.SeismicImportance = 1.0f;
    s.ForceFactorK = 1.0f;
    s.SoilFactorS = 1.2f;
    s.BuildingHeight = 1200;
    s.PeriodWidth = 1.9f;
    s.PeriodDepth = 1.7f;
    s.FloorCount = MaxFloors;
    // Floors count from 1, and heights are measured from the base: floor 100 stands at 12 * 100 =
    // 1200, the BuildingHeight set above. The weights cycle through seven values, 900000 to
    // 915000.
    for (int i = 1; i <= MaxFloors; ++i) {
        s.FloorWeights[i] = 900000.0f + 2500.0f * (i % 7);
        s.FloorHeights[i] = 12.0f * i;
    }
    CalculateLateralLoads(s);
    s.WindExposure = 1;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.0f;
    s.TowerMemberKind = 1;
    const WindInputs types[] = {
        {{"10", "30", "100", "50", ""}, WallStructure, 0},
        {{"20", "", "40", "60", "25"}, RoofStructure, 0},
        {{"12", "18.9", "23", "", ""}, ArchedRoofStructure, 1},
        {{"15", "", "30", "10", "12"}, MonoslopeStructure, 0},
        {{"50", "", "10", "", ""}, ChimneyStructure, 1},
        {{"10", "100", "30", "", ""}, TowerStructure, 1},
        {{"0", "10", "20", "", ""}, SolidSignStructure, 0},
        {{"10", "30", "100", "30", ""}, OpenSignStructure, 2},
    };
    for (const WindInputs& in : types)
        CalculateWindPressures(s, in);
    s.GroundSnowLoad = 30;
    SelectSnowExposure(s, 2);
    SelectSnowImportance(s, 0);
    // Stops short of DriftSurcharge, since the drift has its own inputs and is run separately
    // below.
    for (int c = 1; c < DriftSurcharge; ++c) {
        SelectRoofCase(s, c);
        ApplyRoofAngle(s, "40");
    }
    s.DriftCase = 1;
    RunDriftCalculation(s, {"100", "", "", "6", "", true});
    // Sets every fourth flag from 1 to 49, thirteen in all.
    for (int i = 1; i <= 49; i += 4)
        s.UniformLiveFlags[i] = -1;
}

// Takes a copy, so sorting leaves the caller's timings in order. The list must not be empty; with
// 50 values it gives v[25], the upper of the two middle ones.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, which is when Qt picks its platform; a
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    auto program = corvane::StartProgram(application);
    corvane::MainWindow& main = *program->main;
    LargeJob(program->state);
    main.RestoreMainWindow();
    for (QAbstractButton* b : main.findChildren<QAbstractButton*>())
        if (b->objectName().startsWith(QLatin1String("Command3D")) &&
            b->objectName() != QLatin1String("Command3D10"))
            b->click(); // every load window shown
    QApplication::processEvents();
    main.AfterInput();

    // Read after the windows are open and AfterInput has run once, so that what those allocate
    // stays out of the figure for the steps.
    const size_t before = mallinfo2().uordblks;
    for (int i = 1; i <= 100; ++i) { // a hundred steps: a floor weight each
        program->state.FloorWeights[i] += 1000;
        main.AfterInput();
    }
    // Read before events are processed, so the repainting still queued does not count as memory of
    // the steps.
    const size_t after = mallinfo2().uordblks;
    QApplication::processEvents();

    std::vector<double> undo, redo;
    QElapsedTimer timer;
    // Goes back through the latest 50 of the edits above; the redo loop then has exactly these to
    // bring back, so it must run second.
    for (int i = 0; i < 50; ++i) {
        timer.start();
        main.und->trigger();
        // Inside the timed span, because trigger() alone would leave out queued repaints.
        QApplication::processEvents(); // the windows repainted
        undo.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < 50; ++i) {
        timer.start();
        main.rdo->trigger();
        QApplication::processEvents();
        redo.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("steps kept: %zu\n", main.History().Steps());
    std::printf("100 steps of the job: %.2f MB\n", (after - before) / (1024.0 * 1024.0));
    std::printf("undo: median %.2f ms, slowest %.2f ms\n", Median(undo),
                *std::max_element(undo.begin(), undo.end()));
    std::printf("redo: median %.2f ms, slowest %.2f ms\n", Median(redo),
                *std::max_element(redo.begin(), redo.end()));
    return 0;
}
