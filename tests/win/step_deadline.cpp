// Linked into every Windows test program: a step that waits its whole
// deadline in vain fails its case, and the case's later waits give up at
// once, so a broken feature costs one deadline per case, not one per step.
#include "wait.h"

#include <gtest/gtest.h>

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

} // namespace
