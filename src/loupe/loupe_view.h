// What the loupe shows and where it goes, free of any window.
//
// The loupe shows the square of screen pixels around the pointer, each pixel
// a cell of LoupeCellPitch screen pixels with a one-pixel grid line between
// cells. The centre cell is the pointer's own pixel, outlined in black or
// white, whichever stands out on its colour. A cell whose pixel lies on no
// monitor shows the "no screen" mark instead of a colour.
#pragma once

#include "platform/screen_rect.h"
#include "shared/loupe_trail.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int LoupeCells = 15;             // pixels across and down
inline constexpr int LoupeReach = LoupeCells / 2; // from the centre pixel to the edge
inline constexpr int LoupeCellPitch = 8;          // a cell and one grid line
inline constexpr int LoupeCellSide = LoupeCellPitch - 1;
inline constexpr int LoupeSide = LoupeCells * LoupeCellPitch + 1; // a grid line on every side
// From the pointer to the loupe's nearer edges, in physical pixels: well clear
// of the pixels it shows.
inline constexpr int LoupeGap = 24;

// Blue, green, red: the byte order of a 24-bit device-independent bitmap.
struct Bgr {
    std::uint8_t b = 0, g = 0, r = 0;
    friend bool operator==(const Bgr&, const Bgr&) = default;
};

inline constexpr Bgr LoupeGridColour = {0x80, 0x80, 0x80};
// The "no screen" mark: dark grey with a white diagonal.
inline constexpr Bgr NoScreenColour = {0x40, 0x40, 0x40};
inline constexpr Bgr NoScreenLine = {0xff, 0xff, 0xff};
inline constexpr Bgr Black = {0, 0, 0};
inline constexpr Bgr White = {0xff, 0xff, 0xff};

// The screen pixels the loupe shows around the pointer.
ScreenRect LoupeBlock(ScreenPoint pointer);

// The outline of the centre cell for a pixel of this colour: black on light
// colours, white on dark ones.
Bgr OutlineFor(Bgr colour);

// Draws the picture: LoupeSide rows of LoupeSide pixels, rows pictureStride
// bytes apart. block holds the pixels of LoupeBlock(pointer), LoupeCells rows
// of LoupeCells pixels, rows blockStride bytes apart; only those on one of
// the monitors are shown as colours. The outline goes round the areaSide x
// areaSide cells around the centre that a reading averages.
void DrawLoupe(const std::uint8_t* block, std::size_t blockStride, ScreenPoint pointer,
               std::span<const ScreenRect> monitors, std::uint8_t* picture,
               std::size_t pictureStride, int areaSide = 1);

// Where the loupe goes for the pointer: below and right of it, and on the
// other side wherever that would leave the pointer's monitor. The result
// lies wholly on that monitor when it is at least twice the loupe and its gap
// across; it never covers the pointer nor the pixels it shows.
ScreenRect LoupePlace(ScreenPoint pointer, std::span<const ScreenRect> monitors);
