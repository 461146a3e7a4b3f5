// How engines turn an oklch(), lab(), lch() or color(display-p3) text back
// into sRGB, free of any window: each channel on the 0..255 scale, before it
// is rounded to a whole value.
#pragma once

#include "colour/colour.h"
#include "colour/formats/formats.h"

#include <array>

using Channels255 = std::array<double, 3>; // red, green, blue

// What an oklch(), lab(), lch() or color(display-p3) text of these numbers
// (as written: oklch()'s lightness in percent, hues in degrees, Display P3's
// channels encoded from 0 to 1) paints as.
//
// By CSS Color 4's own arithmetic (the sample code CSS Color 4 gives, as
// colorjs.io has it): oklch to Oklab, to LMS, to XYZ (D65); Lab to XYZ (D50),
// to XYZ (D65) by Bradford's transform; Display P3 decoded, to XYZ (D65); then
// to linear sRGB, to sRGB.
Channels255 CssReadBack(ColourFormat format, const std::array<double, 3>& numbers);

// By Chromium's: Blink converts through XYZ adapted to D50 with Skia's colour
// library (skcms) and float matrices that differ from CSS Color 4's in
// their last digits: Oklab to LMS and LMS to XYZ (D65) as Chromium writes them
// in float, D65 to D50 by the Bradford transform that skcms builds from the
// white point (0.3127, 0.3290) with four-digit cone matrices, and XYZ (D50) to
// linear sRGB by inverting skcms's sRGB matrix, which is stored in 16.16 fixed
// point. The float constants are kept and the arithmetic done in double: the
// constants are where Chromium's results part from CSS Color 4's (up to
// half a step in a dark channel beside bright ones), while its float rounding
// moves a channel by less than 0.002 of a step. Lab goes to XYZ (D50) with the
// ICC's D50 white (0.96422, 1, 0.82521) and on to linear sRGB by the same
// inverse, with no trip through D65 (modelled less closely: Chromium's
// channels land up to 0.06 of a step below the model's); Display P3 by
// skcms's P3 to XYZ (D50) matrix and the same inverse. Checked against
// Chromium 156's canvas for hundreds of thousands of texts in every test run.
Channels255 ChromiumReadBack(ColourFormat format, const std::array<double, 3>& numbers);

// Whether the channels round to the colour, each at least `margin` of a step
// inside the interval that rounds to its value (0 for plain rounding).
bool RoundsTo(const Channels255& channels, const Colour& colour, double margin);
