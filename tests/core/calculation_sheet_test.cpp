// The calculation sheet: every printed result worked out again from the values the sheet prints
// and held against the report, a worked sheet of each load type line for line, and what the sheet
// says of loads that are not (or no longer) computed.

#include "core/documents/calculation_sheet.h"

#include "core/documents/summary.h"

#include "core/documents/report_builder.h"
#include "core/seismic/seismic_calc.h"
#include "core/seismic/seismic_tables.h"
#include "core/snow/snow_calc.h"
#include "core/state/job_file.h"
#include "core/wind/wind_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// --- reading the sheet back ---------------------------------------------------------------

// A small evaluator for the sheet's substituted formulas: numbers, + - x / ^, parentheses,
// sqrt( ), min( , ), max( , ); the unit words after a number are passed over. Beside the value it
// keeps how far the value may lie from the calculation's own: each printed number is the single
// the program stored, which stands for its decimal to within half a unit of its last place
// (2^-24 of it), and that error is carried through the arithmetic.
class Expression {
public:
    // Takes the formula without its leading "= ". An object serves for one reading, because i_
    // moves forward and is not set back.
    explicit Expression(std::string text) : t_(std::move(text)) {}

    // The error is an absolute bound in the unit of the value, not a share of it.
    struct Num {
        double v = 0, e = 0; // value, and the error it may carry
    };

