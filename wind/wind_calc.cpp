/*
 * Calculates wind pressures for the structure types from the exposure, importance and wind speed
 * in the shared CalcState and the dimensions typed in the boxes. CalculateWindPressures parses the
 * boxes into Dims, CalculateType hands them to a Run, and the Run checks them, picks coefficients
 * by ratio or slope and multiplies them by a velocity pressure looked up by height. Pressures and
 * the inputs behind them are written together, after the whole calculation has succeeded.
 * WindInputsChanged later replays those stored inputs when speed, importance or exposure changes.
 * The Fields table tells the storing, replaying and clearing code which state members belong to a
 * type, so a new type needs a row there as well as a case in Branch.
 */
#include "wind/wind_calc.h"

#include "state/numbers.h"

#include <cmath>
#include <utility>

namespace corvane {

namespace {

// Velocity pressure q (psf) by exposure (B, C), height band and basic wind speed (70, 80, 90,
// 100, 110 mph). Bands: below 20, 20 to 40, 40 to 60, 60 to 100, 100 to 150, 150 to 200,
// 200 to 300, 300 to 400 ft, each taking its lower edge.
constexpr int VelocityTable[2][8][5] = {
    {{9, 12, 15, 18, 22},
     {10, 13, 17, 21, 25},
     {13, 16, 21, 26, 31},
     {14, 18, 23, 28, 34},
     {16, 21, 27, 33, 40},
     {18, 23, 29, 36, 43},
     {20, 26, 33, 41, 50},
     {23, 30, 37, 46, 56}},
    {{15, 20, 25, 31, 37},
     {16, 21, 27, 33, 40},
     {19, 25, 31, 38, 47},
     {20, 26, 33, 41, 50},
     {23, 30, 37, 46, 56},
     {24, 31, 39, 49, 59},
     {25, 33, 42, 51, 62},
     {28, 36, 46, 56, 68}},
};
// A height equal to an edge belongs to the band above it: 20 ft takes the 20 to 40 ft row.
constexpr float BandEdges[] = {20, 40, 60, 100, 150, 200, 300};
// Same order as the columns of VelocityTable. Speeds are matched exactly, with no interpolation,
// so 85 mph has no column.
constexpr float TableSpeeds[] = {70, 80, 90, 100, 110};

// The values the calculation works with, read from the boxes (or from what a type stored).
struct Dims {
    // Named after the boxes, not after their meaning for a given type: a tower keeps its gross
    // area in h2 and its solid area in l, an open sign keeps its gross area in l, its solid area
    // in b and the member diameter in a.
    float h1 = 0, h2 = 0, l = 0, b = 0, a = 0;
};

// A calculation that cannot go on: the message to show (empty when it was shown already).
struct Refusal {
    // Thrown inside a Run and caught in CalculateType, so it does not leave this source.
    std::string message;
};

// Being noreturn, it lets callers leave a coefficient unassigned, or a switch without a return, on
// the refused path.
[[noreturn]] void Refuse(std::string message = {}) {
    throw Refusal{std::move(message)};
}

// Edges of the code's tables are compared as singles, so that a ratio equal to an edge in
// decimal (3 / 10 against 0.3) counts as equal to it.
bool In(float v, double low, double high) {
    // Both ends count as inside. Neighbouring table ranges such as 0 to 9.9 and 10 to 15 leave a
    // gap, so 9.95 matches neither, and the callers must handle a value that no range took.
    return v >= static_cast<float>(low) && v <= static_cast<float>(high);
}

float Ratio(double a, double b) {
    return StoreSingle(Divide(a, b));
}

std::string Number(float v) {
    return PlainNumber(v);
}

// What each structure type writes: its pressures, in order, and its stored inputs by box.
struct TypeFields {
    // The order must be that of the vector the type's method in Run returns, because CalculateType
    // pairs the two by index.
    std::vector<float CalcState::*> results;
    // In box order H1, H2, L, B, a; null where the type keeps nothing from that box.
    std::array<float CalcState::*, 5> inputs;
    int16_t CalcState::*kind; // the sub-option it was calculated for, where it has one
};

// The row's position is the type number used in Branch, with a blank row for 0. The index is not
// checked here, so callers pass a number from 1 to WindStructureCount, or have had type 0 refused
// beforehand.
const TypeFields& Fields(int type) {
    using S = CalcState;
    static const TypeFields fields[] = {
        {{}, {}, nullptr},
        {{&S::WindwardWallBottom, &S::WindwardWallTop, &S::SideWallBottom, &S::SideWallTop,
          &S::LeewardWallBottom, &S::LeewardWallTop},
         {&S::WallInputH1, &S::WallInputH2, &S::WallInputL, &S::WallInputB, nullptr},
         nullptr},
        {{&S::RoofNormalWind, &S::RoofNormalLee, &S::RoofParallel},
         {&S::RoofInputH, nullptr, &S::RoofInputL, &S::RoofInputB, &S::RoofInputAngle},
         nullptr},
        {{&S::ArchWindward, &S::ArchCenter, &S::ArchLeeward},
         {&S::ArchInputH1, &S::ArchInputH2, &S::ArchInputL, nullptr, nullptr},
         &S::ArchInputSubOption},
        {{&S::MonoslopePressure},
         {&S::MonoslopeInputH, nullptr, &S::MonoslopeInputL, &S::MonoslopeInputB,
          &S::MonoslopeInputAngle},
         nullptr},
        {{&S::ChimneyNormal, &S::ChimneyDiagonal},
         {&S::ChimneyInputH, nullptr, &S::ChimneyInputD, nullptr, nullptr},
         &S::ChimneyInputBase},
        {{&S::TowerPressure},
         {&S::TowerInputH, &S::TowerInputGrossArea, &S::TowerInputSolidArea, nullptr, nullptr},
         &S::TowerInputBase},
        {{&S::SolidSignBottom, &S::SolidSignTop},
         {&S::SolidSignInputH1, &S::SolidSignInputH2, &S::SolidSignInputW, nullptr, nullptr},
         nullptr},
        {{&S::OpenSignBottom, &S::OpenSignTop},
         {&S::OpenSignInputH1, &S::OpenSignInputH2, &S::OpenSignInputGrossArea,
          &S::OpenSignInputSolidArea, &S::OpenSignInputDiameter},
         &S::OpenSignInputMembers},
    };
    return fields[type];
}

bool IsStructure(int type) {
    return type >= 1 && type <= WindStructureCount;
}

// One run of the calculation for one structure type.
class Run {
public:
    // Holds references only, so a Run must not outlive the call that made it. The state is const
    // here, which keeps a half-finished calculation from changing it.
    Run(const CalcState& s, Outcome& out) : s_(s), out_(out) {}

