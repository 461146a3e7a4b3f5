#include "app/main_window.h"

#include "app/display.h"
#include "app/program.h"
#include "input/colour_menu.h"
#include "input/freeze_key.h"
#include "face/corner.h"
#include "face/help_window.h"
#include "face/keys.h"
#include "face/sign.h"
#include "input/user_input.h"
#include "loupe/loupe.h"
#include "platform/dpi_awareness.h"
#include "sampling/sampler.h"
#include "shared/freeze_command.h"
#include "shared/shared.h"

#include <windowsx.h>

#include <utility>

namespace {

constexpr DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | BS_PUSHLIKE | BS_RADIOBUTTON;
constexpr DWORD FieldStyle = WS_CHILD | WS_VISIBLE | ES_NUMBER;
constexpr DWORD LabelStyle = WS_CHILD | WS_VISIBLE;

static_assert(ButtonStyle == 0x50001004 && FieldStyle == 0x50002000 && LabelStyle == 0x50000000);

RECT RectOf(const ControlRow& row) {
    return {row.x, row.y, row.x + row.width, row.y + row.height};
}

// Every child at its place at the window's DPI, with the font made for it:
// once the window's children are made, and again when its DPI changes.
void LayOutChildren() {
    for (const ControlRow& row : ControlTable) {
        PlaceAtUiDpi(*row.handle, RectOf(row));
    }
    PlaceSigns();
    PlaceCornerFields();
}

// The window is laid out at the DPI of the monitor it is made on, with the
// font made for that DPI.
void TakeWindowDpi(HWND window) {
    const int dpi = WindowDpi(window);
    if (dpi != UiDpi || !UiFont) {
        UiDpi = dpi;
        CreateUiFont();
    }
}

// The window menu's item for the window of keys and help, after a line: a
// command of the window menu's own kind (below 0xF000, its low four bits 0).
constexpr UINT HelpSysCommand = 0x0010;

void AddHelpToWindowMenu(HWND window) {
    const HMENU menu = GetSystemMenu(window, FALSE);
    if (menu != nullptr) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, HelpSysCommand, HelpMenuItem);
    }
}

// Each child is made without a size; LayOutChildren places them all. After
// the controls come the signs, then below them in the same corner the
// contrast field (hidden while live: nothing to compare with), the area
// field (hidden for a single pixel) and the name field.
void CreateControls(HWND window) {
    TakeWindowDpi(window);
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const ControlRow& row : ControlTable) {
        *row.handle = CreateWindowExA(0, row.className, row.text, row.style, 0, 0, 0, 0, window,
                                      nullptr, instance, nullptr);
    }
    WatchStartStopButton();
    WatchDisplayFields();
    CreateSigns(window);
    CreateCornerFields(window);
    LayOutChildren();
    CreateLoupe(window);
    AddHelpToWindowMenu(window);
    FocusStartStop();
}

// Moved to a monitor of another scaling (or the scaling changed): the window
// takes the rectangle the platform suggests, a font for the new DPI, and
// every child at its place for it. The old font goes only once no control
// holds it any more.
void OnDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    const int dpi = HIWORD(wParam);
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    if (dpi <= 0 || suggested == nullptr) {
        return;
    }
    FontHandle previous = std::move(UiFont);
    UiDpi = dpi;
    CreateUiFont();
    if (!UiFont) {
        UiFont = std::move(previous); // the old size is better than no text
    }
    SetWindowPos(window, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    LayOutChildren();
    InvalidateRect(window, nullptr, TRUE);
}

void ToggleMode() {
    if (ReadCaption(StartStopButton) == LiveCaption) {
        SetWindowTextA(StartStopButton, FrozenCaption);
        if (ShownColour) {
            RecentColours.Add(*ShownColour);
        }
    } else {
        SetWindowTextA(StartStopButton, LiveCaption);
        SetWindowTextA(MainWindow, ProgramTitle);
        HideContrast(); // live, there is nothing to compare with
    }
    RequestRefresh();
}

