#include "sampling/area_capture.h"

#include "shared/own_windows.h"
#include "shared/shared.h"

std::unique_ptr<PixelBuffer> CreateAreaBuffer() {
    return PixelBuffer::Create(LargestAreaSide, LargestAreaSide);
}

bool ReadAreaAverage(PixelBuffer& buffer, POINT centre, int side, const MonitorList& monitors,
                     const ScreenRect& mainWindow, PixelBytes& average) {
    const ScreenPoint at = {centre.x, centre.y};
    const ScreenRect area = AreaAround(at, side);
    // Only the part on the screens is read: a read reaching past them can
    // fail whole. Without a list of monitors, only the pointer's own pixel.
    const ScreenRect part =
        monitors.count > 0 ? Intersection(area, Bounds(monitors.View())) : AreaAround(at, 1);
    if (part.right <= part.left || part.bottom <= part.top ||
        !buffer.CopyFromScreen({part.left, part.top}, part.left - area.left, part.top - area.top,
                               part.right - part.left, part.bottom - part.top)) {
        return false;
    }
    // Where the loupe lingers is read at the same moment as the screen.
    OwnPlaces own = OwnPlacesNow(mainWindow);
    AddOwnPopupsOver(area, own);
    average =
        AreaAverage(buffer.ScanLine0(), buffer.Stride(), at, side, monitors.View(), own.View());
    return true;
}

ScreenRect MainWindowPlace() {
    RECT place{};
    if (MainWindow == nullptr || !GetWindowRect(MainWindow, &place)) {
        return {};
    }
    return {place.left, place.top, place.right, place.bottom};
}
