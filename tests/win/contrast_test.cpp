// The contrast while frozen, read from the program's own field (as a screen
// reader would) with real input: the pointer and clicks through the X
// server. Huepeek runs as a process of its own.
//
// Environment: HUEPEEK_EXE, the program to test (the win64 build, or the
// shipped 32-bit exe).
#include "colour_target.h"
#include "expected_controls.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const COLORREF Grey7 = RGB(7, 7, 7);
const COLORREF Grey119 = RGB(119, 119, 119);
const std::vector<std::string> TextsGrey7 = {"7", "7", "7", "7", "7", "7", "460551"};

class ContrastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(MoveMouse(on_));
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
        ASSERT_TRUE(program_->Running()) << "the program is not running";
    }

    std::string Contrast() const {
        return ForeignText(program_->Child(static_cast<int>(ContrastIndex)));
    }
    bool ContrastIs(const std::string& text) {
        return program_->WaitFor([&] { return Contrast() == text; });
    }
    // APCA's figure, in the area's place while frozen (hidden while live with
    // a single pixel read).
    std::string Apca() const {
        const HWND field = program_->Child(static_cast<int>(AreaIndex));
        return IsWindowVisible(field) ? ForeignText(field) : "";
    }
    bool ApcaIs(const std::string& text) {
        return program_->WaitFor([&] { return Apca() == text; });
    }
    // Clicks Start/Stop, dx pixels right of its centre (two clicks in one
    // place in quick succession would make a double-click).
    bool ClickStartStop(LONG dx) {
        POINT at = Centre(program_->Button());
        at.x += dx;
        return ClickAt(at);
    }

    ColourTarget target_{{60, 60, 260, 200}, Grey7};
    const POINT on_ = {160, 130};
    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(ContrastTest, FrozenItShowsWcagAndApcaTruncatedWithTheirLevelsAndLiveNothing) {
    ASSERT_TRUE(program_->ColourTextsAre(TextsGrey7));
    EXPECT_EQ(Contrast(), "") << "a ratio while live";

    ASSERT_TRUE(ClickStartStop(-40)); // the pointer goes over Huepeek: the colour stays
    ASSERT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(ContrastIs("1.00:1\nfails")) << Contrast();
    EXPECT_TRUE(ApcaIs("Lc 0\ninvisible")) << Apca();
    ASSERT_TRUE(MoveMouse(on_));
    ASSERT_TRUE(program_->PositionIs(on_.x, on_.y));

    // The colour under the pointer changes: 4.498, which must not show as 4.50
    // or AA; APCA's Lc of the frozen grey as text on it is 32.9.
    target_.SetColour(Grey119);
    EXPECT_TRUE(ContrastIs("4.49:1\nAA large")) << Contrast();
    EXPECT_TRUE(ApcaIs("Lc 32\nnon-text")) << Apca();
    EXPECT_TRUE(program_->TitleIs("194")) << program_->Title();
    EXPECT_EQ(program_->ColourTexts(), TextsGrey7) << "the frozen fields changed";

    // Over Huepeek's own window the last reading outside it stays, even when
    // the colour outside changes meanwhile.
    ASSERT_TRUE(MoveMouse(Centre(program_->Child(10)))); // the DEC label
    target_.SetColour(Grey7);
    EXPECT_FALSE(program_->WaitFor([&] { return Contrast() != "4.49:1\nAA large"; }, 300))
        << Contrast();
    EXPECT_EQ(program_->Title(), "194");
    ASSERT_TRUE(MoveMouse(on_));
    EXPECT_TRUE(ContrastIs("1.00:1\nfails")) << Contrast();

    ASSERT_TRUE(ClickStartStop(40)); // resume
    ASSERT_TRUE(program_->CaptionIs("Stop"));
    EXPECT_TRUE(ContrastIs("")) << Contrast();
    EXPECT_TRUE(ApcaIs("")) << Apca();
    EXPECT_EQ(program_->Title(), " Huepeek");
}

TEST_F(ContrastTest, ASignInTheCornerCoversTheRatioForItsTimeAndThenItShowsAgain) {
    ASSERT_TRUE(program_->ColourTextsAre(TextsGrey7));
    ASSERT_TRUE(ClickStartStop(0));
    ASSERT_TRUE(program_->CaptionIs("Start"));
    ASSERT_TRUE(MoveMouse(on_));
    target_.SetColour(Grey119);
    ASSERT_TRUE(ContrastIs("4.49:1\nAA large"));
    const HWND copied = FindWindowExA(program_->Window(), nullptr, "HuepeekCopied", nullptr);
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(ClickAt(Centre(program_->Child(10)))); // Huepeek in front, Start/Stop focused
    ASSERT_TRUE(program_->WaitFor([&] { return GetForegroundWindow() == program_->Window(); }));
    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(program_->WaitFor([&] { return IsWindowVisible(copied) != FALSE; }));
    HWND top = GetWindow(program_->Window(), GW_CHILD);
    while (top != nullptr && top != copied &&
           top != program_->Child(static_cast<int>(ContrastIndex))) {
        top = GetWindow(top, GW_HWNDNEXT);
    }
    EXPECT_EQ(top, copied) << "the contrast field lies above the sign"; // siblings clip it
    EXPECT_EQ(Contrast(), "4.49:1\nAA large") << "the sign changed the field's text";
    EXPECT_TRUE(program_->WaitFor([&] { return IsWindowVisible(copied) == FALSE; }, 3000));
    EXPECT_EQ(Contrast(), "4.49:1\nAA large");
}

} // namespace
