// Where Huepeek's own windows are, asked from any thread: the readout and a
// pick never measure them.
#pragma once

#include "shared/loupe_trail.h"

#include <windows.h>

#include <array>
#include <span>

// Whether the window the platform sees at the screen point (in this thread's
// coordinates) is Huepeek's own: the main window, its frame, a control, a
// sign, the loupe, the window of keys and help, or a menu it has open; also a window destroyed as
// it is looked at (a closing menu), which no reading may take. A window of another program covering
// it there is not.
bool MainWindowAt(POINT point);

// On the UI thread: where the loupe is now and where it was a moment ago.
void PublishLoupeTrail(const LoupeTrail& trail);

// From any thread: whether the loupe lies at the point (physical pixels), or
// lay there a moment ago, so that the screen there may still show it. Once
// the loupe is hidden and has lingered nowhere for a while, this is one
// atomic load.
bool LoupeLingersAt(POINT point);
// The same for any pixel of the rectangle.
bool LoupeLingersOver(const ScreenRect& rect);

// The places of Huepeek's own windows that a reading of an area leaves out:
// the main window's rectangle (as given) and where the loupe is or lingers.
struct OwnPlaces {
    std::array<ScreenRect, 1 + LoupeTrail::Places + 4> rects{};
    std::size_t count = 0;
    std::span<const ScreenRect> View() const { return {rects.data(), count}; }
};

// From any thread, now.
OwnPlaces OwnPlacesNow(const ScreenRect& mainWindow);

// Whether a window of Huepeek's that may lie anywhere is open: a menu
// (MenuOpen) or the window of keys and help.
bool OwnPopupOpen();

// While one is open: adds the place of each such window that lies over the
// rectangle, as the platform shows it at the rectangle's corners. A menu or
// the help window is larger than any area both ways, so one that lies over
// part of it covers one of its corners.
void AddOwnPopupsOver(const ScreenRect& rect, OwnPlaces& places);
