// Each colour as protanopia and deuteranopia see it, against Debian's
// python3-colorspacious ("sRGB1+CVD" at severity 100), which
// tests/reference/colour_vision_table.py asked for the table.
#include "colour/contrast/colour_vision.h"
#include "colour/srgb.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

struct VisionReference {
    Colour colour;
    std::array<double, 3> protanopia; // encoded sRGB from 0 to 1, before clipping
    std::array<double, 3> deuteranopia;
};

const std::vector<VisionReference> References = {
#include "reference/colour_vision_table.inc"
};

std::uint8_t Rounded(double encoded) {
    const double clipped = encoded < 0 ? 0 : encoded > 1 ? 1 : encoded;
    return static_cast<std::uint8_t>(std::floor(clipped * 255 + 0.5));
}

// Whether the value lies within 1e-9 of a rounding edge of 8 bits, where two
// exact computations may round to neighbours.
bool AtARoundingEdge(double encoded) {
    const double scaled = encoded * 255;
    return encoded > 0 && encoded < 1 && std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-9 * 255;
}

TEST(ColourVision, EveryViewIsColorspaciousInEightBits) {
    ASSERT_GE(References.size(), 1000u);
    int atEdges = 0;
    for (const VisionReference& ref : References) {
        for (const auto& [vision, expected] :
             {std::pair{ColourVision::Protanopia, ref.protanopia},
              std::pair{ColourVision::Deuteranopia, ref.deuteranopia}}) {
            const Colour view = SimulatedView(ref.colour, vision);
            const std::array<double, 3> light = SimulatedLight(ref.colour, vision);
            const std::uint8_t channels[3] = {view.red, view.green, view.blue};
            for (std::size_t i = 0; i < 3; ++i) {
                if (AtARoundingEdge(expected[i])) {
                    ++atEdges;
                    continue;
                }
                EXPECT_EQ(int{channels[i]}, int{Rounded(expected[i])})
                    << int{ref.colour.red} << ", " << int{ref.colour.green} << ", "
                    << int{ref.colour.blue} << " channel " << i;
                if (expected[i] > 0 && expected[i] < 1) {
                    EXPECT_NEAR(EncodedOf(light[i]), expected[i], 1e-9);
                }
            }
        }
    }
    EXPECT_EQ(atEdges, 0) << "colours within 1e-9 of a rounding edge";
}

// Black and white and the greys between look the same to both readers: the
// paper's rows sum to 1.
TEST(ColourVision, GreysStayGrey) {
    for (int v = 0; v < 256; v += 15) {
        const Colour grey = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                             static_cast<std::uint8_t>(v)};
        for (const ColourVision vision : {ColourVision::Protanopia, ColourVision::Deuteranopia}) {
            EXPECT_EQ(SimulatedView(grey, vision), grey) << v;
        }
    }
}

// A red and a green of about the same lightness, which those readers
// confuse, come close for them while far apart for everyone else.
TEST(ColourVision, RedAndGreenComeCloseForBoth) {
    const Colour red = {255, 40, 40};
    const Colour green = {40, 145, 40};
    const double normal = OklabDistance(red, green);
    for (const ColourVision vision : {ColourVision::Protanopia, ColourVision::Deuteranopia}) {
        EXPECT_LT(OklabDistance(SimulatedView(red, vision), SimulatedView(green, vision)),
                  normal / 3);
    }
    EXPECT_LT(OklabDistance({128, 128, 128}, {128, 128, 129}), LookTheSameBelow);
}

} // namespace
