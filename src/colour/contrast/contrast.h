// The WCAG 2 contrast ratio of two colours and the level the pair meets, free
// of any window: how readable text of one colour is on the other.
#pragma once

#include "colour/colour.h"

#include <array>
#include <cstdint>
#include <string_view>

// The relative luminance of a colour, from 0 (black) to 1 (white): each sRGB
// channel linearised, then weighted 0.2126, 0.7152 and 0.0722.
double RelativeLuminance(const Colour& colour);

// (L1 + 0.05) / (L2 + 0.05), the lighter over the darker, from 1 to 21;
// the order of the two does not matter.
double ContrastRatio(const Colour& a, const Colour& b);

enum class ContrastLevel { Fails, AaLarge, Aa, Aaa };

// Judged on the ratio itself, never on a rounded figure: AAA from 7 on, AA
// from 4.5, AA large (large text and user-interface components) from 3.
ContrastLevel LevelOf(double ratio);

// The ratio in hundredths, truncated: never above the ratio itself.
std::int32_t TruncatedHundredths(double ratio);

// What the window shows of a pair: "N.NN:1" truncated to two decimals, then
// the level ("AAA", "AA", "AA large" or "fails") on a line of its own.
class ContrastText {
  public:
    const char* c_str() const { return chars_.data(); }
    std::string_view view() const { return {chars_.data(), length_}; }

  private:
    friend ContrastText ContrastTextOf(const Colour& a, const Colour& b);
    std::array<char, 24> chars_{};
    std::size_t length_ = 0;
};

ContrastText ContrastTextOf(const Colour& a, const Colour& b);
