// The WCAG 2 contrast ratio and level that Huepeek shows while frozen: known
// pairs, and every pair of greys against a computation of its own.
#include "colour/contrast/contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

constexpr Colour Grey(int v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
            static_cast<std::uint8_t>(v)};
}
constexpr Colour White = Grey(255);

struct PairCase {
    const char* name;
    Colour a, b;
    const char* shown;

    friend void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }
};

class ContrastPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(ContrastPairTest, ShowsTheTruncatedRatioAndTheLevelInEitherOrder) {
    const PairCase& c = GetParam();
    EXPECT_EQ(ContrastTextOf(c.a, c.b).view(), c.shown);
    EXPECT_EQ(ContrastTextOf(c.b, c.a).view(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    KnownPairs, ContrastPairTest,
    ::testing::Values(PairCase{"black_on_white", Grey(0), White, "21.00:1\nAAA"},
                      PairCase{"grey_76_on_white", Grey(0x76), White, "4.54:1\nAA"},
                      PairCase{"grey_77_on_white", Grey(0x77), White, "4.47:1\nAA large"},
                      PairCase{"grey_59_on_white", Grey(0x59), White, "7.00:1\nAAA"},
                      PairCase{"grey_94_on_white", Grey(0x94), White, "3.03:1\nAA large"},
                      PairCase{"red_on_white", Colour{255, 0, 0}, White, "3.99:1\nAA large"},
                      PairCase{"a_colour_on_itself", Colour{86, 52, 18}, Colour{86, 52, 18},
                               "1.00:1\nfails"},
                      // 4.498: a checker that rounds would show 4.50 and pass it as AA.
                      PairCase{"just_under_aa", Grey(7), Grey(119), "4.49:1\nAA large"}),
    [](const auto& param) { return std::string(param.param.name); });

// The ratio computed afresh, in the widest floating point there is.
long double ExactRatio(int a, int b) {
    const auto linear = [](int v) {
        const long double c = v / 255.0L;
        return c <= 0.04045L ? c / 12.92L : std::pow((c + 0.055L) / 1.055L, 2.4L);
    };
    // A grey's luminance is its linear value: the weights add up to 1. The
    // ratio (L1 + 0.05) / (L2 + 0.05), with both sides times 20 so that 0.05,
    // which no binary fraction holds, drops out.
    const long double la = linear(a), lb = linear(b);
    return (20 * std::fmax(la, lb) + 1) / (20 * std::fmin(la, lb) + 1);
}

TEST(ContrastGreysTest, OverEveryPairTheLevelFollowsTheRatioAndTheFigureIsNeverAboveIt) {
    int failures = 0;
    for (int a = 0; a < 256 && failures < 10; ++a) {
        for (int b = 0; b < 256 && failures < 10; ++b) {
            const long double exact = ExactRatio(a, b);
            const double ratio = ContrastRatio(Grey(a), Grey(b));
            const ContrastLevel level = LevelOf(ratio);
            const ContrastLevel expected = exact >= 7     ? ContrastLevel::Aaa
                                           : exact >= 4.5 ? ContrastLevel::Aa
                                           : exact >= 3   ? ContrastLevel::AaLarge
                                                          : ContrastLevel::Fails;
            const std::int32_t hundredths = TruncatedHundredths(ratio);
            if (level != expected || hundredths > exact * 100 ||
                hundredths + 1 <= exact * 100 - 1e-9L) {
                ++failures;
                ADD_FAILURE() << "greys " << a << " and " << b << ": ratio " << double(exact)
                              << ", shown " << hundredths << " hundredths, level "
                              << static_cast<int>(level);
            }
        }
    }
}

TEST(ContrastTruncationTest, AProductRoundedUpToAWholeNumberIsTakenBackDown) {
    const double justUnder = std::nextafter(4.5, 0.0);
    EXPECT_EQ(TruncatedHundredths(justUnder), 449);
    EXPECT_EQ(TruncatedHundredths(4.5), 450);
    EXPECT_EQ(LevelOf(justUnder), ContrastLevel::AaLarge);
    EXPECT_EQ(LevelOf(4.5), ContrastLevel::Aa);
    EXPECT_EQ(TruncatedHundredths(21.0), 2100);
    EXPECT_EQ(TruncatedHundredths(1.0), 100);
}

} // namespace
