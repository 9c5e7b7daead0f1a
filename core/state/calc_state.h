#pragma once

// The shared calculation state: every value that more than one window needs, every computed
// design load and the code tables. The program owns one instance for the whole run and hands it
// to its windows by reference; tests make their own.
//
// Tables and arrays are used from slot 1; slot 0 exists and stays empty (a selection list's blank
// first row selects it). Markers for values not chosen: 0 for numbers, -1 for SeismicZone,
// "ZERO" for UseGroup, 0 for the flag arrays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr int MaxFloors = 100;
inline constexpr const char* UseGroupNotChosen = "ZERO";
// The longest site name a job keeps (in UTF-16 code units, as a window counts them).
inline constexpr size_t MaxSiteName = 100;

// The six load types, numbered as the report's contents and the main window's buttons number
// them (the job file keeps these numbers).
enum class LoadType : int { Seismic = 1, Wind, Snow, Impact, Live, Special };
inline constexpr LoadType LoadTypes[] = {LoadType::Seismic, LoadType::Wind, LoadType::Snow,
                                         LoadType::Impact,  LoadType::Live, LoadType::Special};

struct CalcState {
    // --- report header and contents ---------------------------------------------------------
    std::string ReportTitle;
    std::string ReportEngineer;
    std::string ReportDate;
    // who checked the job and its revision, for the package's checker's block (empty: none)
    std::string ReportCheckedBy;
    std::string ReportRevision;
    // by LoadType; 1 = print
    std::array<int16_t, 7> ReportContents{};
    // the site a map dialog's Site box found, kept with the value OK stored (1 = chosen):
    // "Springfield, IL 62701" (empty for a latitude and longitude typed in), degrees north and
    // east
    std::string SiteName;
    float SiteLatitude = 0;
    float SiteLongitude = 0;
    int16_t SiteChosen = 0;

    // --- seismic ----------------------------------------------------------------------------
    int16_t SeismicZone = -1; // -1 = not chosen
    float SeismicAv = 0;
    std::string UseGroup = UseGroupNotChosen; // shared by the seismic and the snow windows
    float SeismicImportance = 0;
    float ForceFactorK = 0;
    // the row of the K table that K was picked from, since several rows share a factor (0 = not
    // known: K not picked, or a job from before the program kept the row)
    int16_t ForceFactorRow = 0;
    float SoilFactorS = 0;
    float PeriodWidth = 0;
    float PeriodDepth = 0;
    float BuildingWidth = 0;
    float BuildingDepth = 0;
    float BuildingHeight = 0;
    int16_t FloorCount = 0;
    std::array<float, MaxFloors + 1> FloorWeights{};
    std::array<float, MaxFloors + 1> FloorHeights{};
    float BaseShearWidth = 0;
    float BaseShearDepth = 0;
    std::array<float, MaxFloors + 1> FloorForceWidth{};
    std::array<float, MaxFloors + 1> FloorForceDepth{};
    // working values of the seismic window
    float PeriodCoefficientCt = 0;
    float SeismicCWidth = 0;
    float SeismicCDepth = 0;
    float TotalWeight = 0;

    // --- wind (pressures in psf; 0 = not computed, negative values are computed) ------------
    float BaseWindSpeed = 0;
    float WindImportance = 0;
    // the row of the wind importance table that WindImportance was picked from, since several
    // rows share a factor (0 = not known)
    int16_t WindImportanceRow = 0;
    int16_t WindExposure = 0; // 1 = B, 2 = C
    // where the wind wall's L lies in the seismic plan: 0 along the width direction, 1 along the
    // depth direction (the wind on the building, storey by storey)
    int16_t WindPlanAlong = 0;
    float WindwardWallBottom = 0, WindwardWallTop = 0;
    float SideWallBottom = 0, SideWallTop = 0;
    float LeewardWallBottom = 0, LeewardWallTop = 0;
    float RoofNormalWind = 0, RoofNormalLee = 0;
    float RoofParallel = 0;
    float ArchWindward = 0, ArchCenter = 0, ArchLeeward = 0;
    float MonoslopePressure = 0;
    float ChimneyNormal = 0, ChimneyDiagonal = 0;
    float TowerPressure = 0;
    float SolidSignBottom = 0, SolidSignTop = 0;
    float OpenSignBottom = 0, OpenSignTop = 0;
    // working values of the wind window: the inputs of each structure type's last calculation
    int16_t TowerMemberKind = 0; // 1 flat members, 2 round members
    float WallInputH1 = 0, WallInputH2 = 0, WallInputL = 0, WallInputB = 0;
    float RoofInputH = 0, RoofInputL = 0, RoofInputB = 0, RoofInputAngle = 0;
    float ArchInputH1 = 0, ArchInputH2 = 0, ArchInputL = 0;
    float MonoslopeInputH = 0, MonoslopeInputL = 0, MonoslopeInputB = 0, MonoslopeInputAngle = 0;
    float ChimneyInputH = 0, ChimneyInputD = 0;
    float TowerInputH = 0, TowerInputGrossArea = 0, TowerInputSolidArea = 0;
    float SolidSignInputH1 = 0, SolidSignInputH2 = 0, SolidSignInputW = 0;
    float OpenSignInputH1 = 0, OpenSignInputH2 = 0, OpenSignInputGrossArea = 0,
          OpenSignInputSolidArea = 0, OpenSignInputDiameter = 0;
    // the kind of structure each of those calculations was made for, so that its pressures can be
    // worked out again from what is stored (0 = not calculated)
    int16_t ArchInputSubOption = 0;   // 1 roof elevated, 2 directly on the ground
    int16_t ChimneyInputBase = 0;     // 1 square, 2 hexagonal or octagonal, 3 round
    int16_t TowerInputBase = 0;       // 1 square, 2 triangular
    int16_t TowerInputMemberKind = 0; // 1 flat members, 2 round members
    int16_t OpenSignInputMembers = 0; // 1 round members, 2 flat members

