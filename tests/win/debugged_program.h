// The real program started under the platform's debugging interface, which
// reports every DLL the process loads, with its path, as it is mapped: also a
// DLL that then fails to load because it lacks the exports its importer needs.
// A breakpoint on the program's entry point tells the DLLs that the platform
// loaded before the program's first instruction from those loaded after.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct LoadedDll {
    std::string folder; // lower case, with a trailing backslash
    std::string name;   // lower case
    bool beforeEntry;   // loaded before the program's first instruction
};

class DebuggedProgram {
  public:
    // Starts the program; returns once the process exists (or could not be made).
    explicit DebuggedProgram(std::string exe) : thread_([this, exe] { Debug(exe); }) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return state_ != State::Starting; });
    }
    DebuggedProgram(const DebuggedProgram&) = delete;
    DebuggedProgram& operator=(const DebuggedProgram&) = delete;
    ~DebuggedProgram() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        thread_.join();
    }

    bool Started() const { return processId_ != 0; }
    bool HasEnded() {
        std::lock_guard lock(mutex_);
        return state_ == State::Ended;
    }
    DWORD ProcessId() const { return processId_; }

    // The exit code once the process has ended, or -1 after the deadline.
    long WaitForExit(DWORD timeoutMs) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return state_ == State::Ended; })) {
            return -1;
        }
        return static_cast<long>(exitCode_);
    }

    std::vector<LoadedDll> Loads() {
        std::lock_guard lock(mutex_);
        return loads_;
    }

  private:
    enum class State { Starting, Running, Ended };

    void SetState(State state) {
        std::lock_guard lock(mutex_);
        state_ = state;
        changed_.notify_all();
    }

    // Debug events go to the thread that made the process: this one.
    void Debug(std::string exe) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string commandLine = '"' + exe + '"';
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                            DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr, &startup, &process)) {
            SetState(State::Ended);
            return;
        }
        processId_ = process.dwProcessId;
        CloseHandle(process.hThread);
        SetState(State::Running);
        bool ended = false;
        while (!ended) {
            DEBUG_EVENT event{};
            if (!WaitForDebugEvent(&event, 100)) {
                std::lock_guard lock(mutex_);
                if (stop_) {
                    TerminateProcess(process.hProcess, 99);
                }
                continue;
            }
            DWORD status = DBG_CONTINUE;
            switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT:
                OnProcessCreated(event);
                break;
            case CREATE_THREAD_DEBUG_EVENT:
                threads_[event.dwThreadId] = event.u.CreateThread.hThread;
                break;
            case LOAD_DLL_DEBUG_EVENT:
                OnDllLoaded(event.u.LoadDll);
                break;
            case EXCEPTION_DEBUG_EVENT:
                status = OnException(event);
                break;
            case EXIT_PROCESS_DEBUG_EVENT: {
                std::lock_guard lock(mutex_);
                exitCode_ = event.u.ExitProcess.dwExitCode;
                ended = true;
                break;
            }
            default:
                break;
            }
            ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        }
        CloseHandle(process.hProcess);
        SetState(State::Ended);
    }

    void OnProcessCreated(const DEBUG_EVENT& event) {
        const CREATE_PROCESS_DEBUG_INFO& info = event.u.CreateProcessInfo;
        process_ = info.hProcess;
        threads_[event.dwThreadId] = info.hThread;
        if (info.hFile != nullptr) {
            CloseHandle(info.hFile);
        }
        BOOL wow64 = FALSE;
        IsWow64Process(process_, &wow64);
        pointerSize_ = wow64 ? 4 : sizeof(void*);
        // A breakpoint on the entry point: the first instruction of the program.
        entry_ = reinterpret_cast<void*>(info.lpStartAddress);
        const BYTE breakpoint = 0xCC;
        if (!ReadProcessMemory(process_, entry_, &entryByte_, 1, nullptr) ||
            !WriteProcessMemory(process_, entry_, &breakpoint, 1, nullptr)) {
            entryReached_ = true; // no breakpoint: every load counts as the program's
        }
        FlushInstructionCache(process_, entry_, 1);
    }

    DWORD OnException(const DEBUG_EVENT& event) {
        const EXCEPTION_RECORD& record = event.u.Exception.ExceptionRecord;
        constexpr DWORD Wow64Breakpoint = 0x4000001F; // STATUS_WX86_BREAKPOINT
        if (record.ExceptionCode != EXCEPTION_BREAKPOINT &&
            record.ExceptionCode != Wow64Breakpoint) {
            return DBG_EXCEPTION_NOT_HANDLED;
        }
        if (!entryReached_ && record.ExceptionAddress == entry_) {
            // Put the instruction back and run it.
            WriteProcessMemory(process_, entry_, &entryByte_, 1, nullptr);
            FlushInstructionCache(process_, entry_, 1);
            SetInstructionPointer(threads_[event.dwThreadId], entry_);
            std::lock_guard lock(mutex_);
            entryReached_ = true;
        }
        return DBG_CONTINUE; // the loader's own breakpoint, or ours
    }

    void SetInstructionPointer(HANDLE thread, void* address) {
#ifdef _WIN64
        if (pointerSize_ == 4) {
            WOW64_CONTEXT context{};
            context.ContextFlags = WOW64_CONTEXT_CONTROL;
            Wow64GetThreadContext(thread, &context);
            context.Eip = static_cast<DWORD>(reinterpret_cast<DWORD_PTR>(address));
            Wow64SetThreadContext(thread, &context);
            return;
        }
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        GetThreadContext(thread, &context);
        context.Rip = reinterpret_cast<DWORD64>(address);
        SetThreadContext(thread, &context);
#else
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        GetThreadContext(thread, &context);
        context.Eip = reinterpret_cast<DWORD>(address);
        SetThreadContext(thread, &context);
#endif
    }

    void OnDllLoaded(const LOAD_DLL_DEBUG_INFO& info) {
        std::string path = info.hFile != nullptr ? PathOf(info.hFile) : std::string();
        if (path.empty()) {
            path = ImageName(info);
        }
        if (info.hFile != nullptr) {
            CloseHandle(info.hFile);
        }
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::size_t slash = path.find_last_of("\\/");
        std::lock_guard lock(mutex_);
        loads_.push_back({path.substr(0, slash + 1), path.substr(slash + 1), !entryReached_});
    }

    static std::string PathOf(HANDLE file) {
        char path[MAX_PATH] = {};
        const DWORD length = GetFinalPathNameByHandleA(file, path, MAX_PATH, 0);
        std::string text = length > 0 && length < MAX_PATH ? std::string(path, length) : "";
        return text.rfind("\\\\?\\", 0) == 0 ? text.substr(4) : text;
    }

    // The name the debuggee's loader gives: a pointer, in the debuggee, to the name.
    std::string ImageName(const LOAD_DLL_DEBUG_INFO& info) const {
        ULONGLONG address = 0;
        if (info.lpImageName == nullptr ||
            !ReadProcessMemory(process_, info.lpImageName, &address, pointerSize_, nullptr) ||
            address == 0) {
            return "";
        }
        wchar_t wide[MAX_PATH] = {};
        char narrow[MAX_PATH] = {};
        if (info.fUnicode) {
            ReadProcessMemory(process_, reinterpret_cast<void*>(address), wide,
                              sizeof wide - sizeof(wchar_t), nullptr);
            WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, MAX_PATH, nullptr, nullptr);
        } else {
            ReadProcessMemory(process_, reinterpret_cast<void*>(address), narrow, MAX_PATH - 1,
                              nullptr);
        }
        return narrow;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Starting;
    bool stop_ = false;
    DWORD exitCode_ = 0;
    std::vector<LoadedDll> loads_;

    // Used by the debugging thread alone, once the process exists.
    DWORD processId_ = 0;
    HANDLE process_ = nullptr;
    std::map<DWORD, HANDLE> threads_;
    std::size_t pointerSize_ = sizeof(void*);
    void* entry_ = nullptr;
    BYTE entryByte_ = 0;
    bool entryReached_ = false;

    std::thread thread_; // last: it starts once everything above exists
};
