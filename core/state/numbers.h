#pragma once

// Numbers as the program stores and prints them: text read as the number it begins with,
// single-precision storage that reports an overflow instead of keeping infinity, 16-bit counts
// that never wrap, and the four fixed-decimal formats of the report.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// A run-time fault of a calculation: its text is what the user sees ("Overflow",
// "Division by zero", "Subscript out of range"). The calculation that meets one stops and
// keeps what it stored before.
class RuntimeFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* OverflowText = "Overflow";
inline constexpr const char* DivisionByZeroText = "Division by zero";
inline constexpr const char* SubscriptText = "Subscript out of range";

// The number the text begins with: leading blanks, an optional sign, digits with an optional
// point, an optional exponent (E or D). Text that does not begin with a number reads as 0.
// A number beyond double range reads as infinity, which StoreSingle then refuses. Never throws.
double ReadLeadingNumber(std::string_view text);

// Whether the text begins with a number as ReadLeadingNumber reads one (a text that does not
// reads as 0, which a count must not take for a typed 0).
bool BeginsWithNumber(std::string_view text);

// Whether the text is a number and nothing else (blanks around it allowed): "12.5", " 3e2 ", but
// not "12 ft", "1,5" or "".
bool IsNumber(std::string_view text);

// A number typed into a box refused: the message names the box and quotes what was typed.
// Thrown where a calculation reads its boxes, before it stores anything, and shown as a run-time
// fault's text is; the calculation stores nothing.
class NotANumber : public RuntimeFault {
public:
    using RuntimeFault::RuntimeFault;
};

// The number typed into a box: a text that is wholly one number (blanks around it allowed; "-5",
// "1e3", ".5"), or an empty text, which reads as 0. Anything else is refused (NotANumber) with a
// message that names the box (`name`, "weight", "height H1") and quotes the text, with a hint
// where one helps: "The weight "1,500,000" is not a number. Type it without separators:
// 1500000." So is a number beyond single range ("... is too large for the program."). Never
// consults the locale.
double ReadBoxNumber(std::string_view text, std::string_view name);

// The refusal ReadBoxNumber gives a text that is not wholly one number: the message, without the
// box's other checks.
std::string NotANumberMessage(std::string_view text, std::string_view name);

// Rounds a double to the nearest float; a result beyond single range (or not a number) is an
// Overflow fault.
float StoreSingle(double value);

// The nearest 16-bit integer (halves to even, as the platform's integer conversion does);
// out of range is an Overflow fault.
int16_t ToInt16(double value);

// a / b, with the platform's fault for a zero divisor.
double Divide(double a, double b);

// Formats with one of the patterns "0.000", "0.00", "0.0", "0": fixed decimals, rounded half
// away from zero, at least one digit before the point, no thousands separator, a minus sign for
// negatives and never "-0.00". A value that is not finite cannot be formatted: Overflow fault.
std::string Format(float value, std::string_view pattern);

// The same for a value worked out in double precision and never stored (a sum, a table's cell):
// its own digits, not those of the nearest single.
std::string FormatDouble(double value, std::string_view pattern);

// The value a text box shows for a stored number typed back in, without a fixed pattern
// (as the platform prints a single: up to 7 significant digits, no trailing zeros).
std::string PlainNumber(float value);

} // namespace corvane
