// Physical pixels on scaled displays.
//
// On a display scaled to 125-200 %, a thread that is not DPI aware gets the
// pointer position, window rectangles and monitor rectangles in scaled
// coordinates, while a copy from the screen reads physical pixels. A thread
// that is per-monitor aware gets physical pixels throughout. Where the
// platform has no such call (before Windows 10 1607) nothing changes.
#pragma once

#include <windows.h>

// Makes this thread per-monitor aware (v2, else v1); returns its previous
// awareness context, or nullptr if it could not be changed.
HANDLE MakeThreadPerMonitorAware();

// This thread's DPI awareness as the platform reports it: 2 per-monitor
// aware, 0 unaware, -1 not known (no such functions).
int ThreadDpiAwareness();

// The dots per inch a window is drawn at: its monitor's for a per-monitor
// aware window, the system's otherwise (Windows before 10 1607: the screen's).
int WindowDpi(HWND window);

// The system's dots per inch: the primary monitor's as the session started.
int SystemDpi();

// For its lifetime this thread works in physical pixels; then it is as before.
class PhysicalPixelsScope {
  public:
    PhysicalPixelsScope() : previous_(MakeThreadPerMonitorAware()) {}
    PhysicalPixelsScope(const PhysicalPixelsScope&) = delete;
    PhysicalPixelsScope& operator=(const PhysicalPixelsScope&) = delete;
    ~PhysicalPixelsScope();

  private:
    HANDLE previous_;
};
