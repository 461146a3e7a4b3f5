/*
 * Builds the contrast menu's text lines for a pair of colours. Each function returns a new
 * FormatText. The WCAG line reuses ContrastTextOf, the APCA lines share LcText, and the distance
 * lines run each colour through the reader's simulation before measuring. ContrastReport calls
 * these in a fixed order, one line each.
 */
#include "colour/contrast/readers.h"

#include "colour/contrast/contrast.h"

#include <cmath>

namespace {

// "N.N" of a distance from 0 on, rounded to one decimal, which it always shows.
void PutTenths(FormatText& text, double value) {
    // Adding 0.5 and truncating rounds half up, but only for values of 0 or more: 2.96 gives 30.1,
    // which truncates to 30 and is written as "3.0".
    const auto tenths = static_cast<std::int32_t>(value * 10 + 0.5);
    text.PutFixed(tenths / 10, 0);
    text.Put('.');
    // The tenths digit is put by hand because PutFixed drops a fraction of zero.
    text.Put(static_cast<char>('0' + tenths % 10));
}

// "<lead>N<gap><use>", N the pair's Lc cut toward zero.
FormatText LcText(const Colour& text, const Colour& background, const char* lead, char gap) {
    const double lc = ApcaContrast(ApcaLuminance(text), ApcaLuminance(background));
    FormatText line;
    line.Put(lead);
    // The figure is cut toward zero, so −59.8 shows as −59. The use word still comes from the
    // exact lc.
    line.PutFixed(TruncatedLc(lc), 0);
    line.Put(gap);
    line.Put(ApcaUseWords(ApcaUseOf(lc)));
    return line;
}

} // namespace

const char* ApcaUseWords(ApcaUse use) {
    static constexpr const char* Words[] = {"invisible", "faint", "non-text", "large",
                                            "content",   "body",  "fluent"};
    // Indexed by the enum's value, so Words must keep ApcaUse's order, from Invisible up to
    // PreferredBody.
    return Words[static_cast<int>(use)];
}

FormatText WcagLine(const Colour& text, const Colour& background) {
    FormatText line;
    line.Put("WCAG 2 ");
    const ContrastText contrast = ContrastTextOf(text, background);
    for (const char c : contrast.view()) {
        // The newline before the level becomes a space, keeping the line whole: "4.49:1\nAA large"
        // becomes "WCAG 2 4.49:1 AA large".
        line.Put(c == '\n' ? ' ' : c);
    }
    return line;
}

FormatText ApcaLine(const Colour& text, const Colour& background) {
    return LcText(text, background, "APCA Lc ", ' ');
}

FormatText ApcaCornerText(const Colour& text, const Colour& background) {
    return LcText(text, background, "Lc ", '\n');
}

const char* ReaderName(Reader reader) {
    switch (reader) {
    case Reader::Protanopia:
        return "Protanopia";
    case Reader::Deuteranopia:
        return "Deuteranopia";
    case Reader::Normal:
        break;
    }
    return "Normal vision";
}

Colour SeenBy(const Colour& colour, Reader reader) {
    switch (reader) {
    case Reader::Protanopia:
        return SimulatedView(colour, ColourVision::Protanopia);
    case Reader::Deuteranopia:
        return SimulatedView(colour, ColourVision::Deuteranopia);
    case Reader::Normal:
        break;
    }
    return colour;
}

FormatText DistanceLine(const Colour& a, const Colour& b, Reader reader) {
    // Each colour is simulated and rounded to 8 bits before the distance is taken.
    const double distance = OklabDistance(SeenBy(a, reader), SeenBy(b, reader));
    FormatText line;
    line.Put(ReaderName(reader));
    line.Put(' ');
    PutTenths(line, distance);
    // The test uses the unrounded distance, so 1.96 prints "2.0" yet still says they look the
    // same.
    if (distance < LookTheSameBelow) {
        line.Put(", look the same");
    }
    return line;
}

std::array<FormatText, 5> ContrastReport(const Colour& text, const Colour& background) {
    return {WcagLine(text, background), ApcaLine(text, background),
            DistanceLine(text, background, Reader::Normal),
            DistanceLine(text, background, Reader::Protanopia),
            DistanceLine(text, background, Reader::Deuteranopia)};
}
