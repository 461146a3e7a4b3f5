// A topmost window in which every screen pixel has a colour of its own
// (PatternAt), so that a picture of the pixels around a point shows at once
// whether each is the pixel it should be.
#pragma once

#include "loupe/loupe_view.h"
#include "platform/pixel_buffer.h"

#include <windows.h>

#include <vector>

// Blue and green from the pixel's x and y, red a constant that keeps every
// colour apart from the loupe's grid and "no screen" mark.
inline Bgr PatternAt(LONG x, LONG y) {
    return {static_cast<std::uint8_t>(x & 0xff), static_cast<std::uint8_t>(y & 0xff), 0x5a};
}

// A 1-pixel black and white checkerboard, white where x + y is even.
inline Bgr CheckerAt(LONG x, LONG y) {
    return (x + y) % 2 == 0 ? Bgr{0xff, 0xff, 0xff} : Bgr{0, 0, 0};
}

// What paints each screen pixel of a target.
using Painter = Bgr (*)(LONG x, LONG y);

class PatternTarget {
  public:
    explicit PatternTarget(RECT rect, Painter painter = PatternAt) {
        WNDCLASSA record{};
        record.lpfnWndProc = Proc;
        record.hInstance = GetModuleHandleA(nullptr);
        record.lpszClassName = "HuepeekPatternTarget";
        RegisterClassA(&record);
        window_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "HuepeekPatternTarget", "",
                                  WS_POPUP, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(painter));
        SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        UpdateWindow(window_);
    }
    PatternTarget(const PatternTarget&) = delete;
    PatternTarget& operator=(const PatternTarget&) = delete;
    ~PatternTarget() { DestroyWindow(window_); }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_ERASEBKGND) {
            return 1;
        }
        if (message != WM_PAINT) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        const auto painter = reinterpret_cast<Painter>(GetWindowLongPtrA(window, GWLP_USERDATA));
        const int width = client.right, height = client.bottom;
        const auto stride = static_cast<int>(DibStride(width));
        std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Bgr c =
                    (painter != nullptr ? painter : PatternAt)(origin.x + x, origin.y + y);
                std::uint8_t* at = &bits[static_cast<std::size_t>(y * stride + 3 * x)];
                at[0] = c.b;
                at[1] = c.g;
                at[2] = c.r;
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);
        EndPaint(window, &paint);
        return 0;
    }

    HWND window_ = nullptr;
};