    // Exposure, importance and speed chosen; no height or plan dimension below 0 (the four
    // boxes are tested whatever the type shows).
    void CommonChecks(const Dims& d) const {
        // The first failing test ends the run, so the order of these lines decides which message
        // the user sees.
        if (s_.WindExposure != 1 && s_.WindExposure != 2)
            Refuse("PLEASE SELECT EXPOSURE CLASSIFICATION");
        if (s_.WindImportance <= 0) Refuse("PLEASE SELECT STRUCTURE IMPORTANCE");
        // Only 0 means that no speed was picked; a speed that is not in the table passes here and
        // is refused by VelocityPressure.
        if (s_.BaseWindSpeed == 0) Refuse("PLEASE SELECT WIND SPEED");
        // The angle box is not tested here, since a negative slope falls outside the ranges of the
        // roof types and OpenSign tests its diameter itself.
        if (d.h1 < 0 || d.h2 < 0) Refuse("H1 OR H2 IS LESS THAN 0!");
        if (d.l < 0 || d.b < 0) Refuse("L OR B IS LESS THAN 0!");
    }

    // The pressures of the type, in the order of its result fields.
    std::vector<float> Branch(int type, const Dims& d, int16_t sub, int16_t members) {
        // The members argument matters to towers alone; the other types ignore it.
        switch (type) {
        case WallStructure:
            return Wall(d);
        case RoofStructure:
            return Roof(d);
        case ArchedRoofStructure:
            return ArchedRoof(d, sub);
        case MonoslopeStructure:
            return Monoslope(d);
        case ChimneyStructure:
            return Chimney(d, sub);
        case TowerStructure:
            return Tower(d, sub, members);
        case SolidSignStructure:
            return SolidSign(d);
        case OpenSignStructure:
            return OpenSign(d, sub);
        default:
            Refuse("PLEASE SELECT A STRUCTURE TYPE");
        }
    }

private:
    // q at H1, then at H2. A height above 400 ft ends the lookup with its message (after one at
    // H1, H2 is not looked up either); a speed without a column has no pressure at all.
    void LookUp(float h1, float h2) {
        // A missing pressure does not stop the run here, only when Need asks for it. A roof with
        // H1 = 50 and H2 = 450 therefore still gets its pressures from q at H1, with the height
        // message beside them.
        q1_ = q2_ = std::nullopt;
        std::string message;
        q1_ = VelocityPressure(s_, h1, message);
        if (q1_) q2_ = VelocityPressure(s_, h2, message);
        if (!message.empty()) out_.messages.push_back(message);
    }
    // A velocity pressure the pressures need; without it the calculation stops (its message
    // was shown by the lookup).
    static float Need(const std::optional<float>& q) {
        if (!q) Refuse();
        return *q;
    }
    float P(float q, float c) const {
        // Pressure is q times importance squared times the coefficient, worked in double and
        // rounded once. With q = 17, importance 1.05 and coefficient 0.8 it is 17 * 1.1025 * 0.8 =
        // 14.99 psf; a negative coefficient gives suction.
        return StoreSingle(static_cast<double>(q) *
                           std::pow(static_cast<double>(s_.WindImportance), 2) *
                           static_cast<double>(c));
    }

