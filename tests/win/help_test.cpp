// The window of keys and help with real input: F1, the window menu and the
// colour menu open it beside Huepeek; Escape, Enter and its close box close
// it; it lists every key of the table with the version and the licence as
// text a screen reader reads; and no reading measures it. Huepeek runs as a
// process of its own.
//
// Environment: HUEPEEK_EXE, the program to test (the win64 build, or the
// shipped 32-bit exe).
#include "colour_target.h"
#include "face/keys.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const COLORREF ColourA = RGB(86, 52, 18);
const std::vector<std::string> TextsA = Texts123456;
const COLORREF ColourB = RGB(200, 10, 90);

// Every text the window should show, in order: each group's title, each
// key and what it does, then the version, the licence and where to read more.
std::vector<std::string> ExpectedTexts() {
    std::vector<std::string> texts;
    for (const KeyGroup& group : KeyGroups) {
        texts.emplace_back(group.title);
        for (const KeyRow& row : group.rows) {
            texts.emplace_back(row.keys);
            texts.emplace_back(row.does);
        }
    }
    texts.emplace_back(AboutLines);
    return texts;
}

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(MoveMouse(onA_));
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
        ASSERT_TRUE(program_->Running()) << "the program is not running";
        ASSERT_TRUE(program_->ColourTextsAre(TextsA));
    }
    void TearDown() override {
        if (program_ != nullptr && Help() != nullptr) {
            PostMessageA(Help(), WM_CLOSE, 0, 0);
        }
    }

    // The program's window of keys and help while it is shown, else nullptr.
    HWND Help() const {
        const HWND help = FindWindowA("HuepeekHelp", nullptr);
        return help != nullptr && IsWindowVisible(help) ? help : nullptr;
    }
    // Shown and in front, where it takes the keys (and a click elsewhere made
    // before then could lose to its activation).
    bool HelpInFront() {
        return program_->WaitFor([&] { return Help() != nullptr && InFront(Help()); });
    }
    bool HelpGone() {
        return program_->WaitFor([&] { return Help() == nullptr; });
    }
    // Huepeek active, with Start/Stop holding the focus: a click on its DEC
    // label. Active as Windows sees it, which is where the keys of SendInput
    // go: with the window of keys open, Wine leaves the X server's input focus
    // on that window now and then (seen in about 1 run in 20), though
    // Huepeek is the foreground window and takes the keys.
    bool Activate() {
        return ClickAt(Centre(program_->Child(10))) && program_->WaitFor([&] {
            return GetForegroundWindow() == program_->Window() &&
                   FocusOf(program_->Window()) == program_->Button();
        });
    }
    // Opens a menu of Huepeek's with the keys and chooses its last item.
    bool ChooseLastItemOfMenu(WORD modifier, WORD key) {
        PressWith(modifier, key);
        if (!program_->WaitFor([&] {
                const HWND menu = ShownMenuOf(program_->Window());
                return menu != nullptr && XShows(menu);
            })) {
            return false;
        }
        PressKey(VK_UP); // from no item, up is the last
        PressKey(VK_RETURN);
        return true;
    }
    // The centre of the help window's close box.
    POINT CloseBox() const {
        RECT outer{};
        RECT client{};
        GetWindowRect(Help(), &outer);
        GetClientRect(Help(), &client);
        POINT corner = {client.right, 0};
        ClientToScreen(Help(), &corner);
        return {corner.x - GetSystemMetrics(SM_CXSIZE) / 2 - 1, (outer.top + corner.y) / 2};
    }

    ColourTarget a_{{40, 40, 1000, 740}, ColourA};
    const POINT onA_ = {100, 100};
    std::unique_ptr<ProgramUnderTest> program_;
};

enum class Closer { Escape, Enter, CloseBox };

struct CloseCase {
    const char* name;
    Closer closer;
};

class HelpCloseTest : public HelpTest, public ::testing::WithParamInterface<CloseCase> {};

