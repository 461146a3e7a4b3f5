// Checks the colour maths against the references themselves, run in the
// same test run: tests/reference/oracles.mjs (npm's apca-w3 0.1.9 and
// colorjs.io, by node) and tests/reference/views.py (Debian's
// python3-colorspacious) print the reference's values a line each, and this
// reads them from its standard input and compares ours.
//
//   oracle_check apca       lines "text r g b  background r g b  Lc"
//   oracle_check deltaeok   lines "r g b  r g b  deltaEOK"
//   oracle_check views      lines "r g b  protanopia r g b  deuteranopia r g b",
//                           each view encoded sRGB from 0 to 1 before clipping
//   oracle_check view-bytes protanopia|deuteranopia
//                           writes our view of every one of the 16,777,216
//                           colours, red fastest, as three bytes each
//
// Prints what it compared and how far apart the two were; exits 1 if any
// value is off.
#include "colour/contrast/apca.h"
#include "colour/contrast/colour_vision.h"
#include "colour/srgb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr double Tolerance = 1e-9;

// Reads one line of numbers; false at the end of the input or on a line
// that does not hold exactly `count` of them.
bool ReadLine(double* values, int count, bool& malformed) {
    char line[512];
    if (!std::fgets(line, sizeof line, stdin)) {
        return false;
    }
    char* at = line;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        values[i] = std::strtod(at, &end);
        if (end == at) {
            malformed = true;
            return false;
        }
        at = end;
    }
    return true;
}

bool ToColour(const double* v, Colour& colour) {
    for (int i = 0; i < 3; ++i) {
        if (v[i] < 0 || v[i] > 255 || v[i] != std::floor(v[i])) {
            return false;
        }
    }
    colour = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
              static_cast<std::uint8_t>(v[2])};
    return true;
}

void PrintColour(const Colour& c) {
    std::printf("(%d, %d, %d)", c.red, c.green, c.blue);
}

// The tally of one comparison: how many, how many off, the largest gap.
struct Tally {
    long compared = 0;
    long off = 0;
    double largestGap = 0;
    void Gap(double gap) { largestGap = std::max(largestGap, gap); }
};

int Finish(const char* what, const Tally& tally, bool malformed, long minimum) {
    if (malformed) {
        std::printf("%s: a line of the reference could not be read\n", what);
        return 1;
    }
    std::printf("%s: %ld compared, %ld off the reference, largest difference %.3g\n", what,
                tally.compared, tally.off, tally.largestGap);
    if (tally.compared < minimum) {
        std::printf("%s: fewer than %ld compared\n", what, minimum);
        return 1;
    }
    return tally.off == 0 ? 0 : 1;
}

// A value of each pair of colours, a line "r g b  r g b  value" each: ours
// within 1e-9 of the reference's; and where a figure is shown of it
// (`shown`), that figure the reference's cut toward zero.
template <class Ours>
int CheckPairs(const char* what, long minimum, Ours ours, std::int32_t (*shown)(double)) {
    Tally tally;
    long nearWhole = 0;
    bool malformed = false;
    double v[7];
    while (ReadLine(v, 7, malformed)) {
        Colour a;
        Colour b;
        if (!ToColour(v, a) || !ToColour(v + 3, b)) {
            malformed = true;
            break;
        }
        const double value = ours(a, b);
        const double gap = std::fabs(value - v[6]);
        tally.Gap(gap);
        ++tally.compared;
        if (shown != nullptr && v[6] != 0 && std::fabs(v[6] - std::round(v[6])) < Tolerance) {
            ++nearWhole; // where a cut could go either way
        }
        const bool cutApart =
            shown != nullptr && shown(value) != static_cast<std::int32_t>(std::trunc(v[6]));
        if ((gap > Tolerance || cutApart) && ++tally.off <= 10) {
            PrintColour(a);
            std::printf(" and ");
            PrintColour(b);
            std::printf(": %.17g, the reference %.17g\n", value, v[6]);
        }
    }
    if (shown != nullptr) {
        std::printf("%s: %ld with a reference within 1e-9 of a whole number\n", what, nearWhole);
    }
    return Finish(what, tally, malformed, minimum);
}

