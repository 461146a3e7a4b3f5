#include "loupe/loupe.h"

#include "loupe/loupe_view.h"
#include "platform/dpi_awareness.h"
#include "platform/monitors.h"
#include "platform/pace_timer.h"
#include "platform/pixel_buffer.h"
#include "shared/own_windows.h"
#include "shared/shared.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace {

HWND LoupeOwner = nullptr;
// The loupe's window; nullptr before it is made or if it could not be.
HWND LoupeWindow = nullptr;

constexpr char LoupeClass[] = "HuepeekLoupe";
// Posted by the loupe's timer: time to follow the pointer.
constexpr UINT LoupeTick = WM_APP + 2;
// The loupe follows at the sampler's cadence.
constexpr UINT LoupePeriodMs = 5;
constexpr UINT LoupeResolutionMs = 1;
// Where the multimedia timer cannot be had: the window timer (10 ms or more).
constexpr UINT_PTR FallbackTimerId = 1;

enum class Purpose { None, Drag, Nudge };
Purpose ShownFor = Purpose::None;
POINT NudgedFrom{}, NudgedTo{};

UINT TickTimer = 0;
bool FallbackTimer = false;
std::atomic<bool> TickPosted{false};

std::unique_ptr<PixelBuffer> Block;   // the screen pixels around the pointer
std::unique_ptr<PixelBuffer> Picture; // what the window shows

// What the loupe keeps from its first showing until the program ends, on the
// process heap rather than in the program's file.
constexpr std::size_t BlockBytes = LoupeCells * DibStride(LoupeCells);
struct LoupeState {
    MonitorList monitors; // read when the loupe is shown
    ScreenRect bounds;    // the smallest rectangle around them
    LoupeTrail trail;     // published for other threads at each change
    // What the picture shows now: unchanged, it is not drawn again.
    std::array<std::uint8_t, BlockBytes> drawnBlock;
    ScreenPoint drawnPointer;
    int drawnSide = 1; // the area outlined
    bool drawn = false;
};
LoupeState* State = nullptr;

bool MakeState() {
    if (State == nullptr) {
        void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(LoupeState));
        if (memory == nullptr) {
            return false;
        }
        State = new (memory) LoupeState();
    }
    return true;
}

std::int64_t NowMs() {
    return static_cast<std::int64_t>(GetTickCount64());
}

void CALLBACK LoupeTimerCallback(UINT, UINT, DWORD_PTR window, DWORD_PTR, DWORD_PTR) {
    if (!TickPosted.exchange(true)) {
        if (!PostMessageA(reinterpret_cast<HWND>(window), LoupeTick, 0, 0)) {
            TickPosted.store(false);
        }
    }
}

