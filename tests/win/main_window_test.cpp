// The main window and its controls, made by the program's own start-up steps.
#include "app/main_window.h"
#include "colour/names/colour_name.h"
#include "expected_controls.h"
#include "face/help_window.h"
#include "face/keys.h"
#include "shared/own_windows.h"
#include "main_window_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST_F(MainWindowTest, StartsAsATopmostFixedSizeCaptionWindow) {
    char className[64] = {};
    GetClassNameA(MainWindow, className, sizeof className);
    EXPECT_STREQ(className, "Huepeek");
    EXPECT_EQ(TextOf(MainWindow), " Huepeek");

    ExpectPlacedFixedTopmostWindow(MainWindow, WorkArea);
}

TEST_F(MainWindowTest, ClassCarriesTheProgramIconArrowAndMenuBackground) {
    WNDCLASSA record{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "Huepeek", &record));
    EXPECT_EQ(record.style, 0u);
    EXPECT_EQ(record.lpfnWndProc, &MainWndProc);
    EXPECT_EQ(record.hCursor, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    EXPECT_EQ(reinterpret_cast<INT_PTR>(record.hbrBackground), 5);
}

TEST_F(MainWindowTest, StaysAboveAnOrdinaryWindow) {
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpMessages();
    bool mainFirst = false;
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == MainWindow || w == other) {
            mainFirst = w == MainWindow;
            break;
        }
    }
    EXPECT_TRUE(mainFirst);
    DestroyWindow(other);
}

// Where the program keeps each control's handle, in creation order.
HWND* const ControlHandles[] = {
    &StartStopButton, &RedDecField, &RedHexField, &GreenDecField, &GreenHexField, &BlueDecField,
    &BlueHexField,    &ResField,    &XField,      &YField,        &DecLabel,      &HexLabel,
    &RedLabel,        &GreenLabel,  &BlueLabel,   &ResLabel,      &XLabel,        &YLabel,
};
static_assert(std::size(ControlHandles) == std::size(ExpectedControls));

// The main window's child windows, in creation order.
std::vector<HWND> MainWindowChildren() {
    std::vector<HWND> children;
    for (HWND w = GetWindow(MainWindow, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        children.push_back(w);
    }
    return children;
}

TEST_F(MainWindowTest, HasTheEighteenControlsInCreationOrder) {
    const std::vector<HWND> children = MainWindowChildren();
    ASSERT_EQ(children.size(), ChildCount);
    for (std::size_t i = 0; i < std::size(ExpectedControls); ++i) {
        const ExpectedControl& expected = ExpectedControls[i];
        HWND control = children[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1 << " " << expected.text);
        EXPECT_EQ(control, *ControlHandles[i]);
        char className[64] = {};
        GetClassNameA(control, className, sizeof className);
        EXPECT_STRCASEEQ(className, expected.className);
        EXPECT_EQ(TextOf(control), expected.text);

        EXPECT_EQ(GetWindowLongA(control, GWL_STYLE), expected.style);
        EXPECT_EQ(GetWindowLongA(control, GWL_EXSTYLE), 0);
        EXPECT_EQ(GetDlgCtrlID(control), 0);
        RECT rect = ScreenRect(control);
        MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, expected.client.left);
        EXPECT_EQ(rect.top, expected.client.top);
        EXPECT_EQ(rect.right, expected.client.right);
        EXPECT_EQ(rect.bottom, expected.client.bottom);
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), UiFont.get());
    }
    EXPECT_EQ(GetFocus(), StartStopButton);
}

