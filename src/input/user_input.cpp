#include "input/user_input.h"

#include "input/area_choice.h"
#include "input/copy_colour.h"
#include "input/freeze_key.h"
#include "input/nudge.h"
#include "input/pick.h"
#include "loupe/loupe.h"
#include "platform/dpi_awareness.h"
#include "platform/monitors.h"
#include "shared/own_windows.h"
#include "shared/shared.h"

#include <windowsx.h>

namespace {

WNDPROC ButtonProc = nullptr;
// Start/Stop is receiving the keyboard focus (its WM_SETFOCUS is under way).
bool ButtonGainingFocus = false;
// The button holds the pointer and the pointer has left it: a release picks.
bool Dragging = false;

// A release where the loupe is or was a moment ago waits this long before
// it reads the screen, so that the screen there shows what is under the
// loupe again (a compositor's next frame, the window below repainted).
constexpr UINT_PTR PickTimerId = 1;
constexpr UINT PickDelayMs = 150;
POINT PendingPick{};

// The pixel at the point (physical pixels), read now and frozen. Nothing
// over Huepeek's own window is measured: released there, the drag changes
// nothing.
void PickAt(POINT point) {
    Pick pick;
    if (ReadPickAt(point, pick)) {
        FreezePick(pick);
    }
}

// The pixel under the pointer at the moment of release, rather than one
// taken from the last pass. The loupe goes first; where it is or just was,
// the pick waits until the screen there is the screen's own again.
void PickUnderPointer() {
    const PhysicalPixelsScope physical;
    POINT point{};
    if (!GetCursorPos(&point)) {
        return;
    }
    const bool underLoupe = LoupeLingersOverArea(point);
    HideLoupe();
    if (underLoupe && SetTimer(StartStopButton, PickTimerId, PickDelayMs, nullptr) != 0) {
        PendingPick = point;
        return;
    }
    PickAt(point);
}

void PickPending() {
    KillTimer(StartStopButton, PickTimerId);
    PickAt(PendingPick);
}

bool OutsideButton(LPARAM position) {
    RECT client{};
    GetClientRect(StartStopButton, &client);
    const POINT point = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    return !PtInRect(&client, point);
}

// Outside the button while it is held, the pointer is a crosshair and the
// loupe shows; back over the button a release is a click, and both go.
void ShowDragCursor(bool dragging) {
    if (dragging) {
        ShowLoupeForDrag();
    } else if (Dragging) {
        HideLoupe();
    }
    Dragging = dragging;
    SetCursor(LoadCursorA(nullptr, dragging ? IDC_CROSS : IDC_ARROW));
}

// The pointer resting on the button shows the hint that names the freeze
// key; leaving it hides the hint.
void WatchForRest(HWND button) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = button;
    track.dwHoverTime = HOVER_DEFAULT;
    TrackMouseEvent(&track);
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
    const MonitorList monitors = ReadMonitors();
    if (GetCursorPos(&point) && monitors.count > 0) {
        const ScreenPoint to = NudgedPoint({point.x, point.y}, dx, dy, monitors.View());
        if (SetCursorPos(to.x, to.y)) {
            ShowLoupeForNudge(point, {to.x, to.y});
        }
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
    case WM_SETFOCUS: {
        ButtonGainingFocus = true;
        const LRESULT result = CallWindowProcA(ButtonProc, button, message, wParam, lParam);
        ButtonGainingFocus = false;
        return result;
    }
    case WM_MOUSEMOVE:
        if (held && (wParam & MK_LBUTTON) != 0) {
            ShowDragCursor(OutsideButton(lParam));
        } else {
            // After the button's own handling, which tracks the pointer too.
            const LRESULT result = CallWindowProcA(ButtonProc, button, message, wParam, lParam);
            WatchForRest(button);
            return result;
        }
        break;
    case WM_MOUSEHOVER:
        if (!held) {
            ShowFreezeKeyHint();
        }
        break;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
        HideFreezeKeyHint();
        break;
    case WM_LBUTTONUP:
        if (held && OutsideButton(lParam)) {
            PickUnderPointer();
        }
        break;
    case WM_MOUSEWHEEL:
        if (held) {
            // During a drag: away from the user, a larger area.
            StepAreaSide(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (Dragging) {
            ShowDragCursor(false);
        }
        break;
    case WM_KILLFOCUS:
        if (LoupeShownForNudge()) {
            HideLoupe(); // Huepeek, or Start/Stop, lost the focus
        }
        break;
    case WM_TIMER:
        if (wParam == PickTimerId) {
            PickPending();
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && held) {
            ReleaseCapture();
            return 0;
        }
        if (wParam == VK_ESCAPE && LoupeShownForNudge()) {
            HideLoupe();
            return 0;
        }
        if (wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
            CopyShownColour(button);
            return 0;
        }
        if (NudgeForKey(wParam)) {
            return 0;
        }
        if (const int step = AreaStepForKey(wParam); step != 0) {
            StepAreaSide(step);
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

bool IsFocusClick() {
    return ButtonGainingFocus;
}

void WatchStartStopButton() {
    ButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        StartStopButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StartStopButtonProc)));
}
