// Real input into the program's window (the pointer through the X server,
// keys through SendInput), and the real program started and closed as a process.
#include "shared/shared.h"
#include "main_window_fixture.h"
#include "program_process.h"
#include "user_input.h"

#include <string>

namespace {

// Puts the main window in front before setting focus on its control, then pumps until GetFocus
// reports it; the wait's result is not checked, so if focus never arrives a later text check fails
// instead.
void GiveFocusTo(HWND control) {
    SetForegroundWindow(MainWindow);
    SetFocus(control);
    PumpUntil([&] { return GetFocus() == control; });
}

using RealInputTest = MainWindowTest;

TEST_F(RealInputTest, MouseClickTogglesTheMode) {
    // Starts each toggle test from the same mode, so the first toggle is expected to show the
    // caption "Start".
    StopFlag.store(false);
    POINT p = Centre(StartStopButton);
    ASSERT_TRUE(ClickAt(p));
    EXPECT_TRUE(PumpUntil([] { return TextOf(StartStopButton) == "Start"; }));
    // Far enough from the first click not to make a double-click of the two.
    p.x += 4 * GetSystemMetrics(SM_CXDOUBLECLK);
    ASSERT_TRUE(ClickAt(p));
    EXPECT_TRUE(PumpUntil([] { return TextOf(StartStopButton) == "Stop"; }));
    EXPECT_EQ(TextOf(MainWindow), " Huepeek");
}

TEST_F(RealInputTest, DoubleClickChangesTheModeOnce) {
    StopFlag.store(false);
    const POINT p = Centre(StartStopButton);
    // The X pointer goes to the button's centre in root coordinates, then button 1 is clicked
    // twice 30 ms apart, close enough for a double-click; only one toggle may result.
    ASSERT_TRUE(Xdotool("mousemove " + XRoot(p) + " click --repeat 2 --delay 30 1"));
    EXPECT_TRUE(PumpUntil([] { return TextOf(StartStopButton) == "Start"; }));
    // Both clicks have been handled once a later message arrives.
    PostMessageA(MainWindow, WM_NULL, 0, 0);
    PumpMessages();
    EXPECT_EQ(TextOf(StartStopButton), "Start");
}

TEST_F(RealInputTest, SpaceBarOnTheFocusedButtonTogglesTheMode) {
    StopFlag.store(false);
    GiveFocusTo(StartStopButton);
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([] { return TextOf(StartStopButton) == "Start"; }));
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([] { return TextOf(StartStopButton) == "Stop"; }));
}

TEST_F(RealInputTest, DisplayFieldTakesDigitsAndRefusesLetters) {
    GiveFocusTo(XField);
    // Only the digits should be taken: '4' and '2' stay, 'A' and 'B' are refused, leaving "42".
    for (WORD key : {WORD{'4'}, WORD{'A'}, WORD{'2'}, WORD{'B'}}) {
        PressKey(key);
    }
    EXPECT_TRUE(PumpUntil([] { return TextOf(XField) == "42"; })) << TextOf(XField);
}

TEST(ProgramProcessTest, ShowsItsWindowAndExitsWithZeroOnClose) {
    ProgramProcess program;
    ASSERT_TRUE(program.Started());
    HWND window = program.WaitForWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window), " Huepeek");
    PostMessageA(window, WM_CLOSE, 0, 0);
    // WaitForExit returns -1 when the process is still running after 5 s, so a hang also fails
    // this check.
    EXPECT_EQ(program.WaitForExit(5000), 0);
}

TEST(ProgramProcessTest, CaptionCloseButtonEndsItWithZero) {
    ProgramProcess program;
    HWND window = program.WaitForWindow();
    ASSERT_NE(window, nullptr);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int frame = GetSystemMetrics(SM_CXFIXEDFRAME);
    const int button = GetSystemMetrics(SM_CXSIZE);
    // Aims at the middle of the caption's rightmost button, inside the fixed frame; for example
    // right 500, frame 3, button width 18 gives x = 500 - 3 - 9 - 1 = 487.
    const POINT close = {rect.right - frame - button / 2 - 1,
                         rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) +
                             GetSystemMetrics(SM_CYCAPTION) / 2};
    ASSERT_TRUE(ClickAt(close));
    EXPECT_EQ(program.WaitForExit(5000), 0);
}

} // namespace
