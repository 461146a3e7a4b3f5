// Reading the pixel the user points at, at the moment they ask.
#pragma once

#include "shared/freeze_command.h"

#include <windows.h>

// The pixel at the point (physical pixels), read now, or with an area larger
// than a pixel the area's average. False where Huepeek's own window lies at
// the point, or if the screen could not be read.
bool ReadPickAt(POINT point, Pick& pick);

// Whether the loupe is or was a moment ago over the area around the point,
// whose picture the screen there may still show.
bool LoupeLingersOverArea(POINT point);

// The same under the pointer; false also where the loupe lingers over the area.
bool ReadPickUnderPointer(Pick& pick);
