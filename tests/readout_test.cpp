// Readout texts, distances and rounding. Runs natively and, under Wine, in
// the 64-bit Windows build.
#include "colour/readout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Copies each field text into a string, so a whole readout compares as one vector.
std::vector<std::string> Texts(const Readout& readout) {
    std::vector<std::string> texts;
    for (const FieldText& text : readout.texts) {
        texts.emplace_back(text.view());
    }
    return texts;
}

// How a failing case is shown: its values in words, not as raw bytes.
std::string Words(const PixelBytes& pixel) {
    // PixelBytes are in memory order, blue first, so index 0 is blue and 2 is red.
    return "bytes blue " + std::to_string(pixel[0]) + ", green " + std::to_string(pixel[1]) +
           ", red " + std::to_string(pixel[2]);
}

std::string Words(const Colour& colour) {
    return "red " + std::to_string(colour.red) + ", green " + std::to_string(colour.green) +
           ", blue " + std::to_string(colour.blue);
}

// Test names as GoogleTest and ctest show them: each case by its own name.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // The case's own name becomes the test name, so names must be unique and use only letters,
    // digits and underscores, as GoogleTest requires.
    return info.param.name;
}

struct LiveCase {
    const char* name;
    PixelBytes pixel; // blue, green, red
    Colour colour;
    std::vector<std::string> texts;

    friend void PrintTo(const LiveCase& c, std::ostream* out) {
        *out << c.name << ": pixel " << Words(c.pixel) << " gives colour " << Words(c.colour)
             << " and texts " << ::testing::PrintToString(c.texts);
    }
};

class LiveReadoutTest : public ::testing::TestWithParam<LiveCase> {};

// LiveReadout must reorder the blue-first bytes into a red-first colour as well as give the texts.
TEST_P(LiveReadoutTest, GivesColourAndSevenTextsInFieldOrder) {
    const LiveCase& c = GetParam();
    const Readout readout = LiveReadout(c.pixel);
    EXPECT_EQ(readout.colour, c.colour);
    EXPECT_EQ(Texts(readout), c.texts);
}

// The texts run red decimal and hex, green, blue, then the 0x00BBGGRR value in decimal. For bytes
// 12 34 56, red is 0x56 = 86 and the value is 0x123456 = 1193046. Hex fields drop leading zeros,
// so 10 is "A".
INSTANTIATE_TEST_SUITE_P(
    Pixels, LiveReadoutTest,
    ::testing::Values(
        LiveCase{"black", {0, 0, 0}, {0, 0, 0}, {"0", "0", "0", "0", "0", "0", "0"}},
        LiveCase{"x123456",
                 {0x12, 0x34, 0x56},
                 {86, 52, 18},
                 {"86", "56", "52", "34", "18", "12", "1193046"}},
        LiveCase{"red", {0, 0, 255}, {255, 0, 0}, {"255", "FF", "0", "0", "0", "0", "255"}},
        LiveCase{"green", {0, 255, 0}, {0, 255, 0}, {"0", "0", "255", "FF", "0", "0", "65280"}},
        LiveCase{"blue", {255, 0, 0}, {0, 0, 255}, {"0", "0", "0", "0", "255", "FF", "16711680"}},
        LiveCase{"white",
                 {255, 255, 255},
                 {255, 255, 255},
                 {"255", "FF", "255", "FF", "255", "FF", "16777215"}},
        LiveCase{"single_hex_digits",
                 {16, 15, 10},
                 {10, 15, 16},
                 {"10", "A", "15", "F", "16", "10", "1052426"}}),
    CaseName<LiveCase>);

// Negative values have no hex field, so their cases carry nullptr.
struct TextCase {
    std::int32_t value;
    const char* decimal;
    const char* hex; // nullptr where the value has no hexadecimal field
};

