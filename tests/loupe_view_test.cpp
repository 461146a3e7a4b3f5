// What the loupe shows and where it goes, on plain integers: every cell is
// the pixel it stands for, with the grid, the centre's outline and the "no
// screen" mark where no monitor lies; the loupe beside the pointer, on its
// monitor, clear of what it shows; and where it lingers after it moves.
#include "loupe/loupe_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::array<ScreenRect, 3> ThreeMonitors = {{
    {0, 0, 1024, 768},  // primary
    {-1024, 0, 0, 768}, // left of it
    {0, -768, 1024, 0}, // above it
}};

// A colour of its own for every screen pixel near the origin.
Bgr PatternAt(std::int32_t x, std::int32_t y) {
    return {static_cast<std::uint8_t>(x & 0xff), static_cast<std::uint8_t>(y & 0xff), 0x5a};
}

class LoupePicture : public ::testing::Test {
  protected:
    void Draw(ScreenPoint pointer, std::span<const ScreenRect> monitors = ThreeMonitors,
              int areaSide = 1) {
        const ScreenRect shown = LoupeBlock(pointer);
        for (int row = 0; row < LoupeCells; ++row) {
            for (int column = 0; column < LoupeCells; ++column) {
                const Bgr c = PatternAt(shown.left + column, shown.top + row);
                std::uint8_t* at =
                    &block_[static_cast<std::size_t>(row * BlockStride + 3 * column)];
                at[0] = c.b;
                at[1] = c.g;
                at[2] = c.r;
            }
        }
        DrawLoupe(block_.data(), BlockStride, pointer, monitors, picture_.data(), PictureStride,
                  areaSide);
    }
    Bgr At(int x, int y) const {
        const std::uint8_t* p = &picture_[static_cast<std::size_t>(y * PictureStride + 3 * x)];
        return {p[0], p[1], p[2]};
    }
    // Every pixel of the cell's inside from `inset` on has the colour.
    bool CellIs(int column, int row, Bgr colour, int inset = 0) const {
        const int left = 1 + column * LoupeCellPitch, top = 1 + row * LoupeCellPitch;
        for (int y = top + inset; y < top + LoupeCellSide - inset; ++y) {
            for (int x = left + inset; x < left + LoupeCellSide - inset; ++x) {
                if (!(At(x, y) == colour)) {
                    return false;
                }
            }
        }
        return true;
    }
    bool CellIsNoScreen(int column, int row) const {
        const int left = 1 + column * LoupeCellPitch, top = 1 + row * LoupeCellPitch;
        return At(left + 3, top + 3) == NoScreenLine && At(left, top + 6) == NoScreenColour &&
               At(left + 6, top) == NoScreenColour;
    }

    static constexpr int BlockStride = 48; // 15 pixels of 3 bytes, padded to 4
    static constexpr int PictureStride = 364;
    std::vector<std::uint8_t> block_ = std::vector<std::uint8_t>(BlockStride * LoupeCells);
    std::vector<std::uint8_t> picture_ = std::vector<std::uint8_t>(PictureStride * LoupeSide);
};

TEST_F(LoupePicture, EveryCellIsThePixelItStandsForWithAGridBetween) {
    Draw({500, 300});
    for (int row = 0; row < LoupeCells; ++row) {
        for (int column = 0; column < LoupeCells; ++column) {
            const bool centre = row == LoupeReach && column == LoupeReach;
            EXPECT_TRUE(CellIs(column, row, PatternAt(493 + column, 293 + row), centre ? 1 : 0))
                << "cell " << column << ", " << row;
        }
    }
    for (int i = 0; i < LoupeSide; ++i) {
        EXPECT_EQ(At(i, 0), LoupeGridColour);
        EXPECT_EQ(At(0, i), LoupeGridColour);
        EXPECT_EQ(At(i, LoupeSide - 1), LoupeGridColour);
        EXPECT_EQ(At(LoupeSide - 1, i), LoupeGridColour);
        EXPECT_EQ(At(i, 8), LoupeGridColour); // between the first row of cells and the second
    }
}

