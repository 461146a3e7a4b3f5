// A plain topmost window of one known colour, for the pointer to be put on.
#pragma once

#include "platform/gdi.h"
#include "wait.h"

#include <windows.h>

#include <string>
#include <vector>

// Colours the tests show, and the seven texts Huepeek gives each (red, green
// and blue in decimal and hex, then the combined value).
inline const COLORREF Colour123456 = RGB(86, 52, 18);
inline const std::vector<std::string> Texts123456 = {"86", "56", "52", "34", "18", "12", "1193046"};
inline const COLORREF Colour5A0AC8 = RGB(200, 10, 90);
inline const std::vector<std::string> Texts5A0AC8 = {"200", "C8", "10", "A", "90", "5A", "5901000"};

class ColourTarget {
  public:
    ColourTarget(RECT rect, COLORREF colour) : colour_(colour) {
        WNDCLASSA record{};
        record.lpfnWndProc = Paint;
        record.hInstance = GetModuleHandleA(nullptr);
        record.lpszClassName = "HuepeekColourTarget";
        RegisterClassA(&record);
        window_ = CreateWindowExA(WS_EX_TOPMOST, "HuepeekColourTarget", "", WS_POPUP | WS_VISIBLE,
                                  rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        Repaint();
    }
    ColourTarget(const ColourTarget&) = delete;
    ColourTarget& operator=(const ColourTarget&) = delete;
    ~ColourTarget() { DestroyWindow(window_); }

    HWND Window() const { return window_; }

    // Waits until the screen shows the colour at p: a pick reads the screen
    // once, at the release, and a target just made may not be drawn yet (Wine
    // 10 on Xorg once read the black beneath it).
    bool ShownAt(POINT p) const {
        return PumpUntil([&] { return GetPixel(ScreenDc().get(), p.x, p.y) == colour_; });
    }

    void SetColour(COLORREF colour) {
        colour_ = colour;
        Repaint();
    }

  private:
    void Repaint() {
        InvalidateRect(window_, nullptr, TRUE);
        UpdateWindow(window_);
    }
    static LRESULT CALLBACK Paint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_ERASEBKGND) {
            auto* self = reinterpret_cast<ColourTarget*>(GetWindowLongPtrA(window, GWLP_USERDATA));
            if (self != nullptr) {
                RECT rect{};
                GetClientRect(window, &rect);
                GdiObject<HBRUSH> brush(CreateSolidBrush(self->colour_));
                FillRect(reinterpret_cast<HDC>(wParam), &rect, brush.get());
            }
            return 1;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    COLORREF colour_;
};
