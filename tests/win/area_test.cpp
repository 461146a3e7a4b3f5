// The area a reading averages, with real input: the keys and the wheel that
// choose it, the fields, the freeze, the title's distance, the contrast and
// Ctrl+C of the average, and the pixels left out (off every monitor, on
// Huepeek's own window). Huepeek runs as a process of its own.
//
// Environment: HUEPEEK_EXE, the program to test (the win64 build, or the
// shipped 32-bit exe).
#include "colour_target.h"
#include "expected_controls.h"
#include "loupe_check.h"
#include "pattern_target.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The seven colour texts of a grey.
std::vector<std::string> GreyTexts(int v) {
    char hex[8];
    wsprintfA(hex, "%X", v);
    const std::string dec = std::to_string(v);
    return {dec, hex, dec, hex, dec, hex, std::to_string(v * 65793)};
}

// A window's text as wide characters, carried across processes.
std::wstring ForeignWideText(HWND window) {
    wchar_t text[64] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, nullptr);
    return text;
}

class AreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(MoveMouse(onChecker_));
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
        ASSERT_TRUE(program_->Running()) << "the program is not running";
    }
    // A case that failed mid-drag leaves the button up for the next.
    void TearDown() override { Xdotool("mouseup 1"); }

    HWND AreaField() const { return program_->Child(static_cast<int>(AreaIndex)); }
    std::wstring AreaText() const { return ForeignWideText(AreaField()); }
    bool AreaIs(const std::wstring& text) {
        return program_->WaitFor([&] {
            return AreaText() == text && (IsWindowVisible(AreaField()) != FALSE) == !text.empty();
        });
    }
    bool ShowsGrey(int v) { return program_->ColourTextsAre(GreyTexts(v)); }

    // Huepeek active, with Start/Stop holding the focus (a click on its DEC
    // label), then the pointer back at p.
    bool ActivateAndPointAt(POINT p) {
        return ClickAt(Centre(program_->Child(10))) && program_->WaitFor([&] {
            return GetForegroundWindow() == program_->Window() &&
                   FocusOf(program_->Window()) == program_->Button();
        }) && MoveMouse(p) &&
               program_->PositionIs(p.x, p.y);
    }

    // The keys pressed one at a time, each step seen before the next.
    bool Step(WORD key, const std::wstring& area) {
        PressKey(key);
        return AreaIs(area);
    }

    PatternTarget checker_{{60, 60, 260, 200}, CheckerAt};
    const POINT onChecker_ = {160, 130}; // white: 160 + 130 is even
    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(AreaTest, TheKeysStepTheAreaOverACheckerboardAndStopAtBothEnds) {
    ASSERT_TRUE(ShowsGrey(255));
    EXPECT_TRUE(AreaIs(L"")) << "a single pixel is named";
    ASSERT_TRUE(ActivateAndPointAt(onChecker_));
    ASSERT_TRUE(ShowsGrey(255));

    ASSERT_TRUE(Step(VK_OEM_PLUS, L"3 \u00d7 3 average"));
    EXPECT_TRUE(ShowsGrey(197)) << "5 white and 4 black pixels in linear light";
    ASSERT_TRUE(Step(VK_ADD, L"5 \u00d7 5 average"));
    EXPECT_TRUE(ShowsGrey(191));
    for (const wchar_t* area :
         {L"7 \u00d7 7 average", L"9 \u00d7 9 average", L"11 \u00d7 11 average",
          L"13 \u00d7 13 average", L"15 \u00d7 15 average"}) {
        ASSERT_TRUE(Step(VK_OEM_PLUS, area));
    }
    EXPECT_TRUE(ShowsGrey(188));
    PressKey(VK_ADD); // past the largest: nothing
    PressKey(VK_OEM_MINUS);
    ASSERT_TRUE(AreaIs(L"13 \u00d7 13 average")) << "a step past 15 x 15 was taken";

    for (const wchar_t* area : {L"11 \u00d7 11 average", L"9 \u00d7 9 average",
                                L"7 \u00d7 7 average", L"5 \u00d7 5 average"}) {
        ASSERT_TRUE(Step(VK_SUBTRACT, area));
    }
    EXPECT_TRUE(ShowsGrey(191));
    ASSERT_TRUE(Step(VK_OEM_MINUS, L"3 \u00d7 3 average"));
    ASSERT_TRUE(Step(VK_SUBTRACT, L""));
    EXPECT_TRUE(ShowsGrey(255)) << "one pixel again: the pointer's own";
    PressKey(VK_OEM_MINUS); // past the smallest: nothing
    PressKey(VK_OEM_PLUS);
    EXPECT_TRUE(AreaIs(L"3 \u00d7 3 average")) << "a step below one pixel was taken";
}

