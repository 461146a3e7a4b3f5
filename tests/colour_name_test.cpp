// The colour's name in words and the nearest CSS keyword.
#include "colour/names/colour_name.h"
#include "colour_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// The last word of a name: its hue word's head ("orange" of "reddish
// orange"), or the grey name's ("gray" of "dark gray").
std::string_view HeadOf(std::string_view name) {
    return name.substr(name.rfind(' ') + 1);
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

struct NamedCase {
    std::uint32_t rgb;
    const char* name;

    friend void PrintTo(const NamedCase& c, std::ostream* out) {
        *out << Hex(c.rgb) << " named \"" << c.name << '"';
    }
};

class NameTest : public ::testing::TestWithParam<NamedCase> {};

// A failure names the colour, and both names as text.
TEST_P(NameTest, NamesTheColour) {
    EXPECT_EQ(std::string(NameOf(FromRgb(GetParam().rgb)).view()), std::string(GetParam().name))
        << Hex(GetParam().rgb);
}

// The colours whose hue word must hold, the README's examples, and colours
// named by the xkcd survey as in its words.
INSTANTIATE_TEST_SUITE_P(
    Known, NameTest,
    ::testing::Values(NamedCase{0xFF0000, "vivid red"}, NamedCase{0x00FF00, "vivid green"},
                      NamedCase{0x0000FF, "vivid blue"}, NamedCase{0xFFFF00, "vivid yellow"},
                      NamedCase{0xFFA500, "vivid orange"},
                      NamedCase{0x800080, "deep reddish purple"}, NamedCase{0xFFC0CB, "pale pink"},
                      NamedCase{0x8B4513, "brown"}, NamedCase{0x563412, "brown"},
                      NamedCase{0x000000, "black"}, NamedCase{0x808080, "gray"},
                      NamedCase{0xFFFFFF, "white"}, NamedCase{0x708090, "grayish blue"},
                      NamedCase{0x341C02, "dark brown"}, NamedCase{0x410200, "deep brown"},
                      NamedCase{0x650021, "dark red"}, NamedCase{0x6E750E, "olive"},
                      NamedCase{0xFFD1DF, "pale pink"}, NamedCase{0xFFF4F2, "pale pink"},
                      NamedCase{0x95D0FC, "light blue"}, NamedCase{0x01153E, "dark blue"},
                      NamedCase{0x000002, "black"}, NamedCase{0x000133, "very dark blue"},
                      NamedCase{0xDC4D01, "vivid reddish orange"}));

// A grey has no hue: black, dark gray, gray, light gray or white, darker to lighter.
TEST(GreyNameTest, EveryGreyIsNamedWithoutHueInOrder) {
    std::size_t last = 0;
    for (int v = 0; v < 256; ++v) {
        const auto u = static_cast<std::uint8_t>(v);
        const FormatText name = NameOf({u, u, u});
        const auto* at = std::find(GreyNames.begin(), GreyNames.end(), name.view());
        ASSERT_NE(at, GreyNames.end()) << v << ": " << name.view();
        const auto index = static_cast<std::size_t>(at - GreyNames.begin());
        EXPECT_GE(index, last) << v << ": " << name.view();
        last = index;
    }
    EXPECT_EQ(last, GreyNames.size() - 1);
}

// Every name of every colour is one the words can make (so that every name
// that can show has been measured against its field), and every hue word and
// every modifier is in the name of some colour (a boundary moved too far can
// leave a word no colour reaches).
TEST(VocabularyTest, EveryColourHasANameTheWordsMakeAndEveryWordIsUsed) {
    std::array<std::atomic<bool>, HueWords.size()> hueUsed{};
    std::array<std::atomic<bool>, Modifiers.size()> modifierUsed{};
    const auto known = [&](std::string_view name) {
        if (std::find(GreyNames.begin(), GreyNames.end(), name) != GreyNames.end()) {
            return true;
        }
        std::size_t longest = 0, modifier = Modifiers.size(); // "dark grayish", not "dark"
        for (std::size_t i = 0; i < Modifiers.size(); ++i) {
            const std::string_view m = Modifiers[i];
            if (name.starts_with(m) && name.size() > m.size() && name[m.size()] == ' ' &&
                m.size() + 1 > longest) {
                longest = m.size() + 1;
                modifier = i;
            }
        }
        name.remove_prefix(longest);
        const auto* hue = std::find(HueWords.begin(), HueWords.end(), name);
        if (hue == HueWords.end()) {
            return false;
        }
        hueUsed[static_cast<std::size_t>(hue - HueWords.begin())] = true;
        if (modifier < Modifiers.size()) {
            modifierUsed[modifier] = true;
        }
        return true;
    };
    std::atomic<long> unknown{0};
    const std::uint64_t digest = SweepColours([&](std::uint32_t rgb, bool) {
        const FormatText name = NameOf(FromRgb(rgb));
        if (!known(name.view()) && unknown++ < 5) {
            ADD_FAILURE() << Hex(rgb) << ": " << name.view();
        }
        return TextDigest(rgb, name.view());
    });
    EXPECT_EQ(unknown.load(), 0);
    EXPECT_TRUE(IsTheNativeDigest(digest, NativeDigests.name, "name"));
    for (std::size_t i = 0; i < HueWords.size(); ++i) {
        EXPECT_TRUE(hueUsed[i]) << "no colour is named with the hue word \"" << HueWords[i] << '"';
    }
    for (std::size_t i = 0; i < Modifiers.size(); ++i) {
        EXPECT_TRUE(modifierUsed[i]) << "no colour is named with \"" << Modifiers[i] << '"';
    }
}

// The xkcd survey's colours named by one basic term with at most one of
// light, dark, pale, bright, deep, very light, very dark: the name's hue word
// is that term (gray and grey are one) for all of them but the one listed,
// so that a boundary moved the wrong way fails wherever the survey notices.
struct SurveyColour {
    const char* name;
    std::uint32_t rgb;
};
const SurveyColour Survey[] = {
#include "reference/xkcd_names.inc"
};

TEST(SurveyTest, AgreesWithWhatPeopleCallColours) {
    constexpr std::array<std::string_view, 7> modifiers = {
        "very light ", "very dark ", "light ", "dark ", "pale ", "bright ", "deep "};
    constexpr std::array<std::string_view, 12> terms = {"red",  "orange", "yellow", "green",
                                                        "blue", "purple", "pink",   "brown",
                                                        "gray", "grey",   "black",  "white"};
    int counted = 0, agreed = 0;
    std::string misses;
    for (const SurveyColour& s : Survey) {
        std::string_view term = s.name;
        for (const std::string_view modifier : modifiers) {
            if (term.starts_with(modifier)) {
                term.remove_prefix(modifier.size());
                break;
            }
        }
        if (std::find(terms.begin(), terms.end(), term) == terms.end()) {
            continue;
        }
        const std::string_view want = term == "grey" ? "gray" : term;
        const FormatText name = NameOf(FromRgb(s.rgb));
        ++counted;
        if (HeadOf(name.view()) == want) {
            ++agreed;
        } else {
            misses += std::string(" \"") + s.name + "\" as \"" + std::string(name.view()) + "\";";
        }
    }
    const double agreement = 100.0 * agreed / counted;
    std::printf("survey agreement: %d of %d (%.1f %%); missed:%s\n", agreed, counted, agreement,
                misses.c_str());
    EXPECT_EQ(counted, 61);
    EXPECT_EQ(misses, " \"pale grey\" as \"white\";") << "agreement " << agreement << " %";
}

// The keyword: against every CSS named colour's Oklab as colorjs.io gives it,
// searched for each of the 16,777,216 colours by a conversion of the test's own.
struct ReferenceKeyword {
    const char* name;
    Colour colour;
    double lightness, a, b;
};
const ReferenceKeyword Keywords[] = {
#include "reference/css_keywords.inc"
};

// The spelling the program gives of a colour with two.
std::string_view Spelling(std::string_view name) {
    if (name == "aqua") {
        return "cyan";
    }
    if (name == "fuchsia") {
        return "magenta";
    }
    if (name.find("grey") != std::string_view::npos) {
        return "";
    }
    return name;
}

// sRGB to Oklab, as CSS Color 4's sample code has it (the matrices
// colorjs.io uses): linear sRGB to XYZ, to LMS, its cube roots to Oklab.
std::array<double, 3> ReferenceOklab(const Colour& c) {
    const auto linear = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.red), g = linear(c.green), b = linear(c.blue);
    const double x = 0.41239079926595934 * r + 0.357584339383878 * g + 0.1804807884018343 * b;
    const double y = 0.21263900587151027 * r + 0.715168678767756 * g + 0.07219231536073371 * b;
    const double z = 0.01933081871559182 * r + 0.11919477979462598 * g + 0.9505321522496607 * b;
    const double l =
        std::cbrt(0.8190224379967030 * x + 0.3619062600528904 * y - 0.1288737815209879 * z);
    const double m =
        std::cbrt(0.0329836539323885 * x + 0.9292868615863434 * y + 0.0361446663506424 * z);
    const double s =
        std::cbrt(0.0481771893596242 * x + 0.2642395317527308 * y + 0.6335478284694309 * z);
    return {0.2104542683093140 * l + 0.7936177747023054 * m - 0.0040720430116193 * s,
            1.9779985324311684 * l - 2.4285922420485799 * m + 0.4505937096174110 * s,
            0.0259040424655478 * l + 0.7827717124575296 * m - 0.8086757549230774 * s};
}

