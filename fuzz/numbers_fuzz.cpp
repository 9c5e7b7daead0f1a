// The number reader and the formats: any text reads as a finite number or infinity, never
// throws; a box takes it or refuses it by name; a stored single formats with exactly its
// decimals, without "nan", "inf" or "-0.00". A latitude and longitude typed into a Site box
// reads as two finite numbers, each from a piece of the text.

#include "core/site/typed_point.h"
#include "core/state/numbers.h"
#include "fuzz/fuzz_input.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace corvane;

void CheckFormat(float f) {
    static const struct {
        const char* pattern;
        size_t decimals;
    } patterns[] = {{"0.000", 3}, {"0.00", 2}, {"0.0", 1}, {"0", 0}};
    for (const auto& p : patterns) {
        const std::string s = Format(f, p.pattern);
        if (s.empty()) FuzzFault("empty format");
        if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos)
            FuzzFault("not a number formatted");
        const size_t point = s.find('.');
        if ((p.decimals == 0) != (point == std::string::npos)) FuzzFault("decimal point");
        if (p.decimals > 0 && s.size() - point - 1 != p.decimals) FuzzFault("decimals");
        const size_t digits = s[0] == '-' ? 1 : 0;
        if (s.size() <= digits || s[digits] == '.') FuzzFault("no digit before the point");
        for (size_t i = digits; i < s.size(); ++i)
            if (s[i] != '.' && (s[i] < '0' || s[i] > '9')) FuzzFault("not a digit");
        if (s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos)
            FuzzFault("minus zero");
        // Rounded to the pattern: within half a unit of the last decimal of the value.
        const double back = std::strtod(s.c_str(), nullptr);
        const double unit = std::pow(10.0, -static_cast<double>(p.decimals));
        if (std::fabs(back - f) > unit / 2 * (1 + 1e-6) + std::fabs(f) * 1e-7)
            FuzzFault("rounded to another value");
    }
}

// The same text as the C library reads it (in the C locale a fuzzer runs in), where the two
// grammars agree: no hexadecimal, infinity or NaN, no blanks but spaces and tabs before the
// number, and D for an exponent written as E.
double CLibraryReading(const std::string& text) {
    std::string c(text.c_str()); // strtod stops at a NUL, as the reader does
    const size_t first = c.find_first_not_of(" \t");
    if (first != std::string::npos && std::isspace(static_cast<unsigned char>(c[first])))
        return ReadLeadingNumber(text);
    if (c.find_first_of("xXiInN") != std::string::npos) return ReadLeadingNumber(text);
    for (char& ch : c)
        if (ch == 'd' || ch == 'D') ch = 'e';
    return std::strtod(c.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = ReadLeadingNumber(text);
    if (std::isnan(v)) FuzzFault("the reader gave NaN");
    if (!BeginsWithNumber(text) && v != 0) FuzzFault("a number from a text without one");
    if (v != CLibraryReading(text)) FuzzFault("a number the C library reads otherwise");
    try {
        const float f = StoreSingle(v);
        if (!std::isfinite(f)) FuzzFault("a stored single that is not finite");
        CheckFormat(f);
        PlainNumber(f);
    } catch (const RuntimeFault&) {
        if (std::isfinite(v) && std::fabs(v) <= 3.4e38)
            FuzzFault("overflow below the largest single");
    }
    try {
        const int16_t n = ToInt16(v);
        if (std::fabs(n - v) > 0.5) FuzzFault("a count that is not the nearest whole number");
    } catch (const RuntimeFault&) {
        if (std::fabs(v) < 32767) FuzzFault("overflow of a count in range");
    }
    // A box takes the text when it is wholly one number or blank, and then as the reader reads
    // it; anything else is refused with a message that quotes it.
    const bool blank = text.find_first_not_of(" \t") == std::string::npos;
    try {
        const double box = ReadBoxNumber(text, "box");
        if (!blank && !IsNumber(text)) FuzzFault("a box took a text that is no number");
        if (box != (blank ? 0 : v)) FuzzFault("a box read another number than the reader");
    } catch (const NotANumber& refused) {
        if ((blank || IsNumber(text)) && std::fabs(v) <= 3.4e38) FuzzFault("a number refused");
        if (std::string(refused.what()).rfind("The box \"", 0) != 0)
            FuzzFault("a refusal that does not name the box");
    }
    if (const auto point = ReadTypedPoint(text)) {
        if (!std::isfinite(point->lat) || !std::isfinite(point->lon))
            FuzzFault("a typed point that is not finite");
        if (point->latText.empty() || text.find(point->latText) == std::string::npos ||
            point->lonText.empty() || text.find(point->lonText) == std::string::npos)
            FuzzFault("a typed point's text that is not part of what was typed");
        if (!LooksLikeCoordinates(text)) FuzzFault("a typed point that does not look like one");
    }
    // Any single the bytes spell, finite ones formatting and others refused.
    FuzzInput in(data, size);
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 8 | in.Byte();
    float raw;
    std::memcpy(&raw, &bits, sizeof raw);
    if (std::isfinite(raw)) {
        CheckFormat(raw);
    } else {
        try {
            Format(raw, "0.00");
            FuzzFault("a value that is not finite was formatted");
        } catch (const RuntimeFault&) {
        }
    }
    return 0;
}
