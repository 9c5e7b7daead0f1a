#pragma once

// The sketches of the four drift configurations, drawn in twips into the drift panel's picture box.

namespace corvane {

class PictureBox;

// Draws the sketch of drift configuration 1 to 4 over what the box holds (the caller clears it
// first); any other number draws nothing.
void DrawDriftSketch(PictureBox& box, int driftCase);

} // namespace corvane