TEST(KeywordTest, IsTheNearestForEveryColour) {
    const auto started = std::chrono::steady_clock::now();
    std::atomic<long> wrong{0};
    const std::uint64_t digest = SweepColours([&](std::uint32_t rgb, bool checked) {
        const Colour c = FromRgb(rgb);
        const Keyword got = NearestKeyword(c);
        const std::uint64_t text =
            TextDigest(rgb, std::string(got.name.view()) + (got.exact ? "=" : "~"));
        if (!checked) {
            return text;
        }
        const std::array<double, 3> lab = ReferenceOklab(c);
        const auto distance = [&](const ReferenceKeyword& k) {
            const double dl = k.lightness - lab[0], da = k.a - lab[1], db = k.b - lab[2];
            return dl * dl + da * da + db * db;
        };
        const ReferenceKeyword* best = &Keywords[0];
        double least = distance(*best);
        for (const ReferenceKeyword& k : Keywords) {
            const double d = distance(k);
            if (d < least) {
                best = &k;
                least = d;
            }
        }
        bool nearest = Spelling(best->name) == got.name.view();
        if (!nearest) {
            // Where two keywords lie at one distance (to the last bits) either will do.
            const auto* named =
                std::find_if(std::begin(Keywords), std::end(Keywords),
                             [&](auto& k) { return Spelling(k.name) == got.name.view(); });
            nearest = named != std::end(Keywords) && distance(*named) - least < 1e-12;
        }
        if ((!nearest || got.exact != (best->colour == c)) && wrong++ < 5) {
            ADD_FAILURE() << std::hex << rgb << ": " << got.name.view() << " for " << best->name;
        }
        return text;
    });
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_TRUE(IsTheNativeDigest(digest, NativeDigests.keyword, "keyword"));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("the nearest keyword of %u colours worked out, of %u checked, in %.1f s\n",
                SweptColours, (SweptColours - 1) / ReferenceStep + 1, seconds);
}

TEST(KeywordTest, GivesOneSpellingAndSaysWhenExact) {
    EXPECT_EQ(NearestKeyword({128, 128, 128}).name.view(), "gray");
    EXPECT_EQ(NearestKeyword({0, 255, 255}).name.view(), "cyan");
    EXPECT_EQ(NearestKeyword({255, 0, 255}).name.view(), "magenta");
    EXPECT_TRUE(NearestKeyword({112, 128, 144}).exact);
    EXPECT_EQ(NearestKeyword({112, 128, 144}).name.view(), "slategray");
    EXPECT_FALSE(NearestKeyword({113, 128, 144}).exact);
    EXPECT_EQ(NearestKeyword({113, 128, 144}).name.view(), "slategray");
}

} // namespace
