// Huepeek on a desktop of three 1024 x 768 monitors: the primary at (0, 0),
// one left of it and one above it, so that screen coordinates run negative
// (scripts/lib.sh makes this desktop). The program runs in-process, or, with
// HUEPEEK_EXE set, as that exe started as a process (the shipped 32-bit one).
#include "colour_target.h"
#include "loupe_check.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const RECT Primary = {0, 0, 1024, 768};
const RECT LeftOfPrimary = {-1024, 0, 0, 768};
const RECT AbovePrimary = {0, -768, 1024, 0};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    reinterpret_cast<std::vector<MONITORINFO>*>(list)->push_back(info);
    return TRUE;
}

std::vector<MONITORINFO> Monitors() {
    std::vector<MONITORINFO> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool SameRect(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

std::string Describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

class ThreeMonitorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
    }
    static void TearDownTestSuite() { program_.reset(); }
    void SetUp() override { ASSERT_TRUE(program_->Running()) << "the program is not running"; }

    static inline std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(ThreeMonitorTest, TheDesktopHasThreeMonitorsWithThePrimaryAtTheOrigin) {
    const std::vector<MONITORINFO> monitors = Monitors();
    ASSERT_EQ(monitors.size(), 3u);
    for (const MONITORINFO& m : monitors) {
        std::printf("monitor %s%s\n", Describe(m.rcMonitor).c_str(),
                    m.dwFlags & MONITORINFOF_PRIMARY ? " primary" : "");
    }
    EXPECT_TRUE(SameRect(monitors[0].rcMonitor, Primary));
    EXPECT_TRUE(monitors[0].dwFlags & MONITORINFOF_PRIMARY);
    EXPECT_TRUE(SameRect(monitors[1].rcMonitor, LeftOfPrimary));
    EXPECT_TRUE(SameRect(monitors[2].rcMonitor, AbovePrimary));
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -1024);
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), -768);
}

TEST_F(ThreeMonitorTest, TheWindowLandsAtTheCentreOfThePrimaryWorkArea) {
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_TRUE(SameRect(workArea, Primary)) << Describe(workArea);
    ExpectPlacedFixedTopmostWindow(program_->Window(), workArea);
    RECT rect{};
    GetWindowRect(program_->Window(), &rect);
    EXPECT_EQ(rect.left, 402);
    EXPECT_EQ(rect.top, 301);
}

// A point, the colour painted around it, and another colour painted right
// beside it (across the seam, for the points on one): reading the pixel one
// off, or on the wrong monitor, shows the other colour.
struct PointCase {
    const char* name;
    POINT point;
    RECT own;
    RECT beside;
};

const PointCase PointCases[] = {
    {"left_monitor", {-919, 137}, {-929, 127, -909, 147}, {-909, 127, -889, 147}},
    {"upper_monitor", {481, -463}, {471, -473, 491, -453}, {471, -453, 491, -433}},
    {"last_column_of_the_left_monitor", {-1, 300}, {-10, 290, 0, 310}, {0, 290, 10, 310}},
    {"first_column_of_the_primary", {0, 300}, {0, 290, 10, 310}, {-10, 290, 0, 310}},
    {"last_row_of_the_upper_monitor", {600, -1}, {590, -10, 610, 0}, {590, 0, 610, 10}},
    {"first_row_of_the_primary", {600, 0}, {590, 0, 610, 10}, {590, -10, 610, 0}},
};

TEST_F(ThreeMonitorTest, ReadsThePointAndItsColourOnEveryMonitorAndAtTheSeams) {
    for (const PointCase& c : PointCases) {
        SCOPED_TRACE(c.name);
        ColourTarget own(c.own, Colour123456);
        ColourTarget beside(c.beside, Colour5A0AC8);
        EXPECT_TRUE(program_->PointAt(c.point.x, c.point.y))
            << program_->XText() << "," << program_->YText();
        EXPECT_TRUE(program_->ColourTextsAre(Texts123456)) << program_->ColourTexts()[6];
    }
}

TEST_F(ThreeMonitorTest, AFreezeOnOneMonitorMeasuresOnAnother) {
    ColourTarget left({-700, 250, -500, 350}, RGB(10, 200, 30));
    ColourTarget upper({500, -350, 700, -250}, Colour5A0AC8);
    ASSERT_TRUE(program_->PointAt(-600, 300));
    const std::vector<std::string> frozen = {"10", "A", "200", "C8", "30", "1E", "2017290"};
    ASSERT_TRUE(program_->ColourTextsAre(frozen));

    program_->Click();
    ASSERT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->PointAt(600, -300));
    // (10, 200, 30) to (200, 10, 90): the root of 75800 is 275.3.
    EXPECT_TRUE(program_->TitleIs("275")) << program_->Title();
    EXPECT_EQ(program_->ColourTexts(), frozen) << "the frozen fields changed";

    program_->Click();
    EXPECT_TRUE(program_->TitleIs(" Huepeek")) << program_->Title();
    EXPECT_TRUE(program_->ColourTextsAre(Texts5A0AC8));
}

// Real input from here on: the pointer through the X server, keys through SendInput.

TEST_F(ThreeMonitorTest, WalkingFromTheLeftMonitorOntoStartStopAndClickingFreezesThatColour) {
    ColourTarget left({-700, 250, -500, 350}, Colour123456);
    ASSERT_TRUE(MoveMouse({-600, 300}));
    ASSERT_TRUE(program_->PositionIs(-600, 300));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    const POINT button = Centre(program_->Button());
    ASSERT_TRUE(MoveMouse(button));
    // Passes go by with the pointer over the button; none may show.
    EXPECT_FALSE(
        program_->WaitFor([&] { return program_->XText() == std::to_string(button.x); }, 300))
        << "a pass over Huepeek's own window was shown";
    ASSERT_TRUE(ClickAt(button));
    ASSERT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->TitleIs("0")) << program_->Title();
    EXPECT_EQ(program_->ColourTexts(), Texts123456);
    EXPECT_EQ(program_->XText(), "-600");
    program_->Click();
    ASSERT_TRUE(program_->CaptionIs("Stop"));
}

