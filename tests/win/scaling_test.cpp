// Huepeek on a display scaled to 125, 150 or 200 %: the prefix's LogPixels
// (HUEPEEK_DPI says which), Huepeek started as a process of its own
// (HUEPEEK_EXE: the win64 build or the shipped 32-bit exe) and checked from
// outside, in physical pixels: aware at that DPI, its window and every child
// the 96-DPI layout scaled, no text cut at its edges (read back from the
// screen), the readout exact to the physical pixel, and a drag, a nudge and
// the area's outline in the loupe as at 100 %.
//
// Each step is a test of its own, in order, on one running program.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#undef WINVER
#define WINVER 0x0A00
#include "colour_target.h"
#include "expected_controls.h"
#include "loupe_check.h"
#include "pattern_target.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

int Dpi() {
    return std::atoi(Setting("HUEPEEK_DPI").c_str());
}

// Every edge within 2 pixels.
bool Near(const RECT& a, const RECT& b) {
    return std::abs(a.left - b.left) <= 2 && std::abs(a.top - b.top) <= 2 &&
           std::abs(a.right - b.right) <= 2 && std::abs(a.bottom - b.bottom) <= 2;
}

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The seven colour texts of a pixel.
std::vector<std::string> TextsOf(Bgr c) {
    const auto hex = [](int v) {
        char text[8];
        wsprintfA(text, "%X", v);
        return std::string(text);
    };
    return {std::to_string(c.r),
            hex(c.r),
            std::to_string(c.g),
            hex(c.g),
            std::to_string(c.b),
            hex(c.b),
            std::to_string(c.r + 256 * c.g + 65536 * c.b)};
}

// What is wrong with the text a control shows on the screen, or "": the
// ink (every pixel unlike the control's background, its commonest colour)
// must be there, and must not reach the control's right or bottom edge,
// where a glyph too large for its control is cut.
std::string TextCutIn(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const auto shot = PixelBuffer::Create(width, height);
    if (shot == nullptr || !shot->CopyFromScreen({r.left, r.top})) {
        return "the screen could not be read";
    }
    const auto at = [&](int x, int y) {
        const std::uint8_t* b = shot->ScanLine0() + static_cast<std::size_t>(y) * shot->Stride() +
                                3 * static_cast<std::size_t>(x);
        return b[0] | b[1] << 8 | b[2] << 16;
    };
    std::map<int, int> counts;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ++counts[at(x, y)];
        }
    }
    int background = 0, most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            background = colour;
            most = count;
        }
    }
    if (most == width * height) {
        return "no text shows";
    }
    for (int y = 0; y < height; ++y) {
        if (at(width - 1, y) != background) {
            return "ink at the right edge, row " + std::to_string(y);
        }
    }
    for (int x = 0; x < width; ++x) {
        if (at(x, height - 1) != background) {
            return "ink at the bottom edge, column " + std::to_string(x);
        }
    }
    return "";
}

class ScalingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Physical pixels throughout, whatever this Wine gives a program by default.
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        pattern_ = std::make_unique<PatternTarget>(PatternRect);
        white_ = std::make_unique<ColourTarget>(WhiteRect, RGB(255, 255, 255));
        MoveMouse(OnWhite);
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
    }
    static void TearDownTestSuite() {
        if (program_ != nullptr && program_->Running()) {
            program_->Close();
        }
        program_.reset();
        pattern_.reset();
        white_.reset();
    }

    static bool Running() { return program_ != nullptr && program_->Running(); }
    static HWND Window() { return program_->Window(); }

    // Huepeek active, with Start/Stop holding the focus (a click on its DEC label).
    static bool Activate() {
        return ClickAt(Centre(program_->Child(10))) && program_->WaitFor([] {
            return GetForegroundWindow() == Window() && FocusOf(Window()) == program_->Button();
        });
    }

    static constexpr RECT PatternRect = {40, 40, 360, 320};
    static constexpr RECT WhiteRect = {900, 800, 1270, 1010};
    // Over white with four-digit x and three-digit y: the widest texts of the fields.
    static constexpr POINT OnWhite = {1150, 950};
    static inline std::unique_ptr<PatternTarget> pattern_;
    static inline std::unique_ptr<ColourTarget> white_;
    static inline std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(ScalingTest, IsPerMonitorAwareAtTheDisplaysDpi) {
    ASSERT_GT(Dpi(), 96) << "HUEPEEK_DPI";
    ASSERT_TRUE(Running()) << "no window, or the process has ended";
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(Window())),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    EXPECT_EQ(GetDpiForWindow(Window()), static_cast<UINT>(Dpi()));
}