    std::vector<float> Wall(const Dims& d) {
        if (d.h1 >= d.h2) Refuse("H2 must be greater than H1!");
        // A plan dimension left at 0 does not refuse the wall: the coefficients that depend on it
        // become 0, and so do their pressures.
        const float c1 = d.b == 0 ? 0.0f : 0.8f;  // windward
        const float c2 = d.l == 0 ? 0.0f : -0.7f; // side walls
        float c3 = 0;                             // leeward, by L / B
        if (d.l != 0 && d.b != 0) {
            const float r = Ratio(d.l, d.b);
            // For L = 60 and B = 40 the ratio is 1.5 and the coefficient -0.3. A ratio of exactly
            // 1 still takes -0.5, and exactly 4 takes -0.2.
            c3 = r <= 1 ? -0.5f : r < 4 ? -0.3f : -0.2f;
        }
        LookUp(d.h1, d.h2);
        const float q1 = Need(q1_), q2 = Need(q2_);
        return {P(q1, c1), P(q2, c1), P(q1, c2), P(q2, c2), P(q1, c3), P(q2, c3)};
    }

    std::vector<float> Roof(const Dims& d) {
        if (d.l <= 0 || d.b <= 0) Refuse("ENTER A VALUE FOR L AND B!");
        const float h = d.h1, a = d.a;
        const float c2 = -0.7f; // lee side, wind normal to the ridge
        // h / L picks the column of the windward table below; 0.3 and 1.5 themselves belong to the
        // lower column.
        const float s = Ratio(h, d.l);
        const int column = s <= 0.3f ? 0 : s <= 1.5f ? 1 : 2;
        // Windward, wind normal to the ridge, by slope and h / L.
        struct Row {
            double low, high;
            float c[3];
        };
        static const Row rows[] = {
            {0, 9.9, {-0.7f, -0.7f, -0.7f}},   {10, 15, {0.2f, -0.9f, -0.9f}},
            {15.1, 20, {0.2f, -0.75f, -0.9f}}, {20.1, 30, {0.3f, -0.2f, -0.9f}},
            {30.1, 40, {0.4f, 0.3f, -0.35f}},
        };
        // Stays empty when the slope lies in a gap between ranges or below 0, which is what the
        // refusal further down tests.
        std::optional<float> c1;
        // With h = 15, L = 60 and a slope of 25 degrees, h / L is 0.25, so column 0 of the 20.1 to
        // 30 row gives 0.3.
        for (const Row& r : rows)
            if (In(a, r.low, r.high)) c1 = r.c[column];
        if (In(a, 40.1, 60)) c1 = s < 1.5f ? 0.5f : 0.2f;
        // Steeper than 60 degrees the coefficient grows with the slope: 70 degrees gives 0.7.
        if (a > 60) c1 = StoreSingle(0.01 * a);
        if (!c1)
            Refuse("The roof slope a = " + Number(a) +
                   " deg. lies in none of the slope ranges of the code's table (0 to 9.9, 10 to "
                   "15, 15.1 to 20, 20.1 to 30, 30.1 to 40, 40.1 to 60, above 60 deg.).");
        // Wind parallel to the ridge.
        const float c3 = Ratio(h, d.b) < 2.5f || Ratio(h, d.l) < 2.5f ? -0.7f : -0.8f;
        LookUp(d.h1, d.h2);
        const float q1 = Need(q1_);
        return {P(q1, *c1), P(q1, c2), P(q1, c3)};
    }

