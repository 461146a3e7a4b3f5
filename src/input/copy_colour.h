// Ctrl+C on Start/Stop: the colour the fields show goes to the clipboard in
// the format chosen last from the colour menu ("#RRGGBB" until one is), and a
// sign in the corner right of RES says so for about a second, naming the
// format. The colour menu copies a colour in any format the same way. A
// copied colour becomes the newest of the recent picks.
#pragma once

#include "colour/formats/formats.h"

#include <windows.h>

#include <span>

// Copies the colour shown, if any. Another program may hold the clipboard
// open: then it tries again for a short while, from a timer of `window`'s
// that calls its own routine (whatever window it is), never blocking; if it
// still cannot have it, nothing is copied and no sign shows.
void CopyShownColour(HWND window);

// Copies the colour as the format's text, the same way; the sign says
// "Copied as <format>" and the text below.
void CopyColourAs(HWND window, ColourFormat format, const Colour& colour);
// The format Ctrl+C copies in from now on, in this run (nothing is saved).
void ChooseCopyFormat(ColourFormat format);
ColourFormat ChosenCopyFormat();
// Copies a text of the colour (its nearest CSS keyword, say) the same way.
void CopyText(HWND window, const Colour& colour, const FormatText& text);
// Copies lines about the colour (a report), each ended by CR LF but the
// last, the same way; the sign says "Copied" and `sign` (a text that lasts;
// null for a single line: the line itself). At most 12 lines.
void CopyLines(HWND window, const Colour& colour, std::span<const FormatText> lines,
               const char* sign);
