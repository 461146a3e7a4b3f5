// Writes the texts of one format for a set of colours, as a script that a
// page of readback.html loads: CASES holds one line a colour, its hex digits
// (the colour the text must paint), a tab and the text.
//   format_texts <format> range <first> <count>
//   format_texts <format> sample <seed> <count>
// format: hex, rgb, hsl, oklch, numbers, hwb, hsb, argb, floats, lab, lch or display-p3.
// range: the colours first .. first + count - 1 in the order 0xRRGGBB.
// sample: half at random, half with one or two channels of at most 20 beside
// the other(s) at random (dark channels beside bright ones), seeded.
#include "colour/formats/formats.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Named {
    const char* name;
    ColourFormat format;
};
constexpr Named Formats[] = {
    {"hex", ColourFormat::Hex},         {"rgb", ColourFormat::Rgb},
    {"hsl", ColourFormat::Hsl},         {"oklch", ColourFormat::Oklch},
    {"numbers", ColourFormat::Numbers}, {"hwb", ColourFormat::Hwb},
    {"hsb", ColourFormat::Hsb},         {"argb", ColourFormat::Argb},
    {"floats", ColourFormat::Floats},   {"lab", ColourFormat::Lab},
    {"lch", ColourFormat::Lch},         {"display-p3", ColourFormat::DisplayP3}};

// splitmix64: small, seeded, the same on every machine.
std::uint64_t Next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t SampleColour(std::uint64_t& state, std::uint64_t index) {
    const std::uint64_t bits = Next(state);
    std::uint32_t rgb = static_cast<std::uint32_t>(bits & 0xFFFFFF);
    if (index % 2 == 1) {
        // One channel of 0..20, and every other time a second beside it; the
        // rest stay at random.
        const unsigned dark = static_cast<unsigned>((bits >> 24) % 3);
        const unsigned darkCount = 1 + static_cast<unsigned>((bits >> 26) & 1);
        for (unsigned k = 0; k < darkCount; ++k) {
            const unsigned channel = (dark + k) % 3;
            const auto value = static_cast<std::uint32_t>((bits >> (32 + 8 * k)) % 21);
            rgb = (rgb & ~(0xFFu << (8 * channel))) | (value << (8 * channel));
        }
    }
    return rgb;
}

} // namespace

int main(int argc, char** argv) {
    const Named* named = nullptr;
    for (const Named& n : Formats) {
        if (argc == 5 && std::strcmp(argv[1], n.name) == 0) {
            named = &n;
        }
    }
    const bool range = argc == 5 && std::strcmp(argv[2], "range") == 0;
    const bool sample = argc == 5 && std::strcmp(argv[2], "sample") == 0;
    if (named == nullptr || (!range && !sample)) {
        std::fprintf(stderr, "usage: format_texts <format> "
                             "<range first|sample seed> <count>\n");
        return 2;
    }
    std::uint64_t state = std::strtoull(argv[3], nullptr, 0);
    const std::uint64_t count = std::strtoull(argv[4], nullptr, 0);
    std::string out = "var CASES = `";
    out.reserve(static_cast<std::size_t>(count) * 48 + 32);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint32_t rgb =
            range ? static_cast<std::uint32_t>((state + i) & 0xFFFFFF) : SampleColour(state, i);
        const Colour colour{static_cast<std::uint8_t>(rgb >> 16),
                            static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X\t", static_cast<unsigned>(rgb));
        out += hex;
        out += FormatColour(named->format, colour).view();
        out += '\n';
    }
    out += "`;\n";
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