void StartTicks() {
    if (TickTimer != 0 || FallbackTimer) {
        return;
    }
    TickPosted.store(false);
    // The multimedia timer as the sampler looked it up at start.
    if (PaceTimer.setEvent != nullptr) {
        TickTimer = PaceTimer.setEvent(LoupePeriodMs, LoupeResolutionMs, LoupeTimerCallback,
                                       reinterpret_cast<DWORD_PTR>(LoupeWindow),
                                       TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
    }
    if (TickTimer == 0) {
        FallbackTimer = SetTimer(LoupeWindow, FallbackTimerId, LoupePeriodMs, nullptr) != 0;
    }
}

void StopTicks() {
    if (TickTimer != 0) {
        PaceTimer.killEvent(TickTimer);
        TickTimer = 0;
    }
    if (FallbackTimer) {
        KillTimer(LoupeWindow, FallbackTimerId);
        FallbackTimer = false;
    }
}

void PlaceLoupe(const ScreenRect& place) {
    if (IsWindowVisible(LoupeWindow) && place == State->trail.Current()) {
        return;
    }
    SetWindowPos(LoupeWindow, HWND_TOPMOST, place.left, place.top, LoupeSide, LoupeSide,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    State->trail.MovedTo(place, NowMs());
    PublishLoupeTrail(State->trail);
}

// Reads the pixels around the pointer and draws them, unless the picture
// shows them already; false if nothing new was drawn. Only the part on the
// screens is read (a read reaching past them can fail whole); the rest shows
// as "no screen".
bool DrawAround(ScreenPoint pointer) {
    const ScreenRect block = LoupeBlock(pointer);
    const ScreenRect part = Intersection(block, State->bounds);
    if (part.right <= part.left || part.bottom <= part.top ||
        !Block->CopyFromScreen({part.left, part.top}, part.left - block.left, part.top - block.top,
                               part.right - part.left, part.bottom - part.top)) {
        return false;
    }
    const std::uint8_t* pixels = Block->ScanLine0();
    const int side = AreaSide.load();
    if (State->drawn && pointer == State->drawnPointer && side == State->drawnSide &&
        std::memcmp(pixels, State->drawnBlock.data(), BlockBytes) == 0) {
        return false; // the same picture
    }
    std::memcpy(State->drawnBlock.data(), pixels, BlockBytes);
    State->drawnPointer = pointer;
    State->drawnSide = side;
    State->drawn = true;
    DrawLoupe(pixels, Block->Stride(), pointer, State->monitors.View(), Picture->ScanLine0(),
              Picture->Stride(), side);
    return true;
}

// One step of following the pointer, on the loupe's tick.
void Follow() {
    TickPosted.store(false);
    if (ShownFor == Purpose::None) {
        return;
    }
    const PhysicalPixelsScope physical;
    POINT point{};
    if (!GetCursorPos(&point)) {
        return;
    }
    // Back where the last nudge started is no move of the mouse: Wine can
    // hand the program a pointer motion from before the nudge after the
    // nudge's own move, for a moment.
    const auto at = [&](POINT p) { return point.x == p.x && point.y == p.y; };
    if (ShownFor == Purpose::Nudge && !at(NudgedTo) && !at(NudgedFrom)) {
        HideLoupe(); // the mouse has moved the pointer
        return;
    }
    const ScreenPoint pointer = {point.x, point.y};
    // Where the loupe is or has just been, the screen may show the loupe
    // itself: that picture waits until the screen there is the screen's own.
    const bool drawn = !State->trail.Touches(LoupeBlock(pointer), NowMs()) && DrawAround(pointer);
    PlaceLoupe(LoupePlace(pointer, State->monitors.View()));
    if (drawn) {
        InvalidateRect(LoupeWindow, nullptr, FALSE);
        UpdateWindow(LoupeWindow);
    }
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HDC picture = Picture != nullptr ? Picture->Surface() : nullptr;
    if (dc != nullptr && picture != nullptr) {
        BitBlt(dc, 0, 0, LoupeSide, LoupeSide, picture, 0, 0, SRCCOPY);
    }
    EndPaint(window, &paint);
}

void Forget() {
    StopTicks();
    ShownFor = Purpose::None;
    State->trail = {};
    PublishLoupeTrail(State->trail);
    Block.reset();
    Picture.reset();
    LoupeWindow = nullptr;
}

LRESULT CALLBACK LoupeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LoupeTick:
        Follow();
        return 0;
    case WM_TIMER:
        if (wParam == FallbackTimerId) {
            Follow();
            return 0;
        }
        break;
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the picture covers the whole window
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_DESTROY:
        if (window == LoupeWindow) {
            Forget();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Made at its first showing: a hidden window owned by the main window while
// the main window is made topmost would keep the main window from becoming
// topmost. False if it could not be made.
bool MakeLoupeWindow() {
    if (!MakeState()) {
        return false;
    }
    if (LoupeWindow != nullptr) {
        return Block != nullptr && Picture != nullptr;
    }
    WNDCLASSA loupeClass{};
    loupeClass.lpfnWndProc = LoupeWndProc;
    loupeClass.hInstance = GetModuleHandleA(nullptr);
    loupeClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    loupeClass.lpszClassName = LoupeClass;
    RegisterClassA(&loupeClass); // refused, harmlessly, when it is already registered
    Block = PixelBuffer::Create(LoupeCells, LoupeCells);
    Picture = PixelBuffer::Create(LoupeSide, LoupeSide);
    // Per-monitor aware, so that it is placed and drawn in physical pixels on
    // any scaling, one screen pixel for each of its pixels.
    const PhysicalPixelsScope physical;
    LoupeWindow = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, LoupeClass,
                                  "", WS_POPUP, 0, 0, LoupeSide, LoupeSide, LoupeOwner, nullptr,
                                  loupeClass.hInstance, nullptr);
    if (LoupeWindow == nullptr || Block == nullptr || Picture == nullptr ||
        Picture->Surface() == nullptr) {
        Block.reset();
        Picture.reset();
        return false;
    }
    return true;
}

void Show(Purpose purpose) {
    if (!MakeLoupeWindow()) {
        return;
    }
    const bool shown = ShownFor != Purpose::None;
    if (!shown) {
        const PhysicalPixelsScope physical;
        State->monitors = ReadMonitors();
        State->bounds = Bounds(State->monitors.View());
        State->drawn = false;
    }
    ShownFor = purpose;
    StartTicks();
    // At once when it appears, and after each key; a drag's moves are
    // followed on the ticks.
    if (!shown || purpose == Purpose::Nudge) {
        Follow();
    }
}

} // namespace

void CreateLoupe(HWND owner) {
    LoupeOwner = owner;
}

void ShowLoupeForDrag() {
    Show(Purpose::Drag);
}

void ShowLoupeForNudge(POINT from, POINT to) {
    NudgedFrom = from;
    NudgedTo = to;
    if (ShownFor != Purpose::Drag) {
        Show(Purpose::Nudge);
    }
}

void HideLoupe() {
    if (ShownFor == Purpose::None) {
        return;
    }
    ShownFor = Purpose::None;
    StopTicks();
    ShowWindow(LoupeWindow, SW_HIDE);
    State->trail.Hidden(NowMs());
    PublishLoupeTrail(State->trail);
}

bool LoupeShownForNudge() {
    return ShownFor == Purpose::Nudge;
}
