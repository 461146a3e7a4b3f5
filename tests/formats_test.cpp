// The texts a colour is copied as: every one of the 16,777,216 colours in
// every format reads back as itself, by a reading-back written here apart
// from the formatting (CSS Color 4's conversion to sRGB, scaled by 255 and
// rounded); known colours give the texts that colorjs.io, the reference of
// CSS Color 4's editors, gives; and whole percents in hsl() would not do.
#include "colour/formats/formats.h"
#include "colour/formats/read_back.h"
#include "colour_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Up to four numbers, without a heap allocation: the check runs 84 million times.
struct Numbers {
    std::array<double, 4> values{};
    std::size_t count = 0;
    double operator[](std::size_t i) const { return values[i]; }
    std::size_t size() const { return count; }
    void push_back(double v) {
        if (count < values.size()) {
            values[count] = v;
        }
        ++count;
    }
};

// The numbers in a text, in order: each a run of digits with at most one
// point, after a minus sign or not, read as the nearest double (digits over
// a power of ten, both exact). The name of "color(display-p3 ...)" is no number.
Numbers NumbersIn(std::string_view text) {
    Numbers numbers;
    std::size_t i = text.starts_with("color(display-p3 ") ? 17 : 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const bool negative = i > 0 && text[i - 1] == '-';
        std::int64_t digits = 0, scale = 1;
        bool point = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '.' && !point) {
                point = true;
            } else if (c >= '0' && c <= '9') {
                digits = digits * 10 + (c - '0');
                scale *= point ? 10 : 1;
            } else {
                break;
            }
        }
        const double value = static_cast<double>(digits) / static_cast<double>(scale);
        numbers.push_back(negative ? -value : value);
    }
    return numbers;
}

// The bounds in linear light of each 8-bit channel value: v is what a light
// l reads back as (its sRGB encoding, times 255, rounded) exactly when
// Bounds[v] <= l < Bounds[v + 1]. Outside the gamut a value is clipped.
std::array<double, 257> MakeBounds() {
    std::array<double, 257> bounds{};
    bounds[0] = -INFINITY;
    bounds[256] = INFINITY;
    for (int v = 1; v < 256; ++v) {
        const long double c = (v - 0.5L) / 255;
        bounds[static_cast<std::size_t>(v)] =
            static_cast<double>(c <= 0.04045L ? c / 12.92L : std::pow((c + 0.055L) / 1.055L, 2.4L));
    }
    return bounds;
}
const std::array<double, 257> Bounds = MakeBounds();

std::uint8_t ChannelOfLight(double light) {
    std::size_t v = 0;
    for (std::size_t step = 128; step > 0; step /= 2) {
        if (v + step < 256 && Bounds[v + step] <= light) {
            v += step;
        }
    }
    return static_cast<std::uint8_t>(v);
}

