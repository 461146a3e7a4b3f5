// A minimal window of Huepeek's kind, for the press probe: a topmost
// 220 x 165 caption window near the centre of the work area, with one
// push-like radio button where Huepeek has Start/Stop, holding the focus.
// None of Huepeek's code is in it.
#include <windows.h>

namespace {

HWND Button = nullptr;

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        SetFocus(Button);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA record{};
    record.lpfnWndProc = Proc;
    record.hInstance = instance;
    record.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    record.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    record.lpszClassName = "HuepeekPressWindow";
    RegisterClassA(&record);
    HWND window = CreateWindowExA(0, "HuepeekPressWindow", " Press", WS_OVERLAPPED | WS_SYSMENU, 0,
                                  0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    Button =
        CreateWindowExA(0, "BUTTON", "Stop", WS_CHILD | WS_VISIBLE | BS_PUSHLIKE | BS_RADIOBUTTON,
                        8, 112, 196, 21, window, nullptr, instance, nullptr);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(window, HWND_TOPMOST, (work.right - 220) / 2, (work.bottom - 165) / 2, 220, 165,
                 SWP_SHOWWINDOW);
    SetFocus(Button);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
