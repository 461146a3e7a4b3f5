// Where an arrow key moves the pointer, on a desktop of three monitors: the
// primary at the origin, one left of it and one above it.
#include "input/nudge.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Rectangles are left, top, right, bottom with right and bottom exclusive: the primary's last
// pixel is (1023, 767), the left monitor ends at x -1, and the upper one ends at y -1.
constexpr std::array<ScreenRect, 3> ThreeMonitors = {{
    {0, 0, 1024, 768},  // primary
    {-1024, 0, 0, 768}, // left of it
    {0, -768, 1024, 0}, // above it
}};

// One arrow press: the pointer at `from`, moved by (dx, dy), should land at `to`.
struct NudgeCase {
    const char* name;
    ScreenPoint from;
    std::int32_t dx, dy;
    ScreenPoint to;

    friend void PrintTo(const NudgeCase& c, std::ostream* out) {
        *out << c.name << ": (" << c.from.x << ", " << c.from.y << ") by (" << c.dx << ", " << c.dy
             << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
};

class NudgeTest : public ::testing::TestWithParam<NudgeCase> {};

TEST_P(NudgeTest, MovesWithinTheMonitorsAndStopsAtTheirEdges) {
    const NudgeCase& c = GetParam();
    EXPECT_EQ(NudgedPoint(c.from, c.dx, c.dy, ThreeMonitors), c.to);
}

// The cases cross each seam in full, stop on the last pixel inside an outer edge, and stop where
// the next pixel lies on no monitor. For example, from (-5, 5) ten up reaches only y 0, since
// nothing covers x -5 above the left monitor even though the upper monitor lies further up.
INSTANTIATE_TEST_SUITE_P(
    ThreeMonitors, NudgeTest,
    ::testing::Values(NudgeCase{"one_right", {600, 300}, 1, 0, {601, 300}},
                      NudgeCase{"ten_up", {600, 300}, 0, -10, {600, 290}},
                      NudgeCase{"across_the_left_seam", {0, 300}, -1, 0, {-1, 300}},
                      NudgeCase{"across_the_upper_seam", {600, 0}, 0, -1, {600, -1}},
                      NudgeCase{"ten_across_a_seam", {-5, 400}, 10, 0, {5, 400}},
                      NudgeCase{"stops_at_the_right_edge", {1020, 300}, 10, 0, {1023, 300}},
                      NudgeCase{"stops_at_the_bottom_edge", {600, 767}, 0, 1, {600, 767}},
                      NudgeCase{"stops_at_the_left_edge", {-1020, 300}, -10, 0, {-1024, 300}},
                      NudgeCase{"no_monitor_above_the_left_one", {-5, 5}, 0, -10, {-5, 0}},
                      NudgeCase{"no_monitor_left_of_the_upper_one", {5, -5}, -10, 0, {0, -5}},
                      NudgeCase{"no_monitor_right_of_the_upper_one", {1023, -1}, 1, 0, {1023, -1}}),
    [](const ::testing::TestParamInfo<NudgeCase>& c) { return std::string(c.param.name); });

// (-500, -500) is on none of the three monitors, so there is no edge to stop at and the point is
// returned as it is.
TEST(NudgeEdgeTest, APointOnNoMonitorStaysWhereItIs) {
    EXPECT_EQ(NudgedPoint({-500, -500}, 0, -1, ThreeMonitors), (ScreenPoint{-500, -500}));
}

TEST(NudgeEdgeTest, NoOverflowAtTheEndsOfTheCoordinates) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // A monitor reaching the largest int32: ten right from most - 1 would pass the maximum, and
    // the pointer must stay at the monitor's last pixel, most - 1.
    const std::array<ScreenRect, 1> distant = {{{most - 10, 0, most, 10}}};
    EXPECT_EQ(NudgedPoint({most - 1, 5}, 10, 0, distant), (ScreenPoint{most - 1, 5}));
}

} // namespace
