#pragma once

// The load distribution of unbalanced curved roofs, drawn in twips into the snow window's
// picture box: the load along the half-span from crest to eave for eave slopes below 30, 30 to
// 70 and above 70 degrees.

namespace corvane {

class PictureBox;

void DrawCurvedLoadDiagram(PictureBox& box);

} // namespace corvane
