/*
 * Checks the path a typed text takes to a stored and printed number, mostly through tables of
 * text, expected value and expected refusal. A text is read as a double, narrowed to a single or a
 * 16-bit integer, and printed by a pattern or in plain form. Reading text with no number in it
 * gives 0, while narrowing, dividing and printing raise a RuntimeFault when there is no usable
 * result. Box input is stricter: it refuses a text with a NotANumber whose message is compared
 * word for word. The tests share no data, but the last one changes the locale of the whole process
 * and puts it back.
 */
#include "core/state/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace corvane;

// Reading stops at the first character that cannot continue the number. So "1.5.2" gives 1.5, and
// "2e+" gives 2 because an exponent mark without digits is left out. D marks an exponent as E
// does: "1D2" is 100. Blanks may stand before the sign but not after it, so "- 5" has no number.
TEST(ReadLeadingNumber, ReadsTheNumberATextBeginsWith) {
    struct Row {
        const char* text;
        double expected;
        bool number; // BeginsWithNumber: a typed 0 is a number, a text without one is not
    } rows[] = {
        {"25 psf", 25, true}, {"psf", 0, false},    {"", 0, false},         {"-.5", -0.5, true},
        {"1e3", 1000, true},  {" 7", 7, true},      {"\t12.5", 12.5, true}, {"+3", 3, true},
        {".", 0, false},      {"-", 0, false},      {"1.5.2", 1.5, true},   {"2e", 2, true},
        {"2e+", 2, true},     {"3E-2", 0.03, true}, {"1D2", 100, true},     {"0.30", 0.3, true},
        {".40", 0.4, true},   {"12abc", 12, true},  {"- 5", 0, false},      {"36 ft", 36, true},
        {"1,000", 1, true},   {"007", 7, true},     {"0", 0, true},         {" -0.0", 0, true},
        {"abc", 0, false},    {"e5", 0, false},
    };
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(r.text), r.expected) << "text: '" << r.text << "'";
        // The value alone cannot tell "0" from "psf", since both read as 0; this second answer
        // separates them.
        EXPECT_EQ(BeginsWithNumber(r.text), r.number) << "text: '" << r.text << "'";
    }
}

// Two different limits are met here. 1e999 is beyond a double and is already infinite when read,
// while 1e39 is an ordinary double that is beyond a single, whose largest value is about 3.4e38.
// 3e38 lies just under that and is kept.
TEST(ReadLeadingNumber, HugeExponentOverflowsWhenStored) {
    const double v = ReadLeadingNumber("1e999");
    EXPECT_TRUE(std::isinf(v));
    EXPECT_THROW(StoreSingle(v), RuntimeFault);
    EXPECT_THROW(StoreSingle(ReadLeadingNumber("1e39")), RuntimeFault);
    EXPECT_FLOAT_EQ(StoreSingle(ReadLeadingNumber("3e38")), 3e38f);
}

// The range includes its ends, so -FLT_MAX itself is stored. A NaN is refused like a value out of
// range, which matters because a plain comparison with the limits is false for a NaN and would let
// it through.
TEST(StoreSingle, RoundsToSingleAndReportsOverflow) {
    EXPECT_EQ(StoreSingle(0.1), 0.1f);
    EXPECT_EQ(StoreSingle(-FLT_MAX), -FLT_MAX);
    EXPECT_THROW(StoreSingle(1e300), RuntimeFault);
    EXPECT_THROW(StoreSingle(-1e300), RuntimeFault);
    EXPECT_THROW(StoreSingle(std::numeric_limits<double>::quiet_NaN()), RuntimeFault);
    try {
        StoreSingle(1e300);
    } catch (const RuntimeFault& f) {
        // what() returns a char pointer, so the text is compared with STREQ; EXPECT_EQ would
        // compare addresses.
        EXPECT_STREQ(f.what(), "Overflow");
    }
}

// The range is checked on the rounded value: 32767.6 becomes 32768, one past the largest int16_t,
// and is a fault. Cut to 16 bits instead, 40000 would turn into -25536. Halves go to even here, so
// 2.5 gives 2, whereas Format prints 2.5 with pattern "0" as "3".
TEST(ToInt16, NearestIntegerWithoutWrapping) {
    EXPECT_EQ(ToInt16(3.4), 3);
    EXPECT_EQ(ToInt16(3.6), 4);
    EXPECT_EQ(ToInt16(-2.6), -3);
    EXPECT_EQ(ToInt16(2.5), 2); // halves go to even
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(32767), 32767);
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_THROW(ToInt16(32767.6), RuntimeFault);
    EXPECT_THROW(ToInt16(40000), RuntimeFault);
    EXPECT_THROW(ToInt16(-32769), RuntimeFault);
}

