/*
 * Sums each channel's linear light per added pixel; Mean divides by the count and re-encodes,
 * giving all-zero bytes when nothing was added.
 */
#include "colour/linear_average.h"

#include "colour/srgb.h"

void LinearAverage::Add(const PixelBytes& pixel) {
    for (std::size_t i = 0; i < pixel.size(); ++i) {
        light_[i] += LinearOf(pixel[i]);
    }
    ++count_;
}

PixelBytes LinearAverage::Mean() const {
    PixelBytes mean{};
    if (count_ == 0) {
        return mean;
    }
    for (std::size_t i = 0; i < mean.size(); ++i) {
        mean[i] = ChannelOf(light_[i] / count_);
    }
    return mean;
}
