// Number text against the standard library's <charconv>, which the desktop's compiler has: the
// same text out and the same numbers in, so that every build writes every figure alike.

#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using velmora::readNumber;
using velmora::shortestFixedText;
using velmora::shortestText;
using velmora::significantText;

// The 400 characters suffice for fixed notation: the largest double has 309 digits, and the
// shortest text of a tiny one runs to 324 decimals after the sign and "0.".
std::string charconv(double value, std::chars_format format) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, end);
}

// Without a format to_chars picks the shorter of fixed and scientific notation, and fixed on a
// tie: 100000 becomes 1e+05, while 123456 stays as it is.
std::string charconvPlain(double value) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Every kind of double: any bit pattern, money amounts with few decimals, whole numbers past 2^53.
std::vector<double> sampleDoubles() {
    // The fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937_64 random(20261218);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e6,
                                  1e5,
                                  123456.0,
                                  1e21,
                                  1e-7,
                                  0.0001,
                                  1e15,
                                  1e16,
                                  0.1,
                                  0.3,
                                  2.675,
                                  9007199254740993.0,
                                  5e-324,
                                  1e-310,
                                  1e300,
                                  -1e22,
                                  1.7976931348623157e308};
    while (values.size() < 100000) {
        // Random bits reach every exponent, including subnormal numbers. Infinities and NaN, about
        // one pattern in 2048, are left out.
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits))
            values.push_back(bits);
        // Amounts from 0 to 999999999.99 in steps of a hundredth.
        values.push_back(static_cast<double>(random() % 100000000000) / 100.0);
        // Shifting by 0 to 63 bits spreads the whole numbers over all magnitudes; those too long
        // for 53 bits are rounded to a double.
        values.push_back(static_cast<double>(random() >> (random() % 64)));
    }
    return values;
}

TEST(NumberText, WritesWhatCharconvWrites) {
    for (double value : sampleDoubles()) {
        ASSERT_EQ(shortestText(value), charconvPlain(value)) << value;
        ASSERT_EQ(shortestFixedText(value), charconv(value, std::chars_format::fixed)) << value;
        // A float needs its own shortest text: 0.1f is written as 0.1, but widened to double it
        // would be 0.10000000149011612. Doubles too large for a float, such as 1e300, become
        // infinite and are skipped.
        const auto single = static_cast<float>(value);
        if (std::isfinite(single)) {
            char buffer[100];
            auto [end, ec] =
                std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::fixed);
            ASSERT_EQ(shortestFixedText(single), std::string(buffer, end)) << value;
        }
    }
}

TEST(NumberText, RoundsToSignificantDigitsAsPrintfDoes) {
    for (double value : sampleDoubles()) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        ASSERT_EQ(significantText(value, 15), buffer);
    }
    // The sum is 0.30000000000000004 as a double; at 15 digits the error is rounded away and the
    // trailing zeros are dropped.
    EXPECT_EQ(significantText(0.1 + 0.2, 15), "0.3");
}

TEST(NumberText, ReadsWhatCharconvReads) {
    // Forms at the edge of the grammar and of the range: a leading plus, which from_chars does not
    // take, missing digits on either side of the point, unfinished exponents, trailing letters,
    // and values too large or too small for a double.
    std::vector<std::string> texts = {"0.5",
                                      "5.",
                                      ".5",
                                      "-0.5",
                                      "+1",
                                      "inf",
                                      "nan",
                                      "",
                                      "-",
                                      "1e-320",
                                      "0000",
                                      "0.000",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "12abc",
                                      ".",
                                      "1e",
                                      "1e+5x",
                                      "2.675",
                                      "0.1",
                                      "1e-5000",
                                      "-inf",
                                      "infinity",
                                      std::string(400, '9'),
                                      "0." + std::string(400, '0') + "1"};
    // Shortest scientific text reads back to the very same double, so any difference in the last
    // bit shows up.
    for (double value : sampleDoubles())
        texts.push_back(charconv(value, std::chars_format::scientific));
    for (const std::string& text : texts) {
        // Both start at 7 because from_chars leaves its target alone on failure; readNumber must
        // do the same, so for 1e400 both still hold 7.
        double expected = 7, actual = 7;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        const auto wanted = std::from_chars(first, last, expected);
        const auto got = readNumber(first, last, actual);
        ASSERT_EQ(got.error, wanted.ec) << text;
        // The end matters as much as the number: for 12abc it must point at the a, and for text
        // that is no number at the start.
        ASSERT_EQ(got.end, wanted.ptr) << text;
        // Comparing bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which ==
        // would do.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}

} // namespace