TEST_F(LoupePicture, TheOutlineGoesRoundTheCellsOfTheAreaAveraged) {
    for (const int side : {3, 5, 15}) {
        SCOPED_TRACE(side);
        Draw({10, 10}, ThreeMonitors, side); // a dark centre: a white outline
        const int reach = side / 2;
        // The grid line round the area's cells, and the ring just within it.
        const int from = (LoupeReach - reach) * LoupeCellPitch;
        const int to = (LoupeReach + reach + 1) * LoupeCellPitch;
        for (int i = from; i <= to; ++i) {
            EXPECT_EQ(At(i, from), White);
            EXPECT_EQ(At(from, i), White);
            EXPECT_EQ(At(i, to), White);
            EXPECT_EQ(At(to, i), White);
        }
        EXPECT_EQ(At(from + 1, from + 4), White);
        // Every cell inside shows its pixel whole, but for the ring of the
        // area's outer cells; the centre cell has no outline of its own.
        EXPECT_TRUE(CellIs(LoupeReach, LoupeReach, PatternAt(10, 10)));
        if (side < LoupeCells) {
            EXPECT_TRUE(CellIs(0, 0, PatternAt(3, 3))) << "a cell outside the area is outlined";
        }
    }
}

TEST_F(LoupePicture, TheCentreCellIsOutlinedInWhatStandsOutOnItsColour) {
    struct Case {
        ScreenPoint pointer;
        Bgr outline;
    };
    // Pattern colours: (x & 255, y & 255, 0x5a) as blue, green, red.
    for (const Case& c : {Case{{10, 10}, White}, Case{{250, 250}, Black}}) {
        SCOPED_TRACE(c.pointer.x);
        Draw(c.pointer);
        const int ring = LoupeReach * LoupeCellPitch; // the grid line left of and above the centre
        for (int i = 0; i <= LoupeCellPitch; ++i) {
            EXPECT_EQ(At(ring + i, ring), c.outline);
            EXPECT_EQ(At(ring, ring + i), c.outline);
            EXPECT_EQ(At(ring + i, ring + LoupeCellPitch), c.outline);
            EXPECT_EQ(At(ring + LoupeCellPitch, ring + i), c.outline);
        }
        EXPECT_EQ(At(ring + 1, ring + 4), c.outline);
        EXPECT_EQ(At(ring + 4, ring + 4), PatternAt(c.pointer.x, c.pointer.y));
    }
}

TEST(LoupeOutline, IsBlackOnLightAndWhiteOnDark) {
    EXPECT_EQ(OutlineFor(White), Black);
    EXPECT_EQ(OutlineFor(Black), White);
    EXPECT_EQ(OutlineFor({0, 0xff, 0}), Black); // green is light
    EXPECT_EQ(OutlineFor({0xff, 0, 0}), White); // blue is dark
    EXPECT_EQ(OutlineFor({0, 0, 0xff}), White); // so is red
}

TEST_F(LoupePicture, CellsOnNoMonitorShowTheNoScreenMark) {
    // Near the primary's top left corner: no monitor lies up and to the left.
    Draw({3, 2});
    for (int row = 0; row < LoupeCells; ++row) {
        for (int column = 0; column < LoupeCells; ++column) {
            const int x = 3 - LoupeReach + column, y = 2 - LoupeReach + row;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            if (x < 0 && y < 0) {
                EXPECT_TRUE(CellIsNoScreen(column, row));
            } else if (!(x == 3 && y == 2)) {
                EXPECT_TRUE(CellIs(column, row, PatternAt(x, y)));
            }
        }
    }
    // Past the bottom right of everything, on one monitor.
    const std::array<ScreenRect, 1> one = {{{0, 0, 1280, 1024}}};
    Draw({1279, 1023}, one);
    EXPECT_TRUE(CellIsNoScreen(LoupeReach + 1, LoupeReach));
    EXPECT_TRUE(CellIsNoScreen(LoupeReach, LoupeReach + 1));
    EXPECT_TRUE(CellIs(LoupeReach - 1, LoupeReach, PatternAt(1278, 1023)));
}

