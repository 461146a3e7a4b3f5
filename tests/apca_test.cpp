// APCA's lightness contrast against its reference, npm's apca-w3 0.1.9, and
// the Oklab distance against colorjs.io: known pairs, pairs near black and
// white, around the soft clamp near black, equal pairs and random ones
// (tests/reference/contrast_table.mjs made the table).
#include "colour/contrast/apca.h"
#include "colour/contrast/colour_vision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct ContrastReference {
    Colour text;
    Colour background;
    double lc;       // apca-w3's APCAcontrast(sRGBtoY(text), sRGBtoY(background))
    double deltaEok; // colorjs.io's deltaE(..., "OK")
};

const std::vector<ContrastReference> References = {
#include "reference/contrast_table.inc"
};

double LcOf(const Colour& text, const Colour& background) {
    return ApcaContrast(ApcaLuminance(text), ApcaLuminance(background));
}

TEST(Apca, EveryPairIsTheReferencesToTheLastDigitsAndItsCutToo) {
    ASSERT_GE(References.size(), 1400u);
    int nearAWholeNumber = 0;
    for (const ContrastReference& pair : References) {
        const double lc = LcOf(pair.text, pair.background);
        EXPECT_NEAR(lc, pair.lc, 1e-9) << int{pair.text.red} << " on " << int{pair.background.red};
        EXPECT_EQ(TruncatedLc(lc), static_cast<std::int32_t>(std::trunc(pair.lc)));
        if (pair.lc != 0 && std::fabs(pair.lc - std::round(pair.lc)) < 1e-9) {
            ++nearAWholeNumber; // where the cut could go either way
        }
    }
    EXPECT_EQ(nearAWholeNumber, 0);
}

// Signed as the reference gives it, cut toward zero, never rounded up.
TEST(Apca, KnownPairsAreSignedAndCutTowardZero) {
    struct Case {
        Colour text;
        Colour background;
        std::int32_t lc;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {255, 255, 255}, 106}, Case{{255, 255, 255}, {0, 0, 0}, -107},
          Case{{136, 136, 136}, {255, 255, 255}, 63}, Case{{18, 52, 86}, {18, 52, 86}, 0}}) {
        EXPECT_EQ(TruncatedLc(LcOf(c.text, c.background)), c.lc);
    }
    EXPECT_EQ(TruncatedLc(-59.99), -59);
    EXPECT_EQ(TruncatedLc(74.999), 74);
}

TEST(Apca, TheUseIsJudgedOnLcItselfInEitherPolarity) {
    struct Case {
        double lc;
        ApcaUse use;
    };
    for (const Case& c :
         {Case{90, ApcaUse::PreferredBody}, Case{-89.999, ApcaUse::BodyText},
          Case{75, ApcaUse::BodyText}, Case{74.99, ApcaUse::ContentText},
          Case{-60, ApcaUse::ContentText}, Case{59.9, ApcaUse::LargeText},
          Case{45, ApcaUse::LargeText}, Case{-44.9, ApcaUse::NonText}, Case{30, ApcaUse::NonText},
          Case{29.99, ApcaUse::Seen}, Case{-15, ApcaUse::Seen}, Case{14.99, ApcaUse::Invisible},
          Case{0, ApcaUse::Invisible}}) {
        EXPECT_EQ(ApcaUseOf(c.lc), c.use) << c.lc;
    }
}

TEST(Apca, OutOfRangeLuminanceGivesZeroAsTheReferenceDoes) {
    EXPECT_EQ(ApcaContrast(-0.1, 1), 0);
    EXPECT_EQ(ApcaContrast(0.5, 1.2), 0);
    EXPECT_EQ(ApcaContrast(std::nan(""), 1), 0);
}

TEST(OklabDistance, IsColorjsDeltaEokTimes100) {
    for (const ContrastReference& pair : References) {
        EXPECT_NEAR(OklabDistance(pair.text, pair.background) / 100, pair.deltaEok, 1e-9);
    }
}

} // namespace
