// The sRGB transfer function, free of any window: the 8-bit channel values a
// screen stores are gamma-encoded, while light mixes linearly.
#pragma once

#include <cstdint>

// The channel's light, from 0 (none) to 1 (full): c / 12.92 up to 0.04045,
// else ((c + 0.055) / 1.055)^2.4, with c the value over 255.
double LinearOf(std::uint8_t channel);

// The same, worked out each time rather than looked up: for whatever runs
// before the program's own code (the table is filled then too, in an order
// the language leaves open).
double DecodedLinear(std::uint8_t channel);

// The inverse: the encoded value, from 0 to 1, of an amount of light from 0 to 1.
double EncodedOf(double linear);

// The 8-bit channel value nearest to the encoding of an amount of light.
std::uint8_t ChannelOf(double linear);
