// The corner of Huepeek's window right of the combined value and below y:
// three static fields whose text a screen reader reads, under the signs. At
// the top the name of the colour the fields show, in words; below it, while
// frozen, the contrast of the frozen colour against the colour under the
// pointer, by WCAG 2 and beside it by APCA; while live, at the bottom right,
// the area a reading averages, when larger than a pixel.
#pragma once

#include "colour/colour.h"

#include <windows.h>

// Makes the three fields without a size (PlaceCornerFields places them), after
// the signs: the contrast field and the area field hidden, the name field
// shown and empty until a colour shows.
void CreateCornerFields(HWND parent);
// Every field at its place at the window's DPI, with the window's font.
void PlaceCornerFields();

// The name of the colour the fields now show: run when that colour changes.
void ShowName(const Colour& colour);
// The contrast of the frozen colour against the colour under the pointer:
// WCAG 2's and APCA's, with the frozen colour as the text.
void ShowContrast(const Colour& frozen, const Colour& under);
// Live: nothing to compare with, and the area's place its own again.
void HideContrast();
// The area a reading averages, named when larger than a pixel.
void ShowArea(int side);
