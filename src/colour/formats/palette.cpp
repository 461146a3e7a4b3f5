/*
 * Builds a paste-ready palette from the picks: an optional GIMP header, then one line per pick in
 * the chosen kind, each carrying the pick's hex text. The line lambda hands out the next slot and
 * advances count, so the loop checks count against MostLines before each call and stops once every
 * line is filled.
 */
#include "colour/formats/palette.h"

namespace {

// The value right-aligned in three places.
void PutThreePlaces(FormatText& text, std::uint8_t value) {
    // Spaces pad the left, so 7 becomes "  7" and 86 becomes " 86".
    text.Put(value < 100 ? ' ' : static_cast<char>('0' + value / 100));
    text.Put(value < 10 ? ' ' : static_cast<char>('0' + value / 10 % 10));
    text.Put(static_cast<char>('0' + value % 10));
}

} // namespace

PaletteText PaletteOf(std::span<const Colour> picks, PaletteKind kind) {
    PaletteText palette;
    const auto line = [&]() -> FormatText& { return palette.lines[palette.count++]; };
    if (kind == PaletteKind::Gimp) {
        line().Put("GIMP Palette");
        line().Put("Name: Huepeek picks");
        line().Put("#");
    }
    for (std::size_t i = 0; i < picks.size() && palette.count < PaletteText::MostLines; ++i) {
        const FormatText hex = FormatColour(ColourFormat::Hex, picks[i]);
        FormatText& text = line();
        switch (kind) {
        case PaletteKind::CssProperties:
            text.Put("--pick-");
            // Numbered from 1 with no decimals, so the first pick is --pick-1.
            text.PutFixed(static_cast<std::int32_t>(i + 1), 0);
            text.Put(": ");
            text.Put(hex.view());
            text.Put(';');
            break;
        case PaletteKind::Gimp:
            PutThreePlaces(text, picks[i].red);
            text.Put(' ');
            PutThreePlaces(text, picks[i].green);
            text.Put(' ');
            PutThreePlaces(text, picks[i].blue);
            text.Put('\t');
            text.Put(hex.view());
            break;
        case PaletteKind::HexLines:
            text.Put(hex.view());
            break;
        }
    }
    return palette;
}
