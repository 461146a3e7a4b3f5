// Which freeze key Huepeek registers, and what its window then says: the keys
// are tried in order and the first that registers is kept.
#include "input/freeze_key_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using enum KeyOutcome;

struct ChoiceCase {
    const char* name;
    std::vector<KeyOutcome> outcomes; // of the tries, in order
    const char* key;                  // the key kept; nullptr for none
    std::size_t tries;
    const char* hint;
    const char* notice;

    // GoogleTest prints a failing case's parameter through this, so the case's name shows instead
    // of its raw bytes.
    friend void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }
};

class FreezeKeyChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FreezeKeyChoiceTest, KeepsTheFirstKeyThatRegistersAndSaysWhich) {
    const ChoiceCase& c = GetParam();
    std::vector<std::string> tried;
    const FreezeKeyChoice choice = ChooseFreezeKey([&](const FreezeKey& key) {
        tried.push_back(key.name);
        // at() throws std::out_of_range if ChooseFreezeKey asks for more tries than the case
        // lists, which fails the test.
        return c.outcomes.at(tried.size() - 1);
    });
    EXPECT_EQ(tried.size(), c.tries);
    // An ASSERT rather than an EXPECT, so that choice.key is never dereferenced below when it is
    // null.
    ASSERT_EQ(choice.key != nullptr, c.key != nullptr);
    if (c.key != nullptr) {
        EXPECT_STREQ(choice.key->name, c.key);
        // Checks that trying stops once a key registers: the kept key must be the last one handed
        // to the callback.
        EXPECT_EQ(tried.back(), c.key) << "the key kept is not the last tried";
    }
    EXPECT_STREQ(choice.hint, c.hint);
    // EXPECT_STREQ cannot tell a null pointer apart from a missing notice, so the no-notice case
    // compares the pointer itself.
    if (c.notice == nullptr) {
        EXPECT_EQ(choice.notice, nullptr);
    } else {
        EXPECT_STREQ(choice.notice, c.notice);
    }
}

// When no key is kept, the hint and the notice carry the same text: BothTaken only when every try
// was Taken, NotHad once any try was Refused.
constexpr char BothTaken[] = "Win+Shift+F and Ctrl+Alt+Shift+F are taken by other programs";
constexpr char NotHad[] = "Win+Shift+F and Ctrl+Alt+Shift+F could not be had";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FreezeKeyChoiceTest,
    ::testing::Values(
        ChoiceCase{"first_free",
                   {Registered},
                   "Win+Shift+F",
                   1,
                   "Win+Shift+F freezes from any program",
                   nullptr},
        ChoiceCase{"first_taken",
                   {Taken, Registered},
                   "Ctrl+Alt+Shift+F",
                   2,
                   "Ctrl+Alt+Shift+F freezes from any program",
                   nullptr},
        ChoiceCase{"first_refused",
                   {Refused, Registered},
                   "Ctrl+Alt+Shift+F",
                   2,
                   "Ctrl+Alt+Shift+F freezes from any program",
                   nullptr},
        ChoiceCase{"both_taken", {Taken, Taken}, nullptr, 2, BothTaken, BothTaken},
        ChoiceCase{"one_refused_for_another_reason", {Taken, Refused}, nullptr, 2, NotHad, NotHad},
        ChoiceCase{"both_refused", {Refused, Refused}, nullptr, 2, NotHad, NotHad}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FreezeKeysTest, NoneIsCtrlAltAndALetterWhichIsAltGrOnSomeLayouts) {
    for (const FreezeKey& key : FreezeKeys) {
        SCOPED_TRACE(key.name);
        // A key may not be exactly Ctrl+Alt; it must also hold Shift or Win.
        const std::uint32_t ctrlAlt = key_modifier::Control | key_modifier::Alt;
        EXPECT_NE(key.modifiers, ctrlAlt);
        EXPECT_NE(key.modifiers & (key_modifier::Shift | key_modifier::Win), 0u);
        // Each key's hint must contain the key's own name.
        EXPECT_NE(std::string(key.hint).find(key.name), std::string::npos);
    }
    EXPECT_STREQ(FreezeKeys[0].name, "Win+Shift+F");
}

} // namespace
