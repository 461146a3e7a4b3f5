/*
 * Gives a signed lightness contrast between a text and a background colour: ApcaLuminance weights
 * each channel raised to the 2.4 power, ApcaContrast soft-clamps both luminances near black and
 * compares them with different exponents by polarity, and TruncatedLc and ApcaUseOf turn the
 * result into a whole number and a band of use.
 */
#include "colour/contrast/apca.h"

#include <cmath>

namespace {

// The reference's constants (apca-w3 0.1.9, SA98G).
constexpr double MainTrc = 2.4;
constexpr double RedCoefficient = 0.2126729;
constexpr double GreenCoefficient = 0.7151522;
constexpr double BlueCoefficient = 0.0721750;
constexpr double NormalBackground = 0.56;
constexpr double NormalText = 0.57;
constexpr double ReverseText = 0.62;
constexpr double ReverseBackground = 0.65;
constexpr double BlackThreshold = 0.022;
constexpr double BlackClamp = 1.414;
constexpr double Scale = 1.14; // dark on light and light on dark alike
constexpr double LowOffset = 0.027;
constexpr double DeltaYMinimum = 0.0005;
constexpr double LowClip = 0.1;

// Zero or negative x gives 0 instead of the NaN that log would give.
double Power(double x, double p) {
    return x > 0 ? std::exp(p * std::log(x)) : 0;
}

double ChannelY(std::uint8_t channel) {
    return Power(channel / 255.0, MainTrc);
}

// The soft clamp near black.
double Clamped(double y) {
    // Black, y = 0, becomes 0.022^1.414, about 0.0045; values above the threshold pass unchanged.
    return y > BlackThreshold ? y : y + Power(BlackThreshold - y, BlackClamp);
}

} // namespace

double ApcaLuminance(const Colour& colour) {
    return RedCoefficient * ChannelY(colour.red) + GreenCoefficient * ChannelY(colour.green) +
           BlueCoefficient * ChannelY(colour.blue);
}

double ApcaContrast(double textY, double backgroundY) {
    // Written with a negation so NaN inputs also give 0.
    if (!(textY >= 0 && backgroundY >= 0 && textY <= 1.1 && backgroundY <= 1.1)) {
        return 0;
    }
    const double text = Clamped(textY);
    const double background = Clamped(backgroundY);
    if (std::fabs(background - text) < DeltaYMinimum) {
        return 0;
    }
    if (background > text) { // dark text on a light background
        const double sapc = (Power(background, NormalBackground) - Power(text, NormalText)) * Scale;
        // Black text on white: text clamps to about 0.0045, sapc = (1 − 0.046) × 1.14 ≈ 1.087, so
        // Lc ≈ 106.
        return sapc < LowClip ? 0 : (sapc - LowOffset) * 100;
    }
    // light text on a dark background: negative
    const double sapc = (Power(background, ReverseBackground) - Power(text, ReverseText)) * Scale;
    return sapc > -LowClip ? 0 : (sapc + LowOffset) * 100;
}

std::int32_t TruncatedLc(double lc) {
    return static_cast<std::int32_t>(lc); // toward zero
}

// Only the size counts, so −62 and 62 both give ContentText.
ApcaUse ApcaUseOf(double lc) {
    const double size = std::fabs(lc);
    return size >= 90   ? ApcaUse::PreferredBody
           : size >= 75 ? ApcaUse::BodyText
           : size >= 60 ? ApcaUse::ContentText
           : size >= 45 ? ApcaUse::LargeText
           : size >= 30 ? ApcaUse::NonText
           : size >= 15 ? ApcaUse::Seen
                        : ApcaUse::Invisible;
}
