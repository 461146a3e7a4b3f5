// The shipped program itself (the 32-bit exe users download), started once as
// a process and checked from outside it, step by step: its window and
// controls, the live readout over a known colour, freeze, resume and close.
// (The controls' font is checked in-process only: Wine does not answer
// WM_GETFONT across processes.)
// It runs from a folder where a marker winmm.dll lies beside it, which it must
// never load.
//
// Environment: HUEPEEK_SHIPPED_EXE, the exe to test; HUEPEEK_PLANTED_FOLDER,
// a folder (ending in a slash) holding a marker winmm.dll and a program that
// imports winmm plainly, both built for the exe's architecture. The test runs
// with WINEDLLOVERRIDES=winmm=n,b, so that Wine, like Windows, prefers a DLL
// in the program's folder.
//
// Each step is a test of its own, in order, so that one that fails (or a
// process that dies) does not hide the steps before it. Deadlines are long:
// under an emulator the program takes a minute or two to show its window.
#include "colour_target.h"
#include "expected_controls.h"
#include "program_under_test.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const RECT SameColourRect = {540, 260, 600, 340}; // clear of the main window
const RECT NextColourRect = {600, 260, 660, 340};
const COLORREF OneStepOff = RGB(87, 53, 19);
const std::vector<std::string> TextsOneStepOff = {"87", "57", "53", "35", "19", "13", "1258839"};

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ShippedProgramTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = Setting("HUEPEEK_PLANTED_FOLDER");
        marker_ = folder_ + "planted.marker";
        sameColour_ = std::make_unique<ColourTarget>(SameColourRect, Colour123456);
        nextColour_ = std::make_unique<ColourTarget>(NextColourRect, OneStepOff);
        SetCursorPos(570, 300);
    }
    static void TearDownTestSuite() {
        program_.reset();
        sameColour_.reset();
        nextColour_.reset();
    }

    // The program started, showed its window and is still running.
    static bool Running() { return program_ != nullptr && program_->Running(); }
    static HWND Window() { return program_->Window(); }

    static inline std::string folder_, marker_;
    static inline std::unique_ptr<ColourTarget> sameColour_, nextColour_;
    static inline std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(ShippedProgramTest, ThePlantedWinmmIsLive) {
    ASSERT_TRUE(Exists(Setting("HUEPEEK_SHIPPED_EXE"))) << Setting("HUEPEEK_SHIPPED_EXE");
    ASSERT_TRUE(Exists(folder_ + "winmm.dll")) << folder_;
    DeleteFileA(marker_.c_str());
    EXPECT_EQ(RunCommand('"' + folder_ + "plain_winmm_import.exe\"", StartDeadlineMs), 0);
    EXPECT_TRUE(Exists(marker_)) << "a plain import did not load the planted winmm.dll";
    DeleteFileA(marker_.c_str());
}

TEST_F(ShippedProgramTest, StartsAndShowsItsWindow) {
    const std::string exe = folder_ + "Huepeek.exe";
    ASSERT_TRUE(CopyFileA(Setting("HUEPEEK_SHIPPED_EXE").c_str(), exe.c_str(), FALSE));
    program_ = std::make_unique<ProgramUnderTest>(exe);
    ASSERT_TRUE(Running()) << "no window, or the process has ended";

    EXPECT_EQ(program_->Title(), " Huepeek");
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    ExpectPlacedFixedTopmostWindow(Window(), workArea);
}

TEST_F(ShippedProgramTest, HasTheEighteenControlsInCreationOrder) {
    ASSERT_TRUE(Running()) << "the program is not running";
    const std::vector<HWND> children = Children(Window());
    ASSERT_EQ(children.size(), ChildCount);
    for (std::size_t i = 0; i < std::size(ExpectedControls); ++i) {
        const ExpectedControl& expected = ExpectedControls[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1 << " " << expected.text);
        char className[64] = {};
        GetClassNameA(children[i], className, sizeof className);
        EXPECT_STRCASEEQ(className, expected.className);
        EXPECT_EQ(GetWindowLongA(children[i], GWL_STYLE), expected.style);
        RECT rect{};
        GetWindowRect(children[i], &rect);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, expected.client.left);
        EXPECT_EQ(rect.top, expected.client.top);
        EXPECT_EQ(rect.right, expected.client.right);
        EXPECT_EQ(rect.bottom, expected.client.bottom);
        if (i == ButtonIndex || i > YIndex) { // the fields may already show a reading
            EXPECT_EQ(ForeignText(children[i]), expected.text);
        }
    }
}

