// The loupe with real input (the pointer and its button through the X
// server, keys through SendInput), its picture read back from the screen:
// every cell is the pixel it stands for, it shows only while the user picks,
// it keeps to the pointer's monitor, and a release where it was picks the
// screen's pixel, never the loupe's.
#include "loupe_check.h"
#include "sampler_fixture.h"
#include "user_input.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The seven texts Huepeek shows for a colour.
std::vector<std::string> TextsOf(Bgr c) {
    std::vector<std::string> texts;
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", v);
        texts.push_back(std::to_string(v));
        texts.push_back(hex);
    }
    texts.push_back(std::to_string(c.r + 256 * c.g + 65536 * c.b));
    return texts;
}

class LoupeTest : public SamplerTest {
  protected:
    void SetUp() override {
        SamplerTest::SetUp();
        FocusOnStartStop();
    }
    void TearDown() override {
        Xdotool("mouseup 1");
        SamplerTest::TearDown();
    }

    static std::string Shows(POINT p) {
        return LoupeShows(p, [](auto done) { return PumpUntil(done); });
    }
    static bool Gone() {
        return PumpUntil([] { return ShownLoupe() == nullptr; });
    }
};

TEST_F(LoupeTest, DuringADragEveryCellIsThePixelItStandsForAndTheReleasePicksTheCentre) {
    PatternTarget pattern({400, 200, 700, 420});
    ASSERT_EQ(ShownLoupe(), nullptr) << "a loupe before any drag";
    ASSERT_TRUE(PressAndDragTo(StartStopButton, {550, 300}));
    EXPECT_EQ(Shows({550, 300}), "");
    ASSERT_TRUE(MoveMouse({561, 287})); // it follows the pointer
    EXPECT_EQ(Shows({561, 287}), "");
    ASSERT_TRUE(Xdotool("mouseup 1"));
    EXPECT_TRUE(Gone()) << "the loupe stayed after the release";
    ASSERT_TRUE(CaptionIs("Start"));
    EXPECT_TRUE(ColourTextsAre(TextsOf(PatternAt(561, 287))));
    EXPECT_TRUE(PositionIs({561, 287}));
}

TEST_F(LoupeTest, BackOverStartStopOrAfterEscapeTheLoupeIsGone) {
    PatternTarget pattern({400, 200, 700, 420});
    ASSERT_TRUE(PressAndDragTo(StartStopButton, {550, 300}));
    ASSERT_EQ(Shows({550, 300}), "");
    ASSERT_TRUE(MoveMouse(Centre(StartStopButton)));
    EXPECT_TRUE(Gone()) << "back over the button a release is a click: no loupe";
    ASSERT_TRUE(MoveMouse({550, 300}));
    ASSERT_EQ(Shows({550, 300}), "");
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(Gone()) << "the loupe stayed after Escape";
    ASSERT_TRUE(Xdotool("mouseup 1"));
    EXPECT_EQ(TextOf(StartStopButton), "Stop");
}

TEST_F(LoupeTest, NudgesShowTheLoupeUntilTheMouseMovesThePointerOrEscape) {
    PatternTarget pattern({400, 200, 700, 420});
    ASSERT_TRUE(MoveMouse({550, 300}));
    ASSERT_TRUE(PositionIs({550, 300}));
    EXPECT_FALSE(PumpUntil([] { return ShownLoupe() != nullptr; }, 200))
        << "a loupe with the pointer moved by hand";
    PressKey(VK_RIGHT);
    EXPECT_EQ(Shows({551, 300}), "");
    PressKey(VK_DOWN, true);
    EXPECT_EQ(Shows({551, 310}), "");
    ASSERT_TRUE(MoveMouse({500, 250}));
    EXPECT_TRUE(Gone()) << "the loupe stayed after the mouse moved";

    PressKey(VK_LEFT);
    EXPECT_EQ(Shows({499, 250}), "");
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(Gone()) << "the loupe stayed after Escape";
}

TEST_F(LoupeTest, NudgesLoupeGoesWhenHuepeekLosesTheFocus) {
    PatternTarget pattern({400, 200, 700, 420});
    ASSERT_TRUE(MoveMouse({550, 300}));
    // Seen where it is now before the key moves it on: on a loaded machine
    // the key could come first, and nudge it from where it was.
    ASSERT_TRUE(PositionIs({550, 300}));
    PressKey(VK_UP);
    ASSERT_EQ(Shows({550, 299}), "");
    HWND other = CreateWindowExA(0, "STATIC", "elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                 200, 150, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(ClickAt(CaptionPoint(other)));
    EXPECT_TRUE(Gone());
    DestroyWindow(other);
}

TEST_F(LoupeTest, NearTheScreensCornerItTurnsToTheOtherSideAndMarksWhatLiesPastTheEdge) {
    PatternTarget pattern({1100, 850, 1280, 1024});
    ASSERT_TRUE(PressAndDragTo(StartStopButton, {1276, 1021}));
    EXPECT_EQ(Shows({1276, 1021}), ""); // its place is checked too
    RECT rect{};
    GetWindowRect(ShownLoupe(), &rect);
    EXPECT_LT(rect.right, 1276) << "left of the pointer";
    EXPECT_LT(rect.bottom, 1021) << "above it";
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
}

TEST_F(LoupeTest, AFastMoveAndReleaseWhereTheLoupeWasPicksTheScreensPixel) {
    ColourTarget under({470, 270, 620, 420}, Colour5A0AC8); // where the loupe will be
    ColourTarget start({420, 220, 470, 270}, Colour123456);
    ASSERT_TRUE(PressAndDragTo(StartStopButton, {450, 250}));
    ASSERT_TRUE(PositionIs({450, 250}));
    // The loupe is drawn at (474, 274): its centre cell shows 0x123456.
    const POINT centreCell = {474 + 1 + LoupeReach * LoupeCellPitch + 3,
                              274 + 1 + LoupeReach * LoupeCellPitch + 3};
    ASSERT_TRUE(PumpUntil([&] {
        const auto pixel = PixelBuffer::Create();
        return pixel != nullptr && pixel->CopyFromScreen(centreCell) &&
               pixel->ScanLine0()[2] == 86 && pixel->ScanLine0()[1] == 52;
    }));
    // Onto one of its cells, released at once.
    ASSERT_TRUE(Xdotool("mousemove " + XRoot({540, 340}) + " mouseup 1"));
    ASSERT_TRUE(CaptionIs("Start"));
    EXPECT_TRUE(ColourTextsAre(Texts5A0AC8)) << ColourTexts()[6];
    EXPECT_TRUE(PositionIs({540, 340}));
    EXPECT_EQ(ShownLoupe(), nullptr);
}

} // namespace