    // The whole text must be used up. A word the evaluator does not know leaves a rest, which
    // gives nothing rather than the value of the part before it.
    std::optional<Num> Value() {
        const Num v = Sum();
        Blanks();
        if (failed_ || i_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    // Units are dropped wherever a token may begin, and the loop starts over after each one, so
    // "16884 lbs - 228.87009 lbs" reads as a plain difference.
    void Blanks() {
        for (;;) {
            while (i_ < t_.size() && t_[i_] == ' ')
                ++i_;
            bool unit = false;
            for (const char* u :
                 {"sq ft", "lb-ft", "lbs", "psf", "pcf", "mph", "deg.", "ft", "s"}) {
                const size_t n = std::string(u).size();
                // The character after a unit must not be a letter or digit. Without this the unit
                // "s" would swallow the first letter of "sqrt(".
                if (t_.compare(i_, n, u) == 0 &&
                    (i_ + n == t_.size() ||
                     !std::isalnum(static_cast<unsigned char>(t_[i_ + n])))) {
                    i_ += n;
                    unit = true;
                    break;
                }
            }
            if (!unit) return;
        }
    }
    // Blanks and units before the token are passed over even when the token does not follow. That
    // does no harm, as the next attempt would skip them too.
    bool Eat(const std::string& token) {
        Blanks();
        if (t_.compare(i_, token.size(), token) != 0) return false;
        i_ += token.size();
        return true;
    }
    // Lowest level of the grammar: Sum calls Product, Product calls Power, Power calls Atom, so ^
    // binds tighter than x and /, and these tighter than + and -. Operators of one level are
    // worked from left to right.
    Num Sum() {
        Num v = Product();
        for (;;) {
            if (Eat("+")) {
                const Num b = Product();
                v = {v.v + b.v, v.e + b.e};
            } else if (Eat("- ")) {
                // The token has a blank after the minus, so subtraction is kept apart from a sign
                // as in "(-0.7)", which Atom reads with the number. The errors add here as well,
                // since they may point in opposite directions.
                const Num b = Product();
                v = {v.v - b.v, v.e + b.e};
            } else {
                return v;
            }
        }
    }
    Num Product() {
        Num v = Power();
        for (;;) {
            if (Eat("x ")) {
                const Num b = Power();
                // First-order error of a product: each factor's error counts as often as the other
                // factor is large.
                v = {v.v * b.v, std::abs(v.v) * b.e + std::abs(b.v) * v.e};
            } else if (Eat("/")) {
                const Num b = Power();
                // First-order error of a quotient. For 100 ft / 50 ft it is (100 + 2 x 50) / 50 =
                // 4 times 2^-24 on a value of 2, the sum of the two relative errors.
                v = {v.v / b.v, (v.e + std::abs(v.v / b.v) * b.e) / std::abs(b.v)};
            } else {
                return v;
            }
        }
    }
    // The exponent is taken as exact and the base passes its relative error on, multiplied by the
    // exponent: 1.05^2 carries twice that of 1.05. In "100 ft^0.333" the unit is skipped while
    // looking for the "^", so the power applies to 100.
    Num Power() {
        const Num base = Atom();
        if (!Eat("^")) return base;
        const Num p = Atom();
        const double v = std::pow(base.v, p.v);
        return {v, std::abs(p.v * v) * base.e / std::abs(base.v)};
    }
    Num Atom() {
        Blanks();
        for (const char* f : {"sqrt(", "min(", "max("}) {
            if (!Eat(f)) continue;
            const Num a = Sum();
            // Right for sqrt, whose error is halved relative to its argument; for min and max this
            // first value is replaced below.
            Num v{std::sqrt(a.v), 0.5 * a.e / std::sqrt(a.v)};
            if (std::string(f) != "sqrt(") {
                if (!Eat(",")) failed_ = true;
                const Num b = Sum();
                // Both sides of the comparison are truth values. For min(17.9, 35) they are true
                // and true, so a is taken; for max( with the same numbers they are false and true,
                // so b is taken.
                v = (std::string(f) == "min(") == (a.v < b.v) ? a : b;
                // The larger error of the two is kept, because arguments that nearly tie could
                // have been ranked the other way in the program's own arithmetic.
                v.e = std::max(a.e, b.e);
            }
            if (!Eat(")")) failed_ = true;
            return v;
        }
        if (Eat("(")) {
            const Num v = Sum();
            if (!Eat(")")) failed_ = true;
            return v;
        }
        size_t used = 0;
        try {
            // stod reads a sign and stops at the first character that does not belong to the
            // number; `used` tells how far it went. Where no number begins it throws, and the
            // failure is noted instead of passed on.
            const double v = std::stod(t_.substr(i_), &used);
            i_ += used;
            return {v, std::ldexp(std::abs(v), -24)};
        } catch (const std::exception&) {
            failed_ = true;
            return {};
        }
    }

    std::string t_;
    size_t i_ = 0;
    // Once set it stays set, so the parsing methods can go on with a dummy value and Value alone
    // has to look at it.
    bool failed_ = false;
};

// "= 12.50 psf" -> 12.50 and its number of decimals.
std::optional<std::pair<double, int>> PrintedResult(const std::string& line) {
    // The line must begin with "= " after its indent. A line such as "    V = 90.0 mph (the wind
    // speed map)" has a name before the sign and is not taken.
    const size_t eq = line.find("= ");
    if (eq == std::string::npos || line.find_first_not_of(' ') != eq) return std::nullopt;
    const std::string number = line.substr(eq + 2, line.find(' ', eq + 2) - eq - 2);
    try {
        size_t used = 0;
        const double v = std::stod(number, &used);
        // a number and at most its unit: no formula
        const size_t unitEnd = line.find(' ', eq + 2 + number.size() + 1);
        if (used != number.size() || unitEnd != std::string::npos) return std::nullopt;
        const size_t point = number.find('.');
        // Counts the digits after the point, trailing zeros included: "12.50" has 5 - 2 - 1 = 2
        // decimals. The caller derives its rounding tolerance from this.
        return std::pair{v, point == std::string::npos ? 0 : int(number.size() - point - 1)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Every result line "= value unit" that follows a line of values put in: that value worked out
// again from the printed values must round to the printed result. Returns how many were checked.
int ExpectResultsFollowFromPrintedValues(const Lines& sheet) {
    int checked = 0;
    for (size_t i = 1; i < sheet.size(); ++i) {
        const auto result = PrintedResult(sheet[i]);
        const auto previous = PrintedResult(sheet[i - 1]);
        // Needs a formula directly above the result. Two results in a row have no values between
        // them to work with.
        if (!result || previous) continue; // not a result, or a one-number line before it
        const std::string& put = sheet[i - 1];
        // The line above must be the one with the numbers put in, which starts with "= ". A line
        // with the symbols, such as "V = 2.5 x Av x I", cannot be evaluated and is passed over.
        const size_t eq = put.find("= ");
        if (eq == std::string::npos || put.find_first_not_of(' ') != eq) continue;
        const auto value = Expression(put.substr(eq + 2)).Value();
        EXPECT_TRUE(value) << "cannot read back: " << put;
        if (!value) continue;
        // The result is the single stored (within 2^-24 of the value worked out), rounded to its
        // decimals; the printed values may differ from the singles worked with by no more than
        // their own last place.
        const double half = 0.5 * std::pow(10.0, -result->second);
        const double single = std::ldexp(std::abs(value->v), -24);
        EXPECT_NEAR(value->v, result->first, half + single + value->e + 1e-12) << put << "\n"
                                                                               << sheet[i];
        // Counted so that the caller can demand a minimum; a sheet whose layout no longer matches
        // would otherwise pass with nothing compared.
        ++checked;
    }
    return checked;
}

// The numbers the report prints after " = " on its load lines, which the sheet must print too.
std::vector<std::string> ReportLoads(const CalcState& s) {
    std::vector<std::string> loads;
    for (const std::string& line : BuildReport(s).lines) {
        // rfind with position 0 tests whether the line begins with the word, without searching the
        // rest of it.
        const bool load = line.rfind("Des", 0) == 0 || line.rfind("Design", 0) == 0 ||
                          line.rfind("Total Base Shear", 0) == 0 || line.rfind("Floor ", 0) == 0 ||
                          line.rfind("Width of Drift", 0) == 0;
        const size_t eq = line.find(" = ");
        if (!load || eq == std::string::npos) continue;
        // The number is kept as the report's text up to the next blank, so the sheet must show it
        // with the same decimals.
        loads.push_back(line.substr(eq + 3, line.find(' ', eq + 3) - eq - 3));
    }
    return loads;
}

// Every load of the report stands on the sheet as a result ("= 12.50 psf", "q = 12.50 psf") or
// in a floor table.
void ExpectReportLoadsOnTheSheet(const CalcState& s, const Lines& sheet) {
    std::string text;
    for (const auto& line : sheet)
        text += line + "\n";
    for (const std::string& load : ReportLoads(s)) {
        // The three forms are a result followed by its unit, a table cell with further columns
        // behind it, and the last cell of a table line. The blank in front keeps 12.50 from being
        // found inside 112.50.
        const bool found = text.find("= " + load + " ") != std::string::npos ||
                           text.find(" " + load + "  ") != std::string::npos ||
                           text.find(" " + load + "\n") != std::string::npos;
        EXPECT_TRUE(found) << "the report's " << load << " is not on the sheet";
    }
}

// A worked sheet line for line: a line that differs names itself.
void ExpectLines(const Lines& actual, const Lines& expected) {
    // Runs to the longer of the two lists, so a line too many or too few is reported against
    // "(none)" and does not pass unseen.
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i)
        EXPECT_EQ(i < actual.size() ? actual[i] : "(none)",
                  i < expected.size() ? expected[i] : "(none)")
            << "line " << i;
}

// --- states -------------------------------------------------------------------------------

CalcState Header() {
    // The state the other builders start from: the tables and the report's heading are filled, and
    // no load is computed.
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Warehouse";
    s.ReportEngineer = "A. Engineer";
    s.ReportDate = "12/24/2026";
    return s;
}

// Two floors, shear walls: H 30 ft, D1 60 ft, D2 40 ft; Av 0.2, K 0.67, S 1.2.
CalcState SeismicCase(int buildingType = 1, bool steel = false, float height = 30) {
    // The order matters: the factors, then the period, the number of floors, the floors and last
    // the lateral loads, which draw on all of them. Each step is checked, so a setup that stops is
    // reported here and not as a puzzling difference in a sheet. Floor 1 stands at half the height
    // and floor 2 at the full height.
    CalcState s = Header();
    s.SeismicZone = 3;
    s.SeismicAv = 0.2f;
    s.SeismicImportance = 1;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    const std::string h = PlainNumber(height);
    EXPECT_FALSE(ComputeNaturalPeriod(s, {h, "60", "40", buildingType, steel}).stopped);
    EXPECT_FALSE(EnterFloorCount(s, "2").stopped);
    EXPECT_FALSE(StoreFloor(s, "1", "200000", std::to_string(height / 2)).stopped);
    EXPECT_FALSE(StoreFloor(s, "2", "150000", h).stopped);
    EXPECT_FALSE(CalculateLateralLoads(s).stopped);
    return s;
}

// Takes a state by value and adds its inputs to it, so the load types can be stacked: Wind(s)
// keeps the seismic loads of s and leaves s itself alone.
CalcState Wind(CalcState s = Header()) {
    s.WindExposure = 2;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.05f;
    return s;
}

// The five texts are the entry boxes, and what they mean depends on the structure type; boxes a
// type does not use stay empty. Results of different types gather in the same state, so repeated
// calls build up a job with several structures. A refusal fails the test with the program's first
// message.
void Calc(CalcState& s, int16_t type, std::array<std::string, 5> boxes, int16_t sub = 0) {
    const Outcome out = CalculateWindPressures(s, {std::move(boxes), type, sub});
    EXPECT_FALSE(out.stopped) << (out.messages.empty() ? "" : out.messages.front());
}

// Every structure type, with the sub-options and a ratio between two of a table's ranges.
CalcState EveryWindType() {
    CalcState s = Wind();
    Calc(s, WallStructure, {"10", "30", "100", "50", ""});
    Calc(s, RoofStructure, {"25", "", "60", "40", "25"});
    Calc(s, ArchedRoofStructure, {"20", "32", "40", "", ""}, 1);
    Calc(s, MonoslopeStructure, {"15", "", "140", "200", "12"});
    Calc(s, ChimneyStructure, {"42", "", "40", "", ""}, 3); // H/D 1.05: a gap
    // The member kind is not among Calc's arguments, so it goes into the state before the tower is
    // calculated.
    s.TowerMemberKind = 2;
    Calc(s, TowerStructure, {"60", "200", "50", "", ""}, 1);
    Calc(s, SolidSignStructure, {"2", "14", "30", "", ""});
    Calc(s, OpenSignStructure, {"20", "35", "100", "40", "0.2"}, 1);
    return s;
}

// With these inputs the balanced load is 0.7 x 1 x 30 = 21 psf, a figure that returns in the
// expectations below.
CalcState Snow(CalcState s = Header()) {
    s.GroundSnowLoad = 30;
    s.SnowExposure = 0.7f;
    s.SnowImportance = 1.0f;
    return s;
}

// The roof case comes first, because the angle is applied without naming a case.
void Angle(CalcState& s, int roofCase, const char* angle) {
    SelectRoofCase(s, roofCase);
    EXPECT_FALSE(ApplyRoofAngle(s, angle).stopped);
}

// The inputs are, in order, Wb, Wb1, Wb2, hr, S and whether snow slides. The configuration is not
// one of them, so it is written to the state before the run.
void DriftRun(CalcState& s, int configuration, DriftInputs in) {
    s.DriftCase = static_cast<int16_t>(configuration);
    EXPECT_FALSE(RunDriftCalculation(s, in).stopped);
}

// Puts eight roof cases into one state, four picked as they are and four that need an angle, and
// adds a drift in the configuration asked for.
CalcState EverySnowCase(int configuration = 4, bool sliding = true) {
    CalcState s = Snow();
    for (int c : {FlatRoof, HeatedGreenhouse, MultipleRoofs, UnbalancedMultiPeak})
        EXPECT_FALSE(SelectRoofCase(s, c).stopped);
    Angle(s, SlopedRoof, "40");
    Angle(s, CurvedRoof, "35");
    Angle(s, UnbalancedGable, "45");
    Angle(s, UnbalancedCurved, "20");
    DriftRun(s, configuration, {"100", "60", "20", "8", "5", sliding});
    return s;
}

// Building k of twelve: 3 + k floors of hundreds of thousands of pounds, a building type and
// frame by k; buildings of millions of pounds, whose loads take every digit of their inputs.
CalcState Building(int k) {
    // k % 3 goes through the three building types and k % 2 alternates the frame, so the twelve
    // buildings meet every pairing of the two twice. The height given here serves the natural
    // period; the two floors that come with it are replaced by the pasted ones.
    CalcState big = SeismicCase(1 + k % 3, k % 2 == 0, 60 + 37 * static_cast<float>(k));
    std::string table;
    for (int f = 1; f <= 3 + k; ++f)
        table += std::to_string(123457 * f + 98765 * k) + ".5\t" + std::to_string(12 * f) + "\n";
    EXPECT_FALSE(PasteFloors(big, table).stopped);
    // The loads are worked again because SeismicCase computed them for its own two floors.
    EXPECT_FALSE(CalculateLateralLoads(big).stopped);
    return big;
}

// --- the tests ----------------------------------------------------------------------------

TEST(CalculationSheet, EveryResultFollowsFromThePrintedValuesAndMatchesTheReport) {
    // Each case has a name, which SCOPED_TRACE adds to any failure, since the same checks run over
    // all of them.
    std::vector<std::pair<std::string, CalcState>> cases;
    cases.emplace_back("walls", SeismicCase(1));
    for (int k = 0; k < 12; ++k)
        cases.emplace_back("building " + std::to_string(k), Building(k));
    cases.emplace_back("steel frame", SeismicCase(3, true, 120));
    // The limit governs once 0.07 T passes 0.25, that is for periods above about 3.57 s, hence the
    // great height.
    cases.emplace_back("concrete frame, Ft at 0.25 V", SeismicCase(3, false, 900));
    cases.emplace_back("every wind type", EveryWindType());
    CalcState gable = Snow();
    // The angles 12 and 25 here and 45 in EverySnowCase lie in three different ranges, on either
    // side of the 20 and 30 degrees at which the gable's design loads change.
    Angle(gable, UnbalancedGable, "12");
    cases.emplace_back("gable at 12 deg.", gable);
    CalcState steep = Snow();
    Angle(steep, UnbalancedGable, "25");
    cases.emplace_back("gable at 25 deg.", steep);
    for (int configuration = 1; configuration <= 4; ++configuration)
        for (bool sliding : {false, true}) {
            CalcState s = EverySnowCase(configuration, sliding);
            cases.emplace_back(
                "snow, drift " + std::to_string(configuration) + (sliding ? " sliding" : ""), s);
        }
    // hb is 21 / 17.9 = 1.17 ft, so a step of 1.5 ft leaves 0.33 ft clear. A roof of 300 ft gives
    // a drift height of about 5.7 ft before sliding, far more than the step can hold.
    CalcState low = Snow(); // a drift limited by the step: hr just above hb
    DriftRun(low, 1, {"300", "", "", "1.5", "", true});
    cases.emplace_back("drift limited by the step", low);
    // Every job of the job corpus, as it comes.
    for (const auto& entry : std::filesystem::directory_iterator(CORVANE_JOB_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // A corpus file that cannot be read as a job is left out here; this test is about the
        // sheets of jobs that load.
        if (auto job = ReadJob(text.str(), error))
            cases.emplace_back(entry.path().filename().string(), job->state);
    }
    ASSERT_GT(cases.size(), 15u);

    int checked = 0;
    for (const auto& [name, s] : cases) {
        SCOPED_TRACE(name);
        const ReportLines sheet = BuildCalculationSheet(s);
        EXPECT_TRUE(sheet.faults.empty());
        checked += ExpectResultsFollowFromPrintedValues(sheet.lines);
        ExpectReportLoadsOnTheSheet(s, sheet.lines);
    }
    // Guards against a run in which the helper no longer recognises the result lines and so
    // compares almost nothing.
    EXPECT_GT(checked, 200);
}

// The floor table's columns add up: the shares to 1, the forces to V, the storey shear below the
// first floor is V, and the overturning moment at the base is the sum of F_x h_x.
TEST(CalculationSheet, FloorTablesAddUp) {
    // The pasted text begins with a heading line, and the three floors below it replace the two of
    // SeismicCase. Their products are 10000, 50000 and 54000, together 114000, so the shares are
    // about 0.088, 0.439 and 0.474.
    CalcState s = SeismicCase();
    EXPECT_FALSE(PasteFloors(s, "w\th\n1000\t10\n2500\t20\n1800\t30\n").stopped);
    EXPECT_FALSE(CalculateLateralLoads(s).stopped);
    const CalculationSteps steps = SeismicSteps(s);
    // A step that is not found gives an empty table, and the check of the row count that follows
    // then ends the test before a row is read.
    const auto table = [&](const std::string& name) {
        const auto it = std::find_if(steps.begin(), steps.end(),
                                     [&](const CalculationStep& st) { return st.name == name; });
        EXPECT_NE(it, steps.end()) << name;
        return it == steps.end() ? StepTable{} : it->table;
    };
    const StepTable floors = table("Floor weights and heights");
    ASSERT_EQ(floors.rows.size(), 3u);
    // The fourth column, index 3, holds the share, after weight, height and their product.
    double share = 0;
    for (const auto& row : floors.rows)
        share += row[3];
    EXPECT_NEAR(share, 1, 1e-9);
    for (const auto& [dir, v] :
         {std::pair{"width", s.BaseShearWidth}, std::pair{"depth", s.BaseShearDepth}}) {
        SCOPED_TRACE(dir);
        const StepTable t = table(std::string("Lateral loads, ") + dir + " direction");
        // Three floors and the row for the base.
        ASSERT_EQ(t.rows.size(), 4u);
        ASSERT_EQ(t.rowNames.back(), "Base");
        double sum = 0, moment = 0;
        // Table rows count from 0 and the floors in the state from 1, so row i belongs to floor i
        // + 1.
        for (int i = 0; i < 3; ++i) {
            sum += t.rows[i][0];
            moment += t.rows[i][0] * s.FloorHeights[i + 1];
            // The table works in double; narrowed to float, its force must be exactly the one
            // stored for that floor.
            EXPECT_EQ(static_cast<float>(t.rows[i][0]),
                      (dir[0] == 'w' ? s.FloorForceWidth : s.FloorForceDepth)[i + 1]);
        }
        // The tolerances here and below are shares of the expected value, so they do not depend on
        // the size of the building.
        EXPECT_NEAR(sum, v, 1e-3 * v);
        EXPECT_NEAR(t.rows[0][1], v, 1e-3 * v); // below floor 1
        EXPECT_NEAR(t.rows[3][1], v, 1e-3 * v); // at the base
        EXPECT_NEAR(t.rows[3][2], moment, 1e-6 * moment);
        // At floor 2: the force of floor 3 times the 10 ft between them.
        EXPECT_NEAR(t.rows[1][2], t.rows[2][0] * 10, 1e-6 * t.rows[1][2]);
        // No floor stands above the top one, so its moment is an exact zero and needs no
        // tolerance.
        EXPECT_EQ(t.rows[2][2], 0);
    }
}

// Sums, storey shears and moments are worked in double: the storey shear at the base is V to
// the printed cent and sum(w h) is the sum of its column, whatever the single nearest them.
TEST(CalculationSheet, SumsAndShearsAreNotSingles) {
    // The sum is 4043000 x 100 + 4043000 x 200 = 1212900000. Singles of that size lie 128 apart
    // and the nearest is 1212899968, so a sum kept as a single would print a different figure.
    CalcState s = SeismicCase(1, false, 200);
    EXPECT_FALSE(PasteFloors(s, "4043000\t100\n4043000\t200\n").stopped);
    EXPECT_FALSE(CalculateLateralLoads(s).stopped);
    const Lines sheet = BuildCalculationSheet(s).lines;
    EXPECT_NE(std::find(sheet.begin(), sheet.end(),
                        "    sum(w h) = 1212900000.00 lb-ft (the sum of the column w_x h_x of the "
                        "floor table)"),
              sheet.end());
    for (int k = 0; k < 12; ++k) {
        const CalcState big = Building(k);
        std::vector<std::string> bases;
        for (const std::string& line : BuildCalculationSheet(big).lines)
            if (line.rfind("     Base ", 0) == 0) {
                // The name takes up the first ten characters. The force column of the base row is
                // blank, so the first cell read after it is the storey shear.
                std::istringstream cells(line.substr(10));
                std::string shear;
                cells >> shear;
                bases.push_back(shear);
            }
        // Two rows are expected, width before depth, and compared as text, so the printed cents
        // must agree.
        EXPECT_EQ(bases, (std::vector<std::string>{Format(big.BaseShearWidth, "0.00"),
                                                   Format(big.BaseShearDepth, "0.00")}))
            << "building " << k;
    }
}

TEST(CalculationSheet, WorkedSeismicSheet) {
    // SeismicCase writes the factors as numbers without picking rows. The sheet can still quote a
    // row for each, because 1.00, 0.67 and 1.20 occur once in their tables.
    const Lines expected = {
        "     Warehouse",
        "     BY: A. Engineer",
        "     DATE: 12/24/2026",
        " ",
        "CALCULATION SHEET",
        "The working of each stored load: formula, values put in, table and row, result.",
        " ",
        "SITE",
        "****",
        "No site chosen: the zone, wind speed and ground snow load are as entered.",
        " ",
        "SEISMIC (EARTH QUAKE LOADS)",
        "***************************",
        "Acceleration coefficient",
        "    Av = 0.200 (the seismic zone map: zone 3)",
        "Importance factor",
        "    I = 1.00 (the importance table: ALL STRUCTURES EXCEPT THOSE LISTED BELOW)",
        "Horizontal force factor",
        "    K = 0.67 (the K table: For Special Frames, see 1113.9.3.1 & 1113.9.3.3)",
        "Soil factor",
        "    S = 1.20 (the soil profile table: Deep deposits of stiff soils > 200 ft deep (stable "
        "sands, gravel or stiff clay))",
        "Natural period, width direction (shear walls, exterior concrete frames, braced frames or "
        "isolated shear walls)",
        "    T = 0.05 x H / sqrt(D)",
        "      = 0.05 x 30 ft / sqrt(60 ft)",
        "      = 0.194 s",
        "Natural period, depth direction (shear walls, exterior concrete frames, braced frames or "
        "isolated shear walls)",
        "    T = 0.05 x H / sqrt(D)",
        "      = 0.05 x 30 ft / sqrt(40 ft)",
        "      = 0.237 s",
        "Seismic coefficient, width direction",
        "    C = 0.12 (the code's upper limit, as 1 / (15 sqrt(T)) = 0.1514959 is larger)",
        "Seismic coefficient, depth direction",
        "    C = 0.12 (the code's upper limit, as 1 / (15 sqrt(T)) = 0.136892 is larger)",
        "Total weight of the building",
        "    W = 350000.00 lbs (the sum of the floor weights w_x of the floor table)",
        "Base shear, width direction (2.5 Av stands for the zone coefficient Z)",
        "    V = 2.5 x Av x I x K x C x S x W",
        "      = 2.5 x 0.2 x 1 x 0.67 x 0.12 x 1.2 x 350000 lbs",
        "      = 16884.00 lbs",
        "Force at the top floor, width direction (Ft = 0.07 T V, at most 0.25 V (the program's "
        "limit))",
        "    Ft = 0.07 x T x V",
        "       = 0.07 x 0.19364917 s x 16884 lbs",
        "       = 228.87 lbs",
        "Base shear, depth direction (2.5 Av stands for the zone coefficient Z)",
        "    V = 2.5 x Av x I x K x C x S x W",
        "      = 2.5 x 0.2 x 1 x 0.67 x 0.12 x 1.2 x 350000 lbs",
        "      = 16884.00 lbs",
        "Force at the top floor, depth direction (Ft = 0.07 T V, at most 0.25 V (the program's "
        "limit))",
        "    Ft = 0.07 x T x V",
        "       = 0.07 x 0.23717083 s x 16884 lbs",
        "       = 280.31 lbs",
        "Sum of the floors' weights times heights",
        "    sum(w h) = 7500000.00 lb-ft (the sum of the column w_x h_x of the floor table)",
        "Floor weights and heights",
        "    share = w_x h_x / sum(w h)",
        "    Floor  w_x (lbs)  h_x (ft)  w_x h_x (lb-ft)  share",
        "        1  200000.00      15.0       3000000.00    0.4",
        "        2  150000.00      30.0       4500000.00    0.6",
        "Lateral loads, width direction",
        "    F_x = (V - Ft) x w_x h_x / sum(w h), plus Ft at the top floor",
        "        = (16884 lbs - 228.87009 lbs) x w_x h_x / sum(w h), plus Ft at the top floor",
        "    V_x = the forces at and above floor x; M_x = the forces above floor x times their "
        "heights above it",
        "    Floor  F_x (lbs)  Storey shear V_x (lbs)  Overturning moment M_x (lb-ft)",
        "        1    6662.05                16884.00                       153329.22",
        "        2   10221.95                10221.95                            0.00",
        "     Base                           16884.00                       406589.22",
        "Lateral loads, depth direction",
        "    F_x = (V - Ft) x w_x h_x / sum(w h), plus Ft at the top floor",
        "        = (16884 lbs - 280.30746 lbs) x w_x h_x / sum(w h), plus Ft at the top floor",
        "    V_x = the forces at and above floor x; M_x = the forces above floor x times their "
        "heights above it",
        "    Floor  F_x (lbs)  Storey shear V_x (lbs)  Overturning moment M_x (lb-ft)",
        "        1    6641.48                16884.00                       153637.84",
        "        2   10242.52                10242.52                            0.00",
        "     Base                           16884.00                       406897.84",
        " ",
        "WIND LOADS",
        "**********",
        "No wind pressures are computed.",
        " ",
        "SNOW LOADS",
        "**********",
        "No snow loads are computed.",
        " ",
        "NOTES ON THE METHOD",
        "*******************",
        "- C x S is used as the formula gives it, without an upper limit (C alone is taken at "
        "most 0.12).",
        "- Ft = 0.07 T V is applied at every period T, never above 0.25 V; here the limit does "
        "not govern.",
        " ",
        "END OF CALCULATION SHEET",
    };
    const Lines sheet = BuildCalculationSheet(SeismicCase()).lines;
    // Compares the whole sheet, so the sections without loads and the notes are held to the letter
    // as well.
    ExpectLines(sheet, expected);
}

// The lines of the sheet from its wind section's title to the next section's.
Lines Section(const Lines& sheet, const std::string& title, const std::string& next) {
    // Ends before the next title and drops the blank line in front of it. A title that is not
    // there gives an empty section, since both searches then end at the sheet's end.
    const auto from = std::find(sheet.begin(), sheet.end(), title);
    const auto to = std::find(from, sheet.end(), next);
    return Lines(from, to == sheet.end() ? to : to - 1);
}

// I^2 is 1.1025, so the bottom of the windward wall gets 25 x 1.1025 x 0.8 = 22.05 psf. The
// chimney has H/D = 40 / 8 = 5, inside the range 1.1 to 7. Its height of 40 ft is read from the
// row for 40 to 60 ft, not from 20 to 40 ft: a height on an edge belongs to the upper range.
TEST(CalculationSheet, WorkedWindSheet) {
    CalcState s = Wind();
    Calc(s, WallStructure, {"10", "30", "100", "50", ""});
    // Sub-option 1 is the square base, which has a coefficient for each of two wind directions and
    // so gives two pressures.
    Calc(s, ChimneyStructure, {"40", "", "8", "", ""}, 1);
    const Lines expected = {
        "WIND LOADS",
        "**********",
        "Basic wind speed",
        "    V = 90.0 mph (the wind speed map)",
        "Importance factor",
        "    I = 1.05 (the importance table: All structures except those listed below (Within 100 "
        "miles from Gulf or Atlantic coast))",
        "Exposure C: Open terrain with scattered obstructions, flat open country or grasslands "
        "(the "
        "exposure table)",
        "Wall",
        "----",
        "Windward wall coefficient",
        "    C = 0.8 (the wall table: windward wall)",
        "Side wall coefficient",
        "    C = -0.7 (the wall table: side walls)",
        "Plan ratio",
        "    L/B = L / B",
        "        = 100 ft / 50 ft",
        "        = 2",
        "Leeward wall coefficient",
        "    C = -0.3 (the wall table: leeward wall, L/B above 1 and below 4)",
        "Velocity pressure at H1 = 10 ft",
        "    q = 25 psf (the velocity pressure table: exposure C, below 20 ft, 90 mph)",
        "Velocity pressure at H2 = 30 ft",
        "    q = 27 psf (the velocity pressure table: exposure C, 20 to 40 ft, 90 mph)",
        "Design pressure, windward wall, bottom",
        "    p = q x I^2 x C",
        "      = 25 psf x 1.05^2 x 0.8",
        "      = 22.05 psf",
        "Design pressure, windward wall, top",
        "    p = q x I^2 x C",
        "      = 27 psf x 1.05^2 x 0.8",
        "      = 23.81 psf",
        "Design pressure, side wall, bottom",
        "    p = q x I^2 x C",
        "      = 25 psf x 1.05^2 x (-0.7)",
        "      = -19.29 psf",
        "Design pressure, side wall, top",
        "    p = q x I^2 x C",
        "      = 27 psf x 1.05^2 x (-0.7)",
        "      = -20.84 psf",
        "Design pressure, leeward wall, bottom",
        "    p = q x I^2 x C",
        "      = 25 psf x 1.05^2 x (-0.3)",
        "      = -8.27 psf",
        "Design pressure, leeward wall, top",
        "    p = q x I^2 x C",
        "      = 27 psf x 1.05^2 x (-0.3)",
        "      = -8.93 psf",
        "Chimneys & Tanks",
        "----------------",
        "Velocity pressure at H = 40 ft",
        "    q = 31 psf (the velocity pressure table: exposure C, 40 to 60 ft, 90 mph)",
        "Height over least dimension",
        "    H/D = H / D",
        "        = 40 ft / 8 ft",
        "        = 5",
        "Coefficient, wind normal to a face",
        "    C = 1.4 (the chimney and tank table: square base, H/D in 1.1 to 7)",
        "Coefficient, wind along the diagonal",
        "    C = 1.1 (the chimney and tank table: square base, H/D in 1.1 to 7)",
        "Design pressure, chimney or tank, normal to a face",
        "    p = q x I^2 x C",
        "      = 31 psf x 1.05^2 x 1.4",
        "      = 47.85 psf",
        "Design pressure, chimney or tank, along the diagonal",
        "    p = q x I^2 x C",
        "      = 31 psf x 1.05^2 x 1.1",
        "      = 37.60 psf",
    };
    ExpectLines(Section(BuildCalculationSheet(s).lines, "WIND LOADS", "SNOW LOADS"), expected);
}

// The density is 0.13 x 30 + 14 = 17.9 pcf, and the balanced depth 21 / 17.9 = 1.17 ft. The drift
// of 3.51 ft grows by 1.4 to 4.92 ft with sliding snow, and the top load is 17.9 x (4.92 + 1.17) =
// 109 psf. Four times that drift height is 19.67 ft, less than 4 x 8.83 = 35.31 ft, so the least
// width applies.
TEST(CalculationSheet, WorkedSnowSheet) {
    CalcState s = Snow();
    EXPECT_FALSE(SelectRoofCase(s, FlatRoof).stopped);
    // At 25 degrees the leeward side carries 1.25 x 21 = 26.25 psf and the windward side nothing,
    // so one design load is listed.
    Angle(s, UnbalancedGable, "25");
    DriftRun(s, 1, {"100", "", "", "10", "", true});
    const Lines expected = {
        "SNOW LOADS",
        "**********",
        "Ground snow load",
        "    pg = 30 psf (the ground snow map)",
        "Exposure factor",
        "    Ce = 0.70 (the exposure table: All other structures)",
        "Importance factor",
        "    I = 1.00 (the importance table: All buildings, except those listed below)",
        "Flat Roofs < 30 deg.",
        "--------------------",
        "Roof case: Flat Roofs < 30 deg. (the structure type list)",
        "Balanced roof snow load (the program's Ce table carries the code's factor 0.7)",
        "    P = Ce x I x pg",
        "      = 0.7 x 1 x 30 psf",
        "      = 21.00 psf",
        "Unbalanced Load for Hip and Gable Roofs",
        "---------------------------------------",
        "Roof case: Unbalanced Load for Hip and Gable Roofs (the structure type list)",
        "Balanced roof snow load (the program's Ce table carries the code's factor 0.7)",
        "    P = Ce x I x pg",
        "      = 0.7 x 1 x 30 psf",
        "      = 21.00 psf",
        "Roof angle",
        "    A = 25 deg. (as entered)",
        "Design snow load, leeward side (A above 20 and below 30 deg.: no load on the windward "
        "side)",
        "    Ps = 1.25 x P",
        "       = 1.25 x 21 psf",
        "       = 26.25 psf",
        "Surcharge due to Drifts & Sliding snow, configuration 1, with sliding snow",
        "--------------------------------------------------------------------------",
        "Drift configuration: Lower Roof, with Wb = 100 ft, hr = 10 ft as entered",
        "Balanced roof snow load (the program's Ce table carries the code's factor 0.7)",
        "    pf = Ce x I x pg",
        "       = 0.7 x 1 x 30 psf",
        "       = 21.00 psf",
        "Snow density",
        "    gamma = min(0.13 x pg + 14, 35)",
        "          = min(0.13 x 30 psf + 14, 35)",
        "          = 17.9 pcf",
        "Balanced snow depth",
        "    hb = pf / gamma",
        "       = 21 psf / 17.9 pcf",
        "       = 1.1731844 ft",
        "Drift height from the roof length Wb",
        "    hd = 0.43 x Wb^0.333 x (pg + 10)^0.25 - 1.5",
        "       = 0.43 x 100 ft^0.333 x (30 psf + 10)^0.25 - 1.5",
        "       = 3.5116813 ft",
        "Clear height above the balanced snow",
        "    hc = hr - hb",
        "       = 10 ft - 1.1731844 ft",
        "       = 8.826816 ft",
        "Drift height with sliding snow, hd",
        "    hd = 1.4 x hd",
        "       = 1.4 x 3.5116813 ft",
        "       = 4.9163537 ft",
        "Design snow load at the top of the drift",
        "    pt = gamma x (hd + hb)",
        "       = 17.9 pcf x (4.9163537 ft + 1.1731844 ft)",
        "       = 109.00 psf",
        "Drift surcharge above the balanced load",
        "    pd = pt - pf",
        "       = 109.00273 psf - 21 psf",
        "       = 88.00 psf",
        "Design snow load at the bottom of the drift",
        "    pf = 21.00 psf (the balanced roof snow load)",
        "Width of the drift (the least width 4 (hr - hb) applies: 19.66541 ft is not above it)",
        "    w = 4 x hc",
        "      = 4 x 8.826816 ft",
        "      = 35.31 ft",
    };
    const Lines sheet =
        Section(BuildCalculationSheet(s).lines, "SNOW LOADS", "NOTES ON THE METHOD");
    ExpectLines(sheet, expected);
}

// Nothing computed: one line a section. A result cleared because an input changed leaves no
// steps behind, and a refused calculation adds none.
// A roof projection's lengths as entered and as the 25 ft limit takes them.
TEST(CalculationSheet, ProjectionLengthsAsEnteredAndAsUsed) {
    // Each row has one length above 25 ft and one below, on changing sides, which shows that each
    // length is limited by itself and that the words "taken as 25 ft" go with the right one.
    const std::pair<DriftInputs, const char*> rows[] = {
        {{"", "40", "10", "8", "", false},
         "Roof lengths feeding the projection, each taken at most 25 ft: Wb1 = 40 ft, taken as "
         "25 ft; Wb2 = 10 ft"},
        {{"", "12.5", "30", "8", "", false},
         "Roof lengths feeding the projection, each taken at most 25 ft: Wb1 = 12.5 ft; Wb2 = 30 "
         "ft, taken as 25 ft"},
    };
    for (const auto& [in, line] : rows) {
        CalcState s = Snow();
        DriftRun(s, 3, in);
        const Lines sheet = BuildCalculationSheet(s).lines;
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), line), sheet.end()) << line;
    }
}

// A projection and a corner have a drift on each side: the top load of each, limited to the full
// step as the top load is, then the higher as the design load.
TEST(CalculationSheet, EachSidesTopLoad) {
    // Gives a step's title and the three lines below it: formula, values put in, result. An empty
    // answer means that the title is not on the sheet.
    auto after = [](const Lines& sheet, const std::string& line) {
        const auto at = std::find(sheet.begin(), sheet.end(), line);
        return at == sheet.end() || at + 3 >= sheet.end() ? Lines{} : Lines(at, at + 4);
    };
    CalcState s = Snow();
    DriftRun(s, 3, {"", "20", "8", "8", "", false});
    Lines sheet = BuildCalculationSheet(s).lines;
    const std::string side = "Design snow load at the top of the drift, side ";
    EXPECT_EQ(after(sheet, side + "1")[1], "    pt1 = gamma x (hd1 + hb)");
    EXPECT_EQ(after(sheet, side + "2")[1], "    pt2 = gamma x (hd2 + hb)");
    const Lines top = after(sheet, "Design snow load at the top of the drift");
    ASSERT_EQ(top.size(), 4u);
    // Cuts off what stands before the equals sign, so results can be compared although their lines
    // may be indented differently.
    auto result = [](const std::string& line) { return line.substr(line.find("= ")); };
    EXPECT_EQ(result(top[3]), result(after(sheet, side + "1")[3])); // Wb1 feeds the higher drift
    EXPECT_NE(result(after(sheet, side + "2")[3]), result(top[3]));
    // A low step limits each side's load to gamma hr.
    s = Snow();
    // The full step of 2 ft holds 17.9 x 2 = 35.8 psf, which is the load both sides are limited
    // to.
    DriftRun(s, 4, {"", "100", "60", "2", "", false});
    sheet = BuildCalculationSheet(s).lines;
    for (const char* n : {"1", "2"}) {
        // Matches the beginning of the title, up to the number of the side's hd; the rest of it is
        // not compared.
        const std::string name = side + n + " (limited to the full step: gamma (hd" + n;
        const auto line = std::find_if(sheet.begin(), sheet.end(),
                                       [&](const std::string& l) { return l.rfind(name, 0) == 0; });
        ASSERT_NE(line, sheet.end()) << n;
        EXPECT_EQ(line[1], std::string("    pt") + n + " = gamma x hr");
    }
    // One side alone (a lower roof) has no side loads.
    s = Snow();
    DriftRun(s, 1, {"100", "", "", "10", "", false});
    EXPECT_TRUE(after(BuildCalculationSheet(s).lines, side + "1").empty());
}

// The sheet ends with the rules of the method its figures rest on, each once, and only those
// that apply to the job; the summary points to them.
TEST(CalculationSheet, NotesOnTheMethod) {
    // Left open at the end, because the words that follow depend on whether the limit governs; the
    // same goes for `least` below.
    const std::string ft = "Ft = 0.07 T V is applied at every period T, never above 0.25 V; ";
    const std::string cs = "C x S is used as the formula gives it, without an upper limit (C "
                           "alone is taken at most 0.12).";
    const std::string ratio = "A ratio is rounded to 6 significant digits before it meets a "
                              "table, so that a ratio equal to a table's edge in its decimals "
                              "counts as that edge.";
    const std::string walls = "The leeward and the side walls are given at H1 as well as at H2: "
                              "the value of the larger magnitude serves the whole wall.";
    const std::string gap = "A ratio or a slope between two ranges of a code table takes the "
                            "larger of the two neighbouring coefficients.";
    const std::string slope = "The slope factor Cs = 1 - (A - 30) / 40 is used as the formula "
                              "gives it, above 1 for slopes under 30 deg.";
    const std::string valley =
        "The valley load of a multi-peak roof is taken at 3 times its balanced load.";
    const std::string least = "The drift width w is never taken below 4 (hr - hb)";
    CalcState longPeriod = SeismicCase();
    // 0.07 x 4 = 0.28 passes 0.25 in the width direction, while the depth keeps its period of
    // about 0.24 s. The note must therefore name the width alone. The loads are worked again
    // afterwards, as Ft comes from the period.
    longPeriod.PeriodWidth = 4; // 0.07 T V above 0.25 V
    ASSERT_FALSE(CalculateLateralLoads(longPeriod).stopped);
    CalcState walled = Wind();
    Calc(walled, WallStructure, {"10", "30", "100", "50", ""});
    CalcState gapped = Wind();
    // L/B is 22 / 40 = 0.55.
    Calc(gapped, MonoslopeStructure, {"20", "", "22", "40", "5"}); // L/B between 0.5 and 0.6
    CalcState sloped = Snow();
    // At 20 degrees the formula gives Cs = 1 - (20 - 30) / 40 = 1.25, the case the note on slopes
    // speaks of.
    Angle(sloped, SlopedRoof, "20");
    CalcState peaks = Snow();
    EXPECT_FALSE(SelectRoofCase(peaks, UnbalancedMultiPeak).stopped);
    CalcState governs = Snow(), wide = Snow();
    // With hb at 1.17 ft, the step of 10 ft gives 4 x 8.83 = 35.31 ft against 4 x 3.51 = 14.05 ft.
    // In the second run the step of 2 ft gives 4 x 0.83 = 3.31 ft, which the 10 ft of S alone
    // exceeds.
    DriftRun(governs, 1, {"100", "", "", "10", "", false}); // 4 (hr - hb) above 4 hd
    DriftRun(wide, 2, {"100", "", "", "2", "10", false});   // 4 hd + S above 4 (hr - hb)
    const struct {
        const char* what;
        CalcState s;
        std::vector<std::string> notes;
    } rows[] = {
        {"nothing computed", Header(), {}},
        {"the limit of Ft governs",
         longPeriod,
         {cs, ft + "here the limit governs in the width direction."}},
        {"walls", walled, {ratio, walls}},
        {"a slope between two ranges", gapped, {ratio, gap}},
        {"a slope under 30 deg.", sloped, {slope}},
        {"a multi-peak roof", peaks, {valley}},
        {"the least width governs",
         governs,
         {least +
          ": here the least width governs, 4 (hr - hb) = 35.31 ft against 4 hd = 14.05 ft."}},
        {"the least width does not", wide, {least + "; here it does not govern."}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The whole list is compared, so a note too many or in the wrong place fails as well as a
        // missing one.
        EXPECT_EQ(MethodNotes(r.s), r.notes);
        const Lines sheet = BuildCalculationSheet(r.s).lines;
        const auto at = std::find(sheet.begin(), sheet.end(), "NOTES ON THE METHOD");
        // The section's title must be absent exactly when there are no notes; a job without
        // computed loads gets no empty section.
        EXPECT_EQ(at == sheet.end(), r.notes.empty());
        for (const std::string& note : r.notes)
            EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "- " + note), 1) << note;
        const Lines summary = BuildSummary(r.s).lines;
        // The summary's pointer follows the same rule: once if there are notes, otherwise not at
        // all.
        EXPECT_EQ(std::count(summary.begin(), summary.end(),
                             "The rules of the method these figures rest on: the calculation "
                             "sheet's Notes on the method."),
                  r.notes.empty() ? 0 : 1);
    }
}

TEST(CalculationSheet, NothingComputedAndClearedResults) {
    const Lines none = BuildCalculationSheet(Header()).lines;
    for (const char* line : {"No seismic loads are computed.", "No wind pressures are computed.",
                             "No snow loads are computed."})
        EXPECT_EQ(std::count(none.begin(), none.end(), line), 1) << line;
    // Seven lines for the heading and the introduction, four for the site, four for each of the
    // three sections and the closing line: 7 + 4 + 12 + 1 = 24.
    EXPECT_EQ(none.size(), 24u); // the header, the site, three sections, the end

    CalcState s = SeismicCase();
    // The three load types are stacked on one state, so the sheet below has results in each
    // section before they are cleared.
    CalcState w = Wind(s);
    Calc(w, WallStructure, {"10", "30", "100", "50", ""});
    CalcState all = Snow(w);
    EXPECT_FALSE(SelectRoofCase(all, FlatRoof).stopped);
    DriftRun(all, 1, {"100", "", "", "10", "", false});
    const Lines full = BuildCalculationSheet(all).lines;
    for (const char* line : {"No seismic loads are computed.", "No wind pressures are computed.",
                             "No snow loads are computed."})
        EXPECT_EQ(std::count(full.begin(), full.end(), line), 0) << line;

    // Writing a field does not clear anything by itself; the call for the changed inputs after it
    // does. That pair is needed for each load type.
    all.SeismicImportance = 0; // the loads go with the factor
    SeismicInputsChanged(all, false);
    all.BaseWindSpeed = 85; // no column of the table
    // One text for the one wall calculated; the snow inputs below give two, for the flat roof and
    // for the drift.
    EXPECT_EQ(WindInputsChanged(all).size(), 1u);
    all.SnowExposure = 0;
    EXPECT_EQ(SnowInputsChanged(all).size(), 2u);
    // Nothing but the wind on the building, which says once why it is not worked out.
    EXPECT_EQ(BuildCalculationSheet(all).lines, [&] {
        // Built from a state with nothing computed plus the wind message. The cleared job still
        // holds its zone, soil factor and ground snow load, so equality also shows that inputs
        // without results leave no trace on the sheet.
        CalcState empty = Header();
        Lines lines = BuildCalculationSheet(empty).lines;
        const auto at = std::find(lines.begin(), lines.end(), "No wind pressures are computed.");
        lines.insert(at + 1, {"Wind on the building", "--------------------",
                              "Wind on the building is not worked out: The code's table has no "
                              "velocity pressure for a basic wind speed of 85 mph: pick 70, 80, "
                              "90, 100 or 110 mph with Wind Speed."});
        return lines;
    }());

    // A drift that finds none stores no load, and the sheet shows no drift steps.
    CalcState far = Snow();
    // DriftRun also checks that the run did not stop: finding no drift is a normal outcome, not a
    // refusal.
    DriftRun(far, 2, {"100", "", "", "10", "25", false});
    EXPECT_TRUE(SnowSteps(far).empty());
}

// A job from before the program kept the rows of K and the wind importance: both factors are
// held by several rows, so the sheet names their tables alone. Picked again, the rows go into
// the job, onto the sheet and come back with the job; nothing else of the sheet changes.
TEST(CalculationSheet, OlderJobsNameTheTableAndPickedRowsComeBackWithTheJob) {
    std::ifstream in(std::string(CORVANE_JOB_CORPUS) + "/worked.cdl", std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the file is read whole.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    auto job = ReadJob(text, error);
    ASSERT_TRUE(job) << error;
    const Lines old = BuildCalculationSheet(job->state).lines;
    const std::pair<std::string, std::string> picked[] = {
        {"    K = 1.00 (from the K table)", "    K = 1.00 (the K table: Ordinary Steel Frames)"},
        {"    I = 1.00 (from the importance table)",
         "    I = 1.00 (the importance table: Low hazard structures (Within 100 miles from Gulf "
         "or Atlantic coast))"},
    };
    // The expected sheet is the old one with two lines exchanged, which is how the test shows that
    // nothing else moves.
    Lines expected = old;
    for (const auto& [before, after] : picked) {
        // Each line must occur exactly once, or the replacement would miss it or touch a second
        // place.
        ASSERT_EQ(std::count(old.begin(), old.end(), before), 1) << before;
        std::replace(expected.begin(), expected.end(), before, after);
    }
    CalcState& s = job->state;
    // Row 10 of the K table and row 8 of the wind importance both hold 1.0, the value the job
    // already has. The loads therefore stay as they were and the named row is all that is new.
    ASSERT_TRUE(TakeSeismicSelection(s, SeismicList::ForceFactorList, 10));
    const auto redone = SeismicInputsChanged(s, false);
    // There must be an outcome, so the loads were worked again, and it must not have stopped.
    ASSERT_TRUE(redone && !redone->stopped);
    ASSERT_TRUE(SelectWindImportance(s, 8));
    EXPECT_TRUE(WindInputsChanged(s).empty());
    // The sheet is built from the job after writing and reading it back, so a row missing from the
    // file would show up as the old line.
    const auto back = ReadJob(WriteJob(s, job->windows), error);
    ASSERT_TRUE(back) << error;
    ExpectLines(BuildCalculationSheet(back->state).lines, expected);
}

// The program applies 0.07 T V at every period, so the limit of 0.25 V is the program's.
TEST(CalculationSheet, TheTopForceLimitIsTheProgramsRule) {
    const Lines sheet = BuildCalculationSheet(SeismicCase(3, false, 900)).lines;
    // The title is counted once because it names its direction; the formula has no direction in it
    // and stands twice, once for each.
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(),
                         "Force at the top floor, width direction (Ft = 0.07 T V, at most 0.25 V "
                         "(the program's limit): 0.07 T V would be larger)"),
              1);
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "    Ft = 0.25 x V"), 2);
}