    std::vector<float> ArchedRoof(const Dims& d, int16_t sub) {
        if (d.l <= 0) Refuse("ENTER A VALUE FOR L!");
        float c1, c2, c3 = -0.5f;
        if (sub == 1) { // on an elevated structure: rise H2 - H1 over the span
            // With H1 = 20, H2 = 32 and L = 48 the ratio is 0.25, so the windward coefficient is
            // 1.5 * 0.25 - 0.3 = 0.075 and the centre one -0.7 - 0.25 = -0.95.
            const float r = Ratio(static_cast<double>(d.h2) - d.h1, d.l);
            if (r > 0 && r < 0.2f)
                c1 = -0.9f;
            else if (r >= 0.2f && r < 0.3f)
                c1 = StoreSingle(1.5 * r - 0.3);
            else
                c1 = StoreSingle(2.75 * r - 0.7);
            c2 = StoreSingle(-0.7 - r);
        } else if (sub == 2) { // springing from the ground: rise H over the span
            const float r = Ratio(d.h1, d.l);
            // Written as a negated range so that a height of 0 is refused along with ratios above
            // 0.6.
            if (!(r > 0 && r <= 0.6f))
                Refuse("H/L RATIO OUSIDE SCOPE OF BOCA, MUST BE LESS THAN .6");
            c1 = StoreSingle(1.4 * r);
            c2 = StoreSingle(-0.7 - r);
        } else {
            Refuse("Pick Roof Elevated or Roof Directly on Ground in the Sub Menu first.");
        }
        LookUp(d.h1, d.h2);
        // The elevated roof takes q at the crown, the one on the ground q at its rise.
        const float q = sub == 1 ? Need(q2_) : Need(q1_);
        return {P(q, c1), P(q, c2), P(q, c3)};
    }

    std::vector<float> Monoslope(const Dims& d) {
        if (d.l <= 0 || d.b <= 0) Refuse("ENTER A VALUE FOR B AND L!");
        const float r = Ratio(d.l, d.b);
        // Rows of the coefficient table by roof angle, then its columns by L / B from the largest
        // ratio down; the three arrays must keep matching orders.
        static const double angles[][2] = {{0, 10}, {10.1, 15}, {15.1, 20}, {20.1, 25}, {25.1, 30}};
        static const double ratios[][2] = {{3.1, 5},    {2.1, 3},     {1.1, 2}, {0.6, 1.0},
                                           {0.34, 0.5}, {0.21, 0.33}, {0, 0.2}};
        static const float c[5][7] = {{0.2f, 0.25f, 0.3f, 0.45f, 0.55f, 0.7f, 0.75f},
                                      {0.35f, 0.45f, 0.5f, 0.7f, 0.85f, 0.9f, 0.85f},
                                      {0.5f, 0.6f, 0.75f, 0.9f, 1.0f, 0.95f, 0.9f},
                                      {0.7f, 0.8f, 0.95f, 1.15f, 1.1f, 1.05f, 0.95f},
                                      {0.9f, 1.0f, 1.2f, 1.3f, 1.2f, 1.1f, 1.0f}};
        // -1 marks a value no range took. An angle of 10.05 or a ratio of 1.05 falls between two
        // ranges and is refused rather than rounded into one.
        int row = -1, column = -1;
        for (int i = 0; i < 5 && row < 0; ++i)
            if (In(d.a, angles[i][0], angles[i][1])) row = i;
        if (row < 0) Refuse("30 DEG IS MAX BOCA ANGLE");
        // For L = 20, B = 10 and 12 degrees, the ratio 2 falls in column 2 and the angle in row 1,
        // which gives 0.5.
        for (int j = 0; j < 7 && column < 0; ++j) // from the largest ratio down
            if (In(r, ratios[j][0], ratios[j][1])) column = j;
        if (column < 0) Refuse("L/B OUTSIDE BOCA RANGE");
        LookUp(d.h1, d.h2);
        return {P(Need(q1_), c[row][column])};
    }

