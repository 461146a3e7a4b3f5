// Showing the readout, on the UI thread: the latest pass the sampler handed
// over, and a pixel the user picked by dragging from Start/Stop.
#pragma once

#include "shared/freeze_command.h"

#include <windows.h>

// The handler of PassMessage: reads the mode from the button caption and
// writes the live texts (keeping their colour) or the frozen distance as the
// title, then x and y. Only the fields whose text would change are written.
void ApplyPass();

// Whether the UI thread is writing the readout into the fields right now.
bool ApplyingPass();

// Shows and freezes a picked pixel: its texts in the colour fields, the point
// in x and y, the caption "Start". Passes from then on measure the distance
// from it.
void ShowPick(const Pick& pick);
