// Reading the area around a point from the screen: one copy of its part on
// the monitors, then the average of the pixels that count.
#pragma once

#include "platform/monitors.h"
#include "platform/pixel_buffer.h"
#include "sampling/area.h"

#include <windows.h>

#include <memory>

// A buffer for the largest area; nullptr if the platform refuses it.
std::unique_ptr<PixelBuffer> CreateAreaBuffer();

// The average of the area of `side` around the point (physical pixels), read
// now into the buffer: the pixels on no monitor and those on Huepeek's own
// windows (the main window's rectangle as given, where the loupe is or
// lingers, a menu of its own) are left out. False if the screen could not be read.
bool ReadAreaAverage(PixelBuffer& buffer, POINT centre, int side, const MonitorList& monitors,
                     const ScreenRect& mainWindow, PixelBytes& average);

// Huepeek's main window as a screen rectangle in this thread's coordinates;
// empty if it cannot be had.
ScreenRect MainWindowPlace();