struct PlaceCase {
    const char* name;
    ScreenPoint pointer;
    ScreenRect place;
};

class LoupePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LoupePlaceTest, BesideThePointerWhollyOnItsMonitorClearOfWhatItShows) {
    const PlaceCase& c = GetParam();
    const ScreenRect place = LoupePlace(c.pointer, ThreeMonitors);
    EXPECT_EQ(place, c.place) << place.left << "," << place.top;
    EXPECT_FALSE(Overlap(place, LoupeBlock(c.pointer)));
}

INSTANTIATE_TEST_SUITE_P(
    Places, LoupePlaceTest,
    ::testing::Values(
        PlaceCase{"below_right", {500, 300}, {524, 324, 645, 445}},
        PlaceCase{"left_near_the_right_edge", {1000, 300}, {855, 324, 976, 445}},
        PlaceCase{"above_near_the_bottom", {500, 700}, {524, 555, 645, 676}},
        PlaceCase{"above_left_in_the_bottom_right_corner", {1023, 767}, {878, 622, 999, 743}},
        PlaceCase{"on_the_left_monitor_near_its_seam", {-10, 300}, {-155, 324, -34, 445}},
        PlaceCase{"on_the_upper_monitor_near_its_seam", {500, -5}, {524, -150, 645, -29}}),
    [](const ::testing::TestParamInfo<PlaceCase>& c) { return std::string(c.param.name); });

TEST(LoupeTrail, APlaceLeftLingersForAMomentThenIsFree) {
    LoupeTrail trail;
    EXPECT_FALSE(trail.Covers({50, 50}, 0));
    EXPECT_EQ(trail.CoversUntil(), 0);
    trail.MovedTo({0, 0, 100, 100}, 1000);
    EXPECT_TRUE(trail.Covers({50, 50}, 1000));
    EXPECT_EQ(trail.CoversUntil(), INT64_MAX);
    EXPECT_FALSE(trail.Covers({150, 50}, 1000));
    trail.MovedTo({200, 0, 300, 100}, 1010);
    EXPECT_TRUE(trail.Covers({50, 50}, 1010 + LoupeTrail::LingerMs - 1));
    EXPECT_FALSE(trail.Covers({50, 50}, 1010 + LoupeTrail::LingerMs));
    EXPECT_TRUE(trail.Touches({290, 90, 310, 110}, 5000)); // where it is now
    trail.Hidden(5000);
    EXPECT_EQ(trail.CoversUntil(), 5000 + LoupeTrail::LingerMs);
    EXPECT_TRUE(trail.Covers({250, 50}, 5001));
    EXPECT_FALSE(trail.Covers({250, 50}, 5000 + LoupeTrail::LingerMs));
    // The places it covers, for a reading of an area to leave out.
    std::array<ScreenRect, LoupeTrail::Places> places{};
    ASSERT_EQ(trail.CoveredPlaces(5001, places.data()), 1u); // the first place no longer
    EXPECT_EQ(places[0], (ScreenRect{200, 0, 300, 100}));
    EXPECT_EQ(trail.CoveredPlaces(5000 + LoupeTrail::LingerMs, places.data()), 0u);
}

TEST(LoupeTrail, KeepsTheNewestPlacesWhenMovedOftenWithinAMoment) {
    LoupeTrail trail;
    for (int i = 0; i < 40; ++i) {
        trail.MovedTo({i * 10, 0, i * 10 + 5, 5}, 1000 + i);
    }
    EXPECT_TRUE(trail.Covers({390, 0}, 1040)); // where it is
    EXPECT_TRUE(trail.Covers({380, 0}, 1040)); // where it just was
    EXPECT_TRUE(trail.Covers({240, 0}, 1040)); // fifteen moves ago
}

} // namespace
