#include "colour/srgb.h"

#include <array>
#include <cmath>

namespace {

// exp(p * log(x)) rather than pow: the same value here, without linking the
// runtime's pow into the program.
double Power(double x, double p) {
    return std::exp(p * std::log(x));
}

// Every level decoded once, before the program's own code runs (so no thread
// can race to fill it), into memory the program's file does not carry.
std::array<double, 256> Levels;

struct FillLevels {
    FillLevels() {
        for (int c = 0; c < 256; ++c) {
            Levels[static_cast<std::size_t>(c)] = DecodedLinear(static_cast<std::uint8_t>(c));
        }
    }
} const Filled;

} // namespace

double DecodedLinear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : Power((c + 0.055) / 1.055, 2.4);
}

double LinearOf(std::uint8_t channel) {
    return Levels[channel];
}

double EncodedOf(double linear) {
    if (!(linear > 0.0031308)) {
        return linear > 0 ? 12.92 * linear : 0;
    }
    return linear >= 1 ? 1 : 1.055 * Power(linear, 1 / 2.4) - 0.055;
}

std::uint8_t ChannelOf(double linear) {
    // Stored as a double first: on x87 (the 32-bit program) a value kept in
    // a register carries more bits, and the rounding would depend on where
    // the compiler keeps it.
    const volatile double scaled = EncodedOf(linear) * 255 + 0.5;
    return static_cast<std::uint8_t>(static_cast<int>(scaled));
}