TEST_F(MainWindowTest, TheCornerFieldsComeLastInTheCornerBelowTheSigns) {
    const std::vector<HWND> children = MainWindowChildren();
    ASSERT_EQ(children.size(), ChildCount);
    EXPECT_EQ(children[ContrastIndex], ContrastField);
    EXPECT_EQ(children[AreaIndex], AreaField);
    EXPECT_EQ(children[NameIndex], NameField);
    for (const auto& [field, place] :
         {std::pair{ContrastField, ContrastRect}, {AreaField, AreaRect}, {NameField, NameRect}}) {
        char className[64] = {};
        GetClassNameA(field, className, sizeof className);
        EXPECT_STRCASEEQ(className, "Static");
        // The contrast and the area hidden while they have nothing to say
        // (live, and a reading of one pixel); the name shown, empty until a
        // colour shows.
        EXPECT_EQ(GetWindowLongA(field, GWL_STYLE),
                  CornerFieldStyle | (field == NameField ? WS_VISIBLE : 0));
        EXPECT_EQ(TextOf(field), "");
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(field, WM_GETFONT, 0, 0)), UiFont.get());
        RECT rect = ScreenRect(field);
        MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(EqualRect(&rect, &place));
    }
    EXPECT_TRUE(IsWindowUnicode(AreaField)) << "its multiplication sign needs a wide window";
}

TEST_F(MainWindowTest, TheSignsComeAfterTheControlsHiddenOverTheEmptyCorner) {
    const std::vector<HWND> children = MainWindowChildren();
    ASSERT_EQ(children.size(), ChildCount);
    for (std::size_t i = 0; i < std::size(SignClasses); ++i) {
        HWND sign = children[std::size(ExpectedControls) + i];
        SCOPED_TRACE(SignClasses[i]);
        char className[64] = {};
        GetClassNameA(sign, className, sizeof className);
        EXPECT_STREQ(className, SignClasses[i]);
        EXPECT_FALSE(IsWindowVisible(sign));
        const RECT onScreen = ScreenRect(sign);
        RECT rect = onScreen;
        MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(EqualRect(&rect, &SignRect));
        for (std::size_t c = 0; c < std::size(ExpectedControls); ++c) { // it hides no control
            const RECT control = ScreenRect(children[c]);
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &control, &onScreen)) << "over control " << c + 1;
        }
    }
}

TEST_F(MainWindowTest, FontIsEightPixelBoldMsSansSerif) {
    LOGFONTA font{};
    ASSERT_NE(GetObjectA(UiFont.get(), sizeof font, &font), 0);
    EXPECT_EQ(font.lfHeight, 8);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
}

// Moved to a monitor of another scaling: the platform sends WM_DPICHANGED with
// the new DPI and a rectangle for the window there. (Wine keeps one DPI for
// every monitor, so the message is sent as the platform would.)
RECT ClientRectOf(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Every child at the 96-DPI layout scaled to dpi, and the font made for it.
void ExpectLaidOutAt(int dpi) {
    const std::vector<HWND> children = MainWindowChildren();
    ASSERT_EQ(children.size(), ChildCount);
    const std::vector<RECT> layout = ChildLayout();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i + 1 << " at " << dpi << " dpi");
        const RECT expected = ScaledRect(layout[i], dpi);
        const RECT rect = ClientRectOf(children[i]);
        EXPECT_TRUE(EqualRect(&rect, &expected))
            << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
        if (i < std::size(ExpectedControls) || i >= ContrastIndex) {
            EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(children[i], WM_GETFONT, 0, 0)),
                      UiFont.get());
        }
    }
    LOGFONTA font{};
    ASSERT_NE(GetObjectA(UiFont.get(), sizeof font, &font), 0);
    EXPECT_EQ(font.lfHeight, MulDiv(8, dpi, 96));
    EXPECT_EQ(font.lfWeight, FW_BOLD);
}

TEST_F(MainWindowTest, MovedToAMonitorOfAnotherScalingTakesItsSizeFontAndLayout) {
    ExpectLaidOutAt(96);
    for (const int dpi : {144, 120, 192, 96}) {
        const RECT before = ScreenRect(MainWindow);
        const RECT suggested = {before.left + 7, before.top + 5,
                                before.left + 7 + MulDiv(220, dpi, 96),
                                before.top + 5 + MulDiv(165, dpi, 96)};
        EXPECT_EQ(SendMessageA(MainWindow, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                               reinterpret_cast<LPARAM>(&suggested)),
                  0);
        PumpMessages();
        const RECT now = ScreenRect(MainWindow);
        EXPECT_TRUE(EqualRect(&now, &suggested)) << "at " << dpi << " dpi";
        ExpectLaidOutAt(dpi);
        EXPECT_TRUE(GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_TOPMOST);
    }
    EXPECT_EQ(GetFocus(), StartStopButton);
}

