// The colours the sweeps check, on the machine's two cores.
#pragma once

#include "colour/colour.h"
#include "colour/formats/formats.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <thread>

// Which colours a sweep works out, and which of those it checks against its
// reference (as many decimals, browsers' arithmetic, the nearest keyword by
// brute force), by build:
// - the native build works out and checks every colour;
// - the shipped 32-bit build, which computes with the x87 unit and is the
//   build users run, works out every colour, and the digest of its texts over
//   all of them must be the native build's (so every text is the native
//   build's to the last byte, and the native build's are checked); its
//   checks against the reference, far slower in that arithmetic, take every
//   61st colour, to name a colour where a digest differs;
// - the 64-bit Windows build, which no user runs, works out and checks every
//   61st colour: when this sample was chosen, its texts of every format,
//   names and keywords for all 16,777,216 colours were the native build's to
//   the last byte, so a sample checks that it is built alike.
// 61 is odd, so the sample meets every value of every channel.
#if defined(_WIN64)
constexpr std::uint32_t SweepStep = 61;
constexpr std::uint32_t ReferenceStep = 1;
#elif defined(_WIN32)
constexpr std::uint32_t SweepStep = 1;
constexpr std::uint32_t ReferenceStep = 61;
#else
constexpr std::uint32_t SweepStep = 1;
constexpr std::uint32_t ReferenceStep = 1;
#endif

// How many colours a sweep works out, and whether that is all of them.
constexpr std::uint32_t SweptColours = ((1u << 24) - 1) / SweepStep + 1;
constexpr bool SweepIsWhole = SweepStep == 1;

inline Colour FromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

// One colour's text, with the colour: FNV-1a, then mixed (SplitMix64's
// finaliser), so that a change in any byte of any text changes the sum over
// the colours all but certainly.
inline std::uint64_t TextDigest(std::uint32_t rgb, std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325u;
    const auto add = [&](unsigned char byte) {
        h ^= byte;
        h *= 0x100000001b3u;
    };
    add(static_cast<unsigned char>(rgb >> 16));
    add(static_cast<unsigned char>(rgb >> 8));
    add(static_cast<unsigned char>(rgb));
    for (const char c : text) {
        add(static_cast<unsigned char>(c));
    }
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9u;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebu;
    return h ^ (h >> 31);
}

// Calls check(0xRRGGBB, checked) for each colour of the sweep, alternate
// ones on a second thread; `checked` says whether the colour is one to check
// against the reference. check returns the digest of the colour's text
// (TextDigest); the sweep returns their sum, which the order of the colours
// does not change.
template <class Check> std::uint64_t SweepColours(const Check& check) {
    const auto everyOther = [&](std::uint32_t first) {
        std::uint64_t sum = 0;
        for (std::uint32_t rgb = first * SweepStep; rgb < 1u << 24; rgb += 2 * SweepStep) {
            sum += check(rgb, rgb / SweepStep % ReferenceStep == 0);
        }
        return sum;
    };
    std::uint64_t odd = 0;
    std::thread other([&] { odd = everyOther(1u); });
    const std::uint64_t even = everyOther(0);
    other.join();
    return even + odd;
}

// The native build's digests of its texts over every colour, by kind of text.
struct OutputDigests {
    std::array<std::uint64_t, AllFormats.size()> formats; // in the order of AllFormats
    std::uint64_t name;
    std::uint64_t keyword;
};
inline constexpr OutputDigests NativeDigests = {
#include "reference/output_digests.inc"
};

// Whether a whole sweep's digest of one kind of text is the native build's.
// A sample proves nothing of the kind. A digest that differs prints itself,
// which is the new reference once the native build's checks pass.
inline ::testing::AssertionResult IsTheNativeDigest(std::uint64_t digest, std::uint64_t native,
                                                    std::string_view kind) {
    if (!SweepIsWhole || digest == native) {
        return ::testing::AssertionSuccess();
    }
    char text[40];
    std::snprintf(text, sizeof text, "0x%016llxu", static_cast<unsigned long long>(digest));
    return ::testing::AssertionFailure()
           << "the " << kind << " texts of some colour differ from the native build's: "
           << "this build's digest is " << text << " (reference/output_digests.inc)";
}