// Both view() and c_str() are checked, so each text must also be terminated right at its length.
TEST(FieldTextTest, DecimalAndHexFormats) {
    const TextCase cases[] = {
        {0, "0", "0"},
        {10, "10", "A"},
        {16, "16", "10"},
        {255, "255", "FF"},
        {-1280, "-1280", nullptr},
        {16777215, "16777215", "FFFFFF"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648", nullptr},
        {std::numeric_limits<std::int32_t>::max(), "2147483647", "7FFFFFFF"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DecimalText(c.value).view(), c.decimal);
        EXPECT_STREQ(DecimalText(c.value).c_str(), c.decimal);
        if (c.hex != nullptr) {
            // The value is formatted as unsigned, so the largest int32 gives 7FFFFFFF.
            EXPECT_EQ(HexText(static_cast<std::uint32_t>(c.value)).view(), c.hex);
            EXPECT_STREQ(HexText(static_cast<std::uint32_t>(c.value)).c_str(), c.hex);
        }
    }
}

TEST(FieldTextTest, LongestTextFitsTheBufferWithItsTerminator) {
    static_assert(sizeof(FieldText) <= 32, "a field text lives on the stack, not the heap");
    // The longest decimal text, -2147483648, is 11 characters, and Capacity must equal exactly
    // that length.
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int32_t>::min()).view().size(),
              FieldText::Capacity);
}

// Each channel gives two upper-case hex digits, red first, keeping leading zeros, so red 1 becomes
// "01".
TEST(FieldTextTest, ColourCodeIsHashAndTwoUpperCaseHexDigitsEach) {
    const struct {
        Colour colour;
        const char* code;
    } cases[] = {
        {{0, 0, 0}, "#000000"},     // every digit kept, no leading zero dropped
        {{86, 52, 18}, "#563412"},  // red first, unlike the 0x00BBGGRR value
        {{200, 10, 90}, "#C80A5A"}, // upper case, as the hex fields
        {{255, 255, 255}, "#FFFFFF"}, {{1, 0xab, 0xf0}, "#01ABF0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ColourCode(c.colour).view(), c.code);
        EXPECT_STREQ(ColourCode(c.colour).c_str(), c.code);
    }
}

struct PositionCase {
    std::int32_t x, y;
    const char* xText;
    const char* yText;
};

// Positions on a monitor left of or above the primary are negative, so they are shown as signed
// decimal only.
TEST(PositionTextsTest, SignedScreenCoordinates) {
    const PositionCase cases[] = {
        {0, 0, "0", "0"},
        {600, 300, "600", "300"},
        {-1280, 15, "-1280", "15"},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
         "-2147483648", "2147483647"},
    };
    for (const PositionCase& c : cases) {
        const PositionPair texts = PositionTexts(c.x, c.y);
        EXPECT_EQ(texts.x.view(), c.xText);
        EXPECT_EQ(texts.y.view(), c.yText);
    }
}

// The saved colour is red first and the pixel blue first, so {86, 52, 18} and bytes {18, 52, 86}
// are the same colour at distance 0.
struct DistanceCase {
    const char* name;
    Colour saved;
    PixelBytes pixel; // blue, green, red
    std::int32_t distance;

    friend void PrintTo(const DistanceCase& c, std::ostream* out) {
        *out << c.name << ": from saved colour " << Words(c.saved) << " to pixel " << Words(c.pixel)
             << " is " << c.distance;
    }
};

class ColourDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(ColourDistanceTest, RoundedEuclideanDistance) {
    EXPECT_EQ(ColourDistance(GetParam().pixel, GetParam().saved), GetParam().distance);
}

