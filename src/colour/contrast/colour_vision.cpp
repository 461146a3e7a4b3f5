/*
 * Shows how a colour looks to a reader with protanopia or deuteranopia, and how far apart two
 * colours look. SimulatedLight decodes each 8-bit channel to linear light and multiplies it by one
 * of the two matrices. SimulatedView then encodes that light back to 8 bits. OklabDistance
 * compares two colours in Oklab.
 */
#include "colour/contrast/colour_vision.h"

#include "colour/formats/formats.h"
#include "colour/srgb.h"

#include <cmath>

namespace {

// Machado, Oliveira and Fernandes (2009), Table 1 at severity 1.0, on linear
// sRGB: rows give red, green and blue.
constexpr double Protanopia[3][3] = {{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}};
// Same layout as Protanopia: each row gives one output channel from linear red, green and blue.
constexpr double Deuteranopia[3][3] = {{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}};

} // namespace

std::array<double, 3> SimulatedLight(const Colour& colour, ColourVision vision) {
    // Any vision other than Protanopia gets the deuteranopia matrix.
    const auto& matrix = vision == ColourVision::Protanopia ? Protanopia : Deuteranopia;
    const double light[3] = {LinearOf(colour.red), LinearOf(colour.green), LinearOf(colour.blue)};
    std::array<double, 3> seen{};
    for (int row = 0; row < 3; ++row) {
        // Each row sums to about 1, so grey stays grey: white (1, 1, 1) under protanopia gives
        // 0.152286 + 1.052583 − 0.204868 = 1.000001 for red.
        seen[static_cast<std::size_t>(row)] =
            matrix[row][0] * light[0] + matrix[row][1] * light[1] + matrix[row][2] * light[2];
    }
    return seen;
}

Colour SimulatedView(const Colour& colour, ColourVision vision) {
    const std::array<double, 3> seen = SimulatedLight(colour, vision);
    // ChannelOf clips: below 0 is black, from 1 on full.
    return {ChannelOf(seen[0]), ChannelOf(seen[1]), ChannelOf(seen[2])};
}

double OklabDistance(const Colour& a, const Colour& b) {
    const Oklab p = OklabOf(a);
    const Oklab q = OklabOf(b);
    const double dl = p.lightness - q.lightness;
    const double da = p.a - q.a;
    const double db = p.b - q.b;
    // Scaled by 100 so that LookTheSameBelow's 2 stands for 0.02 in Oklab units.
    return std::sqrt(dl * dl + da * da + db * db) * 100;
}
