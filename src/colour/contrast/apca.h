// APCA, the lightness contrast drafted for WCAG 3, free of any window: how
// readable text of one colour is on a background of another, by the method
// and constants of the APCA-W3 reference (Andrew Somers, Myndex: npm's apca-w3
// 0.1.9, its sRGBtoY with the 0.0.98G-4g constants and APCAcontrast), so that
// the figure shown is the reference's for every pair.
#pragma once

#include "colour/colour.h"

#include <cstdint>

// The reference's screen luminance Y of a colour: each channel over 255
// raised to 2.4 (a monitor's response, not the sRGB curve), then weighted
// 0.2126729, 0.7151522 and 0.0721750.
double ApcaLuminance(const Colour& colour);

// The lightness contrast Lc of text of luminance textY on a background of
// luminance backgroundY, as the reference gives it (times 100): positive for
// dark text on a light background, negative for light text on dark, 0 for
// pairs too close to tell (after the soft clamp near black, a difference of
// luminance under 0.0005, or a contrast under 10 before its offset).
double ApcaContrast(double textY, double backgroundY);

// Lc as the window shows it: cut toward zero, never rounded up.
std::int32_t TruncatedLc(double lc);

// The use APCA's own levels allow a pair, judged on |Lc| itself.
enum class ApcaUse {
    Invisible,    // under 15
    Seen,         // 15: the least a thing is seen at
    NonText,      // 30: the least for any text, and for non-text
    LargeText,    // 45: large text and headlines
    ContentText,  // 60: other content text
    BodyText,     // 75: body text
    PreferredBody // 90: preferred for body text
};

ApcaUse ApcaUseOf(double lc);
