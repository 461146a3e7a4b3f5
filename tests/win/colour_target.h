// A plain topmost window of one known colour, for the pointer to be put on.
#pragma once

#include "app/gdi.h"

#include <windows.h>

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