    std::vector<float> Chimney(const Dims& d, int16_t sub) {
        const float dim = d.l; // D, the least horizontal dimension
        if (dim <= 0) Refuse("ENTER A VALUE FOR D!");
        if (sub < 1 || sub > 3)
            Refuse("Pick the base (square, hexagonal or octagonal, round) in the Sub Menu "
                   "first.");
        // A round base chooses its coefficients by D sqrt(q): q is looked up first.
        if (sub == 3) LookUp(d.h1, d.h2);
        // Height over D selects the column: 40 / 8 = 5 lies in 1.1 to 7, column 1.
        const float r = Ratio(d.h1, dim);
        int column = -1;
        if (In(r, 0, 1))
            column = 0;
        else if (In(r, 1.1, 7))
            column = 1;
        else if (In(r, 7.1, 25))
            column = 2;
        if (column < 0) Refuse("H/D IS OUTSIDE BOCA RANGE");
        static const float squareNormal[] = {1.3f, 1.4f, 2.0f},
                           squareDiagonal[] = {1.0f, 1.1f, 1.5f}, polygonal[] = {1.0f, 1.2f, 1.4f},
                           roundRough[] = {0.7f, 0.8f, 0.9f}, roundSmooth[] = {0.7f, 0.8f, 1.2f};
        // For the hexagonal or octagonal and the round base c2 stays 0, so their diagonal pressure
        // is stored as 0.
        float c1 = 0, c2 = 0; // only the square base has a diagonal coefficient
        if (sub == 1) {
            c1 = squareNormal[column];
            c2 = squareDiagonal[column];
        } else if (sub == 2) {
            c1 = polygonal[column];
        } else {
            // With D = 0.5 and q = 16, x is 0.5 * 4 = 2.0, not above 2.5, so the second round set
            // applies. Need comes first here because the square root needs a pressure that was
            // found.
            const float x = StoreSingle(dim * std::pow(static_cast<double>(Need(q1_)), 0.5));
            c1 = x > 2.5f ? roundRough[column] : roundSmooth[column];
        }
        // The other bases look up q only after their ratio has passed, so a refused ratio reports
        // just its own message.
        if (sub != 3) LookUp(d.h1, d.h2);
        const float q1 = Need(q1_);
        return {P(q1, c1), P(q1, c2)};
    }

    std::vector<float> Tower(const Dims& d, int16_t sub, int16_t members) {
        // Areas borrowed from the height and length boxes, which is why their prompts differ by
        // type.
        const float gross = d.h2, solid = d.l;
        if (solid <= 0 || gross <= 0) Refuse("ENTER A VALUE FOR SOLID AND GROSS AREA!");
        const float phi = Ratio(solid, gross); // solidity ratio
        // Empty when the solidity ratio is above 1 or in a gap such as 0.445; the test after both
        // branches then refuses it.
        std::optional<float> c1;
        if (sub == 1) {
            // A square tower with a ratio of 0.2 gets 4.1 - 5.2 * 0.2 = 3.06.
            if (phi < 0.025f)
                c1 = 4.0f;
            else if (In(phi, 0.025, 0.44))
                c1 = StoreSingle(4.1 - 5.2 * phi);
            else if (In(phi, 0.45, 0.69))
                c1 = 1.8f;
            else if (In(phi, 0.7, 1.0))
                c1 = StoreSingle(1.3 + 0.7 * phi);
        } else if (sub == 2) {
            // Same ranges as the square base, with the triangular base's own coefficients: a ratio
            // of 0.2 gives 3.7 - 0.9 = 2.8.
            if (phi < 0.025f)
                c1 = 3.6f;
            else if (In(phi, 0.025, 0.44))
                c1 = StoreSingle(3.7 - 4.5 * phi);
            else if (In(phi, 0.45, 0.69))
                c1 = 1.7f;
            else if (In(phi, 0.7, 1.0))
                c1 = StoreSingle(1.0 + phi);
        } else {
            Refuse("Pick the base (square or triangular) in the Sub Menu first.");
        }
        if (!c1) Refuse("RATIO OF SOLID AREA/GROSS AREA IS OUTSIDE OF BOCA RANGE");
        // Must follow the empty test above, since it reads c1. Round members reduce the
        // coefficient: 3.06 at a ratio of 0.2 becomes 0.67 * 3.06 = 2.05. The second factor
        // reaches about 1 at 0.79, so higher ratios keep c1 unchanged.
        if (members == 2) { // round members
            if (phi < 0.29f)
                c1 = StoreSingle(0.67 * *c1);
            else if (In(phi, 0.29, 0.79))
                c1 = StoreSingle((0.67 * phi + 0.47) * *c1);
        }
        // The gross area sits in the H2 box; it is no height to look up.
        LookUp(d.h1, 0);
        return {P(Need(q1_), *c1)};
    }

