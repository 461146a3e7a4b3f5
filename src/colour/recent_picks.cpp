#include "colour/recent_picks.h"

#include <algorithm>

void RecentPicks::Add(const Colour& colour) {
    const auto end = colours_.begin() + static_cast<std::ptrdiff_t>(count_);
    auto found = std::find(colours_.begin(), end, colour);
    if (found == end) {
        if (count_ < Most) {
            ++count_;
        }
        found = colours_.begin() + static_cast<std::ptrdiff_t>(count_ - 1); // the oldest goes
    }
    std::rotate(colours_.begin(), found, found + 1);
    colours_[0] = colour;
}
