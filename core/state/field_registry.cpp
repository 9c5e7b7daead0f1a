/*
 * Builds one table that describes each member of CalcState: its name, a pointer to it, and as
 * needed when it is saved, which step or wind structure it belongs to, its limits, the code table
 * its value comes from, and its export label, format and unit. The table holds no job values, only
 * pointers to members, so one table serves any CalcState. Callers either walk the whole table
 * through StateFields or ask FieldOf for the entry of one member. Both hand out views into the
 * same constant list, built once at program start.
 */
#include "core/state/field_registry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace corvane {

namespace {

// Makes the entry's name and its member pointer from a single word, so the two cannot drift apart:
// F(SoilFactorS) gives the name "SoilFactorS" and &CalcState::SoilFactorS. Renaming a member in
// CalcState therefore also changes the name its entry carries, for whatever reads that name. The
// braces form a complete Field, which is why calls such as Range or Step can be chained straight
// onto it. The macro is undefined after the list so that its one-letter name does not reach
// further code.
#define F(member)                                                                                  \
    Field {                                                                                        \
#member, &CalcState::member                                                                \
    }

// The factors of a code table of the state that a list picks from, slot 1 on (slot 0 is the
// blank row).
template <auto Table> std::span<const float> TableOf(const CalcState& s) {
    // Dropping slot 0 keeps its 0, the marker for a value not chosen, from counting as a factor of
    // the table. Positions in the span are one less than the slots: ImportanceValues has slots 0
    // to 3, so the span has 3 entries and its entry 0 is slot 1. For ForceFactorValues the heading
    // rows stay in the span with their 100. The span points into the state passed in, so it must
    // not outlive that state, and it shows real factors only after InitialiseState has filled the
    // tables.
    return std::span<const float>(s.*Table).subspan(1);
}
// Takes a state it does not use, so that it has the same signature as TableOf and can be given to
// Listed in the same way. The factors are constants of the program and not a table in the state,
// so they are there even before InitialiseState has run.
std::span<const float> SnowExposures(const CalcState&) {
    // The whole array is returned, without skipping an entry, because the snow lists have no blank
    // row: position 0 already holds a factor, 0.6. The span stays valid for the whole run, since
    // the array is a namespace constant.
    return SnowExposureValues;
}
// The counterpart of SnowExposures for the snow importance factor. It is separate from the seismic
// and wind importance factors, which are listed from tables in the state.
std::span<const float> SnowImportances(const CalcState&) {
    // The order is that of the window's list and not of size: position 0 is 1.0 and position 3 is
    // 0.8.
    return SnowImportanceValues;
}

// A new member of CalcState needs an entry here, or FieldOf aborts when asked for it. Limits must
// admit the marker for "not chosen": SeismicZone starts at -1, WindExposure at 0. Limits and slot
// counts repeat sizes set in CalcState and must change with them: ForceFactorValues has 18 slots,
// so ForceFactorRow ends at 17. Box numbers may leave gaps: a roof has one height, so it uses 0,
// 2, 3 and 4 and skips the 1 that a wall uses for H2. Export labels are not unique ("T" stands for
// both periods), so only the name or the member identifies an entry.
const std::vector<Field> List = {
    // the report's header and contents
    F(ReportTitle).Step(StepGroup::ReportTitle),
    F(ReportEngineer).Step(StepGroup::Engineer),
    F(ReportDate).Step(StepGroup::Date),
    F(ReportCheckedBy).Only(Saved::WhenSet).Step(StepGroup::CheckedBy),
    F(ReportRevision).Only(Saved::WhenSet).Step(StepGroup::Revision),
    F(UseGroup).Step(StepGroup::UseGroup),
    F(ReportContents).Step(StepGroup::ReportContents).Slots(6).Range(0, 1),
    F(SiteName).Only(Saved::WithSite),
    F(SiteLatitude).Only(Saved::WithSite),
    F(SiteLongitude).Only(Saved::WithSite),
    F(SiteChosen).Only(Saved::WithSite).Range(0, 1),
    // whole numbers
    F(SeismicZone).Range(-1, 4).Step(StepGroup::SeismicZone),
    F(FloorCount).Range(0, MaxFloors).Step(StepGroup::Floors),
    F(WindExposure).Range(0, 2).Step(StepGroup::WindExposure),
    F(TowerMemberKind).Range(0, 2).Step(StepGroup::TowerMembers),
    F(WindPlanAlong).Only(Saved::WhenSet).Range(0, 1).Step(StepGroup::WindPlan),
    F(ArchInputSubOption).Range(0, 2).Wind(ArchedRoofStructure, WindRole::Kind),
    F(ChimneyInputBase).Range(0, 3).Wind(ChimneyStructure, WindRole::Kind),
    F(TowerInputBase).Range(0, 2).Wind(TowerStructure, WindRole::Kind),
    F(TowerInputMemberKind).Range(0, 2).Wind(TowerStructure, WindRole::Members),
    F(OpenSignInputMembers).Range(0, 2).Wind(OpenSignStructure, WindRole::Kind),
    F(GableUnbalancedCase).Range(0, 3),
    F(SnowRoofCase).Range(0, 9),
    F(DriftCase).Range(0, 4).Step(StepGroup::Drift),
    F(DriftResultCase).Range(0, 4).Step(StepGroup::Drift),
    F(DriftSliding).Range(0, 1).Step(StepGroup::Drift),
    // seismic
    F(SeismicAv).Within(0, MaxSeismicAv).Step(StepGroup::SeismicZone).Export("Av", "0.000"),
    F(SeismicImportance)
        .Listed(TableOf<&CalcState::ImportanceValues>)
        .Step(StepGroup::SeismicImportance)
        .Export("I", "0.00"),
    F(ForceFactorK)
        .Listed(TableOf<&CalcState::ForceFactorValues>)
        .Step(StepGroup::ForceFactor)
        .Export("K", "0.00"),
    F(ForceFactorRow).Only(Saved::WhenSet).Range(0, 17).Step(StepGroup::ForceFactor),
    F(SoilFactorS)
        .Listed(TableOf<&CalcState::SoilFactorValues>)
        .Step(StepGroup::SoilFactor)
        .Export("S", "0.00"),
    F(PeriodWidth).Step(StepGroup::NaturalPeriod).Export("T", "0.000", "s"),
    F(PeriodDepth).Step(StepGroup::NaturalPeriod).Export("T", "0.000", "s"),
    F(BuildingWidth).Step(StepGroup::NaturalPeriod),
    F(BuildingDepth).Step(StepGroup::NaturalPeriod),
    F(BuildingHeight).Step(StepGroup::NaturalPeriod),
    F(BaseShearWidth).Step(StepGroup::LateralLoads),
    F(BaseShearDepth).Step(StepGroup::LateralLoads),
    F(PeriodCoefficientCt).Step(StepGroup::NaturalPeriod),
    F(SeismicCWidth).Step(StepGroup::LateralLoads),
    F(SeismicCDepth).Step(StepGroup::LateralLoads),
    F(TotalWeight).Step(StepGroup::LateralLoads).Export("W", "0.00", "lbs"),
    // wind: the inputs every type shares, then each type's pressures and the inputs of its boxes
    F(BaseWindSpeed).Step(StepGroup::WindSpeed).Export("V", "0.0", "mph"),
    F(WindImportance)
        .Listed(TableOf<&CalcState::WindImportanceValues>)
        .Step(StepGroup::WindImportance)
        .Export("I", "0.00"),
    F(WindImportanceRow).Only(Saved::WhenSet).Range(0, 8).Step(StepGroup::WindImportance),
    F(WindwardWallBottom)
        .Wind(WallStructure, WindRole::Pressure)
        .Export("windward wall bottom", "0.00", "psf"),
    F(WindwardWallTop)
        .Wind(WallStructure, WindRole::Pressure)
        .Export("windward wall top", "0.00", "psf"),
    F(SideWallBottom)
        .Wind(WallStructure, WindRole::Pressure)
        .Export("side wall bottom", "0.00", "psf"),
    F(SideWallTop).Wind(WallStructure, WindRole::Pressure).Export("side wall top", "0.00", "psf"),
    F(LeewardWallBottom)
        .Wind(WallStructure, WindRole::Pressure)
        .Export("leeward wall bottom", "0.00", "psf"),
    F(LeewardWallTop)
        .Wind(WallStructure, WindRole::Pressure)
        .Export("leeward wall top", "0.00", "psf"),
    F(RoofNormalWind)
        .Wind(RoofStructure, WindRole::Pressure)
        .Export("wind normal to ridge, windward side", "0.00", "psf"),
    F(RoofNormalLee)
        .Wind(RoofStructure, WindRole::Pressure)
        .Export("wind normal to ridge, leeward side", "0.00", "psf"),
    F(RoofParallel)
        .Wind(RoofStructure, WindRole::Pressure)
        .Export("wind parallel to ridge, all sides", "0.00", "psf"),
    F(ArchWindward)
        .Wind(ArchedRoofStructure, WindRole::Pressure)
        .Export("windward quarter", "0.00", "psf"),
    F(ArchCenter)
        .Wind(ArchedRoofStructure, WindRole::Pressure)
        .Export("center half", "0.00", "psf"),
    F(ArchLeeward)
        .Wind(ArchedRoofStructure, WindRole::Pressure)
        .Export("leeward quarter", "0.00", "psf"),
    F(MonoslopePressure).Wind(MonoslopeStructure, WindRole::Pressure).Export("roof", "0.00", "psf"),
    F(ChimneyNormal)
        .Wind(ChimneyStructure, WindRole::Pressure)
        .Export("normal to face", "0.00", "psf"),
    F(ChimneyDiagonal)
        .Wind(ChimneyStructure, WindRole::Pressure)
        .Export("along diagonal", "0.00", "psf"),
    F(TowerPressure).Wind(TowerStructure, WindRole::Pressure).Export("tower", "0.00", "psf"),
    F(SolidSignBottom).Wind(SolidSignStructure, WindRole::Pressure).Export("bottom", "0.00", "psf"),
    F(SolidSignTop).Wind(SolidSignStructure, WindRole::Pressure).Export("top", "0.00", "psf"),
    F(OpenSignBottom).Wind(OpenSignStructure, WindRole::Pressure).Export("bottom", "0.00", "psf"),
    F(OpenSignTop).Wind(OpenSignStructure, WindRole::Pressure).Export("top", "0.00", "psf"),
    F(WallInputH1)
        .Within(0, MaxWindHeight)
        .Wind(WallStructure, WindRole::Box, 0)
        .Export("H1", nullptr, "ft"),
    F(WallInputH2)
        .Within(0, MaxWindHeight)
        .Wind(WallStructure, WindRole::Box, 1)
        .Export("H2", nullptr, "ft"),
    F(WallInputL).Within(0).Wind(WallStructure, WindRole::Box, 2).Export("L", nullptr, "ft"),
    F(WallInputB).Within(0).Wind(WallStructure, WindRole::Box, 3).Export("B", nullptr, "ft"),
    F(RoofInputH)
        .Within(0, MaxWindHeight)
        .Wind(RoofStructure, WindRole::Box, 0)
        .Export("H", nullptr, "ft"),
    F(RoofInputL).Within(0).Wind(RoofStructure, WindRole::Box, 2).Export("L", nullptr, "ft"),
    F(RoofInputB).Within(0).Wind(RoofStructure, WindRole::Box, 3).Export("B", nullptr, "ft"),
    F(RoofInputAngle)
        .Within(0, 90)
        .Wind(RoofStructure, WindRole::Box, 4)
        .Export("a", nullptr, "deg"),
    F(ArchInputH1)
        .Within(0, MaxWindHeight)
        .Wind(ArchedRoofStructure, WindRole::Box, 0)
        .Export("H1", nullptr, "ft"),
    F(ArchInputH2)
        .Within(0, MaxWindHeight)
        .Wind(ArchedRoofStructure, WindRole::Box, 1)
        .Export("H2", nullptr, "ft"),
    F(ArchInputL).Within(0).Wind(ArchedRoofStructure, WindRole::Box, 2).Export("L", nullptr, "ft"),
    F(MonoslopeInputH)
        .Within(0, MaxWindHeight)
        .Wind(MonoslopeStructure, WindRole::Box, 0)
        .Export("H", nullptr, "ft"),
    F(MonoslopeInputL)
        .Within(0)
        .Wind(MonoslopeStructure, WindRole::Box, 2)
        .Export("L", nullptr, "ft"),
    F(MonoslopeInputB)
        .Within(0)
        .Wind(MonoslopeStructure, WindRole::Box, 3)
        .Export("B", nullptr, "ft"),
    F(MonoslopeInputAngle)
        .Within(0, 30)
        .Wind(MonoslopeStructure, WindRole::Box, 4)
        .Export("a", nullptr, "deg"),
    F(ChimneyInputH)
        .Within(0, MaxWindHeight)
        .Wind(ChimneyStructure, WindRole::Box, 0)
        .Export("H", nullptr, "ft"),
    F(ChimneyInputD).Within(0).Wind(ChimneyStructure, WindRole::Box, 2).Export("D", nullptr, "ft"),
    F(TowerInputH)
        .Within(0, MaxWindHeight)
        .Wind(TowerStructure, WindRole::Box, 0)
        .Export("H", nullptr, "ft"),
    F(TowerInputGrossArea)
        .Within(0)
        .Wind(TowerStructure, WindRole::Box, 1)
        .Export("gross area", nullptr, "sf"),
    F(TowerInputSolidArea)
        .Within(0)
        .Wind(TowerStructure, WindRole::Box, 2)
        .Export("solid area", nullptr, "sf"),
    F(SolidSignInputH1)
        .Within(0, MaxWindHeight)
        .Wind(SolidSignStructure, WindRole::Box, 0)
        .Export("H1", nullptr, "ft"),
    F(SolidSignInputH2)
        .Within(0, MaxWindHeight)
        .Wind(SolidSignStructure, WindRole::Box, 1)
        .Export("H2", nullptr, "ft"),
    F(SolidSignInputW)
        .Within(0)
        .Wind(SolidSignStructure, WindRole::Box, 2)
        .Export("W", nullptr, "ft"),
    F(OpenSignInputH1)
        .Within(0, MaxWindHeight)
        .Wind(OpenSignStructure, WindRole::Box, 0)
        .Export("H1", nullptr, "ft"),
    F(OpenSignInputH2)
        .Within(0, MaxWindHeight)
        .Wind(OpenSignStructure, WindRole::Box, 1)
        .Export("H2", nullptr, "ft"),
    F(OpenSignInputGrossArea)
        .Within(0)
        .Wind(OpenSignStructure, WindRole::Box, 2)
        .Export("gross area", nullptr, "sf"),
    F(OpenSignInputSolidArea)
        .Within(0)
        .Wind(OpenSignStructure, WindRole::Box, 3)
        .Export("solid area", nullptr, "sf"),
    F(OpenSignInputDiameter)
        .Within(0)
        .Wind(OpenSignStructure, WindRole::Box, 4)
        .Export("D", nullptr, "ft"),
    // snow
    F(GroundSnowLoad).Step(StepGroup::GroundSnowLoad).Export("pg", "0", "psf"),
    F(SnowImportance).Listed(SnowImportances).Step(StepGroup::SnowImportance).Export("I", "0.00"),
    F(SnowExposure).Listed(SnowExposures).Step(StepGroup::SnowExposure).Export("Ce", "0.00"),
    F(DriftTopLoad).Step(StepGroup::Drift),
    F(DriftBottomLoad).Step(StepGroup::Drift),
    F(DriftWidth).Step(StepGroup::Drift),
    F(SnowRoofAngle),
    F(UpperRoofLength).Within(0).Step(StepGroup::Drift).Export("Wb", nullptr, "ft"),
    F(RoofStepHeight).Within(0).Step(StepGroup::Drift).Export("hr", nullptr, "ft"),
    F(BuildingSeparation).Within(0).Step(StepGroup::Drift).Export("S", nullptr, "ft"),
    F(RoofLength1).Within(0).Step(StepGroup::Drift).Export("Wb1", nullptr, "ft"),
    F(RoofLength2).Within(0).Step(StepGroup::Drift).Export("Wb2", nullptr, "ft"),
    F(BalancedSnowDepth),
    F(DriftHeight),
    F(DriftHeight1),
    F(DriftHeight2),
    F(DriftWidth1),
    F(DriftWidth2),
    F(SnowDensity),
    // lists
    F(FloorWeights).Step(StepGroup::Floors).Slots(-1).Export("floor weight", "0.00", "lbs"),
    F(FloorHeights).Step(StepGroup::Floors).Slots(-1).Export("floor height", "0.0", "ft"),
    F(FloorForceWidth).Step(StepGroup::LateralLoads).Slots(-1),
    F(FloorForceDepth).Step(StepGroup::LateralLoads).Slots(-1),
    F(SnowLoads).Step(StepGroup::SnowCase).Slots(9),
    F(SnowCaseAngles).Step(StepGroup::SnowCase).Slots(9).Export("angle", nullptr, "deg"),
    F(SnowCaseComputed).Step(StepGroup::SnowCase).Slots(9).Range(0, 1),
    F(UniformLiveFlags).Step(StepGroup::LiveLoads).Slots(49).Range(-1, 0),
    F(ConcentratedLiveFlags).Step(StepGroup::LiveLoads).Slots(15).Range(-1, 0),
    F(ImpactFlags).Step(StepGroup::ImpactLoads).Slots(5).Range(0, 1),
    F(SpecialLoadFlags).Step(StepGroup::SpecialLoads).Slots(7).Range(-1, 0),
    // the code tables, which the program fills
    F(UseGroupLetters).Only(Saved::Never),
    F(UseGroupNames).Only(Saved::Never),
    F(ImportanceValues).Only(Saved::Never),
    F(ImportanceTexts).Only(Saved::Never),
    F(ForceFactorValues).Only(Saved::Never),
    F(ForceFactorTexts).Only(Saved::Never),
    F(PeriodBuildingTexts).Only(Saved::Never),
    F(SoilFactorValues).Only(Saved::Never),
    F(SoilFactorTexts).Only(Saved::Never),
    F(WindImportanceValues).Only(Saved::Never),
    F(WindImportanceTexts).Only(Saved::Never),
    F(WindStructureTypes).Only(Saved::Never),
};

#undef F

} // namespace

// Gives the entries in the order they are written in the list. The span stays valid while the
// program runs, because the list is constant and never reallocates. The list is built during
// static initialisation, so code in another source file must not call this from its own static
// initialisers, where the list may not exist yet.
std::span<const Field> StateFields() {
    // The vector converts to a span without copying the entries.
    return List;
}

// Looks an entry up by member pointer and not by name, so a misspelt member fails to compile. The
// reference points into the list itself, so callers can keep it, and the same member gives the
// same entry each time. The same limit on static initialisers applies as for StateFields.
const Field& FieldOf(const FieldMember& member) {
    // A linear search from the front, so each call costs up to the length of the list. If a member
    // were entered twice, the first entry would be the one found and the second would never be
    // returned here.
    const auto it =
        std::find_if(List.begin(), List.end(), [&](const Field& f) { return f.member == member; });
    // This test has to come before the dereference below, since end() refers to no entry. The
    // function returns a reference and so has no value that could mean "not found". Unlike an
    // assert, the abort also takes effect in builds that define NDEBUG.
    if (it == List.end()) std::abort(); // a member that is not in the list: a programming fault
    return *it;
}

} // namespace corvane
