#include "sampling/sampler.h"

#include "platform/dpi_awareness.h"
#include "sampling/area_capture.h"
#include "shared/own_windows.h"
#include "shared/shared.h"

#include <memory>

PixelBuffer* PixelBitmap = nullptr;
RowTable PixelRows;
HANDLE PaceEvent = nullptr;
UINT PaceTimerId = 0;
DWORD WorkerThreadId = 0;
std::atomic<int> SamplerDpiAwareness{-1};
LPTHREAD_START_ROUTINE SamplerEntry = SamplerThread;

namespace {

constexpr DWORD PassPauseMs = 5;
constexpr UINT PaceResolutionMs = 4;
// A pause never waits longer than this past its time, even if the timer's
// callback is lost.
constexpr DWORD PauseGraceMs = 100;
// How long the exit waits for the sampler to end its pass and pause.
constexpr DWORD FinishWaitMs = 1000;

HANDLE SamplerHandle = nullptr;

// An idle periodic timer that keeps the platform's timer thread alive between
// pauses. Wine ends that thread once its last timer has fired and starts a
// new one for the next: without the hold, a thread is made and ended for
// every pass, which costs more than the passes themselves.
constexpr UINT TimerThreadHoldMs = 1000;
UINT TimerThreadHold = 0;

// The latest pass, handed from the sampler thread to the UI thread.
SRWLOCK LatestPassLock = SRWLOCK_INIT;
PassRecord LatestPass;
std::atomic<bool> PassPosted{false};
std::atomic<bool> RefreshRequested{true};

// Where the main window lies, in the sampler thread's physical pixels; read
// again after the UI thread has seen it move.
std::atomic<bool> MainWindowMoved{true};
ScreenRect MainWindowRect{};

// The monitors, in the sampler thread's physical pixels, for an area larger
// than a pixel; read again after the UI thread has seen the display change.
std::atomic<bool> DisplayChanged{true};
MonitorList Monitors;

void CALLBACK IdleTimerCallback(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}

void HoldTimerThread() {
    if (TimerThreadHold == 0 && PaceTimer.setEvent != nullptr) {
        TimerThreadHold =
            PaceTimer.setEvent(TimerThreadHoldMs, TimerThreadHoldMs, IdleTimerCallback, 0,
                               TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
    }
}

void ReleaseTimerThread() {
    if (TimerThreadHold != 0) {
        PaceTimer.killEvent(TimerThreadHold);
        TimerThreadHold = 0;
    }
}

void PublishPass(const PassRecord& pass) {
    AcquireSRWLockExclusive(&LatestPassLock);
    LatestPass = pass;
    ReleaseSRWLockExclusive(&LatestPassLock);
    if (!PassPosted.exchange(true)) {
        if (!PostMessageA(MainWindow, PassMessage, 0, 0)) {
            PassPosted.store(false);
        }
    }
}

// Whether the point lies on Huepeek's own window as the platform sees it
// there (a window of another program covering it is not Huepeek), or where
// the loupe is or was a moment ago. Away from the window's rectangle this
// asks the window system nothing.
bool OverMainWindow(POINT point) {
    if (LoupeLingersAt(point)) {
        return true;
    }
    if (MainWindowMoved.load(std::memory_order_relaxed) && MainWindowMoved.exchange(false)) {
        MainWindowRect = MainWindowPlace();
    }
    // A menu of Huepeek's, or its window of keys and help, lies anywhere:
    // while one is open, the platform is asked at every pass.
    return (OwnPopupOpen() || Contains(MainWindowRect, point.x, point.y)) && MainWindowAt(point);
}

// The average of the area larger than a pixel around the pointer, its
// pixels on Huepeek's windows left out; false if the screen could not be read.
bool CaptureArea(PixelBuffer& buffer, POINT position, int side, PixelBytes& average) {
    if (DisplayChanged.load(std::memory_order_relaxed) && DisplayChanged.exchange(false)) {
        Monitors = ReadMonitors();
    }
    return ReadAreaAverage(buffer, position, side, Monitors, MainWindowRect, average);
}

// Steps 1 and 2 of a pass: the pointer position and the pixel there, or the
// average of the area around it. False, and the record untouched, if either
// could not be had (so that no wrong value is shown) or the pointer is over
// Huepeek's own window.
bool CapturePass(PixelBuffer& bitmap, std::unique_ptr<PixelBuffer>& area, PassRecord& pass) {
    POINT position{};
    if (!GetCursorPos(&position) || OverMainWindow(position)) {
        return false;
    }
    const int side = AreaSide.load(std::memory_order_relaxed);
    if (side > 1) {
        if (area == nullptr) {
            area = CreateAreaBuffer(); // once, at the first area larger than a pixel
        }
        PixelBytes average{};
        if (area == nullptr || !CaptureArea(*area, position, side, average)) {
            return false;
        }
        pass = {average, position.x, position.y};
        return true;
    }
    if (!bitmap.CopyFromScreen(position)) {
        return false;
    }
    const std::uint8_t* row = PixelRows[0];
    pass = {{row[0], row[1], row[2]}, position.x, position.y};
    return true;
}

} // namespace

void StartSampler() {
    std::unique_ptr<PixelBuffer> bitmap = PixelBuffer::Create();
    if (bitmap != nullptr && PixelRows.Resize(static_cast<std::size_t>(bitmap->Height()))) {
        PixelRows[0] = bitmap->ScanLine0();
    } else {
        bitmap.reset();
    }
    if (PaceEvent == nullptr) {
        PaceEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    }
    if (PaceTimer.setEvent == nullptr) {
        PaceTimer = SystemPaceTimer();
    }
    StopFlag.store(false);
    RefreshRequested.store(true);
    PassPosted.store(false);
    MainWindowMoved.store(true);
    DisplayChanged.store(true);
    // Without a buffer or an event there is nothing to sample with: the
    // fields stay empty rather than show a value that was never read.
    if (bitmap == nullptr || PaceEvent == nullptr) {
        return;
    }
    PixelBitmap = bitmap.release();
    HoldTimerThread();
    SamplerHandle = CreateThread(nullptr, 0, SamplerEntry, nullptr, 0, &WorkerThreadId);
    if (SamplerHandle == nullptr) {
        ReleaseTimerThread();
        delete PixelBitmap;
        PixelBitmap = nullptr;
    }
}

bool FinishSampler() {
    StopFlag.store(true);
    if (SamplerHandle != nullptr) {
        const bool ended = WaitForSingleObject(SamplerHandle, FinishWaitMs) == WAIT_OBJECT_0;
        ReleaseTimerThread();
        if (!ended) {
            // Still inside a platform call: leave its memory to the end of the process.
            return false;
        }
        CloseHandle(SamplerHandle);
        SamplerHandle = nullptr;
    }
    PixelRows.Release();
    return true;
}

DWORD WINAPI SamplerThread(LPVOID) {
    const std::unique_ptr<PixelBuffer> bitmap(PixelBitmap);
    std::unique_ptr<PixelBuffer> area; // for an area larger than a pixel
    // Pointer and screen copy both in physical pixels, on any display scaling;
    // the window keeps its designed size.
    MakeThreadPerMonitorAware();
    SamplerDpiAwareness.store(ThreadDpiAwareness());
    PassRecord shown;
    bool shownAny = false;
    do {
        // A pass that captured nothing counts as the last one shown, which a
        // refresh (a change of mode) shows again.
        PassRecord pass = shown;
        if ((CapturePass(*bitmap, area, pass) || shownAny) &&
            (RefreshRequested.exchange(false) || !(pass == shown))) {
            PublishPass(pass);
            shown = pass;
            shownAny = true;
        }
        PauseMs(PassPauseMs);
    } while (!StopFlag.load());
    PixelBitmap = nullptr;
    return 0;
}

void PauseMs(DWORD milliseconds) {
    PaceTimerId = PaceTimer.setEvent != nullptr
                      ? PaceTimer.setEvent(milliseconds, PaceResolutionMs, PaceTimerCallback, 0,
                                           TIME_ONESHOT | TIME_CALLBACK_FUNCTION)
                      : 0;
    // A refused timer still gives a pause of the same length: a timed wait.
    WaitForSingleObject(PaceEvent, PaceTimerId != 0 ? milliseconds + PauseGraceMs : milliseconds);
    if (PaceTimerId != 0) {
        PaceTimer.killEvent(PaceTimerId);
    }
}

void CALLBACK PaceTimerCallback(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
    SetEvent(PaceEvent);
}

PassRecord TakeLatestPass() {
    PassPosted.store(false);
    AcquireSRWLockShared(&LatestPassLock);
    const PassRecord pass = LatestPass;
    ReleaseSRWLockShared(&LatestPassLock);
    return pass;
}

void RequestRefresh() {
    RefreshRequested.store(true);
}

void NoteMainWindowMoved() {
    MainWindowMoved.store(true);
}

void NoteDisplayChanged() {
    DisplayChanged.store(true);
}
