#include "input/copy_colour.h"

#include "app/display.h"
#include "app/shared.h"

#include <cstring>

namespace {

constexpr UINT_PTR RetryTimerId = 2;
constexpr UINT RetryMs = 25;
constexpr int Tries = 20; // half a second in all, never blocking the window
constexpr UINT_PTR SignTimerId = 3;
constexpr UINT SignMs = 1000;
constexpr char SignClass[] = "HuepeekCopied";
constexpr int SignPadding = 4;

FieldText PendingCode;
int TriesLeft = 0;
HWND Sign = nullptr;

// The text on the open clipboard as CF_TEXT; the platform offers it as
// CF_UNICODETEXT and CF_OEMTEXT too. False if the platform refuses.
bool PutText(const FieldText& code) {
    const std::size_t size = code.view().size() + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        return false;
    }
    void* chars = GlobalLock(memory);
    if (chars == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(chars, code.c_str(), size);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_TEXT, memory) == nullptr) {
        GlobalFree(memory); // still ours
        return false;
    }
    return true;
}

enum class Put { Done, Busy, Failed };

Put PutOnClipboard(const FieldText& code) {
    if (!OpenClipboard(MainWindow)) {
        return Put::Busy; // another program holds it
    }
    const bool done = EmptyClipboard() && PutText(code);
    return CloseClipboard() && done ? Put::Done : Put::Failed;
}

LRESULT CALLBACK SignProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc != nullptr) {
            RECT rect{};
            GetClientRect(window, &rect);
            char text[32] = {};
            GetWindowTextA(window, text, sizeof text);
            if (char* space = std::strchr(text, ' '); space != nullptr) {
                *space = '\n'; // "Copied" above the code
            }
            SelectObject(dc, UiFont.get());
            SetBkMode(dc, TRANSPARENT);
            rect.top += SignPadding;
            DrawTextA(dc, text, -1, &rect, DT_CENTER);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // clicks go to what lies below
    case WM_DESTROY:
        if (window == Sign) {
            Sign = nullptr;
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Made at its first showing, owned by the main window and gone with it.
bool MakeSign() {
    if (Sign != nullptr) {
        return true;
    }
    WNDCLASSA signClass{};
    signClass.lpfnWndProc = SignProc;
    signClass.hInstance = GetModuleHandleA(nullptr);
    signClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    signClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
    signClass.lpszClassName = SignClass;
    RegisterClassA(&signClass); // refused, harmlessly, when it is already registered
    Sign = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, SignClass, "",
                           WS_POPUP | WS_BORDER, 0, 0, 0, 0, MainWindow, nullptr,
                           signClass.hInstance, nullptr);
    return Sign != nullptr;
}

// "Copied #RRGGBB" for about a second, over the empty corner of the main
// window's client area right of the combined value and below y: it hides no
// reading, and the readout treats it as part of Huepeek's window.
constexpr RECT SignPlace = {128, 64, 206, 106}; // in the main window's client area

void ShowSign(HWND window, const FieldText& code) {
    if (!MakeSign()) {
        return;
    }
    char text[32] = "Copied ";
    std::strcat(text, code.c_str());
    SetWindowTextA(Sign, text);
    POINT at = {SignPlace.left, SignPlace.top};
    ClientToScreen(MainWindow, &at);
    SetWindowPos(Sign, HWND_TOPMOST, at.x, at.y, SignPlace.right - SignPlace.left,
                 SignPlace.bottom - SignPlace.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(Sign, nullptr, TRUE);
    SetTimer(window, SignTimerId, SignMs, nullptr);
}

void TryToCopy(HWND window) {
    switch (PutOnClipboard(PendingCode)) {
    case Put::Done:
        TriesLeft = 0;
        KillTimer(window, RetryTimerId);
        ShowSign(window, PendingCode);
        break;
    case Put::Busy:
        if (--TriesLeft > 0 && SetTimer(window, RetryTimerId, RetryMs, nullptr) != 0) {
            break;
        }
        [[fallthrough]];
    case Put::Failed:
        TriesLeft = 0;
        KillTimer(window, RetryTimerId);
        break;
    }
}

} // namespace

void CopyShownColour(HWND window) {
    Colour colour;
    if (!ShownColour(colour)) {
        return; // nothing read yet: nothing to copy
    }
    PendingCode = ColourCode(colour);
    TriesLeft = Tries;
    TryToCopy(window);
}

bool OnCopyTimer(HWND window, UINT_PTR timer) {
    if (timer == RetryTimerId) {
        KillTimer(window, RetryTimerId);
        if (TriesLeft > 0) {
            TryToCopy(window);
        }
        return true;
    }
    if (timer == SignTimerId) {
        KillTimer(window, SignTimerId);
        if (Sign != nullptr) {
            ShowWindow(Sign, SW_HIDE);
        }
        return true;
    }
    return false;
}