TEST_F(ThreeMonitorTest, SpaceTogglesAfterClickingStartStopWorkingElsewhereAndComingBack) {
    // Away from where the test before clicked: two clicks there would make a double-click.
    POINT button = Centre(program_->Button());
    button.x -= 4 * GetSystemMetrics(SM_CXDOUBLECLK);
    ASSERT_TRUE(ClickAt(button));
    ASSERT_TRUE(program_->CaptionIs("Start"));
    HWND other = CreateWindowExA(0, "STATIC", "elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                 200, 150, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(ClickAt(CaptionPoint(other)));
    ASSERT_TRUE(program_->WaitFor([&] { return GetForegroundWindow() == other; }));

    ASSERT_TRUE(ClickAt(CaptionPoint(program_->Window())));
    ASSERT_TRUE(program_->WaitFor([&] { return GetForegroundWindow() == program_->Window(); }));
    PressKey(VK_SPACE);
    EXPECT_TRUE(program_->CaptionIs("Stop")) << "space did not reach Start/Stop";
    DestroyWindow(other);
}

TEST_F(ThreeMonitorTest, ADragFromStartStopPicksAPixelOnTheLeftMonitor) {
    ColourTarget left({-700, 250, -500, 350}, Colour5A0AC8);
    ASSERT_TRUE(left.ShownAt({-601, 299}));
    ASSERT_EQ(program_->Caption(), "Stop");
    ASSERT_TRUE(Xdotool("mousemove " + XRoot(Centre(program_->Button())) +
                        " mousedown 1 mousemove " + XRoot({-650, 300}) + " mousemove " +
                        XRoot({-601, 299}) + " mouseup 1"));
    ASSERT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->ColourTextsAre(Texts5A0AC8)) << program_->ColourTexts()[6];
    EXPECT_TRUE(program_->PositionIs(-601, 299)) << program_->XText() << ", " << program_->YText();
    EXPECT_TRUE(program_->TitleIs("0")) << program_->Title();
    program_->Click();
    ASSERT_TRUE(program_->CaptionIs("Stop"));
}

// Arrow keys across the seams, and where a step would leave every monitor.
const NudgeCase NudgeCases[] = {
    {"into_the_primary", {-1, 300}, VK_RIGHT, false, {0, 300}},
    {"into_the_left_monitor", {0, 300}, VK_LEFT, false, {-1, 300}},
    {"into_the_upper_monitor", {600, 0}, VK_UP, false, {600, -1}},
    {"back_into_the_primary", {600, -1}, VK_DOWN, false, {600, 0}},
    {"ten_across_a_seam", {-5, 400}, VK_RIGHT, true, {5, 400}},
    {"stops_at_the_left_edge", {-1020, 300}, VK_LEFT, true, {-1024, 300}},
    {"stops_where_no_monitor_is_above", {-5, 5}, VK_UP, true, {-5, 0}},
    {"stops_where_no_monitor_is_left", {5, -5}, VK_LEFT, true, {0, -5}},
};

TEST_F(ThreeMonitorTest, ArrowKeysNudgeThePointerAcrossTheSeamsAndStopAtTheEdges) {
    ASSERT_TRUE(ClickAt(CaptionPoint(program_->Window())));
    ASSERT_TRUE(program_->WaitFor([&] { return GetForegroundWindow() == program_->Window(); }));
    for (const NudgeCase& c : NudgeCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveMouse(c.from));
        ASSERT_TRUE(program_->PositionIs(c.from.x, c.from.y));
        PressKey(c.key, c.shift);
        EXPECT_TRUE(program_->PositionIs(c.to.x, c.to.y))
            << program_->XText() << "," << program_->YText();
        const POINT x = XPointer();
        EXPECT_EQ(x.x, c.to.x);
        EXPECT_EQ(x.y, c.to.y);
    }
}

// The loupe during a drag near the primary's top left corner, where no
// monitor lies up and to the left, and at the seam with the left monitor:
// every cell is its pixel, across the seams, and "no screen" where no
// monitor is (where Wine would read the X root's pixels).
TEST_F(ThreeMonitorTest, TheLoupeShowsEveryPixelAcrossTheSeamsAndMarksWhereNoMonitorIs) {
    PatternTarget pattern({-60, -60, 60, 360});
    ASSERT_EQ(program_->Caption(), "Stop");
    LONG dx = -2 * GetSystemMetrics(SM_CXDOUBLECLK); // not where the tests before pressed
    for (const POINT p : {POINT{3, 3}, POINT{-2, 300}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        ASSERT_TRUE(PressAndDragTo(program_->Button(), p, dx));
        dx -= 2 * GetSystemMetrics(SM_CXDOUBLECLK);
        EXPECT_EQ(LoupeShows(p, [&](auto done) { return program_->WaitFor(done); }), "");
        PressKey(VK_ESCAPE); // the drag ends: nothing is picked
        ASSERT_TRUE(Xdotool("mouseup 1"));
        EXPECT_TRUE(program_->WaitFor([] { return ShownLoupe() == nullptr; }));
    }
    EXPECT_EQ(program_->Caption(), "Stop");
}

} // namespace
