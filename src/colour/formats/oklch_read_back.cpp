#include "colour/formats/oklch_read_back.h"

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

// a times b, worked out as the program is built: one matrix in the program
// where the engines apply two in turn.
constexpr Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        }
    }
    return out;
}

constexpr double Pi = 3.14159265358979323846;

// Oklab (lightness, a, b) from the polar form.
Vector OklabOfPolar(double lightness, double chroma, double hue) {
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

// oklch() to sRGB by an engine's two matrices: Oklab to LMS, and LMS (cubed)
// to linear sRGB.
Channels255 ToSrgb(const Matrix& oklabToLms, const Matrix& lmsToLinearSrgb, double lightness,
                   double chroma, double hue) {
    const Vector lms = Cubed(Times(oklabToLms, OklabOfPolar(lightness, chroma, hue)));
    return Encoded255(Times(lmsToLinearSrgb, lms));
}

} // namespace

Channels255 CssOklchToSrgb(double lightness, double chroma, double hue) {
    constexpr Matrix LmsToLinearSrgb = Product(CssXyzToLinearSrgb, CssLmsToXyz);
    return ToSrgb(CssOklabToLms, LmsToLinearSrgb, lightness, chroma, hue);
}

Channels255 ChromiumOklchToSrgb(double lightness, double chroma, double hue) {
    constexpr Matrix LmsToLinearSrgb =
        Product(ChromiumXyzD50ToLinearSrgb, Product(ChromiumD65ToD50, ChromiumLmsToXyzD65));
    return ToSrgb(ChromiumOklabToLms, LmsToLinearSrgb, lightness, chroma, hue);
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
