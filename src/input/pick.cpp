#include "input/pick.h"

#include "platform/dpi_awareness.h"
#include "platform/pixel_buffer.h"
#include "shared/own_windows.h"

#include <memory>

bool ReadPickAt(POINT point, Pick& pick) {
    const PhysicalPixelsScope physical;
    if (MainWindowAt(point)) {
        return false;
    }
    const std::unique_ptr<PixelBuffer> buffer = PixelBuffer::Create();
    if (buffer == nullptr || !buffer->CopyFromScreen(point)) {
        return false;
    }
    const std::uint8_t* row = buffer->ScanLine0();
    pick = {{row[0], row[1], row[2]}, point.x, point.y};
    return true;
}

bool ReadPickUnderPointer(Pick& pick) {
    const PhysicalPixelsScope physical;
    POINT point{};
    return GetCursorPos(&point) && !LoupeLingersAt(point) && ReadPickAt(point, pick);
}
