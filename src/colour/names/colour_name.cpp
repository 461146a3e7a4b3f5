#include "colour/names/colour_name.h"

#include "colour/formats/formats.h"
#include "colour/srgb.h"

#include <cstdint>

namespace {

// Every boundary of the names, in Oklch (lightness 0..1, chroma, hue in
// degrees), as calibrated on what people call colours: the xkcd colour
// survey's colours named by one basic term with at most one of light, dark,
// pale, bright, deep, very light, very dark (61 colours; the test prints the
// agreement), then the names of the survey's other colours looked over.

// Below this chroma a colour has no hue: the survey's greys reach 0.009
// ("light grey", #D8DCD6) and its "very light pink" (#FFF4F2) has 0.012.
// Near black the eye sees less hue: below lightness 0.15 the bound rises
// by 0.3 for each unit darker, so that (0, 0, 2) is black and the survey's
// "very dark blue" (#000133, lightness 0.148) is blue.
constexpr double GreyChroma = 0.012;
constexpr double DarkLightness = 0.15, DarkGreyChromaRise = 0.3;

bool HasNoHue(const Oklch& o) {
    const double darker = o.lightness < DarkLightness ? DarkLightness - o.lightness : 0;
    return o.chroma < GreyChroma + DarkGreyChromaRise * darker;
}

// The greys by lightness: 0.24 is about #222222, 0.5 #5E5E5E, 0.75 #A9A9A9,
// 0.96 #F0F0F0 (the survey's "dark grey" has 0.34, its "grey" 0.67, its
// "light grey" 0.89).
constexpr double BlackBelow = 0.24, DarkGrayBelow = 0.5, GrayBelow = 0.75, LightGrayBelow = 0.96;

// Each hue word from its start angle to the next row's. The survey's colours
// place the turns: "deep pink" at 3.5 degrees and "dark pink" at 6 against
// "light red" at 24 (red from 12); "deep orange" at 40 against "red" at 29;
// "orange" at 49 and #FFA500 at 71 against "dark yellow" at 97; "yellow" at
// 110 against "green" at 139 to 144; "pale blue" at 196; "blue" at 263
// against "purple" at 308 to 322 (#800080 at 328); "bright pink" at 347.
// With each the lightness and chroma of sRGB's most saturated colour of
// that hue (its cusp), against which a colour is dark, light or vivid.
struct HueRow {
    std::int16_t start;
    const char* words;
    float cuspLightness;
    float cuspChroma;
};
constexpr HueRow Hues[] = {
    {12, "red", 0.635f, 0.25f},           {36, "reddish orange", 0.684f, 0.21f},
    {44, "orange", 0.75f, 0.18f},         {76, "yellowish orange", 0.84f, 0.17f},
    {88, "yellow", 0.96f, 0.2f},          {118, "yellowish green", 0.92f, 0.23f},
    {132, "green", 0.875f, 0.27f},        {165, "bluish green", 0.89f, 0.18f},
    {185, "greenish blue", 0.9f, 0.155f}, {200, "blue", 0.81f, 0.15f},
    {235, "blue", 0.68f, 0.18f},          {255, "blue", 0.5f, 0.27f},
    {268, "purplish blue", 0.48f, 0.29f}, {285, "bluish purple", 0.52f, 0.29f},
    {298, "purple", 0.6f, 0.3f},          {326, "reddish purple", 0.68f, 0.31f},
    {337, "pink", 0.66f, 0.27f},
};
constexpr HueRow Red = Hues[0];
constexpr HueRow ReddishPurple = Hues[15];
constexpr HueRow Pink = Hues[16];
// Brown is a dark or dull orange (or a dark red): the survey's browns lie at
// 30 to 81 degrees with chroma 0.054 to 0.094 and lightness up to 0.79,
// where its oranges have chroma 0.14 and more. Olive is a dark yellow.
constexpr HueRow Brown = {0, "brown", 0.42f, 0.13f};
constexpr HueRow Olive = {0, "olive", 0.55f, 0.13f};
constexpr double DullChroma = 0.13;

const HueRow& RowOf(double hue) {
    const HueRow* row = &Hues[std::size(Hues) - 1]; // below 12 degrees: pink
    for (const HueRow& r : Hues) {
        if (hue >= r.start) {
            row = &r;
        }
    }
    return *row;
}

// Where a word depends on lightness and chroma as well as on hue.
const HueRow& HueOf(const Oklch& o) {
    const double l = o.lightness, h = o.hue;
    const bool pinkTurn = h >= Pink.start || h < Red.start;
    if (pinkTurn && l < 0.5) {
        return h >= 350 || h < Red.start ? Red : ReddishPurple; // dark pinks: maroon, plum
    }
    if (h >= Red.start && h < 36 && l > 0.8) {
        return Pink; // a light red
    }
    if (o.chroma < DullChroma &&
        ((h >= 22 && h < 36 && l < 0.45) || (h >= 36 && h < 88 && l < 0.82))) {
        return Brown;
    }
    if (h >= 88 && h < 125 && l < 0.65) {
        return Olive;
    }
    return RowOf(h);
}

// The word for lightness and saturation, against the hue's cusp: below a
// fifth of the cusp's chroma a colour is grayish (pale when light); under
// the cusp's lightness dark, then very dark below 40 % of it (deep where
// the chroma is strong); over it light, then very light, by how far toward
// white (pale where the chroma is weak); near it vivid at three quarters of
// the cusp's chroma.
std::string_view ModifierOf(const Oklch& o, const HueRow& row) {
    const double saturation = o.chroma / row.cuspChroma;
    const double cusp = row.cuspLightness;
    const double depth = o.lightness / cusp;                 // under the cusp: 0 black, 1 the cusp
    const double height = (o.lightness - cusp) / (1 - cusp); // over it: 0 the cusp, 1 white
    const bool vivid = saturation > 0.75 && row.start != 0;  // brown and olive are never vivid
    if (saturation < 0.22) {
        if (height > 0) {
            return height > 0.35 ? "pale" : "grayish";
        }
        return depth < 0.6 ? "dark grayish" : "grayish";
    }
    if (height <= 0) {
        if (depth < 0.4) {
            return "very dark";
        }
        if (depth < 0.7) {
            return saturation > 0.6 ? "deep" : "dark";
        }
        return vivid ? "vivid" : "";
    }
    if (height > 0.8) {
        return "very light";
    }
    if (height > 0.25) {
        return saturation < 0.45 ? "pale" : "light";
    }
    return vivid ? "vivid" : "";
}

std::string_view GreyNameOf(double lightness) {
    if (lightness < BlackBelow) {
        return "black";
    }
    if (lightness < DarkGrayBelow) {
        return "dark gray";
    }
    if (lightness < GrayBelow) {
        return "gray";
    }
    return lightness < LightGrayBelow ? "light gray" : "white";
}

// The CSS named colours, one spelling each: their names in one run of text,
// each after the first as the rest after the letters it shares with the name
// before it; and a table of those counts and the colours.
#define KEYWORD(shared, rest, r, g, b) rest "\0"
constexpr char KeywordRests[] =
#include "colour/names/css_keywords.inc"
    ;
#undef KEYWORD
#define KEYWORD(shared, rest, r, g, b) {shared, r, g, b},
constexpr std::uint8_t KeywordRows[][4] = {
#include "colour/names/css_keywords.inc"
};
#undef KEYWORD

// The name of the keyword at an index, spelled out from the first.
FormatText KeywordName(std::size_t index) {
    std::array<char, FormatText::Capacity> name{};
    const char* rest = KeywordRests;
    for (std::size_t i = 0; i <= index; ++i) {
        std::size_t at = KeywordRows[i][0];
        for (; *rest != '\0' && at < name.size(); ++rest) {
            name[at++] = *rest;
        }
        ++rest;
        if (i == index) {
            FormatText text;
            text.Put({name.data(), at});
            return text;
        }
    }
    return {};
}

// Each keyword in Oklab, worked out before the program's own code runs (so
// no thread can race to fill it), into memory the program's file does not
// carry; from the channels decoded here, not from the table of srgb.cpp,
// which may not be filled yet.
std::array<Oklab, std::size(KeywordRows)> KeywordLabs;

struct FillKeywordLabs {
    FillKeywordLabs() {
        for (std::size_t i = 0; i < KeywordLabs.size(); ++i) {
            const std::uint8_t* row = KeywordRows[i];
            KeywordLabs[i] =
                OklabOfLight({DecodedLinear(row[1]), DecodedLinear(row[2]), DecodedLinear(row[3])});
        }
    }
} const Filled;

} // namespace