// Every way to freeze and resume ends here. Before the sampler starts and
// from the window's destruction on, nothing changes.
void OnFreezeCommand(WPARAM wParam, LPARAM lParam) {
    if (StopFlag.load()) {
        return;
    }
    if (wParam == PickCommand) {
        const Pick& pick = *reinterpret_cast<const Pick*>(lParam);
        ShowPick(pick);
        RecentColours.Add(ColourOf(pick.pixel));
    } else {
        ToggleMode();
    }
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_CHANGE && !ApplyingPass()) {
        RequestRefresh(); // typed into a field: the next pass overwrites it
    }
    if (HIWORD(wParam) != 0 || StopFlag.load()) {
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
    if (reinterpret_cast<HWND>(lParam) == StartStopButton && !IsFocusClick()) {
        ToggleFreeze(); // a click, or space, on Start/Stop
    }
    return 0;
}

void OnDestroy() {
    StopFlag.store(true);
    UiFont.reset();
    PostQuitMessage(0);
}

} // namespace

const std::array<ControlRow, 18> ControlTable = {{
    {"BUTTON", "Stop", ButtonStyle, 8, 112, 196, 21, &StartStopButton},
    {"EDIT", "", FieldStyle, 35, 14, 39, 21, &RedDecField},
    {"EDIT", "", FieldStyle, 78, 14, 39, 21, &RedHexField},
    {"EDIT", "", FieldStyle, 35, 38, 39, 21, &GreenDecField},
    {"EDIT", "", FieldStyle, 78, 38, 39, 21, &GreenHexField},
    {"EDIT", "", FieldStyle, 35, 62, 39, 21, &BlueDecField},
    {"EDIT", "", FieldStyle, 78, 62, 39, 21, &BlueHexField},
    {"EDIT", "", FieldStyle, 35, 86, 82, 21, &ResField},
    {"EDIT", "", FieldStyle, 150, 14, 53, 21, &XField},
    {"EDIT", "", FieldStyle, 150, 38, 53, 21, &YField},
    {"STATIC", "DEC", LabelStyle, 41, 1, 25, 13, &DecLabel},
    {"STATIC", "HEX", LabelStyle, 84, 1, 25, 13, &HexLabel},
    {"STATIC", "R", LabelStyle, 17, 18, 14, 13, &RedLabel},
    {"STATIC", "G", LabelStyle, 17, 41, 14, 13, &GreenLabel},
    {"STATIC", "B", LabelStyle, 18, 63, 14, 13, &BlueLabel},
    {"STATIC", "RES", LabelStyle, 4, 90, 26, 13, &ResLabel},
    {"STATIC", "X", LabelStyle, 134, 20, 9, 13, &XLabel},
    {"STATIC", "Y", LabelStyle, 134, 40, 9, 13, &YLabel},
}};

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateControls(window);
        return 0;
    case WM_COMMAND:
        return OnCommand(window, wParam, lParam);
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case PassMessage:
        ApplyPass();
        return 0;
    case FreezeCommandMessage:
        OnFreezeCommand(wParam, lParam);
        return 0;
    case WM_HOTKEY:
        OnFreezeKey();
        return 0;
    case WM_SETFOCUS:
    case WM_LBUTTONDOWN: // on the background or a label (labels let clicks through)
        FocusStartStop();
        return 0;
    case WM_WINDOWPOSCHANGED:
        NoteMainWindowMoved();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == HelpSysCommand) {
            ShowHelpWindow();
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CONTEXTMENU: // a right click anywhere on the window, Shift+F10, the Menu key
        ShowColourMenu(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, lParam == -1);
        return 0;
    case WM_ENTERMENULOOP:
        MenuOpen.store(true);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_EXITMENULOOP:
        MenuOpen.store(false);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_DPICHANGED:
        OnDpiChanged(window, wParam, lParam);
        return 0;
    case WM_DISPLAYCHANGE:
        NoteDisplayChanged();
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
