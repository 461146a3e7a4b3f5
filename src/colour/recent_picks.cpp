#include "colour/recent_picks.h"

void RecentPicks::Add(const Colour& colour) {
    std::size_t at = 0;
    while (at < count_ && !(colours_[at] == colour)) {
        ++at;
    }
    if (at == count_) { // new: past eight, the oldest goes
        if (count_ < Most) {
            ++count_;
        }
        at = count_ - 1;
    }
    for (; at > 0; --at) { // those newer than its place move back one
        colours_[at] = colours_[at - 1];
    }
    colours_[0] = colour;
}
