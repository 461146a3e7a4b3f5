// The real program started as a process of its own, for black-box tests.
#pragma once

#include "user_input.h"
#include "wait.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

// How long a program started as a process has to show its window: half a
// minute (under an emulator, scaled, five: it takes a minute or two there).
// Only a failing wait runs into it; a step waits StepDeadlineMs.
inline const DWORD StartDeadlineMs = ScaledMs(30000);

// Waits until done() holds, giving up at once when ended() does (the program
// has died). Returns the reading of done() that ended the wait: a second read
// across processes could differ.
template <class Done, class Ended>
bool WaitWhileRunning(Done done, Ended ended, DWORD timeoutMs = StepDeadlineMs) {
    bool result = false;
    PumpUntil(
        [&] {
            result = done();
            return result || ended();
        },
        timeoutMs);
    return result;
}

// An environment variable of the test process, empty if it is not set.
inline std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A window's text, asked of the window itself with WM_GETTEXT, which is
// carried across processes (GetWindowText would not ask a control of another
// process). Empty if it does not answer within the deadline.
inline std::string ForeignText(HWND window, UINT timeoutMs = 2000) {
    char text[1024] = {}; // the window of keys has rows of over 255 characters
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, timeoutMs, nullptr);
    return text;
}

// What the "Copied" sign in the program's window says while it shows, else "".
inline std::string CopiedSignText(HWND programWindow) {
    const HWND sign = FindWindowExA(programWindow, nullptr, "HuepeekCopied", nullptr);
    return sign != nullptr && IsWindowVisible(sign) ? ForeignText(sign) : "";
}

// The child windows of a window, in creation order.
inline std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    for (HWND w = GetWindow(window, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        children.push_back(w);
    }
    return children;
}

// The shown top-level window of the class of the program running as the
// given process (its main window by default), or nullptr.
inline HWND FindProgramWindow(DWORD processId, const char* className = "Huepeek") {
    for (HWND window : TopWindowsOfClass(className)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

class ProgramProcess {
  public:
    explicit ProgramProcess(std::string exe = ProgramFolder() + "Huepeek.exe") {
        StartProcess("\"" + exe + "\"", process_);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ~ProgramProcess() {
        if (process_.hProcess != nullptr) {
            if (!HasEnded()) {
                TerminateProcess(process_.hProcess, 99);
                WaitForSingleObject(process_.hProcess, 5000);
            }
            CloseHandle(process_.hProcess);
        }
    }

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }
    bool HasEnded() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }

    // The process's main window once it is shown, by the X server too, so
    // that input reaches it as a user's would; nullptr after the deadline.
    HWND WaitForWindow(DWORD timeoutMs = 20000) {
        bool shown = false;
        PumpUntil(
            [&] {
                window_ = FindProgramWindow(process_.dwProcessId);
                shown = window_ != nullptr && XShows(window_);
                return shown || HasEnded();
            },
            timeoutMs);
        if (!shown) {
            window_ = nullptr;
        }
        return window_;
    }

    // Waits for the process to end; its exit code, or -1 if it has not ended.
    long WaitForExit(DWORD timeoutMs) {
        if (!PumpUntil([&] { return HasEnded(); }, timeoutMs)) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<long>(code);
    }

  private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};
