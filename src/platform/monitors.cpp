/*
 * Lists the desktop's monitors: the enumeration calls AddMonitor once per monitor, which appends
 * its rectangle to the list passed through the LPARAM.
 */
#include "platform/monitors.h"

#include <windows.h>

namespace {

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM list) {
    auto* monitors = reinterpret_cast<MonitorList*>(list);
    // Monitors past Most are skipped.
    if (monitors->count < MonitorList::Most) {
        monitors->rects[monitors->count++] = {rect->left, rect->top, rect->right, rect->bottom};
    }
    return TRUE;
}

} // namespace

MonitorList ReadMonitors() {
    MonitorList monitors;
    if (!EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors))) {
        // A failed enumeration discards any partial list.
        return {};
    }
    return monitors;
}
