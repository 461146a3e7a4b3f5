// Huepeek as a test meets it: the program's own start-up steps in this
// process, or a Huepeek.exe started as a process of its own, seen through its
// window either way. Texts are read with WM_GETTEXT, which works for a window
// of this process as well as of another.
#pragma once

#include "app/program.h"
#include "input/freeze_key.h"
#include "shared/shared.h"
#include "colour_target.h"
#include "expected_controls.h"
#include "program_process.h"
#include "sampling/sampler.h"
#include "wait.h"

#include <memory>
#include <string>
#include <vector>

class ProgramUnderTest {
  public:
    // In-process if exe is empty, else that exe as a process.
    explicit ProgramUnderTest(const std::string& exe) {
        if (exe.empty()) {
            StopFlag.store(true);
            CreateUiFont();
            RegisterMainClass();
            ReadWorkArea();
            CreateMainWindow();
            if (MainWindow == nullptr) {
                return;
            }
            PlaceMainWindow();
            RegisterFreezeKey();
            StartSampler();
            window_ = MainWindow;
        } else {
            process_ = std::make_unique<ProgramProcess>(exe);
            window_ = process_->WaitForWindow(StartDeadlineMs);
        }
    }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;
    ~ProgramUnderTest() {
        if (process_ == nullptr && MainWindow != nullptr) {
            FinishSampler();
            DestroyWindow(MainWindow);
            PumpMessages();
            MainWindow = nullptr;
        }
    }

    HWND Window() const { return window_; }
    bool InProcess() const { return process_ == nullptr; }
    // The window is shown and the program has not ended.
    bool Running() const {
        return window_ != nullptr && (process_ == nullptr || !process_->HasEnded());
    }

    // Waits until done() holds; gives up at once if the program has ended.
    template <class Condition> bool WaitFor(Condition done, DWORD timeoutMs = StepDeadlineMs) {
        return WaitWhileRunning(
            done, [&] { return !Running(); }, timeoutMs);
    }

    HWND Child(int index) const {
        const std::vector<HWND> children = Children(window_);
        const auto i = static_cast<std::size_t>(index);
        return i < children.size() ? children[i] : nullptr;
    }
    HWND Button() const { return Child(ButtonIndex); }
    std::string Title() const { return ForeignText(window_); }
    std::string Caption() const { return ForeignText(Button()); }
    std::string XText() const { return ForeignText(Child(XIndex)); }
    std::string YText() const { return ForeignText(Child(YIndex)); }
    std::vector<std::string> ColourTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < 7; ++i) {
            texts.push_back(ForeignText(Child(FirstColourIndex + i)));
        }
        return texts;
    }

    bool ColourTextsAre(const std::vector<std::string>& expected) {
        return WaitFor([&] { return ColourTexts() == expected; });
    }
    bool TitleIs(const std::string& expected) {
        return WaitFor([&] { return Title() == expected; });
    }
    bool CaptionIs(const std::string& expected) {
        return WaitFor([&] { return Caption() == expected; });
    }
    bool PositionIs(LONG x, LONG y) {
        return WaitFor(
            [&] { return XText() == std::to_string(x) && YText() == std::to_string(y); });
    }
    // Moves the pointer and waits until the x and y fields show it.
    bool PointAt(LONG x, LONG y) {
        SetCursorPos(x, y);
        return PositionIs(x, y);
    }
    // A click on Start/Stop as the button itself makes it.
    void Click() const { PostMessageA(Button(), BM_CLICK, 0, 0); }

    // Asks the program to close and returns its exit code (in-process: 0 once
    // the window is gone), or -1 if it does not end in time.
    long Close() {
        if (process_ == nullptr) {
            SendMessageA(window_, WM_CLOSE, 0, 0);
            return IsWindow(window_) ? -1 : 0;
        }
        PostMessageA(window_, WM_CLOSE, 0, 0);
        return process_->WaitForExit(StepDeadlineMs);
    }

  private:
    std::unique_ptr<ProgramProcess> process_;
    HWND window_ = nullptr;
};
