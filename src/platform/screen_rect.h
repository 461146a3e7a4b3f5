// Points and rectangles of the screen, in physical pixels, on plain integers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A rectangle of the screen; right and bottom lie just outside it.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

inline bool Contains(const ScreenRect& r, std::int64_t x, std::int64_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The part the two have in common; an empty rectangle (right <= left or
// bottom <= top) where they have none.
inline ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

inline bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the point lies in one of the rectangles (a monitor, a window).
inline bool InAny(std::span<const ScreenRect> rects, std::int64_t x, std::int64_t y) {
    return std::any_of(rects.begin(), rects.end(),
                       [&](const ScreenRect& r) { return Contains(r, x, y); });
}

// The smallest rectangle around all the monitors; empty if there are none.
inline ScreenRect Bounds(std::span<const ScreenRect> monitors) {
    if (monitors.empty()) {
        return {};
    }
    ScreenRect bounds = monitors.front();
    for (const ScreenRect& m : monitors) {
        bounds = {std::min(bounds.left, m.left), std::min(bounds.top, m.top),
                  std::max(bounds.right, m.right), std::max(bounds.bottom, m.bottom)};
    }
    return bounds;
}
