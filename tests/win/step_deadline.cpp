// Linked into every Windows test program: a step that waits its whole
// deadline in vain fails its case, and the case's later waits give up at
// once, so a broken feature costs one deadline per case, not one per step;
// and a case stuck in a call that never returns ends the program.
#include "wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>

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
// step's wait can take it there): the program says which case and ends, so
// that a hang costs minutes, not the tier's whole time-out.
const DWORD CaseDeadlineMs = ScaledMs(240000);

std::atomic<ULONGLONG> CaseStarted{0}; // 0 between cases
std::string StuckCaseName;             // written before CaseStarted, read after
// Signalled at each case's start and end, so that the watchdog waits for
// exactly the running case's deadline, or for the next case.
const HANDLE CaseChanged = CreateEventA(nullptr, FALSE, FALSE, nullptr);

DWORD WINAPI Watch(LPVOID) {
    for (;;) {
        const ULONGLONG started = CaseStarted.load();
        const ULONGLONG ran = started != 0 ? GetTickCount64() - started : 0;
        if (started != 0 && ran >= CaseDeadlineMs) {
            std::fprintf(stderr,
                         "%s has run %lu s without ending: stuck in a call that never returns; "
                         "the program ends here\n",
                         StuckCaseName.c_str(), CaseDeadlineMs / 1000);
            std::fflush(stderr);
            ExitProcess(3);
        }
        WaitForSingleObject(CaseChanged,
                            started != 0 ? static_cast<DWORD>(CaseDeadlineMs - ran) : INFINITE);
    }
}

class Watchdog : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        StuckCaseName = std::string(info.test_suite_name()) + "." + info.name();
        CaseStarted.store(GetTickCount64());
        SetEvent(CaseChanged);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        CaseStarted.store(0);
        SetEvent(CaseChanged);
    }
};

struct WatchdogInstalled {
    WatchdogInstalled() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
        if (HANDLE thread = CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr)) {
            CloseHandle(thread);
        }
    }
} const Watching;

} // namespace