// Each distance is the square root of the summed squared channel differences, rounded. Black to
// white is sqrt(3 × 255²) ≈ 441.67, giving 442. In only_red_differs, red is 10 against 13, giving
// 3.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourDistanceTest,
    ::testing::Values(DistanceCase{"colour_and_itself", {86, 52, 18}, {18, 52, 86}, 0},
                      DistanceCase{"black_to_white", {0, 0, 0}, {255, 255, 255}, 442}, // 441.67
                      DistanceCase{"white_to_black", {255, 255, 255}, {0, 0, 0}, 442},
                      DistanceCase{"one_step_in_three_channels", {0, 0, 0}, {1, 1, 1}, 2}, // 1.73
                      DistanceCase{"one_step_in_two_channels", {0, 0, 0}, {0, 1, 1}, 1},   // 1.41
                      DistanceCase{"black_to_pure_red", {0, 0, 0}, {0, 0, 255}, 255},
                      DistanceCase{"one_step_up_each", {86, 52, 18}, {19, 53, 87}, 2},
                      DistanceCase{"one_step_down_each", {86, 52, 18}, {17, 51, 85}, 2},
                      DistanceCase{"only_red_differs", {10, 20, 30}, {30, 20, 13}, 3},
                      DistanceCase{"three_steps_of_red", {0, 0, 0}, {0, 0, 3}, 3}),
    CaseName<DistanceCase>);

// The exact rounding of sqrt(s), half up, in integers only.
std::int32_t ExactRoundedRoot(std::int32_t s) {
    // r ends as the largest whole number with r² ≤ s. For s up to 3·255² = 195075, r stays below
    // 442, so (r + 1)² cannot overflow. With s = 2, 2 - 1 is not above 1, giving 1; with s = 3, 3
    // - 1 > 1, giving 2.
    std::int32_t r = 0;
    while ((r + 1) * (r + 1) <= s) {
        ++r;
    }
    // sqrt(s) >= r + 1/2  <=>  s >= r*r + r + 1/4  <=>  s - r*r > r for whole numbers.
    return s - r * r > r ? r + 1 : r;
}

// Covers every sum of three squared channel differences, 0 to 195075, so DistanceFromSquares must
// round exactly at every possible input, not just at samples.
TEST(DistanceFromSquaresTest, EverySumOfSquaresRoundsExactly) {
    for (std::int32_t s = 0; s <= 3 * 255 * 255; ++s) {
        ASSERT_EQ(DistanceFromSquares(s), ExactRoundedRoot(s)) << "s = " << s;
    }
}

struct RoundCase {
    const char* name;
    double x;
    std::int32_t expected;

    friend void PrintTo(const RoundCase& c, std::ostream* out) {
        *out << c.name << ": " << std::setprecision(17) << c.x << " rounds to " << c.expected;
    }
};

class RoundHalfUpTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfUpTest, RoundsByTheFirstDecimalOfTheFraction) {
    EXPECT_EQ(RoundHalfUp(GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfUpTest,
    ::testing::Values(
        RoundCase{"exact_half_goes_up", 2.5, 3}, RoundCase{"just_below_half_goes_down", 2.49, 2},
        RoundCase{"negative_is_truncated", -2.7, -2}, RoundCase{"zero", 0.0, 0},
        RoundCase{"half", 0.5, 1}, RoundCase{"just_below_a_half", 0.4999, 0},
        RoundCase{"black_to_white", 441.67, 442}, RoundCase{"root_of_three", 1.732, 2},
        RoundCase{"root_of_two", 1.414, 1}, RoundCase{"negative_half", -0.5, 0},
        RoundCase{"largest_integer", 2147483647.0, 2147483647},
        // Only the low 32 bits are kept.
        RoundCase{"past_the_largest_wraps", 2147483647.5, std::numeric_limits<std::int32_t>::min()},
        RoundCase{"low_32_bits_kept", 4294967296.0 + 7.0, 7},
        RoundCase{"low_32_bits_kept_negative", -4294967296.0 - 7.0, -7}),
    CaseName<RoundCase>);

TEST(RoundHalfUpEdgeTest, ValuesBeyondAnyIntegerAreSafe) {
    // NaN and both infinities have no integer value, and the test requires 0 for each of them.
    EXPECT_EQ(RoundHalfUp(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfUp(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(RoundHalfUp(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(RoundHalfUp(1e300), 0); // a multiple of 2^32
    // This value is -2^65, so its low 32 bits are zero as well.
    EXPECT_EQ(RoundHalfUp(-9223372036854775808.0 * 4), 0);
}

} // namespace