TEST_F(ScalingTest, TheWindowAndEveryChildAreTheLayoutScaled) {
    ASSERT_TRUE(Running()) << "the program is not running";
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = MulDiv(220, Dpi(), 96), height = MulDiv(165, Dpi(), 96);
    const WindowPlace place = PlaceInWorkArea(work.right, work.bottom, width, height);
    const RECT expected = {place.x, place.y, place.x + width, place.y + height};
    RECT window{};
    GetWindowRect(Window(), &window);
    EXPECT_TRUE(Near(window, expected)) << Describe(window) << ", not " << Describe(expected);

    const std::vector<HWND> children = Children(Window());
    const std::vector<RECT> layout = ChildLayout();
    ASSERT_EQ(children.size(), layout.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        RECT rect{};
        GetWindowRect(children[i], &rect);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
        const RECT scaled = ScaledRect(layout[i], Dpi());
        EXPECT_TRUE(Near(rect, scaled))
            << "child " << i + 1 << ": " << Describe(rect) << ", not " << Describe(scaled);
    }
}

TEST_F(ScalingTest, NoLabelOrFieldHasItsTextCut) {
    ASSERT_TRUE(Running()) << "the program is not running";
    ASSERT_TRUE(program_->PositionIs(OnWhite.x, OnWhite.y));
    ASSERT_TRUE(program_->ColourTextsAre(TextsOf({255, 255, 255})));
    for (int i = FirstColourIndex; i < static_cast<int>(std::size(ExpectedControls)); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "control " << i + 1 << " \"" << ForeignText(program_->Child(i)) << "\"");
        std::string cut;
        // Read until the screen shows the text as a pass last wrote it.
        program_->WaitFor([&] {
            cut = TextCutIn(program_->Child(i));
            return cut.empty();
        });
        EXPECT_EQ(cut, "");
    }
}

TEST_F(ScalingTest, TheReadoutIsExactToThePhysicalPixel) {
    ASSERT_TRUE(Running()) << "the program is not running";
    for (const POINT p : {POINT{101, 203}, POINT{102, 203}, POINT{102, 204}}) {
        ASSERT_TRUE(MoveMouse(p));
        EXPECT_TRUE(program_->PositionIs(p.x, p.y)) << p.x << "," << p.y;
        EXPECT_TRUE(program_->ColourTextsAre(TextsOf(PatternAt(p.x, p.y))))
            << p.x << "," << p.y << ": " << program_->ColourTexts()[6];
    }
}

TEST_F(ScalingTest, ADragPicksThePixelAtTheRelease) {
    ASSERT_TRUE(Running()) << "the program is not running";
    const POINT to = {151, 97};
    // Pressed once Huepeek, just started, is in front, as a user would press.
    ASSERT_TRUE(program_->WaitFor([] { return InFront(Window()); }));
    ASSERT_TRUE(PressAndDragTo(program_->Button(), to));
    ASSERT_TRUE(program_->WaitFor([] { return ShownLoupe() != nullptr; }));
    EXPECT_EQ(LoupeShows(to, [](auto done) { return program_->WaitFor(done); }), "");
    ASSERT_TRUE(Xdotool("mouseup 1"));
    EXPECT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->ColourTextsAre(TextsOf(PatternAt(to.x, to.y))))
        << program_->ColourTexts()[6];
    EXPECT_TRUE(program_->PositionIs(to.x, to.y));
    program_->Click(); // live again
    EXPECT_TRUE(program_->CaptionIs("Stop"));
}