// Sends WM_DPICHANGED for dpi with a rectangle of the window's size there.
void MoveToScaling(int dpi) {
    RECT before{};
    GetWindowRect(MainWindow, &before);
    const RECT suggested = {before.left, before.top, before.left + MulDiv(220, dpi, 96),
                            before.top + MulDiv(165, dpi, 96)};
    SendMessageA(MainWindow, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();
}

// Every name the words can make: each grey name, and each hue word after
// each modifier or none (grayish ones with the hue word's last word alone).
std::vector<std::string> EveryName() {
    std::vector<std::string> names(GreyNames.begin(), GreyNames.end());
    for (const std::string_view hue : HueWords) {
        names.emplace_back(hue);
        for (const std::string_view modifier : Modifiers) {
            const std::string_view word =
                modifier.ends_with("grayish") ? hue.substr(hue.rfind(' ') + 1) : hue;
            names.push_back(std::string(modifier) + " " + std::string(word));
        }
    }
    return names;
}

// Whether the text, drawn as a corner field draws it (centred, broken between
// words) with the window's font, lies within the field.
bool FitsField(HWND field, const std::wstring& text) {
    RECT client{};
    GetClientRect(field, &client);
    HDC dc = GetDC(field);
    const HGDIOBJ old = SelectObject(dc, UiFont.get());
    RECT needed = client;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    return needed.right - needed.left <= client.right &&
           needed.bottom - needed.top <= client.bottom;
}

std::wstring Wide(const std::string& text) {
    return {text.begin(), text.end()};
}

// At 96, 144 and 192 DPI every name fits the name field, and the contrast's
// widest texts (WCAG 2's, and APCA's in the area's place) and the area's
// theirs, with the window's font (on Debian 13's Wine the real MS Sans Serif,
// as Windows draws it: 13 pixels a line at 96 DPI; Debian 12's draws a
// smaller stand-in); the three fields lie in the corner, none over another
// or over a control.
TEST_F(MainWindowTest, EveryNameFitsItsFieldAndNoCornerFieldOverlapsAnother) {
    const std::vector<std::string> names = EveryName();
    EXPECT_EQ(names.size(), GreyNames.size() + HueWords.size() * (Modifiers.size() + 1));
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(testing::Message() << "at " << dpi << " dpi");
        MoveToScaling(dpi);
        for (const std::string& name : names) {
            EXPECT_TRUE(FitsField(NameField, Wide(name))) << name;
        }
        for (const char* contrast : {"21.00:1\nAAA", "18.88:1\nAA large", "1.00:1\nfails"}) {
            EXPECT_TRUE(FitsField(ContrastField, Wide(contrast))) << contrast;
        }
        // While frozen the area's place holds APCA's figure: its widest Lc
        // with each of the uses.
        for (const char* use :
             {"fluent", "body", "content", "large", "non-text", "faint", "invisible"}) {
            EXPECT_TRUE(FitsField(AreaField, Wide(std::string("Lc -107\n") + use))) << use;
        }
        for (const wchar_t* area : {L"15 \u00d7 15 average", L"5 \u00d7 5 average"}) {
            EXPECT_TRUE(FitsField(AreaField, area)) << "an area's text";
        }
        const std::vector<HWND> children = MainWindowChildren();
        const RECT corner = ScaledRect(SignRect, dpi);
        for (const HWND field : {NameField, ContrastField, AreaField}) {
            const RECT place = ClientRectOf(field);
            RECT within{};
            IntersectRect(&within, &place, &corner);
            EXPECT_TRUE(EqualRect(&within, &place)) << "a field outside the corner";
            for (std::size_t i = 0; i < children.size(); ++i) {
                const bool sign = i >= std::size(ExpectedControls) && i < ContrastIndex;
                const RECT other = ClientRectOf(children[i]);
                RECT overlap{};
                if (children[i] != field && !sign) {
                    EXPECT_FALSE(IntersectRect(&overlap, &place, &other)) << "over child " << i + 1;
                }
            }
        }
    }
    MoveToScaling(96);
}

