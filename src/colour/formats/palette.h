// The recent picks as one text to paste into another program, free of any
// window: newest first, a line each.
#pragma once

#include "colour/colour.h"
#include "colour/formats/formats.h"

#include <array>
#include <cstddef>
#include <span>

enum class PaletteKind {
    CssProperties, // "--pick-1: #563412;", for a style sheet
    Gimp,          // a GIMP palette (.gpl), which GIMP, Inkscape and Krita read
    HexLines,      // "#563412"
};

struct PaletteText {
    static constexpr std::size_t MostLines = 12; // a GIMP header of 3, and 8 picks
    std::array<FormatText, MostLines> lines{};
    std::size_t count = 0;
    std::span<const FormatText> View() const { return {lines.data(), count}; }
};

// The picks (at most 8 are used) as that kind of palette. A GIMP palette
// starts "GIMP Palette", "Name: Huepeek picks", "#", then a line a colour:
// its red, green and blue, each right-aligned in three places, a tab and
// its #RRGGBB as the colour's name.
PaletteText PaletteOf(std::span<const Colour> picks, PaletteKind kind);
