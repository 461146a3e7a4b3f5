/*
 * Reads a pick at a screen point in physical pixels. It refuses Huepeek's own window and, under
 * the pointer, an area the loupe may still cover. An area side above one is averaged; side one
 * copies a single pixel.
 */
#include "input/pick.h"

#include "platform/dpi_awareness.h"
#include "platform/monitors.h"
#include "platform/pixel_buffer.h"
#include "sampling/area_capture.h"
#include "shared/own_windows.h"
#include "shared/shared.h"

#include <memory>

namespace {

// The pixel at the point, or the average of the area around it.
bool ReadColourAt(POINT point, int side, PixelBytes& colour) {
    if (side > 1) {
        const std::unique_ptr<PixelBuffer> buffer = CreateAreaBuffer();
        return buffer != nullptr &&
               ReadAreaAverage(*buffer, point, side, ReadMonitors(), MainWindowPlace(), colour);
    }
    const std::unique_ptr<PixelBuffer> buffer = PixelBuffer::Create();
    if (buffer == nullptr || !buffer->CopyFromScreen(point)) {
        return false;
    }
    const std::uint8_t* row = buffer->ScanLine0();
    // The buffer's bytes run blue, green, red, the order PixelBytes takes.
    colour = {row[0], row[1], row[2]};
    return true;
}

} // namespace

bool ReadPickAt(POINT point, Pick& pick) {
    const PhysicalPixelsScope physical;
    if (MainWindowAt(point)) {
        return false;
    }
    PixelBytes colour{};
    if (!ReadColourAt(point, AreaSide.load(), colour)) {
        return false;
    }
    pick = {colour, point.x, point.y};
    return true;
}

bool LoupeLingersOverArea(POINT point) {
    return LoupeLingersOver(AreaAround({point.x, point.y}, AreaSide.load()));
}

bool ReadPickUnderPointer(Pick& pick) {
    const PhysicalPixelsScope physical;
    POINT point{};
    // The checks run in this order: without the cursor position nothing is read, and the loupe
    // check comes before any screen read, so the loupe's picture is never taken as the colour.
    return GetCursorPos(&point) && !LoupeLingersOverArea(point) && ReadPickAt(point, pick);
}
