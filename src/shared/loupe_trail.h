// Where the loupe is and where it was a moment ago, free of any window: the
// loupe keeps it on the UI thread, and the sampler asks a copy of it whether
// a point may show the loupe rather than the screen.
#pragma once

#include "platform/screen_rect.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Where the loupe is and where it was a moment ago. A screen does not redraw
// what a window uncovers at once (a compositor waits for its next frame, an
// X server for the window below to repaint), so a place the loupe has left
// may show the loupe's picture for a little while: it lingers.
class LoupeTrail {
  public:
    static constexpr std::int64_t LingerMs = 60;

    void MovedTo(ScreenRect place, std::int64_t nowMs);
    void Hidden(std::int64_t nowMs);
    // Where it is now, if shown.
    ScreenRect Current() const { return shown_ ? current_ : ScreenRect{}; }
    // Until when it covers anything: INT64_MAX while shown, the end of the
    // last lingering once hidden, 0 if it never showed.
    std::int64_t CoversUntil() const;
    // Whether the point, or any of the rectangle, lies where the loupe is or lingers.
    bool Covers(ScreenPoint point, std::int64_t nowMs) const;
    bool Touches(ScreenRect rect, std::int64_t nowMs) const;
    // The places it covers now, where it is and where it lingers: out holds
    // at least Places entries; returns how many it wrote.
    static constexpr std::size_t Places = 17;
    std::size_t CoveredPlaces(std::int64_t nowMs, ScreenRect* out) const;

  private:
    struct Left {
        ScreenRect place;
        std::int64_t until = 0;
    };
    void Leave(std::int64_t nowMs);

    ScreenRect current_{};
    bool shown_ = false;
    std::array<Left, 16> left_{}; // the places left last, newest at next_ - 1
    std::size_t next_ = 0;
};