TEST(Divide, ZeroDivisorIsAFault) {
    EXPECT_DOUBLE_EQ(Divide(1, 4), 0.25);
    try {
        Divide(1, 0);
        // Without this line a Divide that returned normally would skip the catch block and the
        // test would pass.
        FAIL() << "no fault";
    } catch (const RuntimeFault& f) {
        EXPECT_STREQ(f.what(), "Division by zero");
    }
}

// The digits after the point in the pattern set the decimals, and the part before the point grows
// as needed. Rounding starts from the shortest decimal of the float, not its exact binary value:
// 1.005f is stored a little below 1.005, yet gives "1.01". The same rule makes 3.0e38f a 3
// followed by zeros. The sign is dropped when the rounded digits are zero, so -0.004f gives "0.00"
// but -0.5f with one decimal keeps its minus.
TEST(Format, EveryPattern) {
    struct Row {
        float value;
        const char* pattern;
        const char* expected;
    } rows[] = {
        {0, "0.000", "0.000"},
        {0, "0.00", "0.00"},
        {0, "0.0", "0.0"},
        {0, "0", "0"},
        {0.3f, "0.000", "0.300"},
        {0.05f, "0.000", "0.050"},
        {1.25f, "0.00", "1.25"},
        {133.33333f, "0.00", "133.33"},
        {41.333332f, "0.00", "41.33"},
        {92.0f, "0.00", "92.00"},
        {1.1069f, "0.000", "1.107"},
        {36, "0.0", "36.0"},
        {24.5f, "0.0", "24.5"},
        {22.6f, "0", "23"},
        {125000, "0.00", "125000.00"},
        {1234567.9f, "0.0", "1234567.9"},
        {1.0e10f, "0", "10000000000"},
        {3.0e38f, "0", "300000000000000000000000000000000000000"},
        {-12.345f, "0.00", "-12.35"},
        {-0.5f, "0.0", "-0.5"},
        {-7, "0", "-7"},
        {-0.004f, "0.00", "0.00"}, // no "-0.00"
        {-0.0f, "0.0", "0.0"},
        {-0.4f, "0", "0"},
        {0.999f, "0.00", "1.00"},
        {9.9999f, "0.000", "10.000"},
        // a float prints as the shortest decimal that reads back as it, then rounds
        {99.95f, "0.0", "100.0"}, // stored as 99.94999695
        {1.005f, "0.00", "1.01"}, // stored as 1.00499999
        {0.045f, "0.00", "0.05"},
        // exact halves go away from zero
        {0.125f, "0.00", "0.13"},
        {-0.125f, "0.00", "-0.13"},
        {2.5f, "0", "3"},
        {-2.5f, "0", "-3"},
        {0.5f, "0", "1"},
        {0.0625f, "0.000", "0.063"},
        {1.75f, "0.0", "1.8"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Format(r.value, r.pattern), r.expected)
            << "value " << r.value << " pattern " << r.pattern;
}

// Infinity and NaN have no decimal digits for a pattern to lay out, so they raise a fault rather
// than put "inf" or "nan" in the output.
TEST(Format, ValuesThatCannotBePrinted) {
    EXPECT_THROW(Format(std::numeric_limits<float>::infinity(), "0.00"), RuntimeFault);
    EXPECT_THROW(Format(std::numeric_limits<float>::quiet_NaN(), "0"), RuntimeFault);
}

// No pattern is given, so the value decides the decimals: 36 shows none, and 0.1f shows "0.1"
// rather than the longer decimal of its stored value.
TEST(PlainNumber, AsATextBoxShowsIt) {
    EXPECT_EQ(PlainNumber(0), "0");
    EXPECT_EQ(PlainNumber(36), "36");
    EXPECT_EQ(PlainNumber(24.5f), "24.5");
    EXPECT_EQ(PlainNumber(0.1f), "0.1");
    EXPECT_EQ(PlainNumber(-3.25f), "-3.25");
}

// What a careless user types into any box: a defined number, or Overflow when it is stored,
// never a NaN or an infinity kept.
TEST(ReadLeadingNumber, HostileTexts) {
    // As a whole number these 10000 nines are beyond a double and read as infinity. Behind "0."
    // the same digits are so close to 1 that they round to 1.
    const std::string digits(10000, '9');
    struct Row {
        std::string text;
        double read;    // ReadLeadingNumber
        bool overflows; // StoreSingle refuses it
    } rows[] = {
        {"", 0, false},
        {"-", 0, false},
        {".", 0, false},
        {"1e999", std::numeric_limits<double>::infinity(), true},
        {"-1e999", -std::numeric_limits<double>::infinity(), true},
        {"nan", 0, false},
        {"NaN", 0, false},
        {"inf", 0, false},
        {"-inf", 0, false},
        {"infinity", 0, false},
        {digits, std::numeric_limits<double>::infinity(), true},
        {"0." + digits, 1.0, false},
        {"12abc", 12, false},
        {"\xCE\xA9\xD0\x96 \xE6\xBC\xA2\xE5\xAD\x97", 0, false},
        {"\xF0\x9F\x8F\x97 5", 0, false},
        {"1e38", 1e38, false},
        {"4e38", 4e38, true},
        {"1e-50", 1e-50, false}, // rounds to 0 as a single
        {"0x1p3", 0, false},     // no hexadecimal
        {"1e+", 1, false},
        {"  -0", -0.0, false},
        // Exponents of any length read as the number they mean, never by wrapping.
        {"9e9223372036854775807", std::numeric_limits<double>::infinity(), true},
        {"9e99999999999999999999999999", std::numeric_limits<double>::infinity(), true},
        {"-1e+00000000000000000000000000012", -1e12, false},
        {"0.01e-9223372036854775808", 0, false},
        {"1e-99999999999999999999999999", 0, false},
        {"0." + std::string(500, '0') + "1e501", 1, false},
        {std::string(500, '0') + "25e-2", 0.25, false},
        {"0.00000000000000000000000000000000000000000001e43", 0.1, false},
        {"123456789012345678901234567890e-28", 12.345678901234567890, false},
        {"1e308", 1e308, true},
        {"1.8e308", std::numeric_limits<double>::infinity(), true},
        {"0.0e99999999999999999999", 0, false},
        {"4.9e-324", 4.9e-324, false},
    };
    for (const Row& r : rows) {
        // The trace is cut to 20 bytes so that a failing row does not print thousands of digits.
        SCOPED_TRACE(r.text.substr(0, 20));
        const double v = ReadLeadingNumber(r.text);
        EXPECT_FALSE(std::isnan(v));
        // An infinity needs an exact comparison, because infinity minus infinity is NaN and fails
        // a test of nearness. For the other rows the tolerance is relative, so an expected 0 must
        // be met exactly.
        if (std::isinf(r.read))
            EXPECT_EQ(v, r.read);
        else
            EXPECT_NEAR(v, r.read, std::fabs(r.read) * 1e-12);
        // Overflow is marked apart from infinity because 4e38 and 1e308 are finite when read and
        // still do not fit a single.
        if (r.overflows) {
            EXPECT_THROW(StoreSingle(v), RuntimeFault);
        } else {
            const float f = StoreSingle(v);
            EXPECT_TRUE(std::isfinite(f));
            // Looks for the letter n or i, one of which stands in both "nan" and "inf".
            EXPECT_EQ(Format(f, "0.00").find_first_of("ni"), std::string::npos);
        }
    }
}

// Blanks around the number are allowed, but nothing else may be left over. An unfinished exponent
// counts as left over: "1e" fails here although ReadLeadingNumber takes 2 from "2e".
TEST(IsNumber, TheWholeTextIsANumber) {
    using corvane::IsNumber;
    for (const char* yes : {"12", " 12.5 ", "-3e2", "+0.5", ".5", "1E5\t"})
        EXPECT_TRUE(IsNumber(yes)) << yes;
    for (const char* no : {"", " ", "12 ft", "1,5", "ten", "1e", "--1", "12 13"})
        EXPECT_FALSE(IsNumber(no)) << no;
}

// What a box takes: a text that is wholly one number, or nothing (0); anything else is refused
// with the box's name, the text and a hint where one helps.
TEST(ReadBoxNumber, WholeNumbersOnlyWithAMessageThatSaysWhy) {
    // A null refusal marks a text that is taken. The hint depends on how the digits are grouped.
    // "1,500,000" has two commas, so they can only be separators; "12,5" has too few digits after
    // the comma for a thousands group, so it is read as a decimal comma. "1,500" could be either,
    // and its message offers both 1500 and 1.500.
    struct Row {
        const char* text;
        double value;        // where taken
        const char* refusal; // where refused
    } rows[] = {
        {"12.5", 12.5, nullptr},
        {"  -5 ", -5, nullptr},
        {"1e3", 1000, nullptr},
        {".5", 0.5, nullptr},
        {"+2", 2, nullptr},
        {"", 0, nullptr},
        {" \t", 0, nullptr},
        {"1,500,000", 0,
         "The weight \"1,500,000\" is not a number. Type it without separators: 1500000."},
        {"1 500 000.5", 0,
         "The weight \"1 500 000.5\" is not a number. Type it without separators: 1500000.5."},
        {"1'250", 0, "The weight \"1'250\" is not a number. Type it without separators: 1250."},
        {"1,500", 0,
         "The weight \"1,500\" is not a number. Type it without separators: 1500, or with a point "
         "for decimals: 1.500."},
        {"12,5", 0, "The weight \"12,5\" is not a number. Type a point for the decimals: 12.5."},
        {"-0,25", 0, "The weight \"-0,25\" is not a number. Type a point for the decimals: -0.25."},
        {"12 ft", 0,
         "The weight \"12 ft\" is not a number. Type the number alone, without its unit: "
         "12."},
        {"36'", 0,
         "The weight \"36'\" is not a number. Type the number alone, without its unit: 36."},
        {"12 13", 0, "The weight \"12 13\" is not a number."},
        {"1.5.2", 0, "The weight \"1.5.2\" is not a number."},
        {"abc", 0, "The weight \"abc\" is not a number."},
        {"1e39", 0, "The weight \"1e39\" is too large for the program."},
        {"-1e999", 0, "The weight \"-1e999\" is too large for the program."},
        {"9e9223372036854775807", 0,
         "The weight \"9e9223372036854775807\" is too large for the program."},
        {"0.01e-9223372036854775808", 0, nullptr}, // tiny: 0, for the box's own checks
        {"0x10", 0, "The weight \"0x10\" is not a number."},
        {"nan", 0, "The weight \"nan\" is not a number."},
        {"12345678901234567890123456789012345678901234567890x", 0,
         "The weight \"1234567890123456789012345678901234567890...\" is not a number."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        if (!r.refusal) {
            EXPECT_EQ(ReadBoxNumber(r.text, "weight"), r.value);
            continue;
        }
        try {
            ReadBoxNumber(r.text, "weight");
            // Records the failure without leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << "taken";
        } catch (const NotANumber& refused) {
            EXPECT_STREQ(refused.what(), r.refusal);
        }
    }
    // A quoted text is cut between characters, never inside one.
    std::string greek;
    for (int i = 0; i < 45; ++i)
        greek += "\xCE\xA9";
    // The quoted text is limited to 40 characters, not bytes. Each of these letters takes two
    // bytes in UTF-8, so 40 of the 45 make up the 80 bytes kept before the dots.
    EXPECT_EQ(NotANumberMessage(greek, "weight"),
              "The weight \"" + greek.substr(0, 80) + "...\" is not a number.");
}

// Under a locale that writes numbers with a decimal comma, numbers are read and printed with a
// point all the same. ./dev makes the locale.
TEST(Numbers, TheUsersLocaleChangesNoNumber) {
    // The name is copied into a string because the next setlocale call may overwrite the buffer
    // that this pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing: ./dev test makes it";
    // Makes sure the comma is really in force; with a point here the checks below would pass
    // without proving anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // A reader that followed the locale, as strtod does, would stop at the point and return 98000.
    EXPECT_EQ(ReadLeadingNumber("98000.5"), 98000.5);
    EXPECT_EQ(ReadBoxNumber("90.5", "wind speed"), 90.5);
    EXPECT_EQ(ReadLeadingNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(PlainNumber(90.5f), "90.5");
    // The plain form turns to an exponent for a value this large, while Format writes 1.0e10f out
    // in full.
    EXPECT_EQ(PlainNumber(1.25e10f), "1.25E+10");
    EXPECT_EQ(Format(98000.5f, "0.00"), "98000.50");
    // The locale belongs to the whole process, so tests that run later would otherwise inherit the
    // decimal comma.
    std::setlocale(LC_ALL, before.c_str());
}
