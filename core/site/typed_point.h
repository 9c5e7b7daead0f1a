#pragma once

// A latitude and longitude as people type them into the Site box: decimal degrees
// ("39.80, -89.65", "39.80 N; 89.65 W", "39.8° -89.65°"), degrees and minutes or degrees,
// minutes and seconds with or without their signs ("39°48'N 89°39'W", "39 48 30 N 89 39 15 W"),
// the two separated by a comma, a semicolon, blanks or the hemisphere letter. A longitude typed
// first is taken as one when the letters say so ("89°39'W 39°48'N").

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct TypedPoint {
    double lat = 0, lon = 0;
    std::string latText, lonText; // each as typed, without its hemisphere letter
};

std::optional<TypedPoint> ReadTypedPoint(std::string_view text);

// Whether a text is made only of what coordinates are written with (numbers, signs, degree,
// minute and second marks, commas, semicolons and the letters N, S, E and W standing alone), so
// that one that cannot be read is told about coordinates, not about places.
bool LooksLikeCoordinates(std::string_view text);

} // namespace corvane
