// Where an arrow key moves the pointer: free of any window, on plain integers.
#pragma once

#include <cstdint>
#include <span>

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A monitor's rectangle in screen pixels; right and bottom lie just outside it.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// Pixels one press moves the pointer, without and with Shift.
inline constexpr std::int32_t NudgeStep = 1;
inline constexpr std::int32_t ShiftedNudgeStep = 10;

// The point `from` moved by (dx, dy), if that lies on a monitor (across a
// seam between monitors too). Otherwise the pointer stops at the edge: the
// moved point held inside the monitor that `from` lies on. A point on no
// monitor stays where it is.
ScreenPoint NudgedPoint(ScreenPoint from, std::int32_t dx, std::int32_t dy,
                        std::span<const ScreenRect> monitors);
