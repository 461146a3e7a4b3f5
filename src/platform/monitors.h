// The monitors of the desktop, as rectangles in this thread's coordinates.
#pragma once

#include "platform/screen_rect.h"

#include <array>
#include <cstddef>
#include <span>

struct MonitorList {
    static constexpr std::size_t Most = 16;
    std::array<ScreenRect, Most> rects{};
    std::size_t count = 0;
    std::span<const ScreenRect> View() const { return {rects.data(), count}; }
};

// Up to MonitorList::Most monitors; none if they cannot be read.
MonitorList ReadMonitors();