TEST_F(ShippedProgramTest, ReadsTheKnownColourUnderThePointer) {
    ASSERT_TRUE(Running()) << "the program is not running";
    EXPECT_TRUE(program_->PointAt(570, 300));
    EXPECT_TRUE(program_->ColourTextsAre(Texts123456)) << program_->ColourTexts()[6];
    EXPECT_EQ(program_->Title(), " Huepeek");
    // The colour in words, the text of a control of its own (a screen reader reads it).
    const HWND name = program_->Child(static_cast<int>(NameIndex));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(name) == "brown"; }))
        << ForeignText(name);
    EXPECT_TRUE(IsWindowVisible(name));
}

// Start/Stop, a radio button, receives the focus at every activation; on
// some platforms (Wine 10) such a button then clicks itself. Activated again
// and again, Huepeek stays live.
TEST_F(ShippedProgramTest, ActivatingTheWindowNeverFreezesIt) {
    ASSERT_TRUE(Running()) << "the program is not running";
    // Brought to the foreground by the step given, which is taken again (as
    // a user clicks again) where a busy machine has not done it in 3 s.
    const auto toFront = [](HWND window, auto bring) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            bring();
            if (PumpUntil([&] { return GetForegroundWindow() == window; }, 3000)) {
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < 3; ++i) {
        ColourTarget other({700, 500, 760, 560}, Colour123456); // shown in front: activated
        ASSERT_TRUE(toFront(other.Window(), [&] { SetForegroundWindow(other.Window()); })) << i;
        ASSERT_TRUE(toFront(Window(), [] { SetForegroundWindow(Window()); })) << i;
        ASSERT_TRUE(program_->WaitFor([] { return FocusOf(Window()) == program_->Button(); }));
    }
    EXPECT_EQ(program_->Caption(), "Stop");
    EXPECT_TRUE(program_->PointAt(571, 300));
    EXPECT_EQ(program_->Caption(), "Stop") << "an activation froze the reading";
}

TEST_F(ShippedProgramTest, FrozenTitleShowsTheDistance) {
    ASSERT_TRUE(Running()) << "the program is not running";
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    program_->Click();
    EXPECT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->TitleIs("0")) << program_->Title();
    EXPECT_TRUE(program_->PointAt(630, 301)); // one step off in each of red, green and blue
    EXPECT_TRUE(program_->TitleIs("2")) << program_->Title();
    EXPECT_EQ(program_->ColourTexts(), Texts123456) << "the frozen fields changed";
}

TEST_F(ShippedProgramTest, ResumeRestoresTheTitleAndTheReadout) {
    ASSERT_TRUE(Running()) << "the program is not running";
    program_->Click();
    EXPECT_TRUE(program_->CaptionIs("Stop"));
    EXPECT_TRUE(program_->TitleIs(" Huepeek")) << program_->Title();
    EXPECT_TRUE(program_->ColourTextsAre(TextsOneStepOff)) << program_->ColourTexts()[6];
    EXPECT_EQ(program_->Title(), " Huepeek");
}

TEST_F(ShippedProgramTest, ClosesWithExitCodeZero) {
    ASSERT_TRUE(Running()) << "the program is not running";
    EXPECT_EQ(program_->Close(), 0);
}

TEST_F(ShippedProgramTest, NeverLoadedTheWinmmBesideIt) {
    ASSERT_NE(program_, nullptr);
    EXPECT_FALSE(Exists(marker_)) << "the program loaded the winmm.dll beside it";
}

} // namespace
