// Signs: little windows of text over the empty corner of Huepeek's window,
// right of the combined value and below y, where they hide no reading. A sign
// is a child of the main window, so it always shows over it, drawn with it;
// it takes no click and never the focus, hides itself when its time is up,
// and counts as Huepeek's own window, which the readout never measures.
#pragma once

#include <windows.h>

class Sign {
  public:
    // Signs of one kind have a window class of this name of their own.
    explicit constexpr Sign(const char* className) : className_(className) {}
    Sign(const Sign&) = delete;
    Sign& operator=(const Sign&) = delete;

    // Makes the hidden window, a child of the main window being created,
    // without a size: Place puts it over the corner.
    void Create(HWND parent);
    // Shows the text for about `ms` milliseconds; nothing if the window
    // could not be made.
    void Show(const char* text, UINT ms);
    void Hide();
    // Over the empty corner at the window's DPI.
    void Place();

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const char* className_;
    HWND window_ = nullptr;
};

// "Copied #RRGGBB" after Ctrl+C.
extern Sign CopiedSign;
// At start, when no freeze key could be had.
extern Sign FreezeKeyNotice;
// While the pointer rests on Start/Stop: which key freezes from any program.
extern Sign FreezeKeyHint;

// Makes the signs, above every control made after them. Run once, while the
// main window is being created, after its 18 controls.
void CreateSigns(HWND parent);
// Every sign over the corner at the window's DPI: once made, and again after
// the window's DPI changed.
void PlaceSigns();
