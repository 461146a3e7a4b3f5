// Ctrl+C copies the colour shown as "#RRGGBB", checked from another process
// (this one, and a native X program through Wine's clipboard): live, frozen,
// a field's own copy, a clipboard another program holds, and that nothing
// else writes the clipboard. Keys go through SendInput, the pointer and
// clicks through the X server.
//
// Environment: HUEPEEK_EXE, the program to test (the win64 build, or the
// shipped 32-bit exe).
#include "colour_target.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

class CopyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The window comes up at the centre of the work area: the pointer
        // waits there, over it, so that the program has read nothing yet.
        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        const POINT centre = {(work.left + work.right) / 2, (work.top + work.bottom) / 2};
        MoveMouse(centre);
        // Wine learns where the pointer is from the X server: until it has,
        // a program just started reads at (0, 0) (seen on a loaded machine).
        PumpUntil([&] {
            POINT at{};
            return GetCursorPos(&at) && at.x == centre.x && at.y == centre.y;
        });
        owner_ = CreateWindowExA(0, "STATIC", "clipboard owner", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
        // Now and then (once in several runs, on Debian 13's Wine) a program
        // just started reads once at x = 0 all the same, before the pointer's
        // place has reached it: such a start is made again, so that the first
        // case starts from no reading, as a user's start over Huepeek does.
        for (int start = 1;; ++start) {
            program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
            if (start == 3 || !program_->Running() ||
                !program_->WaitFor([] { return !program_->XText().empty(); }, 500)) {
                break;
            }
            std::printf("progress: the program read at (%s, %s) as it started: started again\n",
                        program_->XText().c_str(), program_->YText().c_str());
        }
    }
    static void TearDownTestSuite() {
        program_.reset();
        DestroyWindow(owner_);
    }
    void SetUp() override {
        ASSERT_TRUE(program_->Running()) << "the program is not running";
        // A sign from a copy before has had its second.
        ASSERT_TRUE(program_->WaitFor([] { return SignText().empty(); }, 3000));
    }

    // The "Copied" sign's text while it shows, else "".
    static std::string SignText() { return CopiedSignText(program_->Window()); }
    // Some other text on the clipboard, put there by this process.
    static bool PutOnClipboard(const char* text) {
        if (!OpenClipboard(owner_)) {
            return false;
        }
        bool put = false;
        if (EmptyClipboard()) {
            const std::size_t size = std::strlen(text) + 1;
            if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size); memory != nullptr) {
                std::memcpy(GlobalLock(memory), text, size);
                GlobalUnlock(memory);
                put = SetClipboardData(CF_TEXT, memory) != nullptr;
            }
        }
        CloseClipboard();
        return put;
    }
    // Huepeek active, with Start/Stop holding the focus: a click on its DEC label.
    static bool Activate() {
        const POINT label = Centre(program_->Child(10));
        return ClickAt(label) && program_->WaitFor([] {
            return GetForegroundWindow() == program_->Window() &&
                   FocusOf(program_->Window()) == program_->Button();
        });
    }
    static bool CopiedSignShows(const std::string& code) {
        return program_->WaitFor([&] { return SignText() == "Copied as hex\n" + code; });
    }
    static bool NoSignFor(DWORD ms) {
        return !program_->WaitFor([] { return !SignText().empty(); }, ms);
    }

    static inline HWND owner_ = nullptr;
    static inline std::unique_ptr<ProgramUnderTest> program_;
    ColourTarget a_{{100, 100, 200, 200}, Colour123456};
    ColourTarget b_{{200, 100, 300, 200}, Colour5A0AC8};
};

TEST_F(CopyTest, BeforeAnyReadingNothingIsCopied) {
    ASSERT_EQ(program_->XText(), "") << "a reading was shown";
    ASSERT_TRUE(PutOnClipboard("before"));
    ASSERT_TRUE(Activate());
    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(NoSignFor(500));
    EXPECT_EQ(ClipboardText(), "before");
}

TEST_F(CopyTest, WhileLiveTheColourReadIsCopiedAndOtherProgramsPasteIt) {
    ASSERT_TRUE(MoveMouse({150, 150}));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    ASSERT_TRUE(Activate()); // the pointer goes over Huepeek: the colour stays
    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(CopiedSignShows("#563412")) << SignText();
    EXPECT_EQ(ClipboardText(), "#563412");
    // Read by X's side as another program pastes it; a read that times out
    // on a busy machine (seen under load) is asked again.
    EXPECT_TRUE(program_->WaitFor([] { return XClipboardText() == "#563412"; }))
        << XClipboardText();
    EXPECT_EQ(program_->Caption(), "Stop") << "the caption carries the mode";
    EXPECT_EQ(program_->Title(), " Huepeek");
    EXPECT_TRUE(program_->WaitFor([] { return SignText().empty(); }, 3000)) << "the sign stayed";
}

