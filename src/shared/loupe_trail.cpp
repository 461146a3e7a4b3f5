/*
 * Tracks where the loupe is and, in a small ring, where it recently was. Each left place keeps
 * covering until its linger time ends.
 */
#include "shared/loupe_trail.h"

#include <algorithm>

void LoupeTrail::Leave(std::int64_t nowMs) {
    if (shown_) {
        shown_ = false;
        // next_ wraps around the ring's slots, so each leave beyond the slot count replaces the
        // oldest entry.
        left_[next_] = {current_, nowMs + LingerMs}; // over the oldest
        next_ = (next_ + 1) % left_.size();
    }
}

void LoupeTrail::MovedTo(ScreenRect place, std::int64_t nowMs) {
    // Reporting the same place again keeps it current without starting a linger.
    if (shown_ && place == current_) {
        return;
    }
    Leave(nowMs);
    current_ = place;
    shown_ = true;
}

void LoupeTrail::Hidden(std::int64_t nowMs) {
    Leave(nowMs);
}

std::int64_t LoupeTrail::CoversUntil() const {
    if (shown_) {
        // While shown, the loupe covers with no end.
        return INT64_MAX;
    }
    std::int64_t until = 0;
    for (const Left& l : left_) {
        until = std::max(until, l.until);
    }
    return until;
}

bool LoupeTrail::Covers(ScreenPoint point, std::int64_t nowMs) const {
    return Touches({point.x, point.y, point.x + 1, point.y + 1}, nowMs);
}

std::size_t LoupeTrail::CoveredPlaces(std::int64_t nowMs, ScreenRect* out) const {
    std::size_t count = 0;
    if (shown_) {
        out[count++] = current_;
    }
    for (const Left& l : left_) {
        // A place whose linger ended at or before now no longer counts.
        if (l.until > nowMs) {
            out[count++] = l.place;
        }
    }
    return count;
}

bool LoupeTrail::Touches(ScreenRect rect, std::int64_t nowMs) const {
    if (shown_ && Overlap(current_, rect)) {
        return true;
    }
    return std::any_of(left_.begin(), left_.end(),
                       [&](const Left& l) { return l.until > nowMs && Overlap(l.place, rect); });
}
