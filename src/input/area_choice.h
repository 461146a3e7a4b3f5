// Choosing the area a reading averages: the "+" and "-" keys while Huepeek is
// active, the mouse wheel during a drag from Start/Stop.
#pragma once

#include <windows.h>

// One step larger (steps > 0) or smaller, up to 15 x 15 and down to one
// pixel; says the new area in the window, and the next pass reads it.
void StepAreaSide(int steps);

// +1 for a "+" key (=/+ of the main keyboard, numpad +), -1 for a "-" key
// (-/_ of the main keyboard, numpad -), 0 for any other.
int AreaStepForKey(WPARAM key);
