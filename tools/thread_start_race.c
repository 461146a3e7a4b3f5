/* A program with none of Huepeek's code, to tell faults of the 32-bit
 * user-mode emulator from faults of the program. It starts threads in the
 * orders Huepeek's start-up does, prints where it is, and exits 0.
 *
 *   thread_start_race two-threads      two threads started back to back, no
 *                                      multimedia timer at all
 *   thread_start_race timer-thread     a periodic multimedia timer, then at once
 *                                      a worker that pauses on one-shot timers
 *   thread_start_race timer-gap-thread the same with 300 ms between the two
 *   thread_start_race window-timer-thread
 *                                      a shown window first, then as
 *                                      timer-thread, the worker also copying
 *                                      one screen pixel every pass
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <mmsystem.h>
#include <stdio.h>
#include <string.h>

#define PASSES 300

static HANDLE Pace;
static int CopyPixel;
static int UseTimer = 1;
static volatile LONG WorkerDone;

static void say(const char* text) {
    printf("%lu ms: %s\n", (unsigned long)GetTickCount(), text);
    fflush(stdout);
}

static void CALLBACK Idle(UINT id, UINT msg, DWORD_PTR user, DWORD_PTR a, DWORD_PTR b) {
    (void)id, (void)msg, (void)user, (void)a, (void)b;
}

static void CALLBACK Signal(UINT id, UINT msg, DWORD_PTR user, DWORD_PTR a, DWORD_PTR b) {
    (void)id, (void)msg, (void)user, (void)a, (void)b;
    SetEvent(Pace);
}

static DWORD WINAPI Waiter(LPVOID unused) {
    (void)unused;
    WaitForSingleObject(Pace, 2000);
    return 0;
}

static DWORD WINAPI Worker(LPVOID unused) {
    (void)unused;
    say("worker running");
    HDC memory = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateCompatibleBitmap(GetDC(NULL), 1, 1);
    SelectObject(memory, bitmap);
    for (int i = 0; i < PASSES; ++i) {
        if (CopyPixel) {
            HDC screen = GetDC(NULL);
            BitBlt(memory, 0, 0, 1, 1, screen, 10, 10, SRCCOPY);
            ReleaseDC(NULL, screen);
        }
        UINT id =
            UseTimer ? timeSetEvent(5, 4, Signal, 0, TIME_ONESHOT | TIME_CALLBACK_FUNCTION) : 0;
        WaitForSingleObject(Pace, id != 0 ? 105 : 5);
        if (id != 0) {
            timeKillEvent(id);
        }
    }
    say("worker done");
    InterlockedExchange(&WorkerDone, 1);
    return 0;
}

static void ShowWindowFirst(void) {
    WNDCLASSA wc = {0};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "RaceWindow";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "RaceWindow", "race", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, NULL,
                                  NULL, NULL, NULL);
    SetWindowPos(window, HWND_TOPMOST, 100, 100, 220, 165, SWP_SHOWWINDOW);
    say("window shown");
}

static void RunMessagesUntilWorkerDone(void) {
    MSG message;
    while (!WorkerDone) {
        while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "timer-thread";
    say(mode);
    Pace = CreateEventA(NULL, FALSE, FALSE, NULL);
    HANDLE worker;
    if (strcmp(mode, "two-threads") == 0) {
        UseTimer = 0;
        HANDLE waiter = CreateThread(NULL, 0, Waiter, NULL, 0, NULL);
        worker = CreateThread(NULL, 0, Worker, NULL, 0, NULL);
        WaitForSingleObject(worker, INFINITE);
        SetEvent(Pace);
        WaitForSingleObject(waiter, INFINITE);
    } else {
        if (strcmp(mode, "window-timer-thread") == 0) {
            CopyPixel = 1;
            ShowWindowFirst();
        }
        UINT hold = timeSetEvent(1000, 1000, Idle, 0, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
        say(hold != 0 ? "periodic timer held" : "periodic timer refused");
        if (strcmp(mode, "timer-gap-thread") == 0) {
            Sleep(300);
        }
        worker = CreateThread(NULL, 0, Worker, NULL, 0, NULL);
        if (CopyPixel) {
            RunMessagesUntilWorkerDone();
        }
        WaitForSingleObject(worker, INFINITE);
        timeKillEvent(hold);
    }
    say("exit 0");
    return 0;
}
