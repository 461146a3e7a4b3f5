// The loupe: a small topmost window beside the pointer that shows the screen
// pixels around it magnified, so that the user sees which pixel a release or
// a nudge lands on. It shows only while the user picks (a drag from
// Start/Stop, or arrow-key nudges) and costs nothing otherwise.
#pragma once

#include <windows.h>

// Prepares the loupe for the main window being created. Its window, owned by
// the main window and gone with it, is made on the UI thread when the loupe
// is first shown.
void CreateLoupe(HWND owner);

// Shows the loupe for a drag: it follows the pointer until HideLoupe.
void ShowLoupeForDrag();

// Shows the loupe after a nudge has moved the pointer from `from` to `to`
// (physical pixels). It follows the keys' moves, and goes as soon as the
// pointer is anywhere the keys did not put it (the mouse moved it). During a
// drag it stays as it is.
void ShowLoupeForNudge(POINT from, POINT to);

// Hides the loupe, if shown.
void HideLoupe();

// Whether the loupe is shown for nudges (not for a drag).
bool LoupeShownForNudge();
