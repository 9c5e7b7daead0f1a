#include "core/state/numbers.h"

#include "core/state/outside_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace corvane {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of the number the text begins with, as strtod reads them; empty when the text
// does not begin with one. `end`, where given, is where the number ends in the text.
std::string LeadingNumber(std::string_view text, size_t* end = nullptr) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && IsDigit(text[i])) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string exponent = "e";
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && IsDigit(text[j])) {
            exponent += text[j++];
            expDigits = true;
        }
        if (expDigits) {
            number += exponent;
            i = j;
        }
    }
    if (end) *end = i;
    return number;
}

} // namespace

double ReadLeadingNumber(std::string_view text) {
    const std::string number = LeadingNumber(text);
    if (number.empty()) return 0.0;
    const bool negative = number[0] == '-';
    const size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa =
        std::string_view(number).substr(0, e).substr(number[0] == '-' || number[0] == '+');
    // The mantissa as 0.DIGITS x 10^place, its leading zeros gone.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits;
    digits.reserve(mantissa.size());
    long long place = 0;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (c == '.') continue;
        if (digits.empty() && c == '0') {
            if (i > point) --place; // a zero after the point, before the first digit
            continue;
        }
        digits += c;
        if (i < point) ++place;
    }
    if (digits.empty()) return negative ? -0.0 : 0.0;
    // The exponent, however many digits it has: beyond a quadrillion it stands for any larger
    // one, far beyond what a text's own digits can move back into range.
    long long exponent = 0;
    if (e < number.size()) {
        size_t i = e + 1;
        const bool down = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        constexpr long long Beyond = 1'000'000'000'000'000LL;
        for (; i < number.size() && exponent < Beyond; ++i)
            exponent = exponent * 10 + (number[i] - '0');
        exponent = std::min(exponent, Beyond);
        if (down) exponent = -exponent;
    }
    const long long magnitude = place + exponent; // the value lies in [10^(m-1), 10^m)
    const double beyond = magnitude > 0 ? HUGE_VAL : 0.0;
    if (magnitude > 400 || magnitude < -400) return negative ? -beyond : beyond;
    // from_chars never consults the locale: a decimal comma of the user's never turns 98000.5
    // into 98000.
    const std::string normal = "0." + digits + "e" + std::to_string(magnitude);
    double value = 0;
    if (std::from_chars(normal.data(), normal.data() + normal.size(), value).ec ==
        std::errc::result_out_of_range)
        value = beyond; // beyond double range: infinity (which StoreSingle refuses), or 0
    return negative ? -value : value;
}

bool BeginsWithNumber(std::string_view text) {
    return !LeadingNumber(text).empty();
}

bool IsNumber(std::string_view text) {
    size_t end = 0;
    if (LeadingNumber(text, &end).empty()) return false;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
        ++end;
    return end == text.size();
}

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What a refusal quotes of a typed text: at most 40 characters, its control characters escaped.
std::string Quoted(std::string_view text) {
    return QuotedText(text, 40);
}

// Digits in groups of three after the first, parted by one kind of separator, and perhaps
// decimals after a point ("1,500,000", "1 500", "12'000.5"): the number without the separators,
// and how many there were; nothing for any other text.
std::optional<std::pair<std::string, int>> WithoutSeparators(std::string_view t) {
    std::string digits;
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) digits += t[i++];
    size_t group = 0;
    while (i < t.size() && IsDigit(t[i]))
        digits += t[i++], ++group;
    if (group < 1 || group > 3 || i == t.size()) return std::nullopt;
    const char separator = t[i];
    if (separator != ',' && separator != ' ' && separator != '\'') return std::nullopt;
    int separators = 0;
    while (i < t.size() && t[i] == separator) {
        ++i, ++separators;
        for (group = 0; i < t.size() && IsDigit(t[i]); ++group)
            digits += t[i++];
        if (group != 3) return std::nullopt;
    }
    if (i < t.size() && t[i] == '.') {
        digits += t[i++];
        while (i < t.size() && IsDigit(t[i]))
            digits += t[i++];
    }
    if (i != t.size()) return std::nullopt;
    return std::pair{digits, separators};
}

