// Waiting in Windows-side tests: on a condition, with a deadline, while the
// test thread's windows keep getting their messages.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

inline void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

// A deadline in milliseconds, times HUEPEEK_DEADLINE_SCALE where it is set
// (scripts/test sets it where an emulator runs the programs, far slower).
inline DWORD ScaledMs(DWORD ms) {
    const char* scale = std::getenv("HUEPEEK_DEADLINE_SCALE");
    const long factor = scale != nullptr ? std::strtol(scale, nullptr, 10) : 1;
    return factor > 1 ? ms * static_cast<DWORD>(factor) : ms;
}

// How long one step of a test waits for its condition: ample on a loaded
// machine, yet a broken feature fails in seconds, not minutes.
inline const DWORD StepDeadlineMs = ScaledMs(20000);

// Set by the test programs (step_deadline.cpp): whether a step of the running
// case has waited in vain already, and noting one that has, which fails the
// case. Once one has, the case's later waits look once and give up at once.
inline bool (*CaseGaveUp)() = nullptr;
inline void (*NoteStepGaveUp)() = nullptr;

// Pumps messages until done() holds or timeoutMs passes; returns done(). A
// wait of a whole step's deadline that ends without done() is a failed step.
template <class Condition> bool PumpUntil(Condition done, DWORD timeoutMs = StepDeadlineMs) {
    if (CaseGaveUp != nullptr && CaseGaveUp()) {
        PumpMessages();
        return done();
    }
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        PumpMessages();
        if (done()) {
            return true;
        }
        if (GetTickCount64() > deadline) {
            const bool result = done();
            if (!result && timeoutMs >= StepDeadlineMs && NoteStepGaveUp != nullptr) {
                NoteStepGaveUp();
            }
            return result;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

inline std::string TextOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Ties a process this test program started to the test program's life: it
// is ended when the test program ends, however it ends. One that outlived a
// test program that was ended (a stuck case) would keep its window on the
// desktop for the next program, and the output pipe the test runner waits on
// open until the tier's time-out.
inline void EndWithThisProgram(HANDLE process) {
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made != nullptr && !SetInformationJobObject(made, JobObjectExtendedLimitInformation,
                                                        &limits, sizeof limits)) {
            CloseHandle(made);
            return HANDLE{nullptr};
        }
        return made;
    }();
    if (job != nullptr) {
        AssignProcessToJobObject(job, process);
    }
}

// Starts a process that ends with this test program; its thread handle is
// closed at once.
inline bool StartProcess(std::string commandLine, PROCESS_INFORMATION& process) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    EndWithThisProgram(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

// Runs a Windows program and returns its exit code, or -1 if it did not
// start or end in time.
inline long RunCommand(std::string commandLine, DWORD timeoutMs = 20000) {
    PROCESS_INFORMATION process{};
    if (!StartProcess(commandLine, process)) {
        return -1;
    }
    DWORD code = static_cast<DWORD>(-1);
    const bool ended = PumpUntil(
        [&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, timeoutMs);
    if (ended) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    return ended ? static_cast<long>(code) : -1;
}

// A name for a scratch file in the Linux /tmp, unique to this process among
// every test program running at once: process ids are unique only within a
// Wine prefix, and desktops run side by side each have a prefix of their own.
inline std::string LinuxScratchName(const char* what) {
    const char* prefix = std::getenv("WINEPREFIX");
    const std::size_t tag = std::hash<std::string>{}(prefix != nullptr ? prefix : "");
    return "/tmp/huepeek-" + std::string(what) + "-" + std::to_string(tag) + "-" +
           std::to_string(GetCurrentProcessId()) + "-";
}

// Runs a Linux command (one program and its arguments, with any redirection)
// through /bin/sh (Wine starts Linux programs, but gives no process handle to
// wait on) and returns its exit status, or -1 if it did
// not start or end in time. The status comes back through a file.
inline long RunLinuxCommand(const std::string& command, DWORD timeoutMs = 20000) {
    static int count = 0;
    const std::string status = LinuxScratchName("status") + std::to_string(++count);
    const std::string windowsPath = "Z:" + status;
    DeleteFileA(windowsPath.c_str());
    // The command is ended soon after the wait gives up on it, so that none
    // outlives its wait (and this program) holding the test runner's pipe.
    const std::string limit = std::to_string(timeoutMs / 1000 + 2);
    std::string commandLine = "/bin/sh -c \"/usr/bin/timeout -k 2 " + limit + " " + command +
                              " </dev/null; echo $? > " + status + ".tmp && mv " + status +
                              ".tmp " + status + "\"";
    // For a Linux program Wine makes no Windows process: the handles it
    // returns are not handles (seen: 0 and a stray value), and closing the
    // stray one can close a real handle of this process, such as its stdout.
    // So they are left alone.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    const bool ended = PumpUntil(
        [&] { return GetFileAttributesA(windowsPath.c_str()) != INVALID_FILE_ATTRIBUTES; },
        timeoutMs);
    if (!ended) {
        return -1;
    }
    char text[16] = {};
    HANDLE file = CreateFileA(windowsPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    DeleteFileA(windowsPath.c_str());
    return std::strtol(text, nullptr, 10);
}

// The folder the test program runs from, with a trailing backslash.
inline std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1);
}
