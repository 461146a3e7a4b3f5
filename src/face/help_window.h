// The window of keys and help: every key and gesture Huepeek answers, grouped,
// with what each does, then the version, the licence and where to read more.
// Plain static text, so a screen reader reads it. It is topmost with Huepeek,
// owned by the main window (so it goes with it), laid out at its monitor's
// DPI, and one of Huepeek's own windows, which no reading measures. Escape,
// Enter or its close box closes it.
#pragma once

#include <windows.h>

// Opens it beside the main window, at the main window's DPI; if it is open
// already, brings it to the front.
void ShowHelpWindow();

// Closes it, if open.
void CloseHelpWindow();
