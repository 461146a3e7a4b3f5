// The menu of the colour shown: a right click anywhere on Huepeek's window,
// Shift+F10 or the Menu key. Its first items copy the colour in each format,
// each showing the very text it copies; below them the recent picks, each a
// swatch of its colour and its #RRGGBB, which freeze Huepeek on that colour.
#pragma once

#include <windows.h>

// Opens the menu at the screen point (from the keyboard: at the focused
// control) and carries out what is chosen. The colour is the one the fields
// show as it opens.
void ShowColourMenu(HWND window, POINT at, bool fromKeyboard);

// Makes a right click on a display field open the menu rather than the
// field's own. Run once, after the fields are made.
void WatchDisplayFields();