    // --- snow -------------------------------------------------------------------------------
    float GroundSnowLoad = 0;
    float SnowImportance = 0;
    float SnowExposure = 0;
    // 1 flat, 2 heated greenhouse, 3 sloped > 30 deg, 4 curved, 5 multiple roofs,
    // 6 unbalanced gable and hip, 7 unbalanced curved, 8 unbalanced multi-peak (base values);
    // 9 is the drift case of the list, cleared with the others
    std::array<float, 10> SnowLoads{};
    int16_t GableUnbalancedCase = 0;
    float DriftTopLoad = 0;
    float DriftBottomLoad = 0;
    float DriftWidth = 0;
    // working values of the snow window
    int16_t SnowRoofCase = 0;
    float SnowRoofAngle = 0;
    // per roof case: the angle its load was computed with (cases 3, 4, 6, 7) and whether it was
    // computed (1), so that its load can follow pg, Ce and I
    std::array<float, 10> SnowCaseAngles{};
    std::array<int16_t, 10> SnowCaseComputed{};
    int16_t DriftCase = 0;
    float UpperRoofLength = 0;              // Wb
    float RoofStepHeight = 0;               // hr
    float BuildingSeparation = 0;           // S
    float RoofLength1 = 0, RoofLength2 = 0; // Wb1, Wb2
    float BalancedSnowDepth = 0;            // hb
    float DriftHeight = 0, DriftHeight1 = 0, DriftHeight2 = 0;
    float DriftWidth1 = 0, DriftWidth2 = 0;
    float SnowDensity = 0; // pounds per cubic foot
    // the configuration (1 to 4, 0 = none) and sliding snow (1) of the stored drift loads
    int16_t DriftResultCase = 0;
    int16_t DriftSliding = 0;

    // --- occupancy flags ----------------------------------------------------------------------
    std::array<int16_t, 76> UniformLiveFlags{};      // rows 1..49; -1 = chosen
    std::array<int16_t, 26> ConcentratedLiveFlags{}; // rows 1..15; -1 = chosen
    std::array<int16_t, 6> ImpactFlags{};            // items 1..5; not 0 = chosen
    std::array<int16_t, 26> SpecialLoadFlags{};      // notes 1..7; -1 = chosen

    // --- code tables, filled once by InitialiseState -------------------------------------------
    std::array<std::string, 13> UseGroupLetters;
    std::array<std::string, 13> UseGroupNames;
    std::array<float, 4> ImportanceValues{};
    std::array<std::string, 4> ImportanceTexts;
    std::array<float, 18> ForceFactorValues{}; // 100 marks a heading row without a factor
    std::array<std::string, 18> ForceFactorTexts;
    std::array<std::string, 4> PeriodBuildingTexts;
    std::array<float, 4> SoilFactorValues{};
    std::array<std::string, 4> SoilFactorTexts;
    std::array<float, 9> WindImportanceValues{};
    std::array<std::string, 9> WindImportanceTexts;
    std::array<std::string, 9> WindStructureTypes;

    friend bool operator==(const CalcState&, const CalcState&) = default;
};

// The rows of the structure type table (WindStructureTypes).
enum WindStructure : int16_t {
    WallStructure = 1,
    RoofStructure = 2,
    ArchedRoofStructure = 3,
    MonoslopeStructure = 4,
    ChimneyStructure = 5,
    TowerStructure = 6,
    SolidSignStructure = 7,
    OpenSignStructure = 8,
};
inline constexpr int WindStructureCount = 8;

// Whether the report prints a load type's section.
inline bool InReport(const CalcState& s, LoadType load) {
    return s.ReportContents[static_cast<size_t>(load)] == 1;
}

// The value a K table row carries when it is a heading.
inline constexpr float ForceFactorHeading = 100.0f;

// The snow exposure factors Ce and importance factors I, by the snow window's list position
// (0 = first line; the lists have no blank row).
inline constexpr std::array<float, 3> SnowExposureValues = {0.6f, 0.9f, 0.7f};
inline constexpr std::array<float, 4> SnowImportanceValues = {1.0f, 1.1f, 1.2f, 0.8f};

// The largest Av the zone map takes: a fraction of the acceleration of gravity (the code's map
// gives .05 to .40).
inline constexpr float MaxSeismicAv = 1.0f;
// The highest height, in feet, that the wind's velocity pressure table reaches.
inline constexpr float MaxWindHeight = 400.0f;

// Fills the code tables and sets the markers, in the order the main window does it when it
// loads: zone marker, use groups, use-group marker, importance table and marker, K table and
// marker, period building texts, soil table and marker, wind importance table, wind structure
// types. Everything else keeps its initial 0 or empty value.
void InitialiseState(CalcState& s);

} // namespace corvane
