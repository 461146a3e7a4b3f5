// The colours picked and copied last, free of any window: newest first, at
// most eight, kept in memory only.
#pragma once

#include "colour/colour.h"

#include <array>
#include <cstddef>
#include <span>

class RecentPicks {
  public:
    static constexpr std::size_t Most = 8;

    // Puts the colour first; one already in the list moves to the front, and
    // past eight the oldest goes.
    void Add(const Colour& colour);
    std::span<const Colour> View() const { return {colours_.data(), count_}; }

  private:
    std::array<Colour, Most> colours_{};
    std::size_t count_ = 0;
};
