/*
 * Turns text into numbers and numbers into text, and raises a RuntimeFault where a value does not
 * fit its type. The three reading functions share LeadingNumber, so they agree on what counts as a
 * number. StoreSingle, ToInt16 and Divide check before they convert or divide. Format and
 * PlainNumber write singles: the first with fixed decimals, the second with up to seven
 * significant digits.
 */
#include "state/numbers.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace corvane {

namespace {

// The characters of the number the text begins with, as strtod reads them; empty when the text
// does not begin with one. `end`, where given, is where the number ends in the text.
std::string LeadingNumber(std::string_view text, size_t* end = nullptr) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            digits = true;
        }
    }
    // A sign or a point without a digit is no number: "-." gives an empty text, and `end` is left
    // unwritten.
    if (!digits) return {};
    // D is accepted as an exponent letter and rewritten as e, which strtod understands: "1.5D3"
    // becomes "1.5e3", read as 1500.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string exponent = "e";
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            exponent += text[j++];
            expDigits = true;
        }
        // An exponent letter without digits is left in the text: "12ex" gives "12" and `end` 2.
        if (expDigits) {
            number += exponent;
            i = j;
        }
    }
    if (end) *end = i;
    return number;
}

} // namespace

// Text that does not begin with a number reads as 0, so a caller that must tell the two apart asks
// BeginsWithNumber first.
double ReadLeadingNumber(std::string_view text) {
    const std::string number = LeadingNumber(text);
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

bool BeginsWithNumber(std::string_view text) {
    return !LeadingNumber(text).empty();
}

// Blanks may follow the number but nothing else: "12 " passes, "12 ft" and an empty text do not.
bool IsNumber(std::string_view text) {
    size_t end = 0;
    if (LeadingNumber(text, &end).empty()) return false;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
        ++end;
    return end == text.size();
}

float StoreSingle(double value) {
    // NaN compares false with everything, so the size test alone would let it through.
    if (std::isnan(value) || std::fabs(value) > FLT_MAX) throw RuntimeFault(OverflowText);
    const float f = static_cast<float>(value);
    if (std::isinf(f)) // rounds up past the largest float
        throw RuntimeFault(OverflowText);
    return f;
}

int16_t ToInt16(double value) {
    if (std::isnan(value)) throw RuntimeFault(OverflowText);
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The range is tested after rounding, so 32767.4 is accepted while 32767.5 becomes 32768
    // and faults.
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) throw RuntimeFault(OverflowText);
    return static_cast<int16_t>(r);
}

double Divide(double a, double b) {
    if (b == 0.0) throw RuntimeFault(DivisionByZeroText);
    return a / b;
}

std::string Format(float value, std::string_view pattern) {
    int decimals;
    if (pattern == "0.000")
        decimals = 3;
    else if (pattern == "0.00")
        decimals = 2;
    else if (pattern == "0.0")
        decimals = 1;
    else if (pattern == "0")
        decimals = 0;
    else
        throw std::invalid_argument("unknown number format");
    if (!std::isfinite(value)) throw RuntimeFault(OverflowText);

    // The shortest decimal that reads back as the same float (what the user typed, for a typed
    // value), rounded by hand so that a value halfway goes away from zero.
    char buf[64];
    // The value must stay a float here: widened to double, 0.1f would give the digits
    // 0.10000000149.
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific).ptr;
    const std::string sci(buf, end); // d.ddde±xx
    const size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int exponent = std::stoi(sci.substr(e + 1));
    // Place the point: the mantissa's first digit stands for 10^exponent.
    std::string digits;
    // For 12.5 the text is 1.25e+01: mantissa 125, exponent 1, so the point goes after two digits.
    // For 200000 the mantissa 2 is first filled up with five zeros.
    if (exponent >= 0) {
        digits = mantissa;
        if (static_cast<int>(digits.size()) < exponent + 1)
            digits.append(exponent + 1 - digits.size(), '0');
        digits.insert(exponent + 1, ".");
    } else {
        digits = "0." + std::string(-exponent - 1, '0') + mantissa;
    }
    // Padding guarantees that the digit after the last kept decimal exists, since it decides the
    // rounding.
    digits.append(decimals + 1, '0');
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    const char next = digits[point + 1 + decimals];
    // The carry runs left through the nines. 9.995 with "0.00" keeps 999 and sees a 5: the nines
    // become 000, a 1 is put in front, and the result is 10.00.
    if (next >= '5') {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k];
    }
    std::string out = kept.substr(0, kept.size() - decimals);
    if (decimals > 0) out += "." + kept.substr(kept.size() - decimals);
    // A value that rounds to nothing loses its sign: -0.004 with "0.00" gives 0.00.
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string PlainNumber(float value) {
    if (!std::isfinite(value)) throw RuntimeFault(OverflowText);
    char buf[64];
    // Exponent form starts where seven digits no longer hold the whole part: 350000 stays as it
    // is, 10000000 becomes 1E+07.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string s(buf);
    if (s.find('e') != std::string::npos) {
        // 1e+10 -> 1E+10, as the platform writes large singles
        for (char& c : s)
            if (c == 'e') c = 'E';
    }
    return s;
}

} // namespace corvane
