// A colour as the screen gives it and as the window shows it, free of any window.
#pragma once

#include <array>
#include <cstdint>

// The three bytes of a captured pixel as they lie in a 24-bit pixel buffer:
// byte 0 blue, byte 1 green, byte 2 red.
using PixelBytes = std::array<std::uint8_t, 3>;

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour ColourOf(const PixelBytes& pixel) {
    return {pixel[2], pixel[1], pixel[0]};
}

// A pixel of the screen and where it lies, in physical screen pixels: what a
// pass of the sampler captures, and what a pick freezes.
struct ScreenPixel {
    PixelBytes pixel{};
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPixel&, const ScreenPixel&) = default;
};
