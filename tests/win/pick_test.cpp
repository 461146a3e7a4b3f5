// Picking exactly the pixel meant, with real input: a drag from Start/Stop
// onto the screen (the pointer and its button through the X server), and the
// arrow keys that nudge the pointer (keys through SendInput).
#include "colour_target.h"
#include "sampler_fixture.h"
#include "user_input.h"

#include <string>
#include <vector>

namespace {

class PickTest : public SamplerTest {
  protected:
    void SetUp() override {
        SamplerTest::SetUp();
        FocusOnStartStop();
    }

    // Presses the button on Start/Stop and drags the pointer to p.
    static bool PressAndDragTo(POINT p) { return ::PressAndDragTo(StartStopButton, p); }
    // Waits until this thread has seen the button go up.
    static bool ReleaseSeen() {
        const bool up = PumpUntil([] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; });
        PumpMessages();
        return up;
    }
    static bool ShowsCrosshair() {
        return PumpUntil([] {
            CURSORINFO info{};
            info.cbSize = sizeof info;
            return GetCursorInfo(&info) && info.hCursor == LoadCursorA(nullptr, IDC_CROSS);
        });
    }

    // Colour A left of x = 600, colour B from x = 600 on, in a band at y 280-320.
    ColourTarget a_{{540, 280, 600, 320}, Colour123456};
    ColourTarget b_{{600, 280, 660, 320}, Colour5A0AC8};
};

TEST_F(PickTest, ReleasingADragFromStartStopPicksThePixelAtTheReleasePoint) {
    ASSERT_TRUE(PressAndDragTo({630, 300}));
    EXPECT_TRUE(ShowsCrosshair());
    ASSERT_TRUE(PositionIs({630, 300})); // the last pass reads colour B
    // The last pixel of colour A, released at once: no pass has read it.
    ASSERT_TRUE(Xdotool("mousemove " + XRoot({599, 300}) + " mouseup 1"));
    ASSERT_TRUE(CaptionIs("Start"));
    EXPECT_EQ(ColourTexts(), Texts123456);
    EXPECT_TRUE(TitleIs("0")) << TextOf(MainWindow);
    EXPECT_TRUE(PositionIs({599, 300}));
}

TEST_F(PickTest, ADragWhileFrozenPicksANewFrozenColour) {
    ASSERT_TRUE(PointAt(570, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    Click();
    ASSERT_TRUE(CaptionIs("Start"));
    ASSERT_TRUE(PressAndDragTo({640, 300}));
    ASSERT_TRUE(Xdotool("mouseup 1"));
    ASSERT_TRUE(ColourTextsAre(Texts5A0AC8));
    EXPECT_EQ(TextOf(StartStopButton), "Start");
    EXPECT_TRUE(PositionIs({640, 300}));
}

TEST_F(PickTest, ReleasedBackOverStartStopADragIsAPlainClick) {
    ASSERT_TRUE(PointAt(570, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    ASSERT_TRUE(PressAndDragTo({640, 300}));
    // Read there before it goes back: on a loaded machine no pass may fall
    // in the moment between the two moves.
    ASSERT_TRUE(ColourTextsAre(Texts5A0AC8));
    ASSERT_TRUE(Xdotool("mousemove " + XRoot(Centre(StartStopButton)) + " mouseup 1"));
    ASSERT_TRUE(CaptionIs("Start")); // toggled, as a click does
    ASSERT_TRUE(ReleaseSeen());
    EXPECT_EQ(ColourTexts(), Texts5A0AC8) << "the colour last read outside, not a pick";
}

TEST_F(PickTest, EscapeDuringADragChangesNothing) {
    ASSERT_TRUE(PointAt(570, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    Click(); // frozen at colour A
    ASSERT_TRUE(CaptionIs("Start"));
    ASSERT_TRUE(PressAndDragTo({640, 300}));
    ASSERT_TRUE(ShowsCrosshair());
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return GetCapture() == nullptr; }));
    ASSERT_TRUE(Xdotool("mouseup 1"));
    ASSERT_TRUE(ReleaseSeen());
    EXPECT_EQ(TextOf(StartStopButton), "Start");
    EXPECT_EQ(ColourTexts(), Texts123456);
}

class NudgeTest : public PickTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(NudgeTest, AnArrowKeyMovesThePointerByPhysicalPixels) {
    const NudgeCase& c = GetParam();
    ASSERT_TRUE(MoveMouse(c.from));
    ASSERT_TRUE(PositionIs(c.from));
    PressKey(c.key, c.shift);
    EXPECT_TRUE(PositionIs(c.to)) << TextOf(XField) << "," << TextOf(YField);
    const POINT x = XPointer();
    EXPECT_EQ(x.x, c.to.x);
    EXPECT_EQ(x.y, c.to.y);
}

// The screen here is one monitor of 1280 x 1024.
INSTANTIATE_TEST_SUITE_P(
    Keys, NudgeTest,
    ::testing::Values(NudgeCase{"right", {600, 300}, VK_RIGHT, false, {601, 300}},
                      NudgeCase{"left", {600, 300}, VK_LEFT, false, {599, 300}},
                      NudgeCase{"down", {600, 300}, VK_DOWN, false, {600, 301}},
                      NudgeCase{"up", {600, 300}, VK_UP, false, {600, 299}},
                      NudgeCase{"shift_right", {600, 300}, VK_RIGHT, true, {610, 300}},
                      NudgeCase{"shift_up", {600, 300}, VK_UP, true, {600, 290}},
                      NudgeCase{
                          "stops_at_the_right_edge", {1275, 300}, VK_RIGHT, true, {1279, 300}},
                      NudgeCase{"stops_at_the_top_edge", {600, 3}, VK_UP, true, {600, 0}},
                      NudgeCase{"stops_at_the_left_edge", {0, 300}, VK_LEFT, false, {0, 300}}),
    [](const ::testing::TestParamInfo<NudgeCase>& c) { return std::string(c.param.name); });

TEST_F(PickTest, HeldArrowKeysRepeatAndTheReadoutFollowsWhileFrozen) {
    ASSERT_TRUE(PointAt(590, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    Click();
    ASSERT_TRUE(CaptionIs("Start"));
    PressKey(VK_RIGHT, false, 10); // held: ten key-downs, then the key-up
    EXPECT_TRUE(PositionIs({600, 300}));
    // (86, 52, 18) to (200, 10, 90): the root of 19944 is 141.2.
    EXPECT_TRUE(TitleIs("141")) << TextOf(MainWindow);
    EXPECT_EQ(ColourTexts(), Texts123456);
}

TEST_F(PickTest, InADisplayFieldTheArrowKeysMoveTheCaretNotThePointer) {
    ASSERT_TRUE(PointAt(600, 300));
    SetFocus(XField);
    ASSERT_TRUE(PumpUntil([] { return GetFocus() == XField; }));
    SendMessageA(XField, EM_SETSEL, 1, 1);
    PressKey(VK_RIGHT);
    DWORD start = 0;
    EXPECT_TRUE(PumpUntil([&] {
        SendMessageA(XField, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return start == 2;
    }));
    const POINT x = XPointer();
    EXPECT_EQ(x.x, 600);
    EXPECT_EQ(x.y, 300);
}

} // namespace
