// Reading the pixel the user points at, at the moment they ask.
#pragma once

#include "shared/freeze_command.h"

#include <windows.h>

// The pixel at the point (physical pixels), read now. False where Huepeek's
// own window lies there, or if the screen could not be read.
bool ReadPickAt(POINT point, Pick& pick);

// The same under the pointer; false also where the loupe is or was a moment
// ago, whose picture the screen there may still show.
bool ReadPickUnderPointer(Pick& pick);
