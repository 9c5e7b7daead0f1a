#pragma once

// The natural period panel's drawings, in twips from the picture box's top left corner.

namespace corvane {

class PictureBox;

// The building elevation with its height H; drawn over what the box holds.
void DrawElevation(PictureBox& box);
// The plan with D1 and D2 measured on the outer walls; the box is cleared first.
void DrawPlanOuterWalls(PictureBox& box);
// The plan with D1 and D2 measured to interior shear walls; the box is cleared first.
void DrawPlanInnerWalls(PictureBox& box);

} // namespace corvane
