// The average of pixels as the eye sees it from a step back, free of any
// window: each channel decoded to linear light, the light averaged, and the
// mean encoded back to the nearest 8-bit value. (The mean of the stored 8-bit
// values is far too dark: a 1-pixel black and white checkerboard looks like
// (188, 188, 188), not (128, 128, 128).)
#pragma once

#include "colour/colour.h"

#include <array>

class LinearAverage {
  public:
    void Add(const PixelBytes& pixel);
    int Count() const { return count_; }
    // Blue, green, red, as the pixels came; black if none was added.
    PixelBytes Mean() const;

  private:
    std::array<double, 3> light_{};
    int count_ = 0;
};