// APCA: text on background, the Lc shown being the reference's cut toward zero.
int CheckApca() {
    return CheckPairs(
        "apca", 1000000,
        [](const Colour& text, const Colour& background) {
            return ApcaContrast(ApcaLuminance(text), ApcaLuminance(background));
        },
        TruncatedLc);
}

// deltaEOK: ours over 100 against colorjs.io's.
int CheckDeltaEok() {
    return CheckPairs(
        "deltaeok", 100000,
        [](const Colour& a, const Colour& b) { return OklabDistance(a, b) / 100; }, nullptr);
}

std::uint8_t Rounded(double encoded) {
    const double clipped = std::clamp(encoded, 0.0, 1.0);
    return static_cast<std::uint8_t>(std::floor(clipped * 255 + 0.5));
}

// Where an exact value lies within 1e-9 of a rounding edge of 8 bits, two
// exact computations may round it to neighbours: such channels are listed
// and counted apart rather than compared.
bool AtARoundingEdge(double encoded) {
    const double scaled = encoded * 255;
    return encoded > 0 && encoded < 1 && std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-9 * 255;
}

// The views: the same 8-bit colour for every one, and the encoded value
// within 1e-9 of colorspacious's where it lies inside the screen's range.
int CheckViews() {
    Tally tally;
    long atEdges = 0;
    bool malformed = false;
    double v[9];
    while (ReadLine(v, 9, malformed)) {
        Colour colour;
        if (!ToColour(v, colour)) {
            malformed = true;
            break;
        }
        ++tally.compared;
        const ColourVision visions[2] = {ColourVision::Protanopia, ColourVision::Deuteranopia};
        for (int k = 0; k < 2; ++k) {
            const double* expected = v + 3 + 3 * k;
            const Colour view = SimulatedView(colour, visions[k]);
            const std::array<double, 3> light = SimulatedLight(colour, visions[k]);
            const std::uint8_t channels[3] = {view.red, view.green, view.blue};
            bool off = false;
            for (std::size_t i = 0; i < 3; ++i) {
                if (AtARoundingEdge(expected[i])) {
                    ++atEdges;
                    PrintColour(colour);
                    std::printf(" lies within 1e-9 of a rounding edge in channel %zu\n", i);
                    continue;
                }
                if (expected[i] > 0 && expected[i] < 1) {
                    const double gap = std::fabs(EncodedOf(light[i]) - expected[i]);
                    tally.Gap(gap);
                    off = off || gap > Tolerance;
                }
                off = off || channels[i] != Rounded(expected[i]);
            }
            if (off && ++tally.off <= 10) {
                PrintColour(colour);
                std::printf(" as %s sees it: ", k == 0 ? "protanopia" : "deuteranopia");
                PrintColour(view);
                std::printf(", the reference (%.17g, %.17g, %.17g)\n", expected[0], expected[1],
                            expected[2]);
            }
        }
    }
    std::printf("views: %ld channels within 1e-9 of a rounding edge\n", atEdges);
    return Finish("views", tally, malformed, 200000);
}

int WriteViewBytes(ColourVision vision) {
    std::vector<std::uint8_t> row(256 * 3);
    for (unsigned blue = 0; blue < 256; ++blue) {
        for (unsigned green = 0; green < 256; ++green) {
            for (unsigned red = 0; red < 256; ++red) {
                const Colour view =
                    SimulatedView({static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                   static_cast<std::uint8_t>(blue)},
                                  vision);
                row[3 * red] = view.red;
                row[3 * red + 1] = view.green;
                row[3 * red + 2] = view.blue;
            }
            if (std::fwrite(row.data(), 1, row.size(), stdout) != row.size()) {
                return 1;
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "apca") == 0) {
        return CheckApca();
    }
    if (std::strcmp(mode, "deltaeok") == 0) {
        return CheckDeltaEok();
    }
    if (std::strcmp(mode, "views") == 0) {
        return CheckViews();
    }
    if (std::strcmp(mode, "view-bytes") == 0 && argc > 2) {
        if (std::strcmp(argv[2], "protanopia") == 0) {
            return WriteViewBytes(ColourVision::Protanopia);
        }
        if (std::strcmp(argv[2], "deuteranopia") == 0) {
            return WriteViewBytes(ColourVision::Deuteranopia);
        }
    }
    std::fprintf(stderr, "usage: oracle_check apca|deltaeok|views|view-bytes <vision>\n");
    return 2;
}
