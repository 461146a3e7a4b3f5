#include "colour/formats/formats.h"

#include "colour/formats/read_back.h"
#include "colour/srgb.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = double[3][3];

// CSS Color 4's matrices (as in its sample code and colorjs.io): linear sRGB
// to XYZ (D65), XYZ to the LMS cone response, and the cube roots of LMS to Oklab.
constexpr Matrix LinearSrgbToXyz = {{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                                    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                                    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}};
constexpr Matrix XyzToLms = {{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                             {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                             {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}};
// Bradford's adaptation from D65 to D50, and XYZ (D65) to linear Display P3.
constexpr Matrix D65ToD50 = {{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                             {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                             {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}};
constexpr Matrix XyzToLinearP3 = {{2.493496911941425, -0.9313836179191239, -0.40271078445071684},
                                  {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
                                  {0.03584583024378447, -0.07617238926804182, 0.9568845240076872}};
// D50's white, as CSS Color 4 takes it from its chromaticity (0.3457, 0.3585).
constexpr double D50White[] = {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585};
constexpr Matrix LmsToOklab = {{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                               {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                               {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}};

std::array<double, 3> Times(const Matrix& m, const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

constexpr double Pi = 3.14159265358979323846;

// Lightness, chroma and hue (in degrees, from 0 to 360) from a lightness and
// the two axes of Lab or Oklab; a grey has no chroma, and no hue to speak of.
std::array<double, 3> PolarOf(double lightness, double a, double b, const Colour& c) {
    if (c.red == c.green && c.green == c.blue) {
        return {lightness, 0, 0};
    }
    const double hue = std::atan2(b, a) * (180 / Pi);
    return {lightness, std::sqrt(a * a + b * b), hue < 0 ? hue + 360 : hue};
}

std::int32_t PowerOfTen(int decimals) {
    std::int32_t p = 1;
    for (int i = 0; i < decimals; ++i) {
        p *= 10;
    }
    return p;
}

// The value in units of 10^-decimals, rounded to the nearest. Stored first:
// on x87 (the 32-bit program) a product kept in a register carries more bits.
std::int32_t Units(double value, int decimals) {
    const volatile double scaled = value * static_cast<double>(PowerOfTen(decimals));
    return static_cast<std::int32_t>(std::floor(scaled + 0.5));
}

// Rounded half up, n / d for n >= 0, d > 0.
std::int32_t RoundedQuotient(std::int32_t n, std::int32_t d) {
    return (2 * n + d) / (2 * d);
}

// "#RRGGBB" after the lead's "#" (or "#AA" with alpha first).
void PutHex(FormatText& text, const Colour& c, std::string_view lead) {
    constexpr char Digits[] = "0123456789ABCDEF";
    text.Put(lead);
    for (const std::uint8_t v : {c.red, c.green, c.blue}) {
        text.Put(Digits[v >> 4]);
        text.Put(Digits[v & 0xf]);
    }
}

void PutNumbers(FormatText& text, const Colour& c) {
    text.PutFixed(c.red, 0);
    text.Put(", ");
    text.PutFixed(c.green, 0);
    text.Put(", ");
    text.PutFixed(c.blue, 0);
}

// The largest and smallest channel, and the hue in units of 10^-decimals of
// a degree (0 for a grey), in whole-number arithmetic, so every digit is
// exactly rounded (half up) on any processor.
struct HueParts {
    std::int32_t most = 0;
    std::int32_t least = 0;
    std::int32_t hue = 0;
};

HueParts HueOf(const Colour& c, int decimals) {
    const std::int32_t r = c.red, g = c.green, b = c.blue;
    HueParts parts = {std::max({r, g, b}), std::min({r, g, b}), 0};
    const std::int32_t range = parts.most - parts.least;
    if (range != 0) {
        // Sixty degrees per unit of (the other two's difference) / range,
        // counted from red, green or blue, whichever is largest: 60 times
        // this, over range, is the hue.
        std::int32_t sixths = 0;
        if (parts.most == r) {
            sixths = (g - b) + (g < b ? 6 * range : 0);
        } else if (parts.most == g) {
            sixths = (b - r) + 2 * range;
        } else {
            sixths = (r - g) + 4 * range;
        }
        const std::int32_t turn = 360 * PowerOfTen(decimals);
        parts.hue = RoundedQuotient(60 * sixths * PowerOfTen(decimals), range) % turn;
    }
    return parts;
}

// A share of 255 as a percentage with one decimal, in tenths.
std::int32_t PercentTenths(std::int32_t part) {
    return RoundedQuotient(1000 * part, 255);
}

// "hsb(30, 79.1%, 33.7%)": saturation the range over the largest channel,
// brightness the largest channel.
void PutHsb(FormatText& text, const Colour& c) {
    const HueParts h = HueOf(c, 1);
    text.Put("hsb(");
    text.PutFixed(h.hue, 1);
    text.Put(", ");
    text.PutFixed(h.most == 0 ? 0 : RoundedQuotient(1000 * (h.most - h.least), h.most), 1);
    text.Put("%, ");
    text.PutFixed(PercentTenths(h.most), 1);
    text.Put("%)");
}

// "hwb(30 7.1% 66.3%)": whiteness the smallest channel, blackness what the
// largest lacks of 255.
void PutHwb(FormatText& text, const Colour& c) {
    const HueParts h = HueOf(c, 1);
    text.Put("hwb(");
    text.PutFixed(h.hue, 1);
    text.Put(' ');
    text.PutFixed(PercentTenths(h.least), 1);
    text.Put("% ");
    text.PutFixed(PercentTenths(255 - h.most), 1);
    text.Put("%)");
}

// "0.337, 0.204, 0.071, 1.0": each channel over 255 to three decimals (two
// are too few: 0.005 of 255 is more than a step), with alpha; a whole
// number keeps ".0", so that every one reads as a float.
void PutFloats(FormatText& text, const Colour& c) {
    const std::uint8_t values[] = {c.red, c.green, c.blue, 255};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        if (i > 0) {
            text.Put(", ");
        }
        const std::int32_t thousandths = RoundedQuotient(1000 * values[i], 255);
        text.PutFixed(thousandths, 3);
        if (thousandths % 1000 == 0) {
            text.Put(".0");
        }
    }
}

// The formats of three numbers: what each text starts with, the default
// decimals of each number (the fewest with which the nearest text of every
// colour reads back exactly), and whether the first is a percentage.
struct ThreeNumberFormat {
    ColourFormat format;
    const char* lead;
    NumberDecimals decimals;
    bool percent;
};
constexpr ThreeNumberFormat ThreeNumberFormats[] = {
    {ColourFormat::Oklch, "oklch(", {2, 5, 2}, true},
    {ColourFormat::Lab, "lab(", {2, 2, 2}, false},
    {ColourFormat::Lch, "lch(", {2, 2, 2}, false},
    {ColourFormat::DisplayP3, "color(display-p3 ", {4, 4, 4}, false}};

const ThreeNumberFormat& ThreeNumberFormatOf(ColourFormat format) {
    for (const ThreeNumberFormat& f : ThreeNumberFormats) {
        if (f.format == format) {
            return f;
        }
    }
    return ThreeNumberFormats[0];
}

std::array<double, 3> ThreeNumbersOf(ColourFormat format, const Colour& c) {
    if (format == ColourFormat::Oklch) {
        const Oklch o = OklchOf(c);
        return {o.lightness * 100, o.chroma, o.hue};
    }
    if (format == ColourFormat::DisplayP3) {
        return DisplayP3Of(c);
    }
    const Lab lab = LabOf(c);
    if (format == ColourFormat::Lab) {
        return {lab.lightness, lab.a, lab.b};
    }
    return PolarOf(lab.lightness, lab.a, lab.b, c);
}

using Units3 = std::array<std::int32_t, 3>;

// The numbers a text of these units gives.
std::array<double, 3> ValuesOf(const Units3& units, const NumberDecimals& decimals) {
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        values[i] = units[i] / static_cast<double>(PowerOfTen(decimals[i]));
    }
    return values;
}

// Firefox does CSS Color 4's arithmetic in float, and its channels land
// within a thousandth of a step of the exact ones; Chromium's within 0.002 of
// a step of the model's (the most seen in each). Texts keep ten and twenty
// times that clear of every rounding edge.
constexpr double FloatMargin = 0.01;
constexpr double ChromiumMargin = 0.02;
// Chromium's lab() is modelled less closely: its channels land up to 0.06
// of a step below the model's (a dark red beside a bright green, the most
// seen), so lab() and lch() texts keep 0.1 of a step clear in its model.
constexpr double ChromiumLabMargin = 0.1;

// Whether CSS Color 4's arithmetic (as Firefox does it) and Chromium's both
// paint the text of these numbers as the colour.
bool EveryEngineReadsBack(ColourFormat format, const std::array<double, 3>& v, const Colour& c) {
    const bool lab = format == ColourFormat::Lab || format == ColourFormat::Lch;
    return RoundsTo(CssReadBack(format, v), c, FloatMargin) &&
           RoundsTo(ChromiumReadBack(format, v), c, lab ? ChromiumLabMargin : ChromiumMargin);
}

Units3 RoundedUnits(ColourFormat format, const Colour& c, const NumberDecimals& decimals) {
    const std::array<double, 3> numbers = ThreeNumbersOf(format, c);
    return {Units(numbers[0], decimals[0]), Units(numbers[1], decimals[1]),
            Units(numbers[2], decimals[2])};
}

FormatText WrittenThreeNumbers(ColourFormat format, Units3 units, const NumberDecimals& decimals) {
    if (format == ColourFormat::Lch || format == ColourFormat::Oklch) {
        const std::int32_t turn = 360 * PowerOfTen(decimals[2]);
        units[2] = (units[2] % turn + turn) % turn; // 360 is 0, and -0.01 is 359.99
    }
    const ThreeNumberFormat& written = ThreeNumberFormatOf(format);
    FormatText text;
    text.Put(written.lead);
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            text.Put(i == 1 && written.percent ? "% " : " ");
        }
        text.PutFixed(units[i], decimals[i]);
    }
    text.Put(')');
    return text;
}

} // namespace

NumberDecimals DefaultDecimals(ColourFormat format) {
    return ThreeNumberFormatOf(format).decimals;
}

FormatText NearestThreeNumberText(ColourFormat format, const Colour& c, NumberDecimals decimals) {
    return WrittenThreeNumbers(format, RoundedUnits(format, c, decimals), decimals);
}

FormatText ThreeNumberText(ColourFormat format, const Colour& c, NumberDecimals decimals) {
    const Units3 rounded = RoundedUnits(format, c, decimals);
    Units3 best = rounded;
    if (!EveryEngineReadsBack(format, ValuesOf(rounded, decimals), c)) {
        std::int32_t bestDistance = -1;
        constexpr std::int32_t Reach = 2;
        for (std::int32_t d0 = -Reach; d0 <= Reach; ++d0) {
            for (std::int32_t d1 = -Reach; d1 <= Reach; ++d1) {
                for (std::int32_t d2 = -Reach; d2 <= Reach; ++d2) {
                    const Units3 u = {rounded[0] + d0, rounded[1] + d1, rounded[2] + d2};
                    const std::int32_t distance = d0 * d0 + d1 * d1 + d2 * d2;
                    if ((bestDistance < 0 || distance < bestDistance) &&
                        EveryEngineReadsBack(format, ValuesOf(u, decimals), c)) {
                        best = u;
                        bestDistance = distance;
                    }
                }
            }
        }
    }
    return WrittenThreeNumbers(format, best, decimals);
}

FormatText HslText(const Colour& c, HslDecimals decimals) {
    const HueParts h = HueOf(c, decimals.hue);
    const std::int32_t range = h.most - h.least, sum = h.most + h.least;
    const std::int32_t hue = h.hue; // in units of the last decimal
    const std::int32_t saturation =
        range == 0 ? 0
                   : RoundedQuotient(100 * PowerOfTen(decimals.saturation) * range,
                                     std::min(sum, 510 - sum));
    const std::int32_t lightness = RoundedQuotient(100 * PowerOfTen(decimals.lightness) * sum, 510);
    FormatText text;
    text.Put("hsl(");
    text.PutFixed(hue, decimals.hue);
    text.Put(", ");
    text.PutFixed(saturation, decimals.saturation);
    text.Put("%, ");
    text.PutFixed(lightness, decimals.lightness);
    text.Put("%)");
    return text;
}

void FormatText::PutFixed(std::int32_t units, int decimals) {
    if (units < 0) {
        Put('-');
        units = -units;
    }
    const std::int32_t scale = PowerOfTen(decimals);
    std::int32_t whole = units / scale, fraction = units % scale;
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0) {
        Put(digits[--count]);
    }
    if (fraction == 0) {
        return;
    }
    while (fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    Put('.');
    for (std::int32_t place = PowerOfTen(decimals - 1); place > 0; place /= 10) {
        Put(static_cast<char>('0' + fraction / place % 10));
    }
}

Oklab OklabOf(const Colour& c) {
    return OklabOfLight({LinearOf(c.red), LinearOf(c.green), LinearOf(c.blue)});
}

Oklab OklabOfLight(const std::array<double, 3>& linear) {
    std::array<double, 3> lms = Times(XyzToLms, Times(LinearSrgbToXyz, linear));
    for (double& v : lms) {
        v = std::cbrt(v);
    }
    const std::array<double, 3> lab = Times(LmsToOklab, lms);
    return {lab[0], lab[1], lab[2]};
}

Lab LabOf(const Colour& c) {
    const std::array<double, 3> xyz = Times(
        D65ToD50, Times(LinearSrgbToXyz, {LinearOf(c.red), LinearOf(c.green), LinearOf(c.blue)}));
    // CIE's cube root with its straight segment near black.
    constexpr double Epsilon = 216.0 / 24389, Kappa = 24389.0 / 27;
    std::array<double, 3> f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double relative = xyz[i] / D50White[i];
        f[i] = relative > Epsilon ? std::cbrt(relative) : (Kappa * relative + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

std::array<double, 3> DisplayP3Of(const Colour& c) {
    std::array<double, 3> p3 =
        Times(XyzToLinearP3,
              Times(LinearSrgbToXyz, {LinearOf(c.red), LinearOf(c.green), LinearOf(c.blue)}));
    for (double& v : p3) {
        v = EncodedOf(v); // the same transfer as sRGB's
    }
    return p3;
}

Oklch OklchOf(const Colour& c) {
    const Oklab lab = OklabOf(c);
    const std::array<double, 3> polar = PolarOf(lab.lightness, lab.a, lab.b, c);
    return {polar[0], polar[1], polar[2]};
}

const char* FormatName(ColourFormat format) {
    static constexpr const char* Names[] = {"hex",     "rgb()",      "hsl()", "oklch()",
                                            "numbers", "HSB",        "hwb()", "lab()",
                                            "lch()",   "display-p3", "ARGB",  "floats"};
    return Names[static_cast<int>(format)];
}

FormatText FormatColour(ColourFormat format, const Colour& colour) {
    FormatText text;
    switch (format) {
    case ColourFormat::Hex:
        PutHex(text, colour, "#");
        break;
    case ColourFormat::Rgb:
        text.Put("rgb(");
        PutNumbers(text, colour);
        text.Put(')');
        break;
    case ColourFormat::Hsl:
        return HslText(colour);
    case ColourFormat::Numbers:
        PutNumbers(text, colour);
        break;
    case ColourFormat::Hsb:
        PutHsb(text, colour);
        break;
    case ColourFormat::Hwb:
        PutHwb(text, colour);
        break;
    case ColourFormat::Oklch:
    case ColourFormat::Lab:
    case ColourFormat::Lch:
    case ColourFormat::DisplayP3:
        return ThreeNumberText(format, colour, DefaultDecimals(format));
    case ColourFormat::Argb:
        PutHex(text, colour, "#FF");
        break;
    case ColourFormat::Floats:
        PutFloats(text, colour);
        break;
    }
    return text;
}