    std::vector<float> SolidSign(const Dims& d) {
        const float w = d.l;
        if (w <= 0) Refuse("ENTER A VALUE FOR W!");
        const float height = StoreSingle(static_cast<double>(d.h2) - d.h1);
        // A sign whose top is not above its bottom has no height to take a coefficient from.
        if (height <= 0) Refuse("H2 must be greater than H1!");
        struct Band {
            double low, high;
            float c;
        };
        // A sign counts as at ground level while the gap below it is at most a quarter of its own
        // height: from 2 ft to 12 ft the height is 10, and 2 is within 2.5.
        const bool atGround = d.h1 <= StoreSingle(0.25 * height);
        std::optional<float> c1;
        if (atGround) {
            // Height over width is taken as it stands, so a sign wider than it is high has a ratio
            // below 1 and gets 1.2.
            const float r1 = Ratio(height, w);
            static const Band bands[] = {{3.1, 5, 1.3f},
                                         {5.1, 8, 1.4f},
                                         {8.1, 10, 1.5f},
                                         {10.1, 20, 1.75f},
                                         {20.1, 30, 1.85f}};
            if (r1 <= 3) c1 = 1.2f;
            for (const Band& b : bands)
                if (In(r1, b.low, b.high)) c1 = b.c;
            if (r1 > 30) c1 = 2.0f;
            if (!c1)
                Refuse("The ratio of sign height to width, " + Number(r1) +
                       ", lies between the ranges of the code's table for signs at ground level "
                       "(at most 3, 3.1 to 5, 5.1 to 8, 8.1 to 10, 10.1 to 20, 20.1 to 30, "
                       "above 30).");
        } else {
            // Always the larger side over the smaller, so the ratio is at least 1 whichever way
            // the sign is turned.
            const float r2 = height >= w ? Ratio(height, w) : Ratio(w, height);
            static const Band bands[] = {{6.1, 10, 1.3f},
                                         {10.1, 16, 1.4f},
                                         {16.1, 20, 1.5f},
                                         {20.1, 40, 1.75f},
                                         {40.1, 60, 1.85f}};
            if (r2 <= 6) c1 = 1.2f;
            for (const Band& b : bands)
                if (In(r2, b.low, b.high)) c1 = b.c;
            if (r2 > 60) c1 = 2.0f;
            if (!c1)
                Refuse("The ratio of the larger to the smaller of sign height and width, " +
                       Number(r2) +
                       ", lies between the ranges of the code's table for signs above ground "
                       "(at most 6, 6.1 to 10, 10.1 to 16, 16.1 to 20, 20.1 to 40, 40.1 to 60, "
                       "above 60).");
        }
        LookUp(d.h1, d.h2);
        // One coefficient serves both ends; bottom and top differ only through q at their heights.
        return {P(Need(q1_), *c1), P(Need(q2_), *c1)};
    }

