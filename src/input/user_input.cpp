#include "input/user_input.h"

#include "app/display.h"
#include "app/dpi_awareness.h"
#include "app/shared.h"
#include "input/nudge.h"
#include "sampling/pixel_buffer.h"

#include <windowsx.h>

#include <array>
#include <memory>

namespace {

WNDPROC ButtonProc = nullptr;
// The button holds the pointer and the pointer has left it: a release picks.
bool Dragging = false;

constexpr std::size_t MaxMonitors = 16;
struct MonitorList {
    std::array<ScreenRect, MaxMonitors> rects{};
    std::size_t count = 0;
};

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM list) {
    auto* monitors = reinterpret_cast<MonitorList*>(list);
    if (monitors->count < MaxMonitors) {
        monitors->rects[monitors->count++] = {rect->left, rect->top, rect->right, rect->bottom};
    }
    return TRUE;
}

// The pixel under the pointer now, at the moment of release, read and shown
// at once rather than taken from the last pass. Nothing over Huepeek's own
// window is measured: released there, the drag changes nothing.
void PickUnderPointer() {
    const PhysicalPixelsScope physical;
    POINT point{};
    if (!GetCursorPos(&point) || MainWindowAt(point)) {
        return;
    }
    const std::unique_ptr<PixelBuffer> buffer = PixelBuffer::Create();
    if (buffer == nullptr || !buffer->CopyFromScreen(point)) {
        return;
    }
    const std::uint8_t* row = buffer->ScanLine0();
    ShowPick({row[0], row[1], row[2]}, point.x, point.y);
}

bool OutsideButton(LPARAM position) {
    RECT client{};
    GetClientRect(StartStopButton, &client);
    const POINT point = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    return !PtInRect(&client, point);
}

void ShowDragCursor(bool dragging) {
    Dragging = dragging;
    SetCursor(LoadCursorA(nullptr, dragging ? IDC_CROSS : IDC_ARROW));
}

// An arrow key (with or without Shift) moves the pointer by one physical
// screen pixel (ten with Shift), within the monitors. True if the key was one.
bool NudgeForKey(WPARAM key) {
    const std::int32_t step = GetKeyState(VK_SHIFT) < 0 ? ShiftedNudgeStep : NudgeStep;
    std::int32_t dx = 0, dy = 0;
    switch (key) {
    case VK_LEFT:
        dx = -step;
        break;
    case VK_RIGHT:
        dx = step;
        break;
    case VK_UP:
        dy = -step;
        break;
    case VK_DOWN:
        dy = step;
        break;
    default:
        return false;
    }
    // Physical pixels: one press is one pixel of the screen on any scaling.
    const PhysicalPixelsScope physical;
    POINT point{};
    MonitorList monitors;
    if (GetCursorPos(&point) &&
        EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors))) {
        const ScreenPoint to = NudgedPoint({point.x, point.y}, dx, dy,
                                           std::span(monitors.rects.data(), monitors.count));
        SetCursorPos(to.x, to.y);
    }
    return true;
}

// Start/Stop's own handling, with the drag and the nudge before it. The
// button captures the pointer when pressed and reports a click only when
// released over itself; released elsewhere after a drag, the pixel there is
// picked. Escape during a drag gives the pointer back: nothing changes.
LRESULT CALLBACK StartStopButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool held = GetCapture() == button;
    switch (message) {
    case WM_MOUSEMOVE:
        if (held && (wParam & MK_LBUTTON) != 0) {
            ShowDragCursor(OutsideButton(lParam));
        }
        break;
    case WM_LBUTTONUP:
        if (held && OutsideButton(lParam)) {
            PickUnderPointer();
        }
        break;
    case WM_CAPTURECHANGED:
        if (Dragging) {
            ShowDragCursor(false);
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && held) {
            ReleaseCapture();
            return 0;
        }
        if (NudgeForKey(wParam)) {
            return 0;
        }
        break;
    default:
        break;
    }
    return CallWindowProcA(ButtonProc, button, message, wParam, lParam);
}

} // namespace

void FocusStartStop() {
    SetFocus(StartStopButton);
}

void WatchStartStopButton() {
    ButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        StartStopButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StartStopButtonProc)));
}