std::uint8_t ChannelOfEncoded(double encoded) {
    const double v = std::floor(encoded * 255 + 0.5);
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// CSS Color 4: hsl() to sRGB, with saturation and lightness in percent.
Colour FromHsl(double hue, double saturation, double lightness) {
    const double s = saturation / 100, l = lightness / 100;
    const auto f = [&](double n) {
        double k = n + hue / 30;
        k = k >= 12 ? k - 12 : k; // (n + hue / 30) mod 12, for hue in [0, 360)
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {ChannelOfEncoded(f(0)), ChannelOfEncoded(f(8)), ChannelOfEncoded(f(4))};
}

// HSB (HSV), as design tools define it: brightness the largest channel,
// saturation the range over it, with saturation and brightness in percent.
Colour FromHsb(double hue, double saturation, double brightness) {
    const double s = saturation / 100, v = brightness / 100;
    const auto f = [&](double n) {
        double k = n + hue / 60;
        k = k >= 6 ? k - 6 : k; // (n + hue / 60) mod 6, for hue in [0, 360)
        return v - v * s * std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    return {ChannelOfEncoded(f(5)), ChannelOfEncoded(f(3)), ChannelOfEncoded(f(1))};
}

// CSS Color 4: hwb() to sRGB, by way of the pure hue hsl(h, 100%, 50%).
Colour FromHwb(double hue, double whiteness, double blackness) {
    const double w = whiteness / 100, b = blackness / 100;
    if (w + b >= 1) {
        const std::uint8_t grey = ChannelOfEncoded(w / (w + b));
        return {grey, grey, grey};
    }
    const auto f = [&](double n) {
        double k = n + hue / 30;
        k = k >= 12 ? k - 12 : k;
        const double pure = 0.5 - 0.5 * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
        return pure * (1 - w - b) + w;
    };
    return {ChannelOfEncoded(f(0)), ChannelOfEncoded(f(8)), ChannelOfEncoded(f(4))};
}

// CSS Color 4: oklch() to Oklab, to LMS, to XYZ (D65), to linear sRGB.
Colour FromOklch(double lightnessPercent, double chroma, double hue) {
    constexpr double Pi = 3.14159265358979323846;
    const double L = lightnessPercent / 100;
    const double a = chroma * std::cos(hue * Pi / 180), b = chroma * std::sin(hue * Pi / 180);
    const double l_ = L + 0.3963377773761749 * a + 0.2158037573099136 * b;
    const double m_ = L - 0.1055613458156586 * a - 0.0638541728258133 * b;
    const double s_ = L - 0.0894841775298119 * a - 1.2914855480194092 * b;
    const double l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
    const double x = 1.2268798758459243 * l - 0.5578149944602171 * m + 0.2813910456659647 * s;
    const double y = -0.0405757452148008 * l + 1.1122868032803170 * m - 0.0717110580655164 * s;
    const double z = -0.0763729366746601 * l - 0.4214933324022432 * m + 1.5869240198367816 * s;
    const double red = 3.2409699419045226 * x - 1.537383177570094 * y - 0.4986107602930034 * z;
    const double green = -0.9692436362808796 * x + 1.8759675015077202 * y + 0.04155505740717559 * z;
    const double blue = 0.05563007969699366 * x - 0.20397695888897652 * y + 1.0569715142428786 * z;
    return {ChannelOfLight(red), ChannelOfLight(green), ChannelOfLight(blue)};
}

using Vector = std::array<double, 3>;
Vector Times(const double (&m)[3][3], const Vector& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// CSS Color 4: XYZ (D65) to linear sRGB, as rationals, and the colour it names.
Colour FromXyzD65(const Vector& xyz) {
    constexpr double ToSrgb[3][3] = {{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                     {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                     {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}};
    const Vector light = Times(ToSrgb, xyz);
    return {ChannelOfLight(light[0]), ChannelOfLight(light[1]), ChannelOfLight(light[2])};
}

// CSS Color 4: lab() to XYZ (D50), to XYZ (D65) by Bradford's transform.
Colour FromLab(double lightness, double a, double b) {
    constexpr double Kappa = 24389.0 / 27, Epsilon = 216.0 / 24389;
    const double f1 = (lightness + 16) / 116, f0 = a / 500 + f1, f2 = f1 - b / 200;
    const auto cube = [&](double f) {
        return f * f * f > Epsilon ? f * f * f : (116 * f - 16) / Kappa;
    };
    const Vector d50 = {cube(f0) * 0.3457 / 0.3585,
                        lightness > Kappa * Epsilon ? f1 * f1 * f1 : lightness / Kappa,
                        cube(f2) * (1 - 0.3457 - 0.3585) / 0.3585};
    constexpr double D50ToD65[3][3] = {
        {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
        {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
        {0.012314014864481998, -0.020507649298898964, 1.330365926242124}};
    return FromXyzD65(Times(D50ToD65, d50));
}

Colour FromLch(double lightness, double chroma, double hue) {
    constexpr double Pi = 3.14159265358979323846;
    return FromLab(lightness, chroma * std::cos(hue * Pi / 180), chroma * std::sin(hue * Pi / 180));
}

// CSS Color 4: color(display-p3 r g b), decoded as sRGB is, to XYZ (D65).
Colour FromDisplayP3(double red, double green, double blue) {
    const auto decoded = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    constexpr double ToXyz[3][3] = {{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                                    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                                    {0.0, 32229.0 / 714400, 5220557.0 / 5000800}};
    return FromXyzD65(Times(ToXyz, {decoded(red), decoded(green), decoded(blue)}));
}

Colour FromHex(std::string_view text) {
    const auto digit = [&](std::size_t i) {
        const char c = text[i];
        return c <= '9' ? c - '0' : c - 'A' + 10;
    };
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(digit(i) * 16 + digit(i + 1));
    };
    return {byte(1), byte(3), byte(5)};
}

// The colour a text names, by its form; black with a failure if it names none.
Colour ReadBack(std::string_view text) {
    const Numbers n = NumbersIn(text);
    const auto channels = [&] {
        return Colour{static_cast<std::uint8_t>(n[0]), static_cast<std::uint8_t>(n[1]),
                      static_cast<std::uint8_t>(n[2])};
    };
    if (text.size() == 7 && text[0] == '#') {
        return FromHex(text);
    }
    if (text.size() == 9 && text.starts_with("#FF")) { // #AARRGGBB, opaque
        return FromHex(text.substr(2));
    }
    if (n.size() == 4 && n[3] == 1) { // floats from 0 to 1, with alpha
        return {ChannelOfEncoded(n[0]), ChannelOfEncoded(n[1]), ChannelOfEncoded(n[2])};
    }
    if (n.size() != 3) {
        ADD_FAILURE() << "not three numbers: " << text;
        return {};
    }
    if (text.starts_with("hsl(")) {
        return FromHsl(n[0], n[1], n[2]);
    }
    if (text.starts_with("oklch(")) {
        return FromOklch(n[0], n[1], n[2]);
    }
    if (text.starts_with("hsb(")) {
        return FromHsb(n[0], n[1], n[2]);
    }
    if (text.starts_with("hwb(")) {
        return FromHwb(n[0], n[1], n[2]);
    }
    if (text.starts_with("lab(")) {
        return FromLab(n[0], n[1], n[2]);
    }
    if (text.starts_with("lch(")) {
        return FromLch(n[0], n[1], n[2]);
    }
    if (text.starts_with("color(display-p3 ")) {
        return FromDisplayP3(n[0], n[1], n[2]);
    }
    return channels(); // rgb() and the plain numbers
}

std::string Show(const Colour& c) {
    return std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue);
}

constexpr const char* NameOf(ColourFormat f) {
    switch (f) {
    case ColourFormat::Hex:
        return "hex";
    case ColourFormat::Rgb:
        return "rgb";
    case ColourFormat::Hsl:
        return "hsl";
    case ColourFormat::Oklch:
        return "oklch";
    case ColourFormat::Numbers:
        return "numbers";
    case ColourFormat::Hsb:
        return "hsb";
    case ColourFormat::Hwb:
        return "hwb";
    case ColourFormat::Lab:
        return "lab";
    case ColourFormat::Lch:
        return "lch";
    case ColourFormat::DisplayP3:
        return "display_p3";
    case ColourFormat::Argb:
        return "argb";
    case ColourFormat::Floats:
        break;
    }
    return "floats";
}

// What a canvas stores for a channel: clamped to 0..255, rounded half up.
std::uint8_t CanvasChannel(double value255) {
    return static_cast<std::uint8_t>(std::floor(std::clamp(value255, 0.0, 255.0) + 0.5));
}

// The colour Chromium paints for a text of a format, by the model of its arithmetic.
Colour InChromium(ColourFormat format, std::string_view text) {
    const Numbers n = NumbersIn(text);
    const Channels255 v = ChromiumReadBack(format, {n[0], n[1], n[2]});
    return {CanvasChannel(v[0]), CanvasChannel(v[1]), CanvasChannel(v[2])};
}

// The formats whose texts Chromium paints by arithmetic of its own.
bool ChromiumReadsItself(ColourFormat f) {
    return f == ColourFormat::Oklch || f == ColourFormat::Lab || f == ColourFormat::Lch ||
           f == ColourFormat::DisplayP3;
}

class EveryColourTest : public ::testing::TestWithParam<ColourFormat> {};

TEST_P(EveryColourTest, ReadsBackAsItself) {
    const ColourFormat format = GetParam();
    std::atomic<long> wrong{0};
    std::string firstWrong; // written only by the check that finds the first
    const std::uint64_t digest = SweepColours([&](std::uint32_t rgb, bool checked) {
        const Colour c = FromRgb(rgb);
        const FormatText text = FormatColour(format, c);
        if (checked && !(ReadBack(text.view()) == c) && wrong++ == 0) {
            firstWrong = Show(c) + " as " + std::string(text.view()) + " reads back as " +
                         Show(ReadBack(text.view()));
        }
        if (checked && ChromiumReadsItself(format) && !(InChromium(format, text.view()) == c) &&
            wrong++ == 0) {
            firstWrong = Show(c) + " as " + std::string(text.view()) + " paints " +
                         Show(InChromium(format, text.view())) + " in Chromium";
        }
        return TextDigest(rgb, text.view());
    });
    EXPECT_EQ(wrong.load(), 0) << firstWrong;
    const auto index = static_cast<std::size_t>(
        std::find(AllFormats.begin(), AllFormats.end(), format) - AllFormats.begin());
    EXPECT_TRUE(IsTheNativeDigest(digest, NativeDigests.formats[index], NameOf(format)));
}

INSTANTIATE_TEST_SUITE_P(AllColours, EveryColourTest, ::testing::ValuesIn(AllFormats),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

struct KnownCase {
    Colour colour;
    const char* hex;
    const char* rgb;
    const char* hsl;
    const char* oklch;
    const char* numbers;

    friend void PrintTo(const KnownCase& c, std::ostream* out) { *out << c.hex; }
};

class KnownColourTest : public ::testing::TestWithParam<KnownCase> {};

TEST_P(KnownColourTest, GivesTheReferenceTexts) {
    const KnownCase& c = GetParam();
    EXPECT_EQ(FormatColour(ColourFormat::Hex, c.colour).view(), c.hex);
    EXPECT_EQ(FormatColour(ColourFormat::Rgb, c.colour).view(), c.rgb);
    EXPECT_EQ(FormatColour(ColourFormat::Hsl, c.colour).view(), c.hsl);
    EXPECT_EQ(FormatColour(ColourFormat::Oklch, c.colour).view(), c.oklch);
    EXPECT_EQ(FormatColour(ColourFormat::Numbers, c.colour).view(), c.numbers);
}

// Made by tests/reference/format_table.mjs with colorjs.io: its hsl and
// oklch coordinates of each colour, rounded to the decimals Huepeek writes.
const KnownCase KnownColours[] = {
#include "reference/format_table.inc"
};

INSTANTIATE_TEST_SUITE_P(Reference, KnownColourTest, ::testing::ValuesIn(KnownColours),
                         [](const auto& param) { return std::string(param.param.hex + 1); });

// The more formats of a few colours, worked by hand from their definitions.
TEST(MoreFormatsTest, GiveTheTextsTheirDefinitionsGive) {
    struct Case {
        Colour colour;
        const char* hsb;
        const char* hwb;
        const char* argb;
        const char* floats;
    };
    const Case cases[] = {
        {{86, 52, 18},
         "hsb(30, 79.1%, 33.7%)",
         "hwb(30 7.1% 66.3%)",
         "#FF563412",
         "0.337, 0.204, 0.071, 1.0"},
        {{0, 0, 0}, "hsb(0, 0%, 0%)", "hwb(0 0% 100%)", "#FF000000", "0.0, 0.0, 0.0, 1.0"},
        {{255, 255, 255}, "hsb(0, 0%, 100%)", "hwb(0 100% 0%)", "#FFFFFFFF", "1.0, 1.0, 1.0, 1.0"},
        {{51, 102, 255},
         "hsb(225, 80%, 100%)",
         "hwb(225 20% 0%)",
         "#FF3366FF",
         "0.2, 0.4, 1.0, 1.0"},
        {{255, 0, 1},
         "hsb(359.8, 100%, 100%)",
         "hwb(359.8 0% 0%)",
         "#FFFF0001",
         "1.0, 0.0, 0.004, 1.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatColour(ColourFormat::Hsb, c.colour).view(), c.hsb);
        EXPECT_EQ(FormatColour(ColourFormat::Hwb, c.colour).view(), c.hwb);
        EXPECT_EQ(FormatColour(ColourFormat::Argb, c.colour).view(), c.argb);
        EXPECT_EQ(FormatColour(ColourFormat::Floats, c.colour).view(), c.floats);
    }
}

TEST(HslTest, WholePercentsWouldNameANeighbouringColour) {
    const Colour brown = {86, 52, 18};
    // What pickers that round to whole percents write, and what it names.
    EXPECT_EQ(HslText(brown, {1, 0, 0}).view(), "hsl(30, 65%, 20%)");
    EXPECT_EQ(ReadBack("hsl(30, 65%, 20%)"), (Colour{84, 51, 18}));
    EXPECT_EQ(FormatColour(ColourFormat::Hsl, brown).view(), "hsl(30, 65.4%, 20.4%)");
    EXPECT_EQ(ReadBack(FormatColour(ColourFormat::Hsl, brown).view()), brown);
}

// The first colour whose text, made by `format`, does not read back as itself.
template <class Format> std::string FirstColourLost(Format format) {
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const Colour c = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                const FormatText text = format(c);
                if (!(ReadBack(text.view()) == c)) {
                    return Show(c) + " as " + std::string(text.view());
                }
            }
        }
    }
    return "";
}

// With fewer decimals, the nearest texts of some colours name a neighbour.
// (Were neighbouring texts allowed as they are where an engine needs one,
// four decimals of chroma would do for every colour: the nearest text is the
// rule, and the last decimal is what lets it be the nearest.)
TEST(FewerDecimalsTest, OneFewerInAnyNumberLosesSomeColour) {
    const HslDecimals hsl;
    const std::array<HslDecimals, 3> fewerHsl = {{{hsl.hue - 1, hsl.saturation, hsl.lightness},
                                                  {hsl.hue, hsl.saturation - 1, hsl.lightness},
                                                  {hsl.hue, hsl.saturation, hsl.lightness - 1}}};
    for (const HslDecimals& d : fewerHsl) {
        EXPECT_NE(FirstColourLost([&](const Colour& c) { return HslText(c, d); }), "")
            << "hsl() with " << d.hue << ", " << d.saturation << " and " << d.lightness;
    }
    for (const ColourFormat format :
         {ColourFormat::Oklch, ColourFormat::Lab, ColourFormat::Lch, ColourFormat::DisplayP3}) {
        for (std::size_t i = 0; i < 3; ++i) {
            NumberDecimals fewer = DefaultDecimals(format);
            --fewer[i];
            EXPECT_NE(FirstColourLost([&](const Colour& c) {
                          return NearestThreeNumberText(format, c, fewer);
                      }),
                      "")
                << FormatName(format) << " with " << fewer[0] << ", " << fewer[1] << " and "
                << fewer[2];
        }
    }
    // The brown (86, 52, 18) with the customary 2, 3 and 2 decimals, and with
    // one fewer in each number: neighbours, not the brown.
    EXPECT_EQ(FormatColour(ColourFormat::Oklch, {86, 52, 18}).view(),
              "oklch(35.95% 0.06801 62.31)");
    EXPECT_EQ(ReadBack("oklch(35.9% 0.07 62.3)"), (Colour{87, 52, 16}));
    EXPECT_NE(ReadBack(ThreeNumberText(ColourFormat::Oklch, {86, 52, 18}, {1, 2, 1}).view()),
              (Colour{86, 52, 18}));
}

// Texts that Chromium 156 painted as another colour than CSS Color 4's
// arithmetic gives, and some it painted as the same (read back from its canvas).
struct ChromiumCase {
    const char* text;
    Colour css;
    Colour chromium;
};

class ChromiumModelTest : public ::testing::TestWithParam<ChromiumCase> {};

TEST_P(ChromiumModelTest, PaintsWhatChromiumPainted) {
    const ChromiumCase& c = GetParam();
    EXPECT_EQ(ReadBack(c.text), c.css) << c.text;
    EXPECT_EQ(InChromium(ColourFormat::Oklch, c.text), c.chromium) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Seen, ChromiumModelTest,
    ::testing::Values(ChromiumCase{"oklch(70.15% 0.22543 144.26)", {1, 192, 44}, {0, 192, 44}},
                      ChromiumCase{"oklch(85.49% 0.1779 165.47)", {8, 243, 179}, {7, 243, 179}},
                      ChromiumCase{"oklch(72.45% 0.24564 142.53)", {3, 201, 4}, {2, 201, 4}},
                      ChromiumCase{"oklch(86.96% 0.14784 198.01)", {1, 241, 247}, {0, 241, 247}},
                      ChromiumCase{"oklch(87.13% 0.25981 146.68)", {11, 255, 94}, {10, 255, 94}},
                      ChromiumCase{"oklch(49.19% 0.1747 257.19)", {2, 92, 193}, {2, 92, 193}},
                      ChromiumCase{"oklch(40.9% 0.16362 27.17)", {142, 5, 13}, {142, 5, 13}}));

TEST(FormatTextTest, DropsTrailingZerosAndAPointWithNothingAfterIt) {
    EXPECT_EQ(FormatColour(ColourFormat::Hsl, {255, 255, 255}).view(), "hsl(0, 0%, 100%)");
    EXPECT_EQ(FormatColour(ColourFormat::Oklch, {0, 0, 0}).view(), "oklch(0% 0 0)");
    EXPECT_EQ(FormatColour(ColourFormat::Oklch, {255, 255, 255}).view(), "oklch(100% 0 0)");
    FormatText text;
    text.PutFixed(12300, 3);
    text.Put(' ');
    text.PutFixed(5, 2);
    text.Put(' ');
    text.PutFixed(1000, 3);
    EXPECT_EQ(text.view(), "12.3 0.05 1");
}

} // namespace
