// The colour as the texts that style sheets and design tools take, free of
// any window. Each is exact: read back by the CSS Color 4 conversion to sRGB,
// scaled by 255 and rounded to the nearest whole number, every text gives
// exactly the colour it was made from, for all 16,777,216 colours; and so
// does every text painted by Chromium and by Firefox.
#pragma once

#include "colour/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ColourFormat {
    Hex,     // #563412
    Rgb,     // rgb(86, 52, 18)
    Hsl,     // hsl(30, 65.4%, 20.4%)
    Oklch,   // oklch(35.95% 0.06799 62.31)
    Numbers, // 86, 52, 18
    // The more formats:
    Hsb,       // hsb(30, 79.1%, 33.7%): HSB (HSV) as Photoshop and Figma show it
    Hwb,       // hwb(30 7.1% 66.3%): CSS Color 4
    Lab,       // lab(25.47 13.33 27.23): CSS Color 4, in D50 as browsers read it
    Lch,       // lch(25.47 30.32 63.91): the same in polar form
    DisplayP3, // color(display-p3 0.3183 0.2099 0.0971): its place in Display P3
    Argb,      // #FF563412: .NET, WPF and Android, alpha first
    Floats,    // 0.337, 0.204, 0.071, 1.0: Unity, Godot and shaders
};

inline constexpr std::array<ColourFormat, 12> AllFormats = {
    ColourFormat::Hex,     ColourFormat::Rgb,       ColourFormat::Hsl,  ColourFormat::Oklch,
    ColourFormat::Numbers, ColourFormat::Hsb,       ColourFormat::Hwb,  ColourFormat::Lab,
    ColourFormat::Lch,     ColourFormat::DisplayP3, ColourFormat::Argb, ColourFormat::Floats};
// The menu shows these first; the rest under "More formats".
inline constexpr std::size_t FirstFormats = 5;

// Decimals of each number. The defaults are the fewest with which the
// nearest text of every colour reads back exactly (one fewer in any number,
// and some colour's does not). Trailing zeros and a trailing point are dropped.
// hsb() and hwb() take one decimal in each number too, and the floats three.
struct HslDecimals {
    int hue = 1;        // degrees
    int saturation = 1; // %
    int lightness = 1;  // %
};

class FormatText {
  public:
    static constexpr std::size_t Capacity = 47;

    const char* c_str() const { return chars_.data(); }
    std::string_view view() const { return {chars_.data(), length_}; }

    void Put(char c) {
        if (length_ < Capacity) {
            chars_[length_++] = c;
        }
    }
    void Put(std::string_view text) {
        for (const char c : text) {
            Put(c);
        }
    }
    // A whole number of units of 10^-decimals, written with that many
    // decimals at most: trailing zeros and a trailing point dropped.
    void PutFixed(std::int32_t units, int decimals);

  private:
    std::array<char, Capacity + 1> chars_{};
    std::size_t length_ = 0;
};

FormatText FormatColour(ColourFormat format, const Colour& colour);

// What a format is called where the program names it: "hex", "rgb()",
// "hsl()", "oklch()", "numbers", "HSB", "hwb()", "lab()", "lch()",
// "display-p3", "ARGB", "floats".
const char* FormatName(ColourFormat format);

// hsl() with other decimals than the defaults.
FormatText HslText(const Colour& colour, HslDecimals decimals = {});

// oklch(), lab(), lch() and color(display-p3): the default decimals of each
// of the three numbers (2, 5 and 2; 2, 2 and 2; 2, 2 and 2; 4, 4 and 4), the
// nearest text with any decimals, each number rounded, and the text the
// formats give. That is the nearest text unless Chromium's arithmetic would
// paint it as a neighbour (about 1 colour in 170 to 210, a dark channel
// beside bright ones): then, of the texts within a couple of units of it in
// each number, the nearest (in units of the last decimals) that CSS Color
// 4's arithmetic, Chromium's and Firefox's all paint as the colour.
using NumberDecimals = std::array<int, 3>;
NumberDecimals DefaultDecimals(ColourFormat format);
FormatText NearestThreeNumberText(ColourFormat format, const Colour& colour,
                                  NumberDecimals decimals);
FormatText ThreeNumberText(ColourFormat format, const Colour& colour, NumberDecimals decimals);

// The colour in OKLCh, as CSS Color 4 converts sRGB: lightness from 0 to 1,
// chroma, hue in degrees from 0 to 360. A grey has chroma 0 and hue 0.
struct Oklch {
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

Oklch OklchOf(const Colour& colour);

// The same in Oklab: lightness from 0 to 1, and the two axes a and b.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

Oklab OklabOf(const Colour& colour);

// CIE Lab as CSS Color 4 converts sRGB: XYZ adapted from D65 to D50 by the
// Bradford transform, lightness from 0 to 100.
struct Lab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

Lab LabOf(const Colour& colour);

// The colour in Display P3, each channel encoded from 0 to 1 (all of sRGB
// lies within it).
std::array<double, 3> DisplayP3Of(const Colour& colour);
// From the light of each channel, linear sRGB from 0 to 1.
Oklab OklabOfLight(const std::array<double, 3>& linear);
