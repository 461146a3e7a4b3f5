/*
 * Computes the loupe's picture and its place from plain numbers, with no window involved.
 * DrawLoupe first marks which of the 15 x 15 cells lie on some monitor. It then asks PictureAt for
 * each picture pixel, which tests outline, grid line, "no screen" and cell colour in that order.
 * LoupePlace finds the pointer's monitor and has PlaceAlong choose each axis on it.
 */
#include "loupe/loupe_view.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Along one axis: after the pointer if the loupe fits before the monitor's
// far edge, else before it; held on the monitor where neither side fits.
std::int32_t PlaceAlong(std::int32_t pointer, std::int32_t low, std::int32_t high) {
    // The 64-bit sums cannot overflow, even against the unbounded monitor LoupePlace passes for a
    // pointer on no monitor. Example on a monitor spanning 0 to 1920: pointer 100 gives 124, since
    // 124 + 121 fits. Pointer 1850 gives 1874 + 121 = 1995, past 1920, so the loupe goes before it
    // at 1850 - 145 = 1705.
    const std::int64_t after = std::int64_t{pointer} + LoupeGap;
    if (after + LoupeSide <= high) {
        return static_cast<std::int32_t>(after);
    }
    const std::int64_t before = std::int64_t{pointer} - LoupeGap - LoupeSide;
    return static_cast<std::int32_t>(std::max<std::int64_t>(before, low));
}

// The colour of the picture's pixel (x, y): the outline of the area's cells
// (on the grid line around them and a ring just within it), a grid line, a
// cell's pixel or the "no screen" mark.
using OnScreen = std::array<std::array<bool, LoupeCells>, LoupeCells>; // [row][column]

Bgr PictureAt(int x, int y, const std::uint8_t* block, std::size_t blockStride,
              const OnScreen& onScreen, Bgr outline, int areaReach) {
    const int centre = LoupeSide / 2;
    const int fromCentre = std::max(std::abs(x - centre), std::abs(y - centre));
    const int ring = areaReach * LoupeCellPitch + LoupeCellPitch / 2;
    if (fromCentre == ring || fromCentre == ring - 1) {
        return outline;
    }
    // Each cell starts one pixel after the grid line before it, so x 1..7 is column 0 and x 8 (inX
    // 7) is its grid line. At x 0 these come from -1, so x == 0 is tested before column or row is
    // used.
    const int column = (x - 1) / LoupeCellPitch, row = (y - 1) / LoupeCellPitch;
    const int inX = (x - 1) % LoupeCellPitch, inY = (y - 1) % LoupeCellPitch;
    if (x == 0 || y == 0 || inX == LoupeCellSide || inY == LoupeCellSide) {
        return LoupeGridColour;
    }
    if (!onScreen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]) {
        // inX == inY draws the mark's diagonal from the cell's top left.
        return inX == inY ? NoScreenLine : NoScreenColour;
    }
    const std::uint8_t* pixel =
        block + static_cast<std::size_t>(row) * blockStride + 3 * static_cast<std::size_t>(column);
    // Three bytes per pixel, blue first, as in the block.
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace

ScreenRect LoupeBlock(ScreenPoint pointer) {
    // Right and bottom are exclusive: 15 pixels each way, with the pointer at index 7.
    return {pointer.x - LoupeReach, pointer.y - LoupeReach, pointer.x + LoupeReach + 1,
            pointer.y + LoupeReach + 1};
}

Bgr OutlineFor(Bgr colour) {
    // The weights are scaled by 1000, so the sum is at most 255,000. Pure green gives 149,685,
    // which reaches 128,000, so its outline is black; pure red gives 76,245, so white.
    const int lightness = 299 * colour.r + 587 * colour.g + 114 * colour.b;
    return lightness >= 128 * 1000 ? Black : White;
}

void DrawLoupe(const std::uint8_t* block, std::size_t blockStride, ScreenPoint pointer,
               std::span<const ScreenRect> monitors, std::uint8_t* picture,
               std::size_t pictureStride, int areaSide) {
    // The pointer's own pixel sits at row and column LoupeReach, so the outline suits the colour
    // under the pointer.
    const std::uint8_t* centre = block + static_cast<std::size_t>(LoupeReach) * blockStride +
                                 3 * static_cast<std::size_t>(LoupeReach);
    const Bgr outline = OutlineFor({centre[0], centre[1], centre[2]});
    OnScreen onScreen;
    for (int row = 0; row < LoupeCells; ++row) {
        for (int column = 0; column < LoupeCells; ++column) {
            onScreen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                InAny(monitors, std::int64_t{pointer.x} - LoupeReach + column,
                      std::int64_t{pointer.y} - LoupeReach + row);
        }
    }
    for (int y = 0; y < LoupeSide; ++y) {
        std::uint8_t* at = picture + static_cast<std::size_t>(y) * pictureStride;
        for (int x = 0; x < LoupeSide; ++x) {
            // areaSide / 2 cells on each side of the centre: a side of 3 gives 1, an outline round
            // 3 x 3 cells. An even side rounds down, so 4 also gives 1.
            const Bgr colour = PictureAt(x, y, block, blockStride, onScreen, outline, areaSide / 2);
            *at++ = colour.b;
            *at++ = colour.g;
            *at++ = colour.r;
        }
    }
}

ScreenRect LoupePlace(ScreenPoint pointer, std::span<const ScreenRect> monitors) {
    // A pointer on no monitor keeps this unbounded rectangle, so the loupe goes after the pointer
    // on both axes. Where monitors overlap, the first that contains the pointer is used.
    ScreenRect monitor = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    for (const ScreenRect& m : monitors) {
        if (Contains(m, pointer.x, pointer.y)) {
            monitor = m;
            break;
        }
    }
    const std::int32_t left = PlaceAlong(pointer.x, monitor.left, monitor.right);
    const std::int32_t top = PlaceAlong(pointer.y, monitor.top, monitor.bottom);
    return {left, top, left + LoupeSide, top + LoupeSide};
}
