// Linked into every Windows test program: a step that waits its whole
// deadline in vain fails its case, and the case's later waits give up at
// once, so a broken feature costs one deadline per case, not one per step;
// and a case, or what runs between cases, stuck in a call that never returns
// ends the program.
#include "wait.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

const ::testing::TestInfo* GaveUpIn = nullptr;

const ::testing::TestInfo* RunningCase() {
    return ::testing::UnitTest::GetInstance()->current_test_info();
}

bool RunningCaseGaveUp() {
    return GaveUpIn != nullptr && GaveUpIn == RunningCase();
}

void NoteGaveUp() {
    GaveUpIn = RunningCase();
    ADD_FAILURE() << "a step waited " << StepDeadlineMs / 1000
                  << " s for its condition in vain; the case's later waits give up at once";
}

struct Hooks {
    Hooks() {
        CaseGaveUp = RunningCaseGaveUp;
        NoteStepGaveUp = NoteGaveUp;
    }
} const Installed;

// A case that has run this long is stuck in a call that never returns (no
// step's wait can take it there), and so is a suite's setting up or tearing
// down, or the program's ending, that takes as long: the program says where
// it was and ends, so that a hang costs minutes, not the tier's whole
// time-out. The processes it started end with it (EndWithThisProgram).
const DWORD PhaseDeadlineMs = ScaledMs(240000);

// The thread the cases run on, whose calls the watchdog names when it is stuck.
HANDLE CaseThread = nullptr;
DWORD CaseThreadId = 0;

std::atomic<ULONGLONG> PhaseStarted{0}; // 0 before the first case
std::string StuckPhase;                 // written before PhaseStarted, read after
// Signalled at each phase's start, so that the watchdog waits for exactly the
// running phase's deadline.
const HANDLE PhaseChanged = CreateEventA(nullptr, FALSE, FALSE, nullptr);

// Where code lies: its module and the offset in it ("user32.dll+0x1234"),
// which addr2line turns into a function for this program's own.
void PrintPlace(DWORD64 address) {
    HMODULE module = nullptr;
    char path[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(address), &module)) {
        GetModuleFileNameA(module, path, sizeof path);
    }
    const char* name = std::strrchr(path, '\\');
    std::fprintf(stderr, "  %s+0x%llx\n", name != nullptr ? name + 1 : path,
                 static_cast<unsigned long long>(address - reinterpret_cast<DWORD64>(module)));
}

// One thread's calls, innermost first, as far as the unwind tables go (the
// 64-bit build; the 32-bit one says only where it is). The thread is left
// suspended: the program ends.
void PrintCalls(HANDLE thread) {
    if (SuspendThread(thread) == static_cast<DWORD>(-1)) {
        return;
    }
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    if (!GetThreadContext(thread, &context)) {
        return;
    }
#if defined(_WIN64)
    for (int frame = 0; frame < 40 && context.Rip != 0; ++frame) {
        PrintPlace(context.Rip);
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (function == nullptr) { // a leaf: its return address is on top of the stack
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += 8;
            continue;
        }
        PVOID handlerData = nullptr;
        DWORD64 establisher = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context,
                         &handlerData, &establisher, nullptr);
    }
#else
    PrintPlace(context.Eip);
#endif
}

// The calls of every thread of the program but the watchdog's (the cases'
// thread first): a program that runs Huepeek in-process can be stuck between
// its UI thread and its sampler.
DWORD WINAPI PrintStuckCalls(LPVOID watchdog) {
    const DWORD skipped[] = {GetCurrentThreadId(),
                             static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(watchdog))};
    std::fprintf(stderr, "the cases' thread (%lu), the calls it is in, innermost first:\n",
                 CaseThreadId);
    PrintCalls(CaseThread);
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        const DWORD id = entry.th32ThreadID;
        if (entry.th32OwnerProcessID != GetCurrentProcessId() || id == CaseThreadId ||
            std::find(std::begin(skipped), std::end(skipped), id) != std::end(skipped)) {
            continue;
        }
        if (HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, id)) {
            std::fprintf(stderr, "thread %lu:\n", id);
            PrintCalls(thread);
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
    return 0;
}

DWORD WINAPI Watch(LPVOID) {
    for (;;) {
        const ULONGLONG started = PhaseStarted.load();
        const ULONGLONG ran = started != 0 ? GetTickCount64() - started : 0;
        if (started != 0 && ran >= PhaseDeadlineMs) {
            std::fprintf(stderr,
                         "%s has run %lu s without ending: stuck in a call that never returns; "
                         "the program ends here\n",
                         StuckPhase.c_str(), PhaseDeadlineMs / 1000);
            // On a thread of its own, given a few seconds: the stuck thread
            // may hold a lock that naming a module takes.
            const LPVOID self =
                reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(GetCurrentThreadId()));
            if (HANDLE printing = CreateThread(nullptr, 0, PrintStuckCalls, self, 0, nullptr)) {
                WaitForSingleObject(printing, 5000);
            }
            std::fflush(stderr);
            // Not ExitProcess: that runs every DLL's detach, which waits on a
            // lock the stuck thread may hold.
            TerminateProcess(GetCurrentProcess(), 3);
        }
        WaitForSingleObject(PhaseChanged,
                            started != 0 ? static_cast<DWORD>(PhaseDeadlineMs - ran) : INFINITE);
    }
}

void StartPhase(std::string name) {
    PhaseStarted.store(0);
    StuckPhase = std::move(name);
    PhaseStarted.store(GetTickCount64());
    SetEvent(PhaseChanged);
}

class Watchdog : public ::testing::EmptyTestEventListener {
  public:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        StartPhase("the program's start (up to its first case)");
    }
    void OnTestStart(const ::testing::TestInfo& info) override {
        StartPhase(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        StartPhase("what follows " + std::string(info.test_suite_name()) + "." + info.name() +
                   " (a suite's tearing down or setting up, or the program's end)");
    }
};

struct WatchdogInstalled {
    WatchdogInstalled() {
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &CaseThread,
                        0, FALSE, DUPLICATE_SAME_ACCESS);
        CaseThreadId = GetCurrentThreadId();
        ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
        if (HANDLE thread = CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr)) {
            CloseHandle(thread);
        }
    }
} const Watching;

} // namespace