TEST_F(ScalingTest, ANudgeMovesThePointerOnePhysicalPixel) {
    ASSERT_TRUE(Running()) << "the program is not running";
    ASSERT_TRUE(Activate());
    const POINT from = {200, 180};
    ASSERT_TRUE(MoveMouse(from));
    ASSERT_TRUE(program_->PositionIs(from.x, from.y));
    const auto wait = [](auto done) { return program_->WaitFor(done); };
    PressKey(VK_RIGHT);
    EXPECT_TRUE(program_->PositionIs(from.x + 1, from.y));
    EXPECT_EQ(LoupeShows({from.x + 1, from.y}, wait), "");
    PressKey(VK_DOWN, true);
    EXPECT_TRUE(program_->PositionIs(from.x + 1, from.y + 10));
    EXPECT_EQ(LoupeShows({from.x + 1, from.y + 10}, wait), "");
    const POINT x = XPointer();
    EXPECT_EQ(x.x, from.x + 1);
    EXPECT_EQ(x.y, from.y + 10);
}

TEST_F(ScalingTest, TheLoupeOutlinesTheAreaAsAt100Percent) {
    ASSERT_TRUE(Running()) << "the program is not running";
    ASSERT_TRUE(Activate());
    const POINT from = {230, 150};
    ASSERT_TRUE(MoveMouse(from));
    ASSERT_TRUE(program_->PositionIs(from.x, from.y));
    PressKey(VK_OEM_PLUS);
    PressKey(VK_OEM_PLUS);
    ASSERT_TRUE(program_->WaitFor(
        [] { return IsWindowVisible(program_->Child(static_cast<int>(AreaIndex))) != FALSE; }));
    PressKey(VK_LEFT);
    EXPECT_EQ(LoupeShows(
                  {from.x - 1, from.y}, [](auto done) { return program_->WaitFor(done); }, 5),
              "");
    const HWND area = program_->Child(static_cast<int>(AreaIndex));
    std::string cut;
    program_->WaitFor([&] { // until the field, just shown, has drawn its text
        cut = TextCutIn(area);
        return cut.empty();
    });
    EXPECT_EQ(cut, "") << "the area's text: " << ForeignText(area);
}

// Whether the window lies wholly on its monitor.
bool OnItsMonitor(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT rect{};
    GetWindowRect(window, &rect);
    RECT within{};
    return GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info) &&
           IntersectRect(&within, &rect, &info.rcMonitor) && EqualRect(&within, &rect);
}

// The fullest colour menu, frozen (the distances and the report) with eight
// recent picks and their palette items, and its More formats open beside it,
// lie wholly on the screen at this scaling: nothing is cut or scrolled.
TEST_F(ScalingTest, TheFullestMenuAndItsMoreFormatsLieOnTheScreen) {
    ASSERT_TRUE(Running()) << "the program is not running";
    ASSERT_TRUE(Activate());
    for (LONG i = 0; i < 8; ++i) { // eight colours of the pattern, each frozen once
        const POINT p = {60 + 20 * i, 100};
        ASSERT_TRUE(MoveMouse(p) && program_->PositionIs(p.x, p.y));
        PressKey(VK_SPACE);
        ASSERT_TRUE(program_->CaptionIs("Start"));
        PressKey(VK_SPACE);
        ASSERT_TRUE(program_->CaptionIs("Stop"));
    }
    PressKey(VK_SPACE);
    ASSERT_TRUE(program_->CaptionIs("Start"));
    const HWND contrast = program_->Child(static_cast<int>(ContrastIndex));
    ASSERT_TRUE(program_->WaitFor([&] { return IsWindowVisible(contrast) != FALSE; }));
    PressWith(VK_SHIFT, VK_F10);
    ASSERT_TRUE(program_->WaitFor([] { return ShownMenus(Window()).size() == 1; }));
    EXPECT_TRUE(OnItsMonitor(ShownMenus(Window())[0])) << "the colour menu";
    for (int i = 0; i < 6; ++i) {
        PressKey(VK_DOWN);
    }
    PressKey(VK_RIGHT);
    ASSERT_TRUE(program_->WaitFor([] { return ShownMenus(Window()).size() == 2; }))
        << "More formats did not open";
    for (const HWND menu : ShownMenus(Window())) {
        EXPECT_TRUE(OnItsMonitor(menu));
    }
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(program_->WaitFor([] { return ShownMenus(Window()).empty(); }));
    PressKey(VK_SPACE);
    EXPECT_TRUE(program_->CaptionIs("Stop"));
}

TEST_F(ScalingTest, ClosesWithExitCodeZero) {
    ASSERT_TRUE(Running()) << "the program is not running";
    EXPECT_EQ(program_->Close(), 0);
}

} // namespace
