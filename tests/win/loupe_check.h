// The loupe as a user sees it: found by its class (in this process or
// another), its picture read back from the screen and checked cell by cell
// against the pixels it stands for, painted by a PatternTarget.
#pragma once

#include "loupe/loupe_view.h"
#include "pattern_target.h"
#include "platform/gdi.h"
#include "platform/monitors.h"
#include "platform/pixel_buffer.h"
#include "wait.h"

#include <windows.h>

#include <span>
#include <string>
#include <vector>

// The loupe's window if it is shown, else nullptr.
inline HWND ShownLoupe() {
    HWND loupe = FindWindowA("HuepeekLoupe", nullptr);
    return loupe != nullptr && IsWindowVisible(loupe) ? loupe : nullptr;
}

inline std::string Describe(Bgr c) {
    char text[16];
    wsprintfA(text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// What is wrong with the loupe on the screen for the pointer at p over a
// pattern, or "" if nothing: its place (beside the pointer, on its monitor),
// the colour of every cell (the "no screen" mark where no monitor lies), and
// every pixel of the picture, the grid and the outline (round the cells of an
// area of areaSide) too.
inline std::string LoupeMismatch(POINT p, int areaSide = 1, Painter painter = PatternAt) {
    const HWND loupe = ShownLoupe();
    if (loupe == nullptr) {
        return "no loupe shown";
    }
    const MonitorList list = ReadMonitors();
    const std::span<const ScreenRect> monitors = list.View();
    const ScreenRect place = LoupePlace({p.x, p.y}, monitors);
    RECT rect{};
    GetWindowRect(loupe, &rect);
    if (ScreenRect{rect.left, rect.top, rect.right, rect.bottom} != place) {
        return "the loupe is at " + std::to_string(rect.left) + "," + std::to_string(rect.top) +
               ", not " + std::to_string(place.left) + "," + std::to_string(place.top);
    }
    const auto shot = PixelBuffer::Create(LoupeSide, LoupeSide);
    if (shot == nullptr || !shot->CopyFromScreen({rect.left, rect.top})) {
        return "the screen could not be read";
    }
    const std::uint8_t* seen = shot->ScanLine0();
    const auto at = [&](int x, int y) {
        const std::uint8_t* b =
            seen + static_cast<std::size_t>(y) * shot->Stride() + 3 * static_cast<std::size_t>(x);
        return Bgr{b[0], b[1], b[2]};
    };
    // The cells: each cell's middle is its pixel's colour, or the mark's line.
    const ScreenRect block = LoupeBlock({p.x, p.y});
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(LoupeCells * LoupeCells * 3));
    for (int row = 0; row < LoupeCells; ++row) {
        for (int column = 0; column < LoupeCells; ++column) {
            const LONG x = block.left + column, y = block.top + row;
            const Bgr pattern = painter(x, y);
            std::uint8_t* px = &pixels[static_cast<std::size_t>((row * LoupeCells + column) * 3)];
            px[0] = pattern.b;
            px[1] = pattern.g;
            px[2] = pattern.r;
            bool onScreen = false;
            for (const ScreenRect& m : monitors) {
                onScreen = onScreen || Contains(m, x, y);
            }
            const Bgr expected = onScreen ? pattern : NoScreenLine;
            const Bgr middle = at(1 + column * LoupeCellPitch + LoupeCellSide / 2,
                                  1 + row * LoupeCellPitch + LoupeCellSide / 2);
            if (!(middle == expected)) {
                return "the cell of " + std::to_string(x) + "," + std::to_string(y) + " shows " +
                       Describe(middle) + ", not " + Describe(expected);
            }
        }
    }
    // Every pixel: no gaps, the grid and the outline where they belong.
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(shot->Stride() * LoupeSide));
    DrawLoupe(pixels.data(), LoupeCells * 3, {p.x, p.y}, monitors, picture.data(), shot->Stride(),
              areaSide);
    for (int y = 0; y < LoupeSide; ++y) {
        for (int x = 0; x < LoupeSide; ++x) {
            const std::uint8_t* e = &picture[static_cast<std::size_t>(y) * shot->Stride() +
                                             3 * static_cast<std::size_t>(x)];
            if (!(at(x, y) == Bgr{e[0], e[1], e[2]})) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) +
                       " of the loupe is " + Describe(at(x, y)) + ", not " +
                       Describe({e[0], e[1], e[2]});
            }
        }
    }
    return "";
}

// Waits until the loupe shows the pixels around p exactly; the last mismatch
// if it does not.
template <class Wait>
std::string LoupeShows(POINT p, Wait wait, int areaSide = 1, Painter painter = PatternAt) {
    std::string mismatch;
    wait([&] {
        mismatch = LoupeMismatch(p, areaSide, painter);
        return mismatch.empty();
    });
    return mismatch;
}
