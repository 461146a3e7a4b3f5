// The freeze key: pressed in any program, it freezes the colour under the
// pointer, read at that moment, or resumes, as space does on Start/Stop. It
// does not activate Huepeek or move the pointer, so the other program keeps
// its menu open and its hover state.
#pragma once

#include <windows.h>

// Registers the first free key of Win+Shift+F and Ctrl+Alt+Shift+F for the
// whole system, on the main window. Where neither can be had, a sign says so
// for a few seconds; space, clicks and drags work as ever. Run once, after
// the main window is placed.
void RegisterFreezeKey();

// The handler of WM_HOTKEY on the main window.
void OnFreezeKey();

// While the pointer rests on Start/Stop: a hint naming the key.
void ShowFreezeKeyHint();
void HideFreezeKeyHint();
