// Where the main window lands in the work area.
#include "app/placement.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    std::int32_t left, top, right, bottom;
    WindowPlace place;
};

TEST(PlaceInWorkAreaTest, UsesRightAndBottomEdgesWithTruncatingDivision) {
    const PlaceCase cases[] = {
        {0, 0, 1280, 1024, {530, 429}},
        {0, 0, 1920, 1040, {850, 437}},
        {0, 0, 219, 164, {0, 0}}, // -1 div 2 truncates toward zero
        {0, 0, 218, 163, {-1, -1}},
        {0, 0, 221, 166, {0, 0}},
        {100, 50, 1380, 1074, {580, 454}},  // left and top edges do not shift it
        {-1280, 0, 1280, 1024, {530, 429}}, // a monitor to the left of the primary
        {0, 0, INT32_MIN, INT32_MAX, {-1073741934, 1073741741}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.left << "," << c.top << "," << c.right << "," << c.bottom);
        EXPECT_EQ(PlaceInWorkArea(c.right, c.bottom), c.place);
    }
}

// At every scaling the window is the 96-DPI size scaled, rounded as MulDiv
// rounds, and placed by the same formula with that size.
TEST(PlaceInWorkAreaTest, ScalesTheSizeAndPlacesTheScaledWindow) {
    struct DpiCase {
        int dpi;
        WindowSize size;
        WindowPlace place; // in a work area of (0, 0)-(2560, 1400)
    };
    const DpiCase cases[] = {
        {96, {220, 165}, {1170, 617}},  {120, {275, 206}, {1142, 597}}, // 206.25
        {144, {330, 248}, {1115, 576}}, // 247.5 rounds up, as MulDiv does
        {168, {385, 289}, {1087, 555}}, {192, {440, 330}, {1060, 535}},
        {288, {660, 495}, {950, 452}},
    };
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi");
        const WindowSize size = MainWindowSizeAt(c.dpi);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(PlaceInWorkArea(2560, 1400, size.width, size.height), c.place);
    }
}

TEST(ScaleToDpiTest, RoundsHalfAwayFromZeroAsMulDiv) {
    struct ScaleCase {
        int value, dpi, scaled;
    };
    const ScaleCase cases[] = {
        {8, 96, 8},    {8, 120, 10},  {8, 144, 12},  {13, 120, 16}, // 16.25
        {21, 120, 26}, {21, 144, 32}, {1, 144, 2},   {3, 144, 5},   // 1.5 and 4.5 round up
        {0, 192, 0},   {-3, 144, -5}, {-1, 120, -1},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
    }
}

} // namespace