// The window of keys and help as it is laid out: each text's font, whether
// the text lies within its place with that font (broken between words, as a
// static control draws it), and that no two texts overlap.
void ExpectHelpLaidOutAt(int dpi) {
    const HWND help = HelpWindow.load();
    ASSERT_NE(help, nullptr) << "not open";
    RECT client{};
    GetClientRect(help, &client);
    std::vector<RECT> places;
    HWND child = nullptr;
    while ((child = FindWindowExA(help, child, nullptr, nullptr)) != nullptr) {
        const auto font = reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0));
        LOGFONTA logical{};
        ASSERT_NE(GetObjectA(font, sizeof logical, &logical), 0);
        EXPECT_EQ(logical.lfHeight, MulDiv(8, dpi, 96));
        wchar_t text[256] = {};
        const int length = GetWindowTextW(child, text, 256);
        RECT place{};
        GetClientRect(child, &place);
        HDC dc = GetDC(child);
        const HGDIOBJ old = SelectObject(dc, font);
        RECT needed = place;
        DrawTextW(dc, text, length, &needed, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        EXPECT_LE(needed.right, place.right) << "too wide at " << dpi << " dpi: " << length;
        EXPECT_LE(needed.bottom, place.bottom) << "cut at " << dpi << " dpi: " << length;
        RECT onParent{};
        GetWindowRect(child, &onParent);
        MapWindowPoints(nullptr, help, reinterpret_cast<POINT*>(&onParent), 2);
        RECT within{};
        IntersectRect(&within, &onParent, &client);
        EXPECT_TRUE(EqualRect(&within, &onParent)) << "a text outside the window";
        for (const RECT& other : places) {
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &onParent, &other)) << "two texts overlap";
        }
        places.push_back(onParent);
    }
    std::size_t texts = 1; // the version, the licence and where to read more
    for (const KeyGroup& group : KeyGroups) {
        texts += 1 + 2 * group.rows.size();
    }
    EXPECT_EQ(places.size(), texts);
}

// Whether the window lies within the work area.
bool OnTheScreen(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT onScreen{};
    IntersectRect(&onScreen, &outer, &WorkArea);
    return EqualRect(&onScreen, &outer);
}

// At 96, 144 and 192 DPI every text of the window of keys fits its place with
// the real font (on Debian 13's Wine, MS Sans Serif as Windows draws it), the
// window is topmost, owned by Huepeek's, right of it and on the screen; moved
// to a monitor of another scaling it is made again for it where the platform
// says.
TEST_F(MainWindowTest, TheWindowOfKeysFitsAtEveryScaling) {
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(testing::Message() << "at " << dpi << " dpi");
        MoveToScaling(dpi);
        ShowHelpWindow();
        PumpMessages();
        const HWND help = HelpWindow.load();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(IsWindowVisible(help));
        EXPECT_EQ(GetWindow(help, GW_OWNER), MainWindow);
        EXPECT_TRUE(GetWindowLongA(help, GWL_EXSTYLE) & WS_EX_TOPMOST);
        ExpectHelpLaidOutAt(dpi);
        EXPECT_TRUE(OnTheScreen(help));
        CloseHelpWindow();
        PumpMessages();
        EXPECT_EQ(HelpWindow.load(), nullptr);
        EXPECT_FALSE(IsWindow(help));
    }
    MoveToScaling(96);
    ShowHelpWindow();
    PumpMessages();
    RECT before{};
    GetWindowRect(HelpWindow.load(), &before);
    const RECT suggested = {before.left + 5, before.top + 7, before.left + 600, before.top + 500};
    SendMessageA(HelpWindow.load(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();
    ExpectHelpLaidOutAt(144);
    RECT after{};
    GetWindowRect(HelpWindow.load(), &after);
    EXPECT_EQ(after.left, suggested.left);
    EXPECT_EQ(after.top, suggested.top);
    CloseHelpWindow();
    PumpMessages();
}

// Wherever it lies, the window of keys is Huepeek's own: no reading of a
// pixel measures it, and an area over it leaves its pixels out.
TEST_F(MainWindowTest, TheWindowOfKeysIsHuepeeksOwn) {
    ShowHelpWindow();
    PumpMessages();
    const HWND help = HelpWindow.load();
    ASSERT_NE(help, nullptr);
    RECT place{};
    GetWindowRect(help, &place);
    EXPECT_TRUE(OwnPopupOpen());
    for (const POINT at : {POINT{place.left + 2, place.top + 2},
                           POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2},
                           POINT{place.right - 3, place.bottom - 3}}) {
        EXPECT_TRUE(MainWindowAt(at)) << at.x << ", " << at.y;
    }
    OwnPlaces places;
    AddOwnPopupsOver({place.right - 3, place.bottom - 3, place.right + 4, place.bottom + 4},
                     places);
    ASSERT_EQ(places.count, 1u) << "the area over its corner did not leave it out";
    const ::ScreenRect whole = {place.left, place.top, place.right, place.bottom};
    EXPECT_EQ(places.rects[0], whole);
    CloseHelpWindow();
    PumpMessages();
    EXPECT_FALSE(OwnPopupOpen());
    EXPECT_FALSE(MainWindowAt({place.right - 3, place.bottom - 3})) << "the desktop counted";
}

