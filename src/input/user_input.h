// The user's input beyond the button's own click: the keyboard focus, the drag
// from Start/Stop that picks a pixel, the arrow keys that nudge the pointer,
// and the keys and wheel that choose the area a reading averages.
#pragma once

#include <windows.h>

// Hands the keyboard focus to Start/Stop, so that the space bar toggles. Run
// whenever the main window itself receives the focus (activation, a restore)
// and on a click on its background or a label.
void FocusStartStop();

// Makes Start/Stop pick by dragging and nudge with the arrow keys (it has the
// keyboard focus whenever a display field has not). Run once, after the
// button is created.
void WatchStartStopButton();

// Start/Stop is a radio button, and a radio button that is not checked
// clicks itself whenever it receives the focus (so that the arrow keys choose
// in a group): each activation of the window would freeze or resume. True
// while such a click is under way: only the user's click or space toggles.
bool IsFocusClick();
