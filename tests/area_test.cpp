// The area a reading averages, and the average in linear light: uniform
// areas, dithered ones against a computation of the test's own, and the
// pixels that do not count (off every monitor, on Huepeek's own windows).
#include "colour/readout.h"
#include "colour/srgb.h"
#include "sampling/area.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Stride = 3 * LargestAreaSide + 1; // padded, as a DIB row is
constexpr std::array<ScreenRect, 1> OneMonitor = {{{0, 0, 1920, 1080}}};
constexpr std::span<const ScreenRect> NoWindow = {};
constexpr ScreenPoint Middle = {500, 500};

// A block of the area around `centre` with each pixel's colour given by `at`
// (screen coordinates), laid out as a screen copy lands: rows of blue, green, red.
using Painter = std::function<PixelBytes(std::int32_t x, std::int32_t y)>;

std::vector<std::uint8_t> Block(ScreenPoint centre, int side, const Painter& at) {
    std::vector<std::uint8_t> block(Stride * LargestAreaSide, 0xcc);
    const ScreenRect area = AreaAround(centre, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const PixelBytes p = at(area.left + column, area.top + row);
            const auto offset =
                static_cast<std::size_t>(row) * Stride + 3 * static_cast<std::size_t>(column);
            std::copy(p.begin(), p.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
        }
    }
    return block;
}

PixelBytes AverageOf(ScreenPoint centre, int side, const Painter& at,
                     std::span<const ScreenRect> monitors = OneMonitor,
                     std::span<const ScreenRect> own = NoWindow) {
    const std::vector<std::uint8_t> block = Block(centre, side, at);
    return AreaAverage(block.data(), Stride, centre, side, monitors, own);
}

constexpr PixelBytes Grey(int v) {
    const auto c = static_cast<std::uint8_t>(v);
    return {c, c, c};
}

// The average computed afresh, in the widest floating point there is, with
// the library's pow: each channel of the pixels that count.
PixelBytes ExactAverage(const std::vector<PixelBytes>& pixels) {
    const auto decode = [](int v) {
        const long double c = v / 255.0L;
        return c <= 0.04045L ? c / 12.92L : std::pow((c + 0.055L) / 1.055L, 2.4L);
    };
    const auto encode = [](long double l) {
        return l <= 0.0031308L ? 12.92L * l : 1.055L * std::pow(l, 1 / 2.4L) - 0.055L;
    };
    PixelBytes mean{};
    for (std::size_t i = 0; i < 3; ++i) {
        long double sum = 0;
        for (const PixelBytes& p : pixels) {
            sum += decode(p[i]);
        }
        mean[i] = static_cast<std::uint8_t>(
            std::lround(encode(sum / static_cast<long double>(pixels.size())) * 255));
    }
    return mean;
}

// What tools that average the stored values show.
PixelBytes EightBitAverage(const std::vector<PixelBytes>& pixels) {
    PixelBytes mean{};
    for (std::size_t i = 0; i < 3; ++i) {
        long sum = 0;
        for (const PixelBytes& p : pixels) {
            sum += p[i];
        }
        mean[i] = static_cast<std::uint8_t>(
            std::lround(static_cast<double>(sum) / static_cast<double>(pixels.size())));
    }
    return mean;
}

std::vector<PixelBytes> PixelsOf(ScreenPoint centre, int side, const Painter& at) {
    std::vector<PixelBytes> pixels;
    const ScreenRect area = AreaAround(centre, side);
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        for (std::int32_t x = area.left; x < area.right; ++x) {
            pixels.push_back(at(x, y));
        }
    }
    return pixels;
}

const std::array<int, 8> Sides = {1, 3, 5, 7, 9, 11, 13, 15};

TEST(AreaSideTest, StepsThroughTheOddSidesAndStopsAtBothEnds) {
    int side = 1;
    for (std::size_t i = 1; i < Sides.size(); ++i) {
        side = SteppedAreaSide(side, +1);
        EXPECT_EQ(side, Sides[i]);
    }
    EXPECT_EQ(SteppedAreaSide(15, +1), 15);
    for (std::size_t i = Sides.size() - 1; i-- > 0;) {
        side = SteppedAreaSide(side, -1);
        EXPECT_EQ(side, Sides[i]);
    }
    EXPECT_EQ(SteppedAreaSide(1, -1), 1);
    EXPECT_EQ(AreaAround({10, -3}, 5), (ScreenRect{8, -5, 13, 0}));
    EXPECT_EQ(AreaAround({10, -3}, 1), (ScreenRect{10, -3, 11, -2}));
}

TEST(AreaSideTest, TheWindowNamesEveryAreaLargerThanAPixel) {
    EXPECT_EQ(AreaTextOf(1).view(), L"");
    EXPECT_EQ(AreaTextOf(5).view(), L"5 \u00d7 5 average");
    EXPECT_EQ(AreaTextOf(15).view(), L"15 \u00d7 15 average");
}

TEST(LinearLightTest, EveryLevelEncodesBackToItself) {
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(ChannelOf(LinearOf(static_cast<std::uint8_t>(v))), v);
    }
    EXPECT_EQ(LinearOf(0), 0.0);
    EXPECT_EQ(LinearOf(255), 1.0);
}

