#include "core/state/outside_text.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace corvane {

namespace {

// The code point of the UTF-8 sequence at `i` and its length; a byte that begins no valid
// sequence stands for itself.
std::pair<int, size_t> CodePoint(std::string_view text, size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    auto next = [&](size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    auto follows = [&](size_t k) { return (next(k) & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF && follows(1)) return {(b & 0x1F) << 6 | (next(1) & 0x3F), 2};
    if (b >= 0xE0 && b <= 0xEF && follows(1) && follows(2))
        return {(b & 0x0F) << 12 | (next(1) & 0x3F) << 6 | (next(2) & 0x3F), 3};
    if (b >= 0xF0 && b <= 0xF4 && follows(1) && follows(2) && follows(3))
        return {(b & 0x07) << 18 | (next(1) & 0x3F) << 12 | (next(2) & 0x3F) << 6 |
                    (next(3) & 0x3F),
                4};
    return {b, 1};
}

// U+202E -> "202E": four hexadecimal digits at least, upper case.
std::string Hex(int c) {
    char buf[16];
    std::string digits(buf, std::to_chars(buf, buf + sizeof buf, c, 16).ptr);
    for (char& d : digits)
        d = static_cast<char>(std::toupper(static_cast<unsigned char>(d)));
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

bool IsControl(int c) {
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E ||
           c == 0x200F || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

int ControlCharacterIn(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto [c, length] = CodePoint(text, i);
        // A byte of 0x80 to 0x9F on its own is a broken sequence, not a C1 character.
        if (IsControl(c) && !(length == 1 && c >= 0x80)) return c;
        i += length;
    }
    return -1;
}

std::string ControlCharacterName(int code) {
    return code < 0x100 ? "code " + std::to_string(code) : "U+" + Hex(code);
}

std::string EscapedText(std::string_view text, size_t chars) {
    std::string out;
    size_t i = 0;
    for (size_t n = 0; i < text.size() && n < chars; ++n) {
        const auto [c, length] = CodePoint(text, i);
        if (IsControl(c) && !(length == 1 && c >= 0x80)) {
            out += "\\u" + Hex(c);
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return i < text.size() ? out + "..." : out;
}

std::string QuotedText(std::string_view text, size_t chars) {
    return "\"" + EscapedText(text, chars) + "\"";
}

} // namespace corvane
