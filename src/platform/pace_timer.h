// The multimedia timer that paces the sampler and the loupe, taken from the
// system's own winmm.dll when the sampler starts (the program imports no
// winmm, so no winmm.dll lying beside it is ever loaded).
#pragma once

#include <windows.h>

#include <mmsystem.h>

struct PaceTimerFunctions {
    MMRESULT(WINAPI* setEvent)(UINT, UINT, LPTIMECALLBACK, DWORD_PTR, UINT) = nullptr;
    MMRESULT(WINAPI* killEvent)(UINT) = nullptr;
};
extern PaceTimerFunctions PaceTimer;

// timeSetEvent and timeKillEvent of the system's winmm.dll (never one beside
// the program); both null if either cannot be had.
PaceTimerFunctions SystemPaceTimer();
