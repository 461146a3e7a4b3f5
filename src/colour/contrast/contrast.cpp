#include "colour/contrast/contrast.h"

#include "colour/srgb.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr const char* LevelName(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::Aaa:
        return "AAA";
    case ContrastLevel::Aa:
        return "AA";
    case ContrastLevel::AaLarge:
        return "AA large";
    case ContrastLevel::Fails:
        break;
    }
    return "fails";
}

} // namespace

double RelativeLuminance(const Colour& colour) {
    return 0.2126 * LinearOf(colour.red) + 0.7152 * LinearOf(colour.green) +
           0.0722 * LinearOf(colour.blue);
}

double ContrastRatio(const Colour& a, const Colour& b) {
    // Each luminance rounded to a double before the two are compared: on x87
    // (the 32-bit program) a value kept in a register holds more bits than
    // one stored, and the ratio would depend on the order of the colours.
    const volatile double storedA = RelativeLuminance(a);
    const volatile double storedB = RelativeLuminance(b);
    const double la = storedA;
    const double lb = storedB;
    // (L + 0.05) scaled by 20: the same ratio, and exact where it is whole
    // (21 for black on white, 1 for a colour on itself).
    const double lighter = 20 * (la > lb ? la : lb) + 1;
    const double darker = 20 * (la > lb ? lb : la) + 1;
    return lighter / darker;
}

ContrastLevel LevelOf(double ratio) {
    if (ratio >= 7) {
        return ContrastLevel::Aaa;
    }
    if (ratio >= 4.5) {
        return ContrastLevel::Aa;
    }
    return ratio >= 3 ? ContrastLevel::AaLarge : ContrastLevel::Fails;
}

std::int32_t TruncatedHundredths(double ratio) {
    // In a 64-bit significand, ratio * 100 is exact (53 bits times 7): a
    // product rounded in double could carry 4.4999... up to 450.
    static_assert(std::numeric_limits<long double>::digits >= 60);
    return static_cast<std::int32_t>(static_cast<long double>(ratio) * 100);
}

ContrastText ContrastTextOf(const Colour& a, const Colour& b) {
    const double ratio = ContrastRatio(a, b);
    const std::int32_t hundredths = TruncatedHundredths(ratio);
    ContrastText text;
    char* out = text.chars_.data();
    std::size_t at = 0;
    const auto put = [&](char c) { out[at++] = c; };
    if (hundredths >= 1000) {
        put(static_cast<char>('0' + hundredths / 1000));
    }
    put(static_cast<char>('0' + hundredths / 100 % 10));
    put('.');
    put(static_cast<char>('0' + hundredths / 10 % 10));
    put(static_cast<char>('0' + hundredths % 10));
    put(':');
    put('1');
    put('\n');
    const char* level = LevelName(LevelOf(ratio));
    std::memcpy(out + at, level, std::strlen(level) + 1);
    text.length_ = at + std::strlen(level);
    return text;
}
