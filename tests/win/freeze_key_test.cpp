// The freeze key, pressed while another program has the focus: the key as
// X key events (xdotool), never through Huepeek. This process is that other
// program: a window with a hover state, and a popup menu held open. Huepeek
// runs as a process of its own, seen from here.
//
// Environment: HUEPEEK_EXE, the program to test (the win64 build, or the
// shipped 32-bit exe).
#include "colour_target.h"
#include "expected_controls.h"
#include "program_under_test.h"
#include "colour/readout.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char WinShiftF[] = "super+shift+f";
constexpr char CtrlAltShiftF[] = "ctrl+alt+shift+f";

// Colour A, and colour B while the mouse is over it, as a button shows its
// hover state. It learns that the mouse has left only from the platform.
class HoverWindow {
  public:
    explicit HoverWindow(RECT rect) {
        WNDCLASSA record{};
        record.lpfnWndProc = Proc;
        record.hInstance = GetModuleHandleA(nullptr);
        record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        record.lpszClassName = "HuepeekTestHover";
        RegisterClassA(&record);
        window_ = CreateWindowExA(0, "HuepeekTestHover", "hover", WS_POPUP | WS_VISIBLE, rect.left,
                                  rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                                  nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    HoverWindow(const HoverWindow&) = delete;
    HoverWindow& operator=(const HoverWindow&) = delete;
    ~HoverWindow() { DestroyWindow(window_); }

    HWND Window() const { return window_; }
    bool Hovered() const { return hovered_; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<HoverWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        switch (message) {
        case WM_MOUSEMOVE:
            if (self != nullptr && !self->hovered_) {
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
                TrackMouseEvent(&track);
                self->SetHovered(true);
            }
            return 0;
        case WM_MOUSELEAVE:
            if (self != nullptr) {
                self->SetHovered(false);
            }
            return 0;
        case WM_ERASEBKGND: {
            RECT rect{};
            GetClientRect(window, &rect);
            const bool hovered = self != nullptr && self->hovered_;
            GdiObject<HBRUSH> brush(CreateSolidBrush(hovered ? Colour5A0AC8 : Colour123456));
            FillRect(reinterpret_cast<HDC>(wParam), &rect, brush.get());
            return 1;
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    }
    void SetHovered(bool hovered) {
        hovered_ = hovered;
        InvalidateRect(window_, nullptr, TRUE);
        UpdateWindow(window_);
    }

    HWND window_ = nullptr;
    bool hovered_ = false;
};

// A popup menu of another thread's window, held open until Close.
class OpenMenu {
  public:
    OpenMenu(RECT ownerRect, POINT at) : ownerRect_(ownerRect), at_(at) {
        open_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
    OpenMenu(const OpenMenu&) = delete;
    OpenMenu& operator=(const OpenMenu&) = delete;
    ~OpenMenu() {
        Close();
        quit_.store(true); // if it never opened
        SetEvent(open_);
        PumpUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; });
        CloseHandle(thread_);
        CloseHandle(open_);
    }

    // The owner window, once its thread has made it.
    HWND Owner() {
        PumpUntil([&] { return owner_.load() != nullptr; });
        return owner_.load();
    }
    HMENU Menu() const { return menu_; }
    void Open() {
        opened_ = true;
        SetEvent(open_);
    }
    // The menu's own window, while it shows.
    static HWND MenuWindow() {
        HWND menu = FindWindowA("#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
    }
    bool StillTracking() const { return !returned_.load(); }
    void Close() {
        if (HWND owner = owner_.load(); opened_ && StillTracking()) {
            PostMessageA(owner, WM_CANCELMODE, 0, 0);
            PumpUntil([&] { return !StillTracking(); });
        }
    }

  private:
    static DWORD WINAPI Run(LPVOID parameter) {
        auto* self = static_cast<OpenMenu*>(parameter);
        const RECT& r = self->ownerRect_;
        HWND owner = CreateWindowExA(0, "STATIC", "menu owner", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                     r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                                     nullptr, nullptr, nullptr);
        self->menu_ = CreatePopupMenu();
        AppendMenuA(self->menu_, MF_STRING, 1, "One");
        AppendMenuA(self->menu_, MF_STRING, 2, "Two");
        AppendMenuA(self->menu_, MF_STRING, 3, "Three");
        self->owner_.store(owner);
        MSG message;
        while (MsgWaitForMultipleObjects(1, &self->open_, FALSE, INFINITE, QS_ALLINPUT) !=
               WAIT_OBJECT_0) {
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
        }
        if (!self->quit_.load()) {
            SetForegroundWindow(owner);
            TrackPopupMenu(self->menu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, self->at_.x,
                           self->at_.y, 0, owner, nullptr);
        }
        self->returned_.store(true);
        DestroyMenu(self->menu_);
        DestroyWindow(owner);
        return 0;
    }

    RECT ownerRect_;
    POINT at_;
    HANDLE open_ = nullptr;
    HANDLE thread_ = nullptr;
    std::atomic<HWND> owner_{nullptr};
    HMENU menu_ = nullptr;
    std::atomic<bool> returned_{false};
    std::atomic<bool> quit_{false};
    bool opened_ = false;
};

// The screen's pixel at p, as bytes in a 24-bit buffer (blue, green, red).
PixelBytes ScreenPixel(POINT p) {
    const COLORREF c = GetPixel(ScreenDc().get(), p.x, p.y);
    return {GetBValue(c), GetGValue(c), GetRValue(c)};
}

std::vector<std::string> TextsOf(const PixelBytes& pixel) {
    std::vector<std::string> texts;
    for (const FieldText& text : LiveReadout(pixel).texts) {
        texts.emplace_back(text.view());
    }
    return texts;
}

// Holds a key for the whole system, as another program would.
class HeldKey {
  public:
    HeldKey(int id, UINT modifiers) : id_(id) {
        held_ = RegisterHotKey(nullptr, id, modifiers | MOD_NOREPEAT, 'F') != FALSE;
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() {
        if (held_) {
            UnregisterHotKey(nullptr, id_);
        }
    }
    bool Held() const { return held_; }

  private:
    int id_;
    bool held_ = false;
};

// A sign of the program's while it shows: its text, or "".
std::string ShownSign(HWND program, const char* signClass) {
    HWND sign = FindWindowExA(program, nullptr, signClass, nullptr);
    return sign != nullptr && IsWindowVisible(sign) ? ForeignText(sign) : "";
}

// Whether the screen shows something drawn in the sign's place (text on its
// background), not one flat colour.
bool SignDrawn(HWND program) {
    RECT place = SignRect;
    MapWindowPoints(program, nullptr, reinterpret_cast<POINT*>(&place), 2);
    const ScreenDc screen;
    const COLORREF first = GetPixel(screen.get(), place.left + 4, place.top + 4);
    int others = 0;
    for (LONG y = place.top + 4; y < place.bottom - 4; ++y) {
        for (LONG x = place.left + 4; x < place.right - 4; ++x) {
            others += GetPixel(screen.get(), x, y) != first ? 1 : 0;
        }
    }
    return others > 20;
}

class FreezeKeyTest : public ::testing::Test {
  protected:
    void SetUp() override { StartProgram(); }

    void StartProgram() {
        // The pointer rests on the hover window's place, away from where
        // Huepeek comes up.
        ASSERT_TRUE(MoveMouse(rest_));
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
        ASSERT_TRUE(program_->Running()) << "the program is not running";
    }

    // The hover window in front, with the X focus, and the pointer resting on it.
    bool FocusAndRestOn(HoverWindow& hover) {
        return ClickAt(rest_) && program_->WaitFor([&] {
            return GetForegroundWindow() == hover.Window() && hover.Hovered();
        });
    }
    // Waits until the program shows the colour frozen, with the distance to
    // the same colour under the pointer.
    bool FrozenAt(const std::vector<std::string>& texts) {
        return program_->CaptionIs("Start") && program_->ColourTextsAre(texts) &&
               program_->TitleIs("0");
    }
    bool Live() { return program_->CaptionIs("Stop") && program_->TitleIs(" Huepeek"); }

    const RECT hoverRect_ = {60, 60, 260, 200};
    const POINT rest_ = {160, 130};
    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(FreezeKeyTest, AHoverStateIsFrozenAndTheOtherProgramKeepsItAndTheFocus) {
    HoverWindow hover(hoverRect_);
    ASSERT_TRUE(FocusAndRestOn(hover));
    ASSERT_TRUE(program_->ColourTextsAre(Texts5A0AC8)); // live, over the hover state

    ASSERT_TRUE(Xdotool(std::string("key ") + WinShiftF));
    EXPECT_TRUE(FrozenAt(Texts5A0AC8)) << program_->Caption() << " " << program_->Title();
    EXPECT_EQ(GetForegroundWindow(), hover.Window()) << "the other program lost the foreground";
    EXPECT_TRUE(hover.Hovered()) << "the hover state ended";
    const POINT pointer = XPointer();
    EXPECT_EQ(pointer.x, rest_.x);
    EXPECT_EQ(pointer.y, rest_.y);
    EXPECT_EQ(program_->XText(), std::to_string(rest_.x));

    ASSERT_TRUE(Xdotool(std::string("key ") + WinShiftF)); // a second press resumes
    EXPECT_TRUE(Live()) << program_->Caption() << " " << program_->Title();
    EXPECT_EQ(GetForegroundWindow(), hover.Window());
    EXPECT_TRUE(hover.Hovered());
}

TEST_F(FreezeKeyTest, TheHighlightedItemOfAnOpenMenuIsFrozenAndTheMenuStaysOpen) {
    OpenMenu menu({60, 60, 260, 120}, {80, 80});
    ASSERT_NE(menu.Owner(), nullptr);
    ASSERT_TRUE(ClickAt({160, 90})); // the menu's program in front, with the X focus
    ASSERT_TRUE(program_->WaitFor([&] { return GetForegroundWindow() == menu.Owner(); }));
    menu.Open();
    ASSERT_TRUE(program_->WaitFor([] { return OpenMenu::MenuWindow() != nullptr; }));
    ASSERT_TRUE(WaitUntilXShowsWindowAt({90, 85}));
    RECT item{};
    ASSERT_TRUE(program_->WaitFor(
        [&] { return GetMenuItemRect(nullptr, menu.Menu(), 1, &item) && !IsRectEmpty(&item); }));
    // Right of the item's text, where it is all background.
    const POINT on = {item.right - 6, (item.top + item.bottom) / 2};
    const PixelBytes plain = ScreenPixel(on);
    ASSERT_TRUE(MoveMouse(on));
    PixelBytes highlighted{};
    ASSERT_TRUE(program_->WaitFor([&] {
        highlighted = ScreenPixel(on);
        return highlighted != plain;
    })) << "the item was not highlighted";
    ASSERT_TRUE(program_->ColourTextsAre(TextsOf(highlighted)));

    ASSERT_TRUE(Xdotool(std::string("key ") + WinShiftF));
    EXPECT_TRUE(FrozenAt(TextsOf(highlighted))) << program_->ColourTexts()[6];
    EXPECT_NE(OpenMenu::MenuWindow(), nullptr) << "the menu closed";
    EXPECT_TRUE(menu.StillTracking());
    EXPECT_EQ(ScreenPixel(on), highlighted) << "the item is no longer highlighted";
    menu.Close();
    ASSERT_TRUE(Xdotool(std::string("key ") + WinShiftF));
    EXPECT_TRUE(Live());
}

TEST_F(FreezeKeyTest, TheHintOnStartStopNamesTheKey) {
    ASSERT_TRUE(MoveMouse(Centre(program_->Button())));
    EXPECT_TRUE(program_->WaitFor([&] {
        return ShownSign(program_->Window(), "HuepeekKeyHint") ==
               "Win+Shift+F freezes from any program";
    })) << ShownSign(program_->Window(), "HuepeekKeyHint");
    EXPECT_TRUE(program_->WaitFor([&] { return SignDrawn(program_->Window()); }));
    ASSERT_TRUE(MoveMouse(rest_));
    EXPECT_TRUE(
        program_->WaitFor([&] { return ShownSign(program_->Window(), "HuepeekKeyHint").empty(); }));
}

// Programs that hold the keys: started before Huepeek, so that it finds them taken.
class TakenKeyTest : public FreezeKeyTest {
  protected:
    void SetUp() override {} // each test starts the program once it holds its keys
};

TEST_F(TakenKeyTest, WithWinShiftFHeldCtrlAltShiftFFreezes) {
    HeldKey held(1, MOD_WIN | MOD_SHIFT);
    ASSERT_TRUE(held.Held());
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    HoverWindow hover(hoverRect_);
    ASSERT_TRUE(FocusAndRestOn(hover));
    ASSERT_TRUE(program_->ColourTextsAre(Texts5A0AC8));

    ASSERT_TRUE(Xdotool(std::string("key ") + CtrlAltShiftF));
    EXPECT_TRUE(FrozenAt(Texts5A0AC8)) << program_->Caption() << " " << program_->Title();
    EXPECT_EQ(GetForegroundWindow(), hover.Window());
    EXPECT_EQ(ShownSign(program_->Window(), "HuepeekKeyNotice"), "") << "a notice, with a key";

    ASSERT_TRUE(MoveMouse(Centre(program_->Button())));
    EXPECT_TRUE(program_->WaitFor([&] {
        return ShownSign(program_->Window(), "HuepeekKeyHint") ==
               "Ctrl+Alt+Shift+F freezes from any program";
    })) << ShownSign(program_->Window(), "HuepeekKeyHint");
}

TEST_F(TakenKeyTest, WithBothHeldASignSaysTheyAreTakenAndSpaceStillFreezes) {
    HeldKey win(1, MOD_WIN | MOD_SHIFT);
    HeldKey ctrlAlt(2, MOD_CONTROL | MOD_ALT | MOD_SHIFT);
    ASSERT_TRUE(win.Held() && ctrlAlt.Held());
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const std::string notice = "Win+Shift+F and Ctrl+Alt+Shift+F are taken by other programs";
    EXPECT_TRUE(program_->WaitFor([&] {
        return ShownSign(program_->Window(), "HuepeekKeyNotice") == notice;
    })) << ShownSign(program_->Window(), "HuepeekKeyNotice");
    EXPECT_TRUE(program_->WaitFor([&] { return SignDrawn(program_->Window()); }))
        << "the notice is not on the screen";
    EXPECT_TRUE(program_->WaitFor(
        [&] { return ShownSign(program_->Window(), "HuepeekKeyNotice").empty(); }, 20000))
        << "the notice stayed";

    ColourTarget colour({60, 60, 260, 200}, Colour123456);
    ASSERT_TRUE(MoveMouse(rest_));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    ASSERT_TRUE(ClickAt(Centre(program_->Child(10)))); // the DEC label: Huepeek in front
    ASSERT_TRUE(program_->WaitFor([&] {
        GUITHREADINFO input{};
        input.cbSize = sizeof input;
        GetGUIThreadInfo(GetWindowThreadProcessId(program_->Window(), nullptr), &input);
        return GetForegroundWindow() == program_->Window() && input.hwndFocus == program_->Button();
    }));
    PressKey(VK_SPACE);
    EXPECT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->ColourTextsAre(Texts123456));
}

} // namespace
