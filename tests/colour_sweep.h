// The colours the sweeps check, on the machine's two cores.
#pragma once

#include "colour/colour.h"

#include <cstdint>
#include <thread>

// Every colour, but in the 64-bit Windows build, which no user runs, every
// 61st: when this sample was chosen, that build's texts of every format,
// names and keywords for all 16,777,216 colours were the native build's to
// the last byte (each hashed alike in both), so the native sweeps speak for
// its arithmetic, and a sample checks that it is built alike. 61 is odd, so
// the sample meets every value of every channel. The shipped 32-bit build,
// which computes with the x87 unit, hashed alike too, but it is the build
// users run: it is swept whole.
#if defined(_WIN64)
constexpr std::uint32_t SweepStep = 61;
#else
constexpr std::uint32_t SweepStep = 1;
#endif

// How many colours a sweep checks.
constexpr std::uint32_t SweptColours = ((1u << 24) - 1) / SweepStep + 1;

inline Colour FromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

// Calls check(0xRRGGBB) for each colour of the sweep, alternate ones on
// a second thread.
template <class Check> void SweepColours(const Check& check) {
    const auto everyOther = [&](std::uint32_t first) {
        for (std::uint32_t rgb = first * SweepStep; rgb < 1u << 24; rgb += 2 * SweepStep) {
            check(rgb);
        }
    };
    std::thread other(everyOther, 1u);
    everyOther(0);
    other.join();
}