TEST_F(CopyTest, WhileFrozenTheFrozenColourIsCopiedWhateverIsUnderThePointer) {
    ASSERT_TRUE(MoveMouse({150, 150}));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    ASSERT_TRUE(Activate());
    PressKey(VK_SPACE);
    ASSERT_TRUE(program_->CaptionIs("Start"));
    ASSERT_TRUE(MoveMouse({250, 150}));
    ASSERT_TRUE(program_->TitleIs("141")); // over 0x5A0AC8 now
    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(CopiedSignShows("#563412")) << SignText();
    EXPECT_EQ(ClipboardText(), "#563412");
    EXPECT_EQ(program_->Title(), "141") << "the distance stays in the title";
    PressKey(VK_SPACE);
    ASSERT_TRUE(program_->CaptionIs("Stop"));
}

TEST_F(CopyTest, PassesPicksStartAndStopNeverWriteTheClipboard) {
    ASSERT_TRUE(PutOnClipboard("mine"));
    const DWORD sequence = GetClipboardSequenceNumber();
    for (const POINT p : {POINT{150, 150}, POINT{250, 150}, POINT{120, 180}}) {
        ASSERT_TRUE(MoveMouse(p));
        ASSERT_TRUE(program_->PositionIs(p.x, p.y));
    }
    ASSERT_TRUE(Activate());
    PressKey(VK_SPACE); // freeze
    ASSERT_TRUE(program_->CaptionIs("Start"));
    ASSERT_TRUE(PressAndDragTo(program_->Button(), {250, 150}, 40)); // and pick
    ASSERT_TRUE(Xdotool("mouseup 1"));
    ASSERT_TRUE(program_->ColourTextsAre(Texts5A0AC8));
    PressKey(VK_SPACE); // resume
    ASSERT_TRUE(program_->CaptionIs("Stop"));
    EXPECT_EQ(ClipboardText(), "mine");
    EXPECT_EQ(GetClipboardSequenceNumber(), sequence);
}

TEST_F(CopyTest, InADisplayFieldCtrlCCopiesTheFieldsSelection) {
    ASSERT_TRUE(MoveMouse({150, 150}));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    const HWND redDec = program_->Child(FirstColourIndex);
    ASSERT_TRUE(ClickAt(Centre(redDec))); // the caret goes into the field
    // The click handled to its end: a field follows a held button with its
    // selection, which would undo the one set here.
    ASSERT_TRUE(program_->WaitFor([&] {
        const GUITHREADINFO input = InputOf(program_->Window());
        return input.hwndFocus == redDec && input.hwndCapture == nullptr;
    }));
    SendMessageA(redDec, EM_SETSEL, 0, -1);
    const DWORD sequence = GetClipboardSequenceNumber();
    PressWith(VK_CONTROL, 'C');
    // An edit control tries the clipboard once, and copies nothing if another
    // program has it open just then: this process opens it only once the
    // copy has changed it.
    ASSERT_TRUE(program_->WaitFor([&] { return GetClipboardSequenceNumber() != sequence; }))
        << "nothing was copied; the focus was on " << FocusOf(program_->Window());
    EXPECT_TRUE(program_->WaitFor([] { return ClipboardText() == "86"; })) << ClipboardText();
    EXPECT_TRUE(NoSignFor(300));
    ASSERT_TRUE(Activate()); // Start/Stop has the focus again
}

TEST_F(CopyTest, AClipboardHeldByAnotherProgramIsWaitedForAShortWhile) {
    ASSERT_TRUE(MoveMouse({150, 150}));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    ASSERT_TRUE(Activate());

    // Held briefly: the copy lands once it is let go. Huepeek tries for half
    // a second from when it takes the key, so a hold that ends within that
    // time of the press must end in the copy. On a busy machine this process
    // can be held up past it: the case then lets Huepeek settle and holds
    // again, as a person would copy again.
    ULONGLONG held = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_TRUE(PutOnClipboard("held"));
        ASSERT_TRUE(OpenClipboard(owner_));
        const ULONGLONG pressed = GetTickCount64();
        PressWith(VK_CONTROL, 'C');
        EXPECT_TRUE(NoSignFor(100)) << "a sign while the copy could not be made";
        CloseClipboard();
        held = GetTickCount64() - pressed;
        if (held < 450) {
            break;
        }
        // Its copy, or its half second of tries over.
        program_->WaitFor([] { return !SignText().empty(); }, 1500);
        program_->WaitFor([] { return SignText().empty(); }, 3000);
    }
    ASSERT_LT(held, 450u) << "this process was held up in each of five holds";
    EXPECT_TRUE(CopiedSignShows("#563412")) << SignText();
    EXPECT_EQ(ClipboardText(), "#563412");
    ASSERT_TRUE(program_->WaitFor([] { return SignText().empty(); }, 3000));

    // Held throughout: nothing is copied and no sign shows; the window answers.
    ASSERT_TRUE(PutOnClipboard("held"));
    ASSERT_TRUE(OpenClipboard(owner_));
    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(NoSignFor(1500));
    EXPECT_EQ(program_->Caption(), "Stop") << "the window did not answer";
    CloseClipboard();
    EXPECT_TRUE(NoSignFor(500)) << "copied after it had given up";
    EXPECT_EQ(ClipboardText(), "held");
}

} // namespace
