#include "platform/pace_timer.h"

#include "platform/module_function.h"

PaceTimerFunctions PaceTimer;

PaceTimerFunctions SystemPaceTimer() {
    // Only the system's own copy: never a winmm.dll lying beside the program.
    HMODULE winmm = LoadLibraryExA("winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    PaceTimerFunctions timer;
    timer.setEvent = ModuleFunction<decltype(timer.setEvent)>(winmm, "timeSetEvent");
    timer.killEvent = ModuleFunction<decltype(timer.killEvent)>(winmm, "timeKillEvent");
    if (timer.setEvent == nullptr || timer.killEvent == nullptr) {
        return {};
    }
    return timer;
}
