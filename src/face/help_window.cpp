#include "face/help_window.h"

#include "face/keys.h"
#include "shared/shared.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char HelpClass[] = "HuepeekHelp";
constexpr DWORD HelpStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD TextStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
// The size the window is made at, so that its frame is there to measure.
constexpr int FrameProbe = 100;

// The layout at 96 DPI, scaled to the window's: two columns, the keys and
// what they do, below each group's title; the version, the licence and where
// to read more below all.
constexpr int Margin = 10;
constexpr int KeysWidth = 112;
constexpr int ColumnGap = 10;
constexpr int DoesWidth = 300;
constexpr int RowGap = 3;
constexpr int GroupGap = 7;
constexpr int FullWidth = KeysWidth + ColumnGap + DoesWidth;

// The fonts of the window, made for its DPI with it: bold for the groups'
// titles, plain for the rest. A window made afresh takes the place of the
// one before, whose texts are gone by then.
struct HelpFonts {
    FontHandle bold;
    FontHandle plain;
};
HelpFonts Fonts;

// Makes a text of the window at (x, y), `width` wide, broken between words
// and as tall as that takes with the font; returns its height.
int AddText(HWND window, HDC dc, const char* text, HFONT font, int x, int y, int width) {
    SelectObject(dc, font);
    RECT needed = {0, 0, width, 0};
    DrawTextA(dc, text, -1, &needed, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    const HWND made = CreateWindowExA(0, "STATIC", text, TextStyle, x, y, width, needed.bottom,
                                      window, nullptr, nullptr, nullptr);
    SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    return needed.bottom;
}

// The text after this one in the table of keys.
const char* Next(const char* text) {
    return text + std::strlen(text) + 1;
}

// Makes every text at its place for the DPI; returns the client area's size.
SIZE AddTexts(HWND window, HDC dc, int dpi) {
    // The layout's numbers at the DPI, scaled in one place.
    enum { Left, DoesLeft, KeysAcross, DoesAcross, FullAcross, RowSpace, GroupSpace, Count };
    constexpr int AtDefaultDpi[Count] = {
        Margin, Margin + KeysWidth + ColumnGap, KeysWidth, DoesWidth, FullWidth, RowGap, GroupGap};
    int at[Count];
    for (int i = 0; i < Count; ++i) {
        at[i] = ScaleToDpi(AtDefaultDpi[i], dpi);
    }
    const HFONT bold = Fonts.bold.get();
    const HFONT plain = Fonts.plain.get();
    int y = at[Left];
    // Each group: its title, then its rows, each the keys and what they do.
    const char* text = FlatKeys.data();
    for (; *text != '\0'; text = Next(text)) {
        y += AddText(window, dc, text, bold, at[Left], y, at[FullAcross]) + at[RowSpace];
        for (text = Next(text); *text != '\0'; text = Next(text)) {
            const int keys = AddText(window, dc, text, plain, at[Left], y, at[KeysAcross]);
            text = Next(text);
            const int does = AddText(window, dc, text, plain, at[DoesLeft], y, at[DoesAcross]);
            y += std::max(keys, does) + at[RowSpace];
        }
        y += at[GroupSpace];
    }
    y += AddText(window, dc, AboutLines.data(), plain, at[Left], y, at[FullAcross]);
    return {at[Left] + at[FullAcross] + at[Left], y + at[Left]};
}

// Makes the window's texts with fonts made for the DPI, and sizes it: its
// frame as it is now around them. False if a font could not be made.
bool LayOut(HWND window, int dpi) {
    HelpFonts fonts{MakeUiFont(dpi, FW_BOLD), MakeUiFont(dpi, FW_NORMAL)};
    const ScreenDc screen;
    if (!fonts.bold || !fonts.plain || screen.get() == nullptr) {
        return false;
    }
    Fonts = std::move(fonts);
    const HGDIOBJ old = SelectObject(screen.get(), Fonts.plain.get());
    const SIZE client = AddTexts(window, screen.get(), dpi);
    SelectObject(screen.get(), old);
    RECT outer{};
    RECT inner{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &inner);
    SetWindowPos(window, nullptr, 0, 0, client.cx + outer.right - outer.left - inner.right,
                 client.cy + outer.bottom - outer.top - inner.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void OpenAt(int dpi, const POINT* place);

LRESULT CALLBACK HelpWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE || wParam == VK_RETURN) {
            PostMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        // Moved to a monitor of another scaling: made afresh for it, at the
        // place the platform suggests.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        const POINT place = {suggested->left, suggested->top};
        SendMessageA(window, WM_CLOSE, 0, 0);
        OpenAt(HIWORD(wParam), &place);
        return 0;
    }
    case WM_DESTROY:
        HelpWindow.store(nullptr);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Makes the window at the DPI and shows it in front: at the place given, else
// beside the main window.
void OpenAt(int dpi, const POINT* place) {
    WNDCLASSA helpClass{};
    helpClass.lpfnWndProc = HelpWndProc;
    helpClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    helpClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
    helpClass.lpszClassName = HelpClass;
    RegisterClassA(&helpClass); // refused, harmlessly, when it is already registered
    const HWND window =
        CreateWindowExA(WS_EX_TOPMOST, HelpClass, HelpTitle, HelpStyle, 0, 0, FrameProbe,
                        FrameProbe, MainWindow, nullptr, nullptr, nullptr);
    if (window == nullptr) {
        return;
    }
    if (!LayOut(window, dpi)) {
        SendMessageA(window, WM_CLOSE, 0, 0);
        return;
    }
    HelpWindow.store(window);
    // Right of the main window, its top level with the main window's, moved
    // into the work area where it would reach past it.
    RECT size{};
    RECT main{};
    GetWindowRect(window, &size);
    GetWindowRect(MainWindow, &main);
    const RECT& work = WorkArea;
    const POINT beside = {
        std::max(work.left, std::min(main.right, work.right - size.right + size.left)),
        std::max(work.top, std::min(main.top, work.bottom - size.bottom + size.top))};
    const POINT at = place != nullptr ? *place : beside;
    SetWindowPos(window, HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

} // namespace

void ShowHelpWindow() {
    if (const HWND open = HelpWindow.load(); open != nullptr) {
        SetWindowPos(open, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); // to the front
        return;
    }
    OpenAt(UiDpi, nullptr);
}

void CloseHelpWindow() {
    if (const HWND open = HelpWindow.load(); open != nullptr) {
        SendMessageA(open, WM_CLOSE, 0, 0);
    }
}
