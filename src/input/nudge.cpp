/*
 * Moves the point by a nudge, keeping it on some monitor; the first monitor that holds the moved
 * point wins.
 */
#include "input/nudge.h"

#include <algorithm>

ScreenPoint NudgedPoint(ScreenPoint from, std::int32_t dx, std::int32_t dy,
                        std::span<const ScreenRect> monitors) {
    // These are summed in 64 bits, so a point near the int32 limit plus dx cannot overflow.
    const std::int64_t x = std::int64_t{from.x} + dx;
    const std::int64_t y = std::int64_t{from.y} + dy;
    for (const ScreenRect& monitor : monitors) {
        if (Contains(monitor, x, y)) {
            return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
        }
    }
    for (const ScreenRect& monitor : monitors) {
        // Say the pointer is at (1919, 500) on a monitor 1920 wide, with none to its right, and dx
        // is 10: x = 1929 lies on no monitor, so it is clamped to right - 1 = 1919.
        if (Contains(monitor, from.x, from.y)) {
            return {static_cast<std::int32_t>(
                        std::clamp<std::int64_t>(x, monitor.left, monitor.right - 1)),
                    static_cast<std::int32_t>(
                        std::clamp<std::int64_t>(y, monitor.top, monitor.bottom - 1))};
        }
    }
    return from;
}
