#include "colour/formats/read_back.h"

#include "colour/srgb.h"

#include <cmath>
#include <cstddef>

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;
Vector Times(const Matrix& m, const Vector& v) {
    Vector out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

constexpr double Pi = 3.14159265358979323846;

// Lab or Oklab (lightness, a, b) from the polar form (lightness, chroma, hue).
Vector AxesOfPolar(double lightness, double chroma, double hue) {
    const double radians = hue * Pi / 180;
    return {lightness, chroma * std::cos(radians), chroma * std::sin(radians)};
}

Vector Cubed(Vector v) {
    for (double& x : v) {
        x = x * x * x;
    }
    return v;
}

// The sRGB encoding of each channel's light, on the 0..255 scale: below 0
// it is 0 and above 1 it is 255, as a canvas clamps.
Channels255 Encoded255(const Vector& linear) {
    return {255 * EncodedOf(linear[0]), 255 * EncodedOf(linear[1]), 255 * EncodedOf(linear[2])};
}

// CSS Color 4's matrices.
constexpr Matrix CssOklabToLms = {{{1, 0.3963377773761749, 0.2158037573099136},
                                   {1, -0.1055613458156586, -0.0638541728258133},
                                   {1, -0.0894841775298119, -1.2914855480194092}}};
constexpr Matrix CssLmsToXyz = {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                                 {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                                 {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix CssXyzToLinearSrgb = {
    {{3.2409699419045226, -1.537383177570094, -0.4986107602930034},
     {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
     {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}}};

// Chromium's, as the floats it computes them to: its Oklab to LMS matrix; the
// inverse of its XYZ (D65) to LMS matrix; skcms's Bradford adaptation from
// D65 (0.3127, 0.3290) to D50 (0.96422, 1, 0.82521); and the inverse of
// skcms's sRGB to XYZ (D50) matrix, whose entries are 0x6FA2 / 65536 and so on.
constexpr Matrix ChromiumOklabToLms = {{{1.0f, 0.396337777f, 0.215803757f},
                                        {1.0f, -0.105561346f, -0.0638541728f},
                                        {1.0f, -0.089484185f, -1.29148555f}}};
constexpr Matrix ChromiumLmsToXyzD65 = {{{1.22687995f, -0.557815015f, 0.281391054f},
                                         {-0.0405757651f, 1.11228681f, -0.0717110634f},
                                         {-0.0763729513f, -0.421493292f, 1.58692396f}}};
constexpr Matrix ChromiumD65ToD50 = {{{1.04785728f, 0.0229073241f, -0.0501622185f},
                                      {0.0295704473f, 0.990475655f, -0.0170615129f},
                                      {-0.00924047269f, 0.0150529221f, 0.751970947f}}};
constexpr Matrix ChromiumXyzD50ToLinearSrgb = {{{3.13411212f, -1.61739242f, -0.490633398f},
                                                {-0.978787303f, 1.91627955f, 0.0334547125f},
                                                {0.0719830468f, -0.228985846f, 1.40538514f}}};

// CSS Color 4's Bradford adaptation from D50 to D65, and Display P3's
// linear channels to XYZ (D65).
constexpr Matrix CssD50ToD65 = {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                                 {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                                 {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Matrix CssLinearP3ToXyz = {{{0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
                                      {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
                                      {0, 0.04511338185890264, 1.043944368900976}}};
// skcms's Display P3 to XYZ (D50).
constexpr Matrix ChromiumLinearP3ToXyzD50 = {{{0.515102f, 0.291965f, 0.157153f},
                                              {0.241182f, 0.692236f, 0.0665819f},
                                              {-0.00104941f, 0.0418818f, 0.784378f}}};

// CIE Lab to XYZ, relative to the white given.
Vector XyzOfLab(double lightness, double a, double b, const Vector& white) {
    constexpr double Kappa = 24389.0 / 27, Epsilon = 216.0 / 24389;
    const double fy = (lightness + 16) / 116, fx = a / 500 + fy, fz = fy - b / 200;
    const auto cube = [&](double f) {
        return f * f * f > Epsilon ? f * f * f : (116 * f - 16) / Kappa;
    };
    return {cube(fx) * white[0],
            (lightness > Kappa * Epsilon ? fy * fy * fy : lightness / Kappa) * white[1],
            cube(fz) * white[2]};
}

// The encoded channels decoded to light, by the sRGB curve Display P3 shares.
Vector Decoded(const Vector& encoded) {
    Vector light{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = encoded[i];
        light[i] = v <= 0.04045 ? v / 12.92 : std::exp(2.4 * std::log((v + 0.055) / 1.055));
    }
    return light;
}

// What an engine does, as its matrices: Oklab to LMS and LMS (cubed) to XYZ
// (D65); Lab's white; then from XYZ (D65), from Lab's XYZ (D50) and from
// Display P3's light, each to the XYZ it converts to linear sRGB from (D65 for
// CSS Color 4, D50 for Chromium; none where it is that XYZ already), and that
// last step.
struct Engine {
    const Matrix* oklabToLms;
    const Matrix* lmsToXyzD65;
    Vector labWhite;
    const Matrix* fromXyzD65;
    const Matrix* fromXyzD50;
    const Matrix* fromLinearP3;
    const Matrix* toLinearSrgb;
};
constexpr Engine Css = {&CssOklabToLms,
                        &CssLmsToXyz,
                        {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585},
                        nullptr,
                        &CssD50ToD65,
                        &CssLinearP3ToXyz,
                        &CssXyzToLinearSrgb};
constexpr Engine Chromium = {&ChromiumOklabToLms,
                             &ChromiumLmsToXyzD65,
                             {0.96422, 1, 0.82521},
                             &ChromiumD65ToD50,
                             nullptr,
                             &ChromiumLinearP3ToXyzD50,
                             &ChromiumXyzD50ToLinearSrgb};

Vector Through(const Matrix* m, const Vector& v) {
    return m != nullptr ? Times(*m, v) : v;
}

// Each of an engine's matrices applied in turn, as the engine applies them.
Channels255 ReadBack(const Engine& engine, ColourFormat format, Vector n) {
    if (format == ColourFormat::Oklch || format == ColourFormat::Lch) {
        n = AxesOfPolar(n[0], n[1], n[2]); // the hue's circle to the two axes
    }
    Vector xyz{};
    if (format == ColourFormat::Oklch) {
        n[0] /= 100; // a percentage
        xyz = Through(engine.fromXyzD65,
                      Times(*engine.lmsToXyzD65, Cubed(Times(*engine.oklabToLms, n))));
    } else if (format == ColourFormat::DisplayP3) {
        xyz = Times(*engine.fromLinearP3, Decoded(n));
    } else {
        xyz = Through(engine.fromXyzD50, XyzOfLab(n[0], n[1], n[2], engine.labWhite));
    }
    return Encoded255(Times(*engine.toLinearSrgb, xyz));
}

} // namespace

Channels255 CssReadBack(ColourFormat format, const std::array<double, 3>& numbers) {
    return ReadBack(Css, format, numbers);
}

Channels255 ChromiumReadBack(ColourFormat format, const std::array<double, 3>& numbers) {
    return ReadBack(Chromium, format, numbers);
}

bool RoundsTo(const Channels255& channels, const Colour& colour, double margin) {
    const std::array<std::uint8_t, 3> want = {colour.red, colour.green, colour.blue};
    for (std::size_t i = 0; i < 3; ++i) {
        // Below 0 paints 0 and above 255 paints 255: no margin on that side.
        const double low = want[i] == 0 ? -1e9 : want[i] - 0.5 + margin;
        const double high = want[i] == 255 ? 1e9 : want[i] + 0.5 - margin;
        if (!(channels[i] >= low && channels[i] < high)) {
            return false;
        }
    }
    return true;
}