FormatText NameOf(const Colour& colour) {
    const Oklch o = OklchOf(colour);
    FormatText name;
    if (HasNoHue(o)) {
        name.Put(GreyNameOf(o.lightness));
        return name;
    }
    const HueRow& row = HueOf(o);
    const std::string_view modifier = ModifierOf(o, row);
    std::string_view hue = row.words;
    if (modifier.ends_with('h')) {
        // Grayish (the only modifiers ending so): "grayish orange", not
        // "grayish reddish orange".
        hue.remove_prefix(hue.rfind(' ') + 1);
    }
    if (!modifier.empty()) {
        name.Put(modifier);
        name.Put(" ");
    }
    name.Put(hue);
    return name;
}

Keyword NearestKeyword(const Colour& colour) {
    const Oklab lab = OklabOf(colour);
    std::size_t nearest = 0;
    double least = 0;
    for (std::size_t i = 0; i < KeywordLabs.size(); ++i) {
        const Oklab& k = KeywordLabs[i];
        const double dl = k.lightness - lab.lightness, da = k.a - lab.a, db = k.b - lab.b;
        const double distance = dl * dl + da * da + db * db;
        if (i == 0 || distance < least) {
            nearest = i;
            least = distance;
        }
    }
    const std::uint8_t* row = KeywordRows[nearest];
    return {KeywordName(nearest), Colour{row[1], row[2], row[3]} == colour};
}