// A hint for a text that is no number but for something a user often adds to one.
std::string Hint(std::string_view t) {
    if (const auto plain = WithoutSeparators(t)) {
        const auto& [digits, separators] = *plain;
        // "1,500" may be a thousand and a half, or one and a half written with a decimal comma.
        if (separators == 1 && t.find(',') != std::string_view::npos &&
            digits.find('.') == std::string::npos) {
            std::string decimal(t);
            decimal[decimal.find(',')] = '.';
            return " Type it without separators: " + digits +
                   ", or with a point for decimals: " + decimal + ".";
        }
        return " Type it without separators: " + digits + ".";
    }
    // "12,5": a decimal comma.
    const size_t comma = t.find(',');
    if (comma != std::string_view::npos && t.find(',', comma + 1) == std::string_view::npos) {
        std::string decimal(t);
        decimal[comma] = '.';
        if (IsNumber(decimal)) return " Type a point for the decimals: " + decimal + ".";
    }
    // "12 ft", "36'": a unit after the number.
    size_t end = 0;
    if (LeadingNumber(t, &end).empty() || end > 20) return {};
    const std::string_view unit = Trimmed(t.substr(end));
    const bool letters = !unit.empty() && std::all_of(unit.begin(), unit.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == ' ';
    });
    if (letters || unit == "'" || unit == "\"" || unit == "%")
        return " Type the number alone, without its unit: " + std::string(t.substr(0, end)) + ".";
    return {};
}

} // namespace

std::string NotANumberMessage(std::string_view text, std::string_view name) {
    const std::string_view t = Trimmed(text);
    return "The " + std::string(name) + " " + Quoted(t) + " is not a number." + Hint(t);
}

double ReadBoxNumber(std::string_view text, std::string_view name) {
    const std::string_view t = Trimmed(text);
    if (t.empty()) return 0;
    if (!IsNumber(t)) throw NotANumber(NotANumberMessage(t, name));
    const double v = ReadLeadingNumber(t);
    if (!(std::fabs(v) <= FLT_MAX))
        throw NotANumber("The " + std::string(name) + " " + Quoted(t) +
                         " is too large for the program.");
    return v;
}

float StoreSingle(double value) {
    if (std::isnan(value) || std::fabs(value) > FLT_MAX) throw RuntimeFault(OverflowText);
    const float f = static_cast<float>(value);
    if (std::isinf(f)) // rounds up past the largest float
        throw RuntimeFault(OverflowText);
    return f + 0.0f; // never -0, which would print as "-0"
}

int16_t ToInt16(double value) {
    if (std::isnan(value)) throw RuntimeFault(OverflowText);
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) throw RuntimeFault(OverflowText);
    return static_cast<int16_t>(r);
}

double Divide(double a, double b) {
    if (b == 0.0) throw RuntimeFault(DivisionByZeroText);
    return a / b;
}

namespace {

int Decimals(std::string_view pattern) {
    if (pattern == "0.000") return 3;
    if (pattern == "0.00") return 2;
    if (pattern == "0.0") return 1;
    if (pattern == "0") return 0;
    throw std::invalid_argument("unknown number format");
}

// The shortest decimal that reads back as the same value (what the user typed, for a typed
// value), rounded by hand so that a value halfway goes away from zero.
template <class T> std::string FormatShortest(T value, std::string_view pattern) {
    const int decimals = Decimals(pattern);
    if (!std::isfinite(value)) throw RuntimeFault(OverflowText);
    char buf[64];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific).ptr;
    const std::string sci(buf, end); // d.ddde±xx
    const size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    // Place the point: the mantissa's first digit stands for 10^exponent.
    std::string digits;
    if (exponent >= 0) {
        digits = mantissa;
        if (static_cast<int>(digits.size()) < exponent + 1)
            digits.append(exponent + 1 - digits.size(), '0');
        digits.insert(exponent + 1, ".");
    } else {
        digits = "0." + std::string(-exponent - 1, '0') + mantissa;
    }
    digits.append(decimals + 1, '0');
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    const char next = digits[point + 1 + decimals];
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
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

} // namespace

std::string Format(float value, std::string_view pattern) {
    return FormatShortest(value, pattern);
}

std::string FormatDouble(double value, std::string_view pattern) {
    return FormatShortest(value, pattern);
}

std::string PlainNumber(float value) {
    if (!std::isfinite(value)) throw RuntimeFault(OverflowText);
    // As %.7g writes it, but never with the locale's decimal comma.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::general, 7)
                         .ptr;
    std::string s(buf, end);
    // 1e+10 -> 1E+10, as the platform writes large singles
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

} // namespace corvane
