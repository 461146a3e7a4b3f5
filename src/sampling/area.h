// The area a reading averages, free of any window: a square of physical
// screen pixels centred on the pixel under the pointer, 1 x 1 to 15 x 15.
#pragma once

#include "colour/colour.h"
#include "platform/screen_rect.h"

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int SmallestAreaSide = 1;
inline constexpr int LargestAreaSide = 15;

// One step larger (steps > 0) or smaller (steps < 0) per step, from 1 x 1
// through 3 x 3, 5 x 5 ... to 15 x 15; a step past either end does nothing.
int SteppedAreaSide(int side, int steps);

// The pixels of the area around the centre.
ScreenRect AreaAround(ScreenPoint centre, int side);

// The average in linear light of the area's pixels that count. block holds
// the pixels of AreaAround(centre, side), rows blockStride bytes apart. The
// centre always counts (the pointer's own pixel, on a monitor); any other
// pixel only where it lies on a monitor and off Huepeek's own windows (own:
// the main window, and where the loupe is or lingers).
PixelBytes AreaAverage(const std::uint8_t* block, std::size_t blockStride, ScreenPoint centre,
                       int side, std::span<const ScreenRect> monitors,
                       std::span<const ScreenRect> own);
