// The user's input beyond the button's own click: the keyboard focus, the drag
// from Start/Stop that picks a pixel, and the arrow keys that nudge the pointer.
#pragma once

#include <windows.h>

// Hands the keyboard focus to Start/Stop, so that the space bar toggles. Run
// whenever the main window itself receives the focus (activation, a restore)
// and on a click on its background or a label.
void FocusStartStop();

// Makes Start/Stop pick by dragging and nudge with the arrow keys. Run once,
// after the button is created.
void WatchStartStopButton();

// An arrow key (with or without Shift) moves the pointer by one physical
// screen pixel (ten with Shift), within the monitors. True if the key was one.
bool NudgeForKey(WPARAM key);
