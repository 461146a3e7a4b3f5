/*
 * Turns one sampled pixel into the fixed-buffer texts the display fields show. The pass also
 * yields the rounded RGB distance to a saved colour and the text for the averaged area.
 * LiveReadout decodes the pixel once and builds all seven field texts from the resulting Colour
 * through DecimalText and HexText. Distances go through DistanceFromSquares and RoundHalfUp. Every
 * text is written in place, with no heap, and always ends with a zero.
 */
#include "colour/readout.h"

#include <charconv>
#include <cmath>

// The buffer holds Capacity characters plus one, so the terminator still fits after the longest
// value, "-2147483648".
FieldText DecimalText(std::int32_t value) {
    FieldText text;
    auto result =
        std::to_chars(text.chars_.data(), text.chars_.data() + FieldText::Capacity, value);
    text.length_ = static_cast<std::size_t>(result.ptr - text.chars_.data());
    *result.ptr = '\0';
    return text;
}

// Writes hex with no padding and then raises a to f to upper case, so 255 gives "FF" and 10 gives
// "A".
FieldText HexText(std::uint32_t value) {
    FieldText text;
    auto result =
        std::to_chars(text.chars_.data(), text.chars_.data() + FieldText::Capacity, value, 16);
    text.length_ = static_cast<std::size_t>(result.ptr - text.chars_.data());
    *result.ptr = '\0';
    for (std::size_t i = 0; i < text.length_; ++i) {
        char& c = text.chars_[i];
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Always writes seven characters, padding each channel to two digits: red 200 becomes "C8" from
// its high nibble 12 and its low nibble 8.
FieldText ColourCode(const Colour& colour) {
    constexpr char Digits[] = "0123456789ABCDEF";
    FieldText text;
    text.chars_[0] = '#';
    std::size_t at = 1;
    for (const std::uint8_t v : {colour.red, colour.green, colour.blue}) {
        text.chars_[at++] = Digits[v >> 4];
        text.chars_[at++] = Digits[v & 0xf];
    }
    text.chars_[at] = '\0';
    text.length_ = at;
    return text;
}

Readout LiveReadout(const PixelBytes& pixel) {
    Readout readout;
    readout.colour = ColourOf(pixel);
    const Colour& c = readout.colour;
    // Packs the channels as 0x00BBGGRR. Red 1, green 2 and blue 3 give 1 + 512 + 196608 = 197121,
    // and the maximum of 16777215 fits an int32.
    const std::uint32_t combined = c.red + c.green * 256u + c.blue * 65536u;
    readout.texts = {DecimalText(c.red),
                     HexText(c.red),
                     DecimalText(c.green),
                     HexText(c.green),
                     DecimalText(c.blue),
                     HexText(c.blue),
                     DecimalText(static_cast<std::int32_t>(combined))};
    return readout;
}

std::int32_t ColourDistance(const PixelBytes& pixel, const Colour& saved) {
    // The pixel's bytes run blue, green, red. Differences of 3, 4 and 0 sum to 25, giving 5.
    const std::int32_t dr = pixel[2] - saved.red;
    const std::int32_t dg = pixel[1] - saved.green;
    const std::int32_t db = pixel[0] - saved.blue;
    return DistanceFromSquares(dr * dr + dg * dg + db * db);
}

std::int32_t DistanceFromSquares(std::int32_t sumOfSquares) {
    return RoundHalfUp(std::sqrt(static_cast<double>(sumOfSquares)));
}

PositionPair PositionTexts(std::int32_t x, std::int32_t y) {
    return {DecimalText(x), DecimalText(y)};
}

// Only the first digit of the fraction decides the rounding: 2.46 gives 2 and 2.5 gives 3. For a
// negative value d is at most zero, so the value is truncated.
std::int32_t RoundHalfUp(double x) {
    if (!std::isfinite(x)) {
        return 0;
    }
    const double t = std::trunc(x);
    const double f = x - t;
    const auto d = static_cast<std::int64_t>(f * 10.0f);
    const double rounded = d > 4 ? t + 1 : t;
    // Keep the low 32 bits without leaving the range a conversion can hold:
    // fmod is exact here, and every double beyond 2^53 is a whole number.
    double low = std::fmod(rounded, 4294967296.0);
    if (low < 0) {
        low += 4294967296.0;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

AreaText AreaTextOf(int side) {
    AreaText text;
    // Sides above 99 are refused because putSide writes two digits at most. "15 × 15 average"
    // takes 15 of the 24 wide characters.
    if (side <= 1 || side > 99) {
        return text;
    }
    std::size_t at = 0;
    const auto putSide = [&] {
        if (side >= 10) {
            text.chars_[at++] = static_cast<wchar_t>(L'0' + side / 10);
        }
        text.chars_[at++] = static_cast<wchar_t>(L'0' + side % 10);
    };
    putSide();
    for (const wchar_t c : std::wstring_view(L" \u00d7 ")) {
        text.chars_[at++] = c;
    }
    putSide();
    for (const wchar_t c : std::wstring_view(L" average")) {
        text.chars_[at++] = c;
    }
    text.length_ = at;
    return text;
}
