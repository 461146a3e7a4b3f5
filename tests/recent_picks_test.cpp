// The recent picks: newest first, a colour already there moved to the front,
// at most eight.
#include "colour/recent_picks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Colour Grey(int v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
            static_cast<std::uint8_t>(v)};
}

std::vector<int> Greys(const RecentPicks& picks) {
    std::vector<int> greys;
    for (const Colour& c : picks.View()) {
        greys.push_back(c.red);
    }
    return greys;
}

TEST(RecentPicksTest, NewestFirstWithoutRepeatsAndAtMostEight) {
    RecentPicks picks;
    EXPECT_TRUE(picks.View().empty());
    for (int v : {1, 2, 3}) {
        picks.Add(Grey(v));
    }
    EXPECT_EQ(Greys(picks), (std::vector<int>{3, 2, 1}));
    picks.Add(Grey(1)); // the oldest again: to the front, not twice
    EXPECT_EQ(Greys(picks), (std::vector<int>{1, 3, 2}));
    picks.Add(Grey(1));
    EXPECT_EQ(Greys(picks), (std::vector<int>{1, 3, 2}));
    for (int v = 4; v <= 9; ++v) {
        picks.Add(Grey(v));
    }
    EXPECT_EQ(Greys(picks), (std::vector<int>{9, 8, 7, 6, 5, 4, 1, 3}));
    picks.Add(Grey(10)); // a ninth: the oldest, 3, goes
    EXPECT_EQ(Greys(picks), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 1}));
    picks.Add(Grey(5)); // from the middle of a full list
    EXPECT_EQ(Greys(picks), (std::vector<int>{5, 10, 9, 8, 7, 6, 4, 1}));
    picks.Add(Colour{5, 5, 6}); // only the same colour counts as the same
    EXPECT_EQ(picks.View().size(), RecentPicks::Most);
    EXPECT_EQ(picks.View()[1], Grey(5));
}

} // namespace
