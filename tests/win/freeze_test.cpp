// Freezing what the user points at, with real input: the pointer and clicks
// through the X server, keys through SendInput. Huepeek's window sits in a
// field of one colour, as it does beside a user's work.
#include "colour_target.h"
#include "sampler_fixture.h"
#include "user_input.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The colour of a 40 px strip right of the field, where offColour_ points; after freezing,
// pointing there makes the title read "2".
const COLORREF OneStepOff = RGB(87, 53, 19);

// Counts the sampler's pauses (one a pass) through the timer it is given.
std::atomic<int> Pauses{0};
// Holds the real timer functions saved in SetUp, so CountingSetEvent can forward to them and
// TearDown can put them back.
PaceTimerFunctions SystemTimer;
MMRESULT WINAPI CountingSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback,
                                 DWORD_PTR user, UINT flags) {
    // Every call the sampler makes to set a timer is counted as one pass, then handed on
    // unchanged, so the sampler's pace stays as it was.
    Pauses.fetch_add(1);
    return SystemTimer.setEvent(delay, resolution, callback, user, flags);
}

class FreezeTest : public SamplerTest {
  protected:
    void SetUp() override {
        SystemTimer = SystemPaceTimer();
        // This runs before SamplerTest::SetUp, so the sampler starts with the counting timer;
        // swapped afterwards, its first passes would not be counted.
        PaceTimer = {CountingSetEvent, SystemTimer.killEvent};
        SamplerTest::SetUp();
        RECT around = ScreenRect(MainWindow);
        // The window grows by 120 px left and right and by 60 px above and below, so onColour_, 60
        // px left of the window, lands inside the one-colour field.
        InflateRect(&around, 120, 60);
        surround_ = std::make_unique<ColourTarget>(around, Colour123456);
        // One step off, right of the window.
        step_ = std::make_unique<ColourTarget>(
            RECT{around.right, around.top, around.right + 40, around.bottom}, OneStepOff);
        // The window is made topmost and foreground, so the targets drawn around it cannot cover
        // it and SendInput's keys reach it.
        SetWindowPos(MainWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(MainWindow);
        const RECT window = ScreenRect(MainWindow);
        onColour_ = {window.left - 60, window.top + 40};
        // This point is 20 px into the 40 px strip, well clear of both of its edges.
        offColour_ = {around.right + 20, window.top + 40};
    }
    void TearDown() override {
        surround_.reset();
        step_.reset();
        SamplerTest::TearDown();
        // The real timer is restored last, after the base fixture's teardown.
        PaceTimer = SystemTimer;
    }

    // Waits until the sampler has made n more passes.
    static bool PassesGoBy(int n) {
        // The target is set from the count at the call, so with Pauses at 12 and n at 5 this waits
        // until it reaches 17; it is false if PumpUntil gives up first.
        const int until = Pauses.load() + n;
        return PumpUntil([&] { return Pauses.load() >= until; });
    }

    std::unique_ptr<ColourTarget> surround_, step_;
    POINT onColour_{}, offColour_{};
};

TEST_F(FreezeTest, WalkingOntoStartStopAndClickingFreezesTheColourPointedAt) {
    ASSERT_TRUE(PointTo(onColour_));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    ASSERT_TRUE(MoveMouse(Centre(StartStopButton)));
    // The passes with the pointer over the button must not change the reading, so the click
    // freezes the colour from outside.
    ASSERT_TRUE(PassesGoBy(5)); // passes with the pointer over the button
    ASSERT_TRUE(ClickAt(Centre(StartStopButton)));
    ASSERT_TRUE(CaptionIs("Start"));
    EXPECT_TRUE(TitleIs("0")) << TextOf(MainWindow);
    EXPECT_EQ(ColourTexts(), Texts123456);
    // The x field keeps the position of the last pass outside Huepeek, not the button's position.
    EXPECT_EQ(TextOf(XField), std::to_string(onColour_.x)) << "x of the last pass outside";
}

TEST_F(FreezeTest, FrozenOverHuepeekTheTitleKeepsTheLastDistance) {
    ASSERT_TRUE(PointTo(onColour_));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    // Clicking where the pointer is freezes on the field's colour, and the title then reads 0.
    Click();
    ASSERT_TRUE(TitleIs("0"));
    ASSERT_TRUE(PointTo(offColour_));
    ASSERT_TRUE(TitleIs("2")) << TextOf(MainWindow);

    // Each stop includes the caption and waits five passes, so any reading of Huepeek's own pixels
    // would show in the title or the fields.
    for (HWND part : {StartStopButton, RedLabel, XField, MainWindow}) {
        ASSERT_TRUE(MoveMouse(part == MainWindow ? CaptionPoint(MainWindow) : Centre(part)));
        ASSERT_TRUE(PassesGoBy(5));
        EXPECT_EQ(TextOf(MainWindow), "2") << "the title measured Huepeek's own pixels";
        EXPECT_EQ(TextOf(XField), std::to_string(offColour_.x));
        EXPECT_EQ(ColourTexts(), Texts123456);
    }
    ASSERT_TRUE(PointTo(onColour_)); // back outside, it follows again
    EXPECT_TRUE(TitleIs("0")) << TextOf(MainWindow);
}

TEST_F(FreezeTest, AWindowOfAnotherProgramOverHuepeekIsMeasured) {
    const RECT window = ScreenRect(MainWindow);
    // This is an 80 by 80 square that reaches 20 px above and to the left of Huepeek's window,
    // covering its caption corner.
    const RECT cover = {window.left - 20, window.top - 20, window.left + 60, window.top + 60};
    PROCESS_INFORMATION other{};
    char arguments[96];
    // The arguments give the square's edges, then the three colour values that follow.
    std::snprintf(arguments, sizeof arguments, " %ld %ld %ld %ld 200 10 90", cover.left, cover.top,
                  cover.right, cover.bottom);
    ASSERT_TRUE(StartProcess('"' + ProgramFolder() + "colour_window.exe\"" + arguments, other));
    const POINT covered = {window.left + 30, window.top + 30}; // Huepeek's caption, under it
    // The wait ends once the window at the covered point belongs to the other process, so the
    // reading cannot come from Huepeek's own caption.
    EXPECT_TRUE(PumpUntil([&] {
        const HWND hit = WindowFromPoint(covered);
        DWORD owner = 0;
        GetWindowThreadProcessId(hit, &owner);
        return owner == other.dwProcessId;
    })) << "the other program's window did not show";
    EXPECT_TRUE(PointTo(covered));
    EXPECT_TRUE(ColourTextsAre(Texts5A0AC8));
    TerminateProcess(other.hProcess, 0);
    WaitForSingleObject(other.hProcess, 5000);
    CloseHandle(other.hProcess);
}

// Ways a user comes back to Huepeek after working in another window.
enum class WayBack { CaptionClick, LabelClick, BackgroundClick, MinimiseAndRestore };

struct WayBackCase {
    const char* name;
    WayBack way;
};

void PrintTo(const WayBackCase& c, std::ostream* out) {
    *out << c.name;
}

class ComingBackTest : public FreezeTest, public ::testing::WithParamInterface<WayBackCase> {};

TEST_P(ComingBackTest, SpaceStillTogglesAfterClickingStartStopAndWorkingElsewhere) {
    // This click freezes the colour, which the caption "Start" confirms, and leaves the focus on
    // the button.
    ASSERT_TRUE(ClickAt(Centre(StartStopButton)));
    ASSERT_TRUE(CaptionIs("Start"));

    HWND other = CreateWindowExA(0, "STATIC", "elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                 200, 150, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(ClickAt(CaptionPoint(other)));
    // The other window must be active before returning, or the way back would test nothing.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == other; }));

    switch (GetParam().way) {
    case WayBack::CaptionClick:
        ASSERT_TRUE(ClickAt(CaptionPoint(MainWindow)));
        break;
    case WayBack::LabelClick:
        ASSERT_TRUE(ClickAt(Centre(ResLabel)));
        break;
    case WayBack::BackgroundClick:
        ASSERT_TRUE(ClickAt(ClientPoint(MainWindow, 125, 95))); // no control there
        break;
    case WayBack::MinimiseAndRestore:
        SendMessageA(MainWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        // The restore is sent only once the window is iconic, so it restores a window that really
        // was minimised.
        ASSERT_TRUE(PumpUntil([] { return IsIconic(MainWindow) != FALSE; }));
        SendMessageA(MainWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    }
    ASSERT_TRUE(PumpUntil([] { return GetActiveWindow() == MainWindow; }));
    // Whichever way Huepeek was reactivated, the focus must be back on Start/Stop, or the space
    // key would not toggle it.
    EXPECT_TRUE(PumpUntil([] { return GetFocus() == StartStopButton; }));
    PressKey(VK_SPACE);
    EXPECT_TRUE(CaptionIs("Stop")) << "space did not reach Start/Stop";
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ComingBackTest,
    ::testing::Values(WayBackCase{"caption_click", WayBack::CaptionClick},
                      WayBackCase{"label_click", WayBack::LabelClick},
                      WayBackCase{"background_click", WayBack::BackgroundClick},
                      WayBackCase{"minimise_and_restore", WayBack::MinimiseAndRestore}),
    [](const ::testing::TestParamInfo<WayBackCase>& way) { return std::string(way.param.name); });

TEST_F(FreezeTest, AClickIntoADisplayFieldPutsTheCaretThere) {
    ASSERT_TRUE(ClickAt(Centre(XField)));
    // The field takes the focus from the click.
    EXPECT_TRUE(PumpUntil([] { return GetFocus() == XField; }));
}

} // namespace
