// How engines turn an oklch() text back into sRGB, free of any window: each
// channel on the 0..255 scale, before it is rounded to a whole value.
#pragma once

#include "colour/colour.h"

#include <array>

using Channels255 = std::array<double, 3>; // red, green, blue

// CSS Color 4's own arithmetic (the sample code CSS Color 4 gives, as
// colorjs.io has it): oklch to Oklab, to LMS, to XYZ (D65), to linear sRGB,
// to sRGB. Lightness from 0 to 1, hue in degrees.
Channels255 CssOklchToSrgb(double lightness, double chroma, double hue);

// Chromium's: Blink converts through XYZ adapted to D50 with Skia's colour
// library (skcms) and float matrices that differ from CSS Color 4's in
// their last digits: Oklab to LMS and LMS to XYZ (D65) as Chromium writes them
// in float, D65 to D50 by the Bradford transform that skcms builds from the
// white point (0.3127, 0.3290) with four-digit cone matrices, and XYZ (D50) to
// linear sRGB by inverting skcms's sRGB matrix, which is stored in 16.16 fixed
// point. The float constants are kept and the arithmetic done in double: the
// constants are where Chromium's results part from CSS Color 4's (up to
// half a step in a dark channel beside bright ones), while its float rounding
// moves a channel by less than 0.002 of a step. Checked against Chromium 156's
// canvas for hundreds of thousands of texts in every test run.
Channels255 ChromiumOklchToSrgb(double lightness, double chroma, double hue);

// Whether the channels round to the colour, each at least `margin` of a step
// inside the interval that rounds to its value (0 for plain rounding).
bool RoundsTo(const Channels255& channels, const Colour& colour, double margin);
