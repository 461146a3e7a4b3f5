/*
 * Small notices drawn on the main window's empty corner, which hide themselves after a given time.
 * Each of the three global Signs registers its own window class and ties itself to its window
 * through GWLP_USERDATA. Create must run before Place and Show, and Place sizes the hidden
 * zero-size window to EmptyCorner at the UI DPI. Show sets the text and starts the hide timer. The
 * timer or Hide takes the notice down, while clicks pass through to the main window.
 */
#include "face/sign.h"

#include "shared/shared.h"

Sign CopiedSign("HuepeekCopied");
Sign FreezeKeyNotice("HuepeekKeyNotice");
Sign FreezeKeyHint("HuepeekKeyHint");

namespace {

constexpr UINT_PTR HideTimerId = 1;

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (dc != nullptr) {
        // Text longer than 95 characters is cut to fit this buffer.
        char text[96] = {};
        GetWindowTextA(window, text, sizeof text);
        SelectObject(dc, UiFont.get());
        SetBkMode(dc, TRANSPARENT);
        RECT area{};
        GetClientRect(window, &area);
        InflateRect(&area, -ScaleToDpi(2, UiDpi), 0);
        // Centred both ways, broken into lines where it needs.
        RECT lines = area;
        DrawTextA(dc, text, -1, &lines, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        // Centres the text vertically by measuring its wrapped height and shifting down by half of
        // what is left. A 40-pixel area with 20 pixels of text moves down by 10.
        OffsetRect(&area, 0, (area.bottom - lines.bottom) / 2);
        DrawTextA(dc, text, -1, &area, DT_CENTER | DT_WORDBREAK);
    }
    EndPaint(window, &paint);
}

} // namespace

LRESULT CALLBACK Sign::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_TIMER:
        if (wParam == HideTimerId) {
            KillTimer(window, HideTimerId);
            ShowWindow(window, SW_HIDE);
            return 0;
        }
        break;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // clicks go to the main window below
    case WM_DESTROY:
        // Userdata is zero until Create stores it, so this check covers a window destroyed before
        // then. It also leaves the object alone unless the window is still its own.
        if (auto* sign = reinterpret_cast<Sign*>(GetWindowLongPtrA(window, GWLP_USERDATA));
            sign != nullptr && sign->window_ == window) {
            sign->window_ = nullptr;
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Sign::Create(HWND parent) {
    WNDCLASSA signClass{};
    signClass.lpfnWndProc = Proc;
    signClass.hInstance = GetModuleHandleA(nullptr);
    signClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    signClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
    signClass.lpszClassName = className_;
    RegisterClassA(&signClass); // refused, harmlessly, when it is already registered
    // Siblings clip it: a control made after it never draws over it.
    window_ = CreateWindowExA(0, className_, "", WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                              parent, nullptr, signClass.hInstance, nullptr);
    if (window_ != nullptr) {
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

void Sign::Show(const char* text, UINT ms) {
    // The timer is set before anything is shown, so a notice appears only when it can hide again.
    // Calling SetTimer again with the same id restarts the countdown.
    if (window_ == nullptr || SetTimer(window_, HideTimerId, ms, nullptr) == 0) {
        return; // not made, or it could not hide again
    }
    SetWindowTextA(window_, text);
    InvalidateRect(window_, nullptr, TRUE);
    ShowWindow(window_, SW_SHOWNA);
}

void Sign::Hide() {
    if (window_ != nullptr) {
        // Killing the timer keeps a pending WM_TIMER from hiding a notice shown later.
        KillTimer(window_, HideTimerId);
        ShowWindow(window_, SW_HIDE);
    }
}

void Sign::Place() {
    if (window_ != nullptr) {
        const RECT corner = AtUiDpi(EmptyCorner);
        SetWindowPos(window_, nullptr, corner.left, corner.top, corner.right - corner.left,
                     corner.bottom - corner.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CreateSigns(HWND parent) {
    for (Sign* sign : {&CopiedSign, &FreezeKeyNotice, &FreezeKeyHint}) {
        sign->Create(parent);
    }
}

void PlaceSigns() {
    for (Sign* sign : {&CopiedSign, &FreezeKeyNotice, &FreezeKeyHint}) {
        sign->Place();
    }
}