    std::vector<float> OpenSign(const Dims& d, int16_t sub) {
        const float gross = d.l, solid = d.b, dia = d.a;
        if (gross <= 0 || solid <= 0) Refuse("ENTER A VALUE FOR SOLID AND GROSS AREA!");
        if (sub != 1 && sub != 2) Refuse("Pick ROUND MEMBERS or FLAT MEMBERS first.");
        // Flat members do not use the diameter, so its value is not tested for them.
        if (sub == 1 && dia < 0) Refuse("THE DIAMETER OF THE ROUND MEMBERS IS LESS THAN 0!");
        const float phi = Ratio(solid, gross);
        LookUp(d.h1, d.h2);
        int row = -1;
        // Ratios between 0.29 and 0.3, and those above 0.7, leave row at -1 and are refused.
        if (phi < 0.1f)
            row = 0;
        else if (In(phi, 0.1, 0.29))
            row = 1;
        else if (In(phi, 0.3, 0.7))
            row = 2;
        if (row < 0) Refuse("RATIO OF SOLID TO GROSS AREA IS OUTSIDE BOCA RANGE");
        // Both pressures are required, so a top above 400 ft stops the sign even where the bottom
        // was found.
        const float q1 = Need(q1_), q2 = Need(q2_);
        float c1, c2;
        if (sub == 1) { // round members, by D sqrt(q): the top first, then the bottom
            static const float thin[] = {1.2f, 1.3f, 1.5f}, thick[] = {0.8f, 0.9f, 1.1f};
            // The two ends can fall on different sides of 2.5. In exposure B at 90 mph, with a
            // diameter of 0.5, the bottom at 50 ft has q = 21 and 2.29, the top at 120 ft has q =
            // 27 and 2.60; at a solidity of 0.2 that gives 1.3 below and 0.9 above.
            const float t = StoreSingle(dia * std::pow(static_cast<double>(q2), 0.5));
            const float b = StoreSingle(dia * std::pow(static_cast<double>(q1), 0.5));
            c2 = t <= 2.5f ? thin[row] : thick[row];
            c1 = b <= 2.5f ? thin[row] : thick[row];
        } else { // flat members
            static const float flat[] = {2.0f, 1.8f, 1.6f};
            c1 = c2 = flat[row];
        }
        return {P(q1, c1), P(q2, c2)};
    }

