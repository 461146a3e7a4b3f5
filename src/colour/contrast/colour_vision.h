// How a colour looks to readers with the two common kinds of colour
// blindness, free of any window: the simulation of Machado, Oliveira and
// Fernandes (2009), "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", at full severity, applied as Debian's
// python3-colorspacious applies it ("sRGB1+CVD", cvd_type protanomaly or
// deuteranomaly, severity 100): each channel decoded to linear light, the
// paper's matrix applied, the light encoded back, clipped to the screen's
// range and rounded to 8 bits. (Tritanopia, about 1 in 10,000, is left out:
// the model does not hold for it.)
#pragma once

#include "colour/colour.h"

#include <array>

enum class ColourVision {
    Protanopia,   // no long-wave (red) cones: about 1 man in 100
    Deuteranopia, // no medium-wave (green) cones: about 1 man in 100, and the
                  // milder deuteranomaly about 5 in 100
};

// The linear light of each channel as that reader sees the colour, before
// it is clipped to the screen's range.
std::array<double, 3> SimulatedLight(const Colour& colour, ColourVision vision);

// The colour as that reader sees it, in 8-bit sRGB.
Colour SimulatedView(const Colour& colour, ColourVision vision);

// The distance of two colours in Oklab (colorjs.io's deltaEOK) times 100:
// under 2, CSS Color 4's just noticeable difference, they look the same.
double OklabDistance(const Colour& a, const Colour& b);

inline constexpr double LookTheSameBelow = 2;
