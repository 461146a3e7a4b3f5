/*
 * Defines the state the UI and sampler threads share, with its starting values, and helpers that
 * make the window's font, read and write window text, and place controls at the window's DPI.
 * PlaceAtUiDpi reads UiDpi and UiFont, so both must be set before any control is placed.
 */
#include "shared/shared.h"

std::atomic<bool> StopFlag{true};

HWND MainWindow = nullptr;
FontHandle UiFont;
int UiDpi = DefaultDpi;
RECT WorkArea = {0, 0, 0, 0};
std::optional<Colour> ShownColour;
std::optional<Colour> UnderColour;
RecentPicks RecentColours;
std::atomic<bool> MenuOpen{false};
std::atomic<HWND> HelpWindow{nullptr};

HWND StartStopButton = nullptr;
HWND RedDecField = nullptr, RedHexField = nullptr, GreenDecField = nullptr;
HWND GreenHexField = nullptr, BlueDecField = nullptr, BlueHexField = nullptr;
HWND ResField = nullptr, XField = nullptr, YField = nullptr;
HWND DecLabel = nullptr, HexLabel = nullptr, RedLabel = nullptr, GreenLabel = nullptr;
HWND BlueLabel = nullptr, ResLabel = nullptr, XLabel = nullptr, YLabel = nullptr;
HWND NameField = nullptr;
HWND ContrastField = nullptr;
HWND AreaField = nullptr;
std::atomic<int> AreaSide{1};

FontHandle MakeUiFont(int dpi, int weight) {
    return FontHandle(CreateFontA(ScaleToDpi(8, dpi), 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0,
                                  0, 0, 0, "MS Sans Serif"));
}

Caption ReadCaption(HWND window) {
    Caption caption;
    // Passing 255, the buffer's full size, leaves room for the ending zero, so at most 254
    // characters land; a count of zero or less gives the empty text.
    const int count = GetWindowTextA(window, caption.chars_.data(), 255);
    caption.length_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    return caption;
}

RECT AtUiDpi(const RECT& r) {
    return {ScaleToDpi(r.left, UiDpi), ScaleToDpi(r.top, UiDpi), ScaleToDpi(r.right, UiDpi),
            ScaleToDpi(r.bottom, UiDpi)};
}

void PlaceAtUiDpi(HWND child, const RECT& layout) {
    const RECT r = AtUiDpi(layout);
    SetWindowPos(child, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // TRUE in the low word asks the control to redraw at once in the new font.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont.get()), MAKELPARAM(TRUE, 0));
}

void WriteText(HWND window, std::string_view text, const char* chars) {
    // Comparing first skips a SetWindowTextA that would change nothing, so the control is not
    // repainted needlessly.
    if (!(ReadCaption(window) == text)) {
        SetWindowTextA(window, chars);
    }
}
