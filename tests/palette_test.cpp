// The recent picks as palettes: the lines of each kind, newest first.
#include "colour/formats/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gathers the palette's lines as strings, so a whole palette compares with one EXPECT_EQ and
// prints readably when it differs.
std::vector<std::string> LinesOf(const PaletteText& palette) {
    std::vector<std::string> lines;
    for (const FormatText& line : palette.View()) {
        lines.emplace_back(line.view());
    }
    return lines;
}

// Every channel differs from the others and has two distinct hex digits, so a swapped channel or
// digit shows in the codes.
const std::vector<Colour> Picks = {{86, 52, 18}, {200, 10, 90}, {0, 255, 7}};

TEST(Palette, EachKindHasALineAPickNewestFirst) {
    EXPECT_EQ(LinesOf(PaletteOf(Picks, PaletteKind::CssProperties)),
              (std::vector<std::string>{"--pick-1: #563412;", "--pick-2: #C80A5A;",
                                        "--pick-3: #00FF07;"}));
    EXPECT_EQ(LinesOf(PaletteOf(Picks, PaletteKind::HexLines)),
              (std::vector<std::string>{"#563412", "#C80A5A", "#00FF07"}));
    // GIMP's own files align each number in three places.
    EXPECT_EQ(LinesOf(PaletteOf(Picks, PaletteKind::Gimp)),
              (std::vector<std::string>{"GIMP Palette", "Name: Huepeek picks", "#",
                                        " 86  52  18\t#563412", "200  10  90\t#C80A5A",
                                        "  0 255   7\t#00FF07"}));
}

// A GIMP palette carries three header lines, so eight picks give 11 lines and none give 3. Hex
// lines have no header, so no picks give nothing.
TEST(Palette, EightPicksFitEveryKindAndNoneGivesOnlyTheHeader) {
    const std::vector<Colour> eight(8, Colour{1, 2, 3});
    EXPECT_EQ(PaletteOf(eight, PaletteKind::Gimp).count, 11u);
    EXPECT_EQ(LinesOf(PaletteOf(eight, PaletteKind::CssProperties)).back(), "--pick-8: #010203;");
    EXPECT_EQ(PaletteOf({}, PaletteKind::HexLines).count, 0u);
    EXPECT_EQ(PaletteOf({}, PaletteKind::Gimp).count, 3u);
}

} // namespace