    const CalcState& s_;
    Outcome& out_;
    // Filled by LookUp and empty before it, so a Need that ran ahead of the lookup would stop the
    // run without a message.
    std::optional<float> q1_, q2_;
};

// Calculates one type into the state: its pressures and the inputs they came from, together.
Outcome CalculateType(CalcState& s, int type, const Dims& d, int16_t sub, int16_t members) {
    Outcome out;
    try {
        Run run(s, out);
        run.CommonChecks(d);
        const std::vector<float> p = run.Branch(type, d, sub, members);
        const TypeFields& f = Fields(type);
        // Writing starts only once Branch has returned, so a refusal leaves the type's earlier
        // pressures and inputs as they were.
        for (size_t i = 0; i < f.results.size(); ++i)
            s.*f.results[i] = p[i];
        const float boxes[] = {d.h1, d.h2, d.l, d.b, d.a};
        for (int i = 0; i < 5; ++i)
            if (f.inputs[i]) s.*f.inputs[i] = boxes[i];
        if (f.kind) s.*f.kind = sub;
        // The tower has two choices to remember, and Fields has room for one, so the member kind
        // is stored separately.
        if (type == TowerStructure) s.TowerInputMemberKind = members;
    } catch (const Refusal& refusal) {
        // A height message from the lookup may already be in the list; the reason for the stop is
        // added after it.
        out.stopped = true;
        if (!refusal.message.empty()) out.messages.push_back(refusal.message);
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

// Inputs and kind count as well as pressures, because WindInputsChanged zeroes the pressures of a
// type that no longer works out but keeps its inputs. That type is still found here and tried
// again at the next change.
bool Calculated(const CalcState& s, int type) {
    const TypeFields& f = Fields(type);
    for (auto field : f.results)
        if (s.*field != 0) return true;
    for (auto field : f.inputs)
        if (field && s.*field != 0) return true;
    return f.kind && s.*f.kind != 0;
}

} // namespace

// Returns nothing without a message when no exposure is chosen; the other two failures set the
// message.
std::optional<float> VelocityPressure(const CalcState& s, float height, std::string& message) {
    if (s.WindExposure != 1 && s.WindExposure != 2) return std::nullopt;
    int column = -1;
    for (int i = 0; i < 5; ++i)
        if (s.BaseWindSpeed == TableSpeeds[i]) column = i;
    if (column < 0) {
        message = "The code's table has no velocity pressure for a basic wind speed of " +
                  Number(s.BaseWindSpeed) +
                  " mph: pick 70, 80, 90, 100 or 110 mph with Wind Speed.";
        return std::nullopt;
    }
    // 400 ft itself is accepted and uses the last band.
    if (height > 400) {
        message = "MAX HEIGHT IN THIS PROGRAM IS 400 FT";
        return std::nullopt;
    }
    int band = 0;
    // Counts the edges at or below the height, and the limit of 7 keeps the row inside the table.
    // In exposure C at 90 mph, 60 ft passes three edges and reads 33 psf.
    while (band < 7 && height >= BandEdges[band])
        ++band;
    return static_cast<float>(VelocityTable[s.WindExposure - 1][band][column]);
}

// All the boxes are parsed before anything else, so one unreadable number stops the calculation
// with the state untouched.
Outcome CalculateWindPressures(CalcState& s, const WindInputs& in) {
    Dims d;
    try {
        float* boxes[] = {&d.h1, &d.h2, &d.l, &d.b, &d.a};
        for (int i = 0; i < 5; ++i)
            *boxes[i] = StoreSingle(ReadLeadingNumber(in.boxes[i]));
    } catch (const RuntimeFault& fault) {
        return Outcome{}.Stop(fault.what());
    }
    // An unknown type becomes 0, which Branch refuses; the common checks come before it, so a
    // missing exposure is reported first.
    const int type = IsStructure(in.structureType) ? in.structureType : 0;
    // Uses the tower member kind chosen now, whereas WindInputsChanged uses the one stored with
    // the last calculation.
    return CalculateType(s, type, d, in.subOption, s.TowerMemberKind);
}

// Recalculates each calculated type from its stored inputs, not from what the boxes show, and
// returns one line for each type that no longer works out.
std::vector<std::string> WindInputsChanged(CalcState& s) {
    std::vector<std::string> cleared;
    for (int type = 1; type <= WindStructureCount; ++type) {
        if (!Calculated(s, type)) continue;
        const TypeFields& f = Fields(type);
        Dims d;
        float* boxes[] = {&d.h1, &d.h2, &d.l, &d.b, &d.a};
        // Boxes the type does not store stay 0, so leftovers of another type cannot enter the
        // calculation.
        for (int i = 0; i < 5; ++i)
            if (f.inputs[i]) *boxes[i] = s.*f.inputs[i];
        const int16_t sub = f.kind ? s.*f.kind : 0;
        const Outcome o = CalculateType(s, type, d, sub, s.TowerInputMemberKind);
        // On success CalculateType has already replaced the pressures.
        if (!o.stopped) continue;
        // Old pressures would no longer match the new speed, importance or exposure, so they go.
        // The inputs stay: after 85 mph clears a wall, picking 90 mph brings its pressures back.
        for (auto field : f.results)
            s.*field = 0;
        // The last message is the one that stopped the run.
        cleared.push_back(s.WindStructureTypes[type] + " pressures cleared: " +
                          (o.messages.empty() ? std::string() : o.messages.back()));
    }
    return cleared;
}

// Stores the number without comparing it with the table, and keeps the old speed when reading
// fails. Calculated types do not follow until WindInputsChanged is called.
Outcome AcceptWindSpeed(CalcState& s, std::string_view text) {
    Outcome out;
    try {
        s.BaseWindSpeed = StoreSingle(ReadLeadingNumber(text));
    } catch (const RuntimeFault& fault) {
        out.Stop(fault.what());
    }
    return out;
}

// Unlike the clearing in WindInputsChanged this also removes the inputs and the kind, so the type
// no longer counts as calculated and a later change does not bring it back. An unknown type is
// ignored.
void ClearWindTypeResults(CalcState& s, int16_t type) {
    if (!IsStructure(type)) return;
    const TypeFields& f = Fields(type);
    for (auto field : f.results)
        s.*field = 0;
    for (auto field : f.inputs)
        if (field) s.*field = 0;
    if (f.kind) s.*f.kind = 0;
    if (type == TowerStructure) s.TowerInputMemberKind = 0;
}

// The speed, importance and exposure are left as chosen.
void ClearAllWindResults(CalcState& s) {
    for (int16_t type = 1; type <= WindStructureCount; ++type)
        ClearWindTypeResults(s, type);
}

// An empty entry means the type stores nothing from that box, while 0 is a stored value, also for
// a type not yet calculated. An unknown type gives five empty entries.
std::array<std::optional<float>, 5> StoredWindInputs(const CalcState& s, int16_t type) {
    std::array<std::optional<float>, 5> out;
    if (!IsStructure(type)) return out;
    const TypeFields& f = Fields(type);
    for (int i = 0; i < 5; ++i)
        if (f.inputs[i]) out[i] = s.*f.inputs[i];
    return out;
}

} // namespace corvane
