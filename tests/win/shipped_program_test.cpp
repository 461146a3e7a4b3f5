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
#include "program_process.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const RECT SameColourRect = {540, 260, 600, 340}; // clear of the main window
const RECT NextColourRect = {600, 260, 660, 340};
const COLORREF Colour123456 = RGB(86, 52, 18);
const COLORREF OneStepOff = RGB(87, 53, 19);
const std::vector<std::string> Texts123456 = {"86", "56", "52", "34", "18", "12", "1193046"};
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

    static HWND Child(int index) {
        const std::vector<HWND> children = Children(window_);
        const auto i = static_cast<std::size_t>(index);
        return i < children.size() ? children[i] : nullptr;
    }
    static std::vector<std::string> ColourTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < 7; ++i) {
            texts.push_back(ForeignText(Child(FirstColourIndex + i)));
        }
        return texts;
    }
    // Waits until done() holds; gives up at once if the program has ended.
    template <class Condition> static bool WaitFor(Condition done) {
        return WaitWhileRunning(done, [] { return program_->HasEnded(); });
    }
    static bool ColourTextsAre(const std::vector<std::string>& expected) {
        return WaitFor([&] { return ColourTexts() == expected; });
    }
    static bool TitleIs(const std::string& expected) {
        return WaitFor([&] { return ForeignText(window_) == expected; });
    }
    // Moves the pointer and waits until the x and y fields show it.
    static bool PointAt(int x, int y) {
        SetCursorPos(x, y);
        return WaitFor([&] {
            return ForeignText(Child(XIndex)) == std::to_string(x) &&
                   ForeignText(Child(YIndex)) == std::to_string(y);
        });
    }
    // The program started, showed its window and is still running.
    static bool Running() { return window_ != nullptr && !program_->HasEnded(); }
    static void Click() { PostMessageA(Child(ButtonIndex), BM_CLICK, 0, 0); }

    static inline std::string folder_, marker_;
    static inline std::unique_ptr<ColourTarget> sameColour_, nextColour_;
    static inline std::unique_ptr<ProgramProcess> program_;
    static inline HWND window_ = nullptr;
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
    program_ = std::make_unique<ProgramProcess>(exe);
    ASSERT_TRUE(program_->Started());
    window_ = program_->WaitForWindow(StartDeadlineMs);
    ASSERT_NE(window_, nullptr) << "no window; the process has ended: " << program_->HasEnded();

    EXPECT_EQ(ForeignText(window_), " Huepeek");
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    ExpectPlacedFixedTopmostWindow(window_, workArea);
}

TEST_F(ShippedProgramTest, HasTheEighteenControlsInCreationOrder) {
    ASSERT_TRUE(Running()) << "the program is not running";
    const std::vector<HWND> children = Children(window_);
    ASSERT_EQ(children.size(), std::size(ExpectedControls));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ExpectedControl& expected = ExpectedControls[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1 << " " << expected.text);
        char className[64] = {};
        GetClassNameA(children[i], className, sizeof className);
        EXPECT_STRCASEEQ(className, expected.className);
        EXPECT_EQ(GetWindowLongA(children[i], GWL_STYLE), expected.style);
        RECT rect{};
        GetWindowRect(children[i], &rect);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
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
    EXPECT_TRUE(PointAt(570, 300));
    EXPECT_TRUE(ColourTextsAre(Texts123456)) << ColourTexts()[6];
    EXPECT_EQ(ForeignText(window_), " Huepeek");
}

TEST_F(ShippedProgramTest, FrozenTitleShowsTheDistance) {
    ASSERT_TRUE(Running()) << "the program is not running";
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    Click();
    EXPECT_TRUE(WaitFor([] { return ForeignText(Child(ButtonIndex)) == "Start"; }));
    EXPECT_TRUE(TitleIs("0")) << ForeignText(window_);
    EXPECT_TRUE(PointAt(630, 301)); // one step off in each of red, green and blue
    EXPECT_TRUE(TitleIs("2")) << ForeignText(window_);
    EXPECT_EQ(ColourTexts(), Texts123456) << "the frozen fields changed";
}

TEST_F(ShippedProgramTest, ResumeRestoresTheTitleAndTheReadout) {
    ASSERT_TRUE(Running()) << "the program is not running";
    Click();
    EXPECT_TRUE(WaitFor([] { return ForeignText(Child(ButtonIndex)) == "Stop"; }));
    EXPECT_TRUE(TitleIs(" Huepeek")) << ForeignText(window_);
    EXPECT_TRUE(ColourTextsAre(TextsOneStepOff)) << ColourTexts()[6];
    EXPECT_EQ(ForeignText(window_), " Huepeek");
}

TEST_F(ShippedProgramTest, ClosesWithExitCodeZero) {
    ASSERT_NE(window_, nullptr);
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(StepDeadlineMs), 0);
}

TEST_F(ShippedProgramTest, NeverLoadedTheWinmmBesideIt) {
    ASSERT_NE(program_, nullptr);
    EXPECT_FALSE(Exists(marker_)) << "the program loaded the winmm.dll beside it";
}

} // namespace