// F1 opens it, topmost, owned by Huepeek's window and beside it, showing
// every key as text; each way to close it closes it, and Huepeek has the
// focus again, where space freezes.
TEST_P(HelpCloseTest, F1OpensItAndItCloses) {
    ASSERT_TRUE(Activate());
    PressKey(VK_F1);
    ASSERT_TRUE(HelpInFront()) << "F1 opened no window of keys";
    const HWND help = Help();
    EXPECT_EQ(GetWindow(help, GW_OWNER), program_->Window());
    EXPECT_TRUE(GetWindowLongA(help, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(ForeignText(help), "Huepeek: keys and help");
    // Right of Huepeek and level with it, moved into the work area where it
    // would reach past it (as on a small screen with the real font).
    RECT main{};
    RECT place{};
    RECT work{};
    GetWindowRect(program_->Window(), &main);
    GetWindowRect(help, &place);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const LONG width = place.right - place.left;
    const LONG height = place.bottom - place.top;
    EXPECT_EQ(place.left, std::max(work.left, std::min(main.right, work.right - width)));
    EXPECT_EQ(place.top, std::max(work.top, std::min(main.top, work.bottom - height)));
    std::vector<std::string> texts;
    for (const HWND child : Children(help)) {
        char className[16] = {};
        GetClassNameA(child, className, sizeof className);
        EXPECT_STRCASEEQ(className, "Static") << "a text that is not plain static text";
        texts.push_back(ForeignText(child));
    }
    EXPECT_EQ(texts, ExpectedTexts());

    switch (GetParam().closer) {
    case Closer::Escape:
        PressKey(VK_ESCAPE);
        break;
    case Closer::Enter:
        PressKey(VK_RETURN);
        break;
    case Closer::CloseBox:
        ASSERT_TRUE(ClickAt(CloseBox()));
        break;
    }
    ASSERT_TRUE(HelpGone()) << "still open";
    ASSERT_TRUE(Activate());
    PressKey(VK_SPACE);
    EXPECT_TRUE(program_->CaptionIs("Start")) << "space after the help did not freeze";
}

INSTANTIATE_TEST_SUITE_P(Closers, HelpCloseTest,
                         ::testing::Values(CloseCase{"Escape", Closer::Escape},
                                           CloseCase{"Enter", Closer::Enter},
                                           CloseCase{"CloseBox", Closer::CloseBox}),
                         [](const auto& test) { return std::string(test.param.name); });

// "Keys and help" is the last item of the window menu (Alt+Space) and of the
// colour menu (Shift+F10); F1 while it is open brings it to the front rather
// than open a second.
TEST_F(HelpTest, TheWindowMenuAndTheColourMenuOpenItToo) {
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(ChooseLastItemOfMenu(VK_MENU, VK_SPACE)) << "no window menu";
    ASSERT_TRUE(HelpInFront()) << "the window menu's last item opened nothing";
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(HelpGone());

    ASSERT_TRUE(Activate());
    ASSERT_TRUE(ChooseLastItemOfMenu(VK_SHIFT, VK_F10)) << "no colour menu";
    ASSERT_TRUE(HelpInFront()) << "the colour menu's last item opened nothing";
    const HWND help = Help();
    ASSERT_TRUE(Activate());
    PressKey(VK_F1);
    ASSERT_TRUE(program_->WaitFor([&] { return GetForegroundWindow() == help; }));
    EXPECT_EQ(TopWindowsOfClass("HuepeekHelp").size(), 1u) << "F1 opened a second window";
}

// With the pointer on the window of keys, the readout holds its last reading
// outside, whatever lies under it.
TEST_F(HelpTest, ItIsNeverMeasured) {
    ASSERT_TRUE(Activate());
    PressKey(VK_F1);
    ASSERT_TRUE(HelpInFront());
    RECT place{};
    GetWindowRect(Help(), &place);
    ASSERT_TRUE(MoveMouse(onA_));
    ASSERT_TRUE(program_->PositionIs(onA_.x, onA_.y));
    const POINT onHelp = {place.right - 20, place.bottom - 20};
    // The screen changes once Huepeek can know the pointer is on the window of
    // keys (seen: a pass that still had the pointer at A read the new colour).
    ASSERT_TRUE(MoveMouse(onHelp) && WineSeesPointerAt(onHelp));
    a_.SetColour(ColourB); // under the window of keys too, where it reaches
    EXPECT_FALSE(program_->WaitFor([&] { return program_->ColourTexts() != TextsA; }, 500))
        << "the window of keys was measured";
    EXPECT_EQ(program_->XText(), std::to_string(onA_.x)) << "x followed onto the window of keys";
    ASSERT_TRUE(MoveMouse(onA_));
    EXPECT_TRUE(program_->ColourTextsAre(Texts5A0AC8)) << "no reading outside it again";
}

} // namespace