// The sheet begins with the report's own header, the site's line with it when one is chosen.
TEST(CalculationSheet, HeaderIsTheReports) {
    // The site's name and coordinates are filled both times and only SiteChosen differs, so the
    // flag alone decides whether the site line appears.
    for (int16_t chosen : {0, 1}) {
        CalcState s = Header();
        s.SiteName = "Springfield, IL 62701";
        s.SiteLatitude = 39.8f;
        s.SiteLongitude = -89.65f;
        s.SiteChosen = chosen;
        const Lines sheet = BuildCalculationSheet(s).lines;
        const Lines report = BuildReport(s).lines;
        // Title, engineer, date and a blank line make four; a chosen site adds one.
        const size_t header = chosen ? 5 : 4;
        ASSERT_GT(sheet.size(), header);
        EXPECT_EQ(Lines(sheet.begin(), sheet.begin() + header),
                  Lines(report.begin(), report.begin() + header));
        EXPECT_EQ(sheet[header], "CALCULATION SHEET");
        // `chosen` serves as the expected count: no site line for 0, one for 1. The longitude is
        // stored as -89.65 and printed as 89.65 W.
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(),
                             "     SITE: Springfield, IL 62701 (39.80 N, 89.65 W)"),
                  chosen);
    }
}

TEST(CalculationSheet, AGapBetweenRangesIsNotedAtItsCoefficient) {
    const CalculationSteps steps = WindSteps(EveryWindType());
    // Takes the first step that carries a note. In EveryWindType this is the chimney with H/D = 42
    // / 40 = 1.05, so the structure types before it must have none.
    const auto gap = std::find_if(steps.begin(), steps.end(),
                                  [](const CalculationStep& st) { return !st.note.empty(); });
    ASSERT_NE(gap, steps.end());
    // The note is a full sentence with the ratio in it, while the source below is the wording for
    // the table reference and names the two ranges without the ratio.
    EXPECT_EQ(gap->note, "H/D = 1.05 lies between the code's ranges 0 to 1 and 1.1 to 7: the "
                         "larger coefficient is used.");
    EXPECT_EQ(gap->source, "the chimney and tank table: round base, D sqrt(q) above 2.5, H/D "
                           "between 0 to 1 and 1.1 to 7: the larger coefficient is used");
}

} // namespace
} // namespace corvane
