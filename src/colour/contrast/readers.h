// What a colour and a pair of colours mean for every reader, as the colour
// menu says it, free of any window: the pair's contrast by WCAG 2 and by
// APCA, the colour as protanopia and deuteranopia see it, and how far apart
// the pair is for normal vision and for each of the two.
#pragma once

#include "colour/contrast/apca.h"
#include "colour/colour.h"
#include "colour/contrast/colour_vision.h"
#include "colour/formats/formats.h"

#include <array>

// The use a pair allows at each of APCA's levels, in a word narrow enough
// for the corner, from APCA's own terms: "fluent" (from Lc 90, preferred for
// fluent reading of body text), "body" (75, body text), "content" (60, other
// content text), "large" (45, large text and headlines), "non-text" (30,
// also the least for any text), "faint" (15, the least a thing is seen at)
// and "invisible" (under 15).
const char* ApcaUseWords(ApcaUse use);

// "WCAG 2 4.49:1 AA large": the ratio truncated, and the level.
FormatText WcagLine(const Colour& text, const Colour& background);

// "APCA Lc -59 large": Lc cut toward zero, and its use.
FormatText ApcaLine(const Colour& text, const Colour& background);

// The same as the corner shows it beside the WCAG figure, narrow enough for
// its field: "Lc -59", then the use on a line of its own.
FormatText ApcaCornerText(const Colour& text, const Colour& background);

// The readers the colour menu speaks for, and their names there.
enum class Reader { Normal, Protanopia, Deuteranopia };
const char* ReaderName(Reader reader);

// The colour as the reader sees it (normal vision: as it is).
Colour SeenBy(const Colour& colour, Reader reader);

// "Protanopia 10.4": the pair's Oklab distance times 100, one decimal,
// between the 8-bit colours as the reader sees them; ", look the same" under
// CSS Color 4's just noticeable difference.
FormatText DistanceLine(const Colour& a, const Colour& b, Reader reader);

// The report of a pair for pasting into a review, a line each: WCAG 2, APCA,
// then the distance for normal vision, protanopia and deuteranopia.
std::array<FormatText, 5> ContrastReport(const Colour& text, const Colour& background);
