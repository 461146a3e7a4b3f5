// The sampler thread: the colour and position under the pointer, about every 5 ms.
//
// The sampler thread only captures: it reads the pointer, copies the pixel
// there and hands the result to the UI thread with a posted message. The UI
// thread shows it (app/display.h): reads the mode from the button caption and
// writes the live texts or the frozen distance, then x and y. Deciding the
// mode where the mode is changed means no frozen distance can land in the
// title after a resume, and the sampler never waits on the UI thread, so
// shutdown can never deadlock with it.
//
// A pass whose pointer lies over Huepeek's own window captures nothing: what
// is shown stays what the last pass outside it showed. With an area larger
// than a pixel (AreaSide), a pass captures the area's average in linear
// light, in place of the pixel.
#pragma once

#include "platform/pace_timer.h"
#include "platform/pixel_buffer.h"
#include "colour/readout.h"
#include "sampling/row_table.h"

#include <windows.h>

#include <atomic>

extern PixelBuffer* PixelBitmap; // made by StartSampler, freed by the sampler thread
extern RowTable PixelRows;       // released at exit, once the thread has ended
extern HANDLE PaceEvent;
extern UINT PaceTimerId;
extern DWORD WorkerThreadId;

// The sampler thread's DPI awareness as the platform reports it on that
// thread: 2 per-monitor aware, 0 unaware, -1 not known (no such functions).
extern std::atomic<int> SamplerDpiAwareness;

// The message the sampler posts to MainWindow when it has a pass to show.
inline constexpr UINT PassMessage = WM_APP + 1;

// What one pass captured: the pixel under the pointer and the pointer position.
using PassRecord = ScreenPixel;

// Prepares the pixel buffer and the pacing event, clears StopFlag and starts
// the sampler thread. Run once on the UI thread, before the message loop.
void StartSampler();

// Sets StopFlag and waits a bounded time for the sampler thread to end; once
// it has, releases the row table. Returns whether the thread ended.
bool FinishSampler();

DWORD WINAPI SamplerThread(LPVOID parameter);

// The routine StartSampler runs on the new thread: SamplerThread, or a test's
// wrapper that prepares the thread first.
extern LPTHREAD_START_ROUTINE SamplerEntry;

void PauseMs(DWORD milliseconds);
void CALLBACK PaceTimerCallback(UINT timerId, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

// On the UI thread, when PassMessage arrives: the latest pass.
PassRecord TakeLatestPass();

// On the UI thread: what the window shows may differ from the latest pass
// (the mode changed, or the user typed into a field): show the next pass
// even if the pixel and position have not changed.
void RequestRefresh();

// On the UI thread: the main window has moved or changed size, so the
// sampler reads its place again before its next pass.
void NoteMainWindowMoved();

// On the UI thread: the monitors have changed, so the sampler reads them
// again before its next pass.
void NoteDisplayChanged();
