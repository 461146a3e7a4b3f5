// The one command that freezes and resumes the readout, whichever way the
// user asks: a click on Start/Stop or space on it, a drag's release, the
// freeze key. Each is sent to the main window, which carries it out on the
// UI thread, where the mode lives (the button's caption).
#pragma once

#include "colour/colour.h"

#include <windows.h>

// The message that carries the command: wParam says which, lParam points at
// the Pick to freeze.
inline constexpr UINT FreezeCommandMessage = WM_APP + 3;
inline constexpr WPARAM ToggleCommand = 0;
inline constexpr WPARAM PickCommand = 1;

// A pixel read where the user pointed.
using Pick = ScreenPixel;

// Live: freezes the colour the fields show. Frozen: resumes.
void ToggleFreeze();

// Shows the picked pixel in the fields and freezes it, whether the readout
// was live or frozen.
void FreezePick(const Pick& pick);