TEST_F(AreaTest, FrozenTheDistanceContrastAndCopyAreOfTheAverages) {
    ColourTarget grey{{300, 60, 400, 200}, RGB(100, 100, 100)};
    ASSERT_TRUE(ActivateAndPointAt(onChecker_));
    ASSERT_TRUE(Step(VK_OEM_PLUS, L"3 \u00d7 3 average"));
    ASSERT_TRUE(Step(VK_OEM_PLUS, L"5 \u00d7 5 average"));
    ASSERT_TRUE(ShowsGrey(191));
    PressKey(VK_SPACE);
    ASSERT_TRUE(program_->CaptionIs("Start"));

    ASSERT_TRUE(MoveMouse({350, 130}));
    EXPECT_TRUE(program_->TitleIs("158")) << program_->Title(); // (191, 191, 191) to 100s
    const HWND contrast = program_->Child(static_cast<int>(ContrastIndex));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(contrast) == "3.21:1\nAA large"; }))
        << ForeignText(contrast);
    EXPECT_TRUE(IsWindowVisible(contrast));
    // APCA's figure in the area's place while frozen: -44.99, not yet large text.
    EXPECT_TRUE(AreaIs(L"Lc -44\nnon-text")) << "frozen, the area's place holds APCA's figure";
    EXPECT_EQ(program_->ColourTexts(), GreyTexts(191)) << "the frozen fields changed";

    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(program_->WaitFor([] { return ClipboardText() == "#BFBFBF"; })) << ClipboardText();

    PressKey(VK_SPACE); // live: the contrast has nothing to say, and hides
    ASSERT_TRUE(program_->CaptionIs("Stop"));
    EXPECT_TRUE(program_->WaitFor([&] { return IsWindowVisible(contrast) == FALSE; }));
    EXPECT_TRUE(AreaIs(L"5 \u00d7 5 average")) << "live, the area is named again";
    EXPECT_TRUE(ShowsGrey(100));
}

TEST_F(AreaTest, ADragWithTheWheelPicksTheAverageOfTheOutlinedArea) {
    ASSERT_TRUE(ShowsGrey(255));
    const POINT to = {150, 120}; // white
    // Huepeek in front first: a press right after a window shows can be lost
    // on a busy machine, and the drag would never start.
    ASSERT_TRUE(ActivateAndPointAt(onChecker_));
    ASSERT_TRUE(program_->WaitFor([&] { return InFront(program_->Window()); }));
    ASSERT_TRUE(PressAndDragTo(program_->Button(), to));
    ASSERT_TRUE(program_->WaitFor([] { return ShownLoupe() != nullptr; }));
    ASSERT_TRUE(Xdotool("click 4 click 4")); // away from the user: two steps larger
    ASSERT_TRUE(AreaIs(L"5 \u00d7 5 average"));
    EXPECT_EQ(LoupeShows(
                  to, [&](auto done) { return program_->WaitFor(done); }, 5, CheckerAt),
              "");
    ASSERT_TRUE(Xdotool("mouseup 1"));
    EXPECT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(ShowsGrey(191));
    EXPECT_TRUE(program_->PositionIs(to.x, to.y));
}

TEST_F(AreaTest, PixelsOnNoMonitorAndOnHuepeeksWindowAreLeftOut) {
    // Grey 40 round the primary monitor's top left corner, on every monitor
    // that lies there; the corner between the left and the upper monitor of
    // the three-monitor desktop lies on none.
    ColourTarget corner{{0, 0, 100, 100}, RGB(40, 40, 40)};
    ColourTarget left{{-100, 0, 0, 100}, RGB(40, 40, 40)};
    ColourTarget above{{0, -100, 100, 0}, RGB(40, 40, 40)};
    RECT own{};
    GetWindowRect(program_->Window(), &own);
    // Beside Huepeek's left edge: the area reaches 4 pixels into its window.
    ColourTarget beside{{own.left - 60, own.top, own.left, own.bottom}, RGB(30, 60, 90)};
    const POINT besideOwn = {own.left - 3, (own.top + own.bottom) / 2};

    ASSERT_TRUE(ActivateAndPointAt(onChecker_));
    for (int i = 0; i < 7; ++i) {
        PressKey(VK_ADD);
    }
    ASSERT_TRUE(AreaIs(L"15 \u00d7 15 average"));
    ASSERT_TRUE(ShowsGrey(188)); // the buffer now holds the checkerboard's pixels

    ASSERT_TRUE(MoveMouse({0, 0}));
    EXPECT_TRUE(ShowsGrey(40)) << "pixels on no monitor were averaged in";
    EXPECT_TRUE(program_->PositionIs(0, 0));

    ASSERT_TRUE(MoveMouse(besideOwn));
    ASSERT_TRUE(program_->PositionIs(besideOwn.x, besideOwn.y));
    EXPECT_TRUE(program_->ColourTextsAre({"30", "1E", "60", "3C", "90", "5A", "5913630"}))
        << "Huepeek's own pixels were averaged in";
}

} // namespace