TEST(AreaAverageTest, AUniformAreaGivesItsOwnColourAtEveryLevelAndSide) {
    for (const int side : Sides) {
        for (int v = 0; v < 256; ++v) {
            // Each channel at its own level, so that a mixed-up channel shows.
            const PixelBytes colour = {static_cast<std::uint8_t>(v),
                                       static_cast<std::uint8_t>(255 - v),
                                       static_cast<std::uint8_t>((v * 7) & 0xff)};
            ASSERT_EQ(AverageOf(Middle, side, [&](auto, auto) { return colour; }), colour)
                << side << " x " << side << ", level " << v;
        }
    }
}

struct DitherCase {
    const char* name;
    int side;
    Painter at;
    PixelBytes expected; // as the eye sees it; the 8-bit mean is far off

    friend void PrintTo(const DitherCase& c, std::ostream* out) { *out << c.name; }
};

// White where x + y is even: white at the centre (500, 500).
PixelBytes Checker(std::int32_t x, std::int32_t y) {
    return (x + y) % 2 == 0 ? Grey(255) : Grey(0);
}
// Columns of red and blue, red at the centre (x 500).
PixelBytes RedBlueColumns(std::int32_t x, std::int32_t) {
    return x % 2 == 0 ? PixelBytes{0, 0, 255} : PixelBytes{255, 0, 0};
}
// Dark grey text on a light background: one dark pixel in three rows.
PixelBytes TextRows(std::int32_t, std::int32_t y) {
    return y % 3 == 0 ? Grey(51) : Grey(230);
}

class AreaDitherTest : public ::testing::TestWithParam<DitherCase> {};

TEST_P(AreaDitherTest, AveragesInLinearLightNotTheStoredValues) {
    const DitherCase& c = GetParam();
    const std::vector<PixelBytes> pixels = PixelsOf(Middle, c.side, c.at);
    const PixelBytes average = AverageOf(Middle, c.side, c.at);
    EXPECT_EQ(average, c.expected);
    EXPECT_EQ(average, ExactAverage(pixels));
    EXPECT_NE(average, EightBitAverage(pixels)) << "the stored values were averaged";
}

INSTANTIATE_TEST_SUITE_P(Dithered, AreaDitherTest,
                         ::testing::Values(
                             // 5 white and 4 black: 197, where the stored values give 142.
                             DitherCase{"checker_3x3", 3, Checker, Grey(197)},
                             DitherCase{"checker_5x5", 5, Checker, Grey(191)},    // 133 stored
                             DitherCase{"checker_15x15", 15, Checker, Grey(188)}, // 128 stored
                             // 7 red and 8 blue columns: red 182, blue 193 (119 and 136 stored).
                             DitherCase{"red_blue_columns_15x15", 15, RedBlueColumns,
                                        PixelBytes{193, 0, 182}},
                             // One dark row in three: 194 (170 stored).
                             DitherCase{"text_rows_3x3", 3, TextRows, Grey(194)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AreaAverageEdgeTest, OnlyThePixelsOnAMonitorCount) {
    // The corner of a desktop: the pixels left of and above (0, 0) lie on no
    // monitor; a screen read there gives whatever the platform has.
    const auto grey = [](std::int32_t x, std::int32_t y) {
        return x < 0 || y < 0 ? Grey(255) : Grey(40);
    };
    EXPECT_EQ(AverageOf({0, 0}, 15, grey), Grey(40));
    EXPECT_EQ(AverageOf({2, 1}, 5, grey), Grey(40));

    // An L-shaped desktop: the empty corner between two monitors.
    constexpr std::array<ScreenRect, 2> lShape = {{{0, 0, 100, 100}, {100, 50, 200, 150}}};
    const auto split = [](std::int32_t x, std::int32_t y) {
        if (x >= 100 && y < 50) {
            return Grey(255); // on no monitor
        }
        return x < 100 ? Grey(0) : PixelBytes{0, 0, 255};
    };
    const ScreenPoint seam = {99, 52}; // 5 x 5: x 97..101, y 50..54, all on a monitor
    std::vector<PixelBytes> counted = PixelsOf(seam, 5, split);
    EXPECT_EQ(AverageOf(seam, 5, split, lShape), ExactAverage(counted));
    const ScreenPoint corner = {99, 49}; // 5 x 5: x 97..101, y 47..51
    counted.clear();
    for (std::int32_t y = 47; y < 52; ++y) {
        for (std::int32_t x = 97; x < 102; ++x) {
            if (!(x >= 100 && y < 50)) {
                counted.push_back(split(x, y));
            }
        }
    }
    ASSERT_EQ(counted.size(), 19u);
    EXPECT_EQ(AverageOf(corner, 5, split, lShape), ExactAverage(counted));
}

TEST(AreaAverageEdgeTest, HuepeeksOwnWindowsNeverCountButThePointersPixelDoes) {
    // Its main window right of x = 501, and the loupe lingering above y = 497.
    constexpr std::array<ScreenRect, 2> own = {{{502, 0, 800, 1000}, {0, 300, 502, 497}}};
    const auto grey = [](std::int32_t x, std::int32_t y) {
        return x >= 502 || y < 497 ? Grey(255) : Grey(90);
    };
    EXPECT_EQ(AverageOf(Middle, 15, grey, OneMonitor, own), Grey(90));
    EXPECT_NE(AverageOf(Middle, 15, grey, OneMonitor, NoWindow), Grey(90));
    // The pointer's own pixel counts even inside the window's rectangle (the
    // caller has found another program's window on top there).
    EXPECT_EQ(AverageOf({520, 500}, 3, grey, OneMonitor, own), Grey(255));
}

} // namespace
