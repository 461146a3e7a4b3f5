// The colour in plain words, free of any window: a name people would use
// ("dark grayish blue", "vivid red", "light pink", "yellowish green"), and
// the nearest CSS named colour.
#pragma once

#include "colour/colour.h"
#include "colour/formats/formats.h"

#include <array>
#include <string_view>

// Lower case: for a colour without hue one of the grey names; else a hue word
// (a basic colour term, perhaps "-ish" another: "reddish orange", or brown,
// or olive), after a word for its lightness and saturation where it has one.
// Held in a FormatText, as the formats are.
FormatText NameOf(const Colour& colour);

// Every word a name is made of: a grey name alone, or a modifier (or none)
// and a hue word. Where the modifier says the colour is grayish, the hue
// word is its last word alone ("grayish orange", not "grayish reddish orange").
inline constexpr std::array<std::string_view, 5> GreyNames = {"black", "dark gray", "gray",
                                                              "light gray", "white"};
inline constexpr std::array<std::string_view, 9> Modifiers = {
    "very dark", "dark", "deep", "vivid", "light", "very light", "pale", "grayish", "dark grayish"};
inline constexpr std::array<std::string_view, 17> HueWords = {"red",           "reddish orange",
                                                              "orange",        "yellowish orange",
                                                              "yellow",        "yellowish green",
                                                              "green",         "bluish green",
                                                              "greenish blue", "blue",
                                                              "purplish blue", "bluish purple",
                                                              "purple",        "reddish purple",
                                                              "pink",          "brown",
                                                              "olive"};

// The CSS named colour nearest the colour in Oklab (the distance colorjs.io
// calls deltaEOK), and whether it is the keyword's own colour. Of two
// spellings of one colour, the keyword is gray (not grey), cyan (not aqua)
// and magenta (not fuchsia).
struct Keyword {
    FormatText name;
    bool exact = false;
};

Keyword NearestKeyword(const Colour& colour);