// WM_COMMAND: a sequence of messages sent, then the caption, title and
// return values checked.
enum class Source { Button, OtherControl, None };

struct CommandMessage {
    WORD code;
    Source source;
};

struct CommandCase {
    const char* name;
    const char* startCaption; // the mode before the messages
    bool stopFlag;
    bool destroyFirst; // send WM_DESTROY before the messages
    std::vector<CommandMessage> messages;
    const char* caption;
    const char* title;
};

class CommandTest : public MainWindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, ChangesModeOnlyForAPlainButtonClick) {
    const CommandCase& c = GetParam();
    SetWindowTextA(StartStopButton, c.startCaption);
    SetWindowTextA(MainWindow, "17"); // a distance as the frozen readout shows it
    StopFlag.store(c.stopFlag);
    if (c.destroyFirst) {
        EXPECT_EQ(SendMessageA(MainWindow, WM_DESTROY, 0, 0), 0);
        EXPECT_TRUE(StopFlag.load());
    }
    for (const CommandMessage& m : c.messages) {
        HWND source = m.source == Source::Button         ? StartStopButton
                      : m.source == Source::OtherControl ? XField
                                                         : nullptr;
        EXPECT_EQ(SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(0, m.code),
                               reinterpret_cast<LPARAM>(source)),
                  0);
    }
    EXPECT_EQ(TextOf(StartStopButton), c.caption);
    EXPECT_EQ(TextOf(MainWindow), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CommandTest,
    ::testing::Values(
        CommandCase{"click_while_live", "Stop", false, false, {{0, Source::Button}}, "Start", "17"},
        CommandCase{
            "click_while_frozen", "Start", false, false, {{0, Source::Button}}, "Stop", " Huepeek"},
        CommandCase{"two_clicks",
                    "Stop",
                    false,
                    false,
                    {{0, Source::Button}, {0, Source::Button}},
                    "Stop",
                    " Huepeek"},
        CommandCase{
            "other_control", "Stop", false, false, {{0, Source::OtherControl}}, "Stop", "17"},
        CommandCase{"no_control", "Start", false, false, {{0, Source::None}}, "Start", "17"},
        CommandCase{
            "notification_from_button", "Stop", false, false, {{1, Source::Button}}, "Stop", "17"},
        CommandCase{"double_click",
                    "Stop",
                    false,
                    false,
                    {{BN_CLICKED, Source::Button}, {BN_DOUBLECLICKED, Source::Button}},
                    "Start",
                    "17"},
        CommandCase{"after_destroy", "Stop", false, true, {{0, Source::Button}}, "Stop", "17"},
        CommandCase{
            "before_start_up_finished", "Start", true, false, {{0, Source::Button}}, "Start", "17"},
        CommandCase{"any_caption_but_stop_is_frozen",
                    "stop",
                    false,
                    false,
                    {{0, Source::Button}},
                    "Stop",
                    " Huepeek"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
