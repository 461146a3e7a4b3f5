// What the colour menu says for every reader: the lines of the contrast
// report and the distances, with their words.
#include "colour/contrast/readers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The figures are apca-w3's and colorjs.io's for each pair (and, for the
// views, python3-colorspacious's colours).
TEST(Readers, TheReportHasALineForEachMeasureInOrder) {
    struct Case {
        Colour text;
        Colour background;
        const char* lines[5];
    };
    const Case cases[] = {
        {{0, 0, 0},
         {255, 255, 255},
         {"WCAG 2 21.00:1 AAA", "APCA Lc 106 fluent", "Normal vision 100.0", "Protanopia 100.0",
          "Deuteranopia 100.0"}},
        {{255, 255, 255},
         {0, 0, 0},
         {"WCAG 2 21.00:1 AAA", "APCA Lc -107 fluent", "Normal vision 100.0", "Protanopia 100.0",
          "Deuteranopia 100.0"}},
        // A red and a green of about the same lightness: far apart for normal
        // vision, close for both colour-blind readers, and no contrast to read.
        {{255, 40, 40},
         {40, 145, 40},
         {"WCAG 2 1.08:1 fails", "APCA Lc 0 invisible", "Normal vision 35.8", "Protanopia 10.4",
          "Deuteranopia 9.1"}},
        {{7, 7, 7},
         {119, 119, 119},
         {"WCAG 2 4.49:1 AA large", "APCA Lc 32 non-text", "Normal vision 44.1", "Protanopia 44.1",
          "Deuteranopia 44.1"}},
        {{128, 128, 128},
         {128, 128, 129},
         {"WCAG 2 1.00:1 fails", "APCA Lc 0 invisible", "Normal vision 0.2, look the same",
          "Protanopia 0.2, look the same", "Deuteranopia 0.2, look the same"}},
    };
    for (const Case& c : cases) {
        const std::array<FormatText, 5> report = ContrastReport(c.text, c.background);
        for (std::size_t i = 0; i < report.size(); ++i) {
            EXPECT_EQ(report[i].view(), c.lines[i]);
        }
    }
}

// The corner's APCA figure: Lc cut toward zero and signed as the reference
// gives it, its use judged on Lc itself (74.3 is not yet body text, 44.6 not
// yet large text), in words narrow enough for the field.
TEST(Readers, TheCornerShowsLcAndItsUseInAWordOrTwo) {
    struct Case {
        Colour text;
        Colour background;
        const char* shown;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, "Lc 106\nfluent"},
        {{255, 255, 255}, {0, 0, 0}, "Lc -107\nfluent"},
        {{92, 92, 92}, {255, 255, 255}, "Lc 83\nbody"},
        {{112, 112, 112}, {255, 255, 255}, "Lc 74\ncontent"},
        {{255, 255, 255}, {136, 136, 136}, "Lc -68\ncontent"},
        {{160, 160, 160}, {255, 255, 255}, "Lc 51\nlarge"},
        {{255, 0, 0}, {0, 255, 0}, "Lc 44\nnon-text"},
        {{220, 220, 220}, {255, 255, 255}, "Lc 18\nfaint"},
        {{245, 245, 245}, {255, 255, 255}, "Lc 0\ninvisible"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApcaCornerText(c.text, c.background).view(), c.shown);
    }
}

// What "vivid red" becomes: dark yellows and olives for both.
TEST(Readers, RedAsColourBlindReadersSeeIt) {
    EXPECT_EQ(SeenBy({255, 0, 0}, Reader::Normal), (Colour{255, 0, 0}));
    EXPECT_EQ(SeenBy({255, 0, 0}, Reader::Protanopia), (Colour{109, 95, 0}));
    EXPECT_EQ(SeenBy({255, 0, 0}, Reader::Deuteranopia), (Colour{163, 144, 0}));
}

} // namespace
