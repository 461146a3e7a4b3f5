// Where an arrow key moves the pointer: free of any window, on plain integers.
#pragma once

#include "platform/screen_rect.h"

#include <cstdint>
#include <span>

// Pixels one press moves the pointer, without and with Shift.
inline constexpr std::int32_t NudgeStep = 1;
inline constexpr std::int32_t ShiftedNudgeStep = 10;

// The point `from` moved by (dx, dy), if that lies on a monitor (across a
// seam between monitors too). Otherwise the pointer stops at the edge: the
// moved point held inside the monitor that `from` lies on. A point on no
// monitor stays where it is.
ScreenPoint NudgedPoint(ScreenPoint from, std::int32_t dx, std::int32_t dy,
                        std::span<const ScreenRect> monitors);
