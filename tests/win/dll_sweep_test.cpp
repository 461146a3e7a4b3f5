// No DLL from the program's own folder: every DLL that the program loads
// during a run (start, a few passes, freeze, resume, close) is planted beside
// it as a marker DLL, Wine is told to prefer DLLs found there for exactly
// those names (as Windows does for any DLL that is not a Known DLL), and the
// same run must load none of them.
//
// Left out of the planting, and listed by the test: the DLLs that the
// platform loads before the program's first instruction (the program's
// imports and what they depend on). No code of the program runs before them;
// on Windows they are Known DLLs, always taken from the system folder, or are
// resolved from the system folder by the DependentLoadFlags of the program's
// load configuration.
//
// Environment: HUEPEEK_SWEEP_EXE, the program to sweep; HUEPEEK_MARKER_DLL,
// the marker DLL built for its architecture. The run happens in a folder
// "sweep" beside the marker.
#include "debugged_program.h"
#include "expected_controls.h"
#include "program_process.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Joined(const std::set<std::string>& names, const char* separator) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : separator) + name;
    }
    return text;
}

// Tells Wine, for as long as it lives, to prefer a DLL in the program's folder
// for these names when it starts a program called Huepeek.exe. (Wine takes
// WINEDLLOVERRIDES from the environment a process started with, so the
// registry is the way to set them from here.) Wine names a DLL without its
// ".dll"; other endings stay.
class NativeFirst {
  public:
    explicit NativeFirst(const std::set<std::string>& names) {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS) {
            return;
        }
        for (std::string name : names) {
            if (name.size() > 4 && name.substr(name.size() - 4) == ".dll") {
                name.resize(name.size() - 4);
            }
            const char order[] = "native,builtin";
            RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(order),
                           sizeof order);
        }
        RegCloseKey(key);
    }
    NativeFirst(const NativeFirst&) = delete;
    NativeFirst& operator=(const NativeFirst&) = delete;
    ~NativeFirst() { RegDeleteTreeA(HKEY_CURRENT_USER, Key); }

  private:
    static constexpr char Key[] = "Software\\Wine\\AppDefaults\\Huepeek.exe\\DllOverrides";
};

// What one run showed.
struct RunRecord {
    bool showedWindow = false;
    bool readoutFollowed = false; // x followed the pointer, freeze and resume worked
    std::string failedStep;       // the first step of the run that did not happen
    long exitCode = -1;
    std::vector<LoadedDll> loads;
};

// Starts the program and takes it through a run: a few passes, freeze,
// resume, close.
RunRecord RunProgram(const std::string& exe) {
    DebuggedProgram program(exe);
    RunRecord run;
    HWND window = nullptr;
    run.showedWindow = program.Started() &&
                       PumpUntil(
                           [&] {
                               window = FindProgramWindow(program.ProcessId());
                               return window != nullptr || program.HasEnded();
                           },
                           StartDeadlineMs) &&
                       window != nullptr;
    if (run.showedWindow) {
        const std::vector<HWND> controls = Children(window);
        // Waits until done() holds; gives up at once if the program has ended.
        const auto waitFor = [&](auto done) {
            return WaitWhileRunning(done, [&] { return program.HasEnded(); });
        };
        const auto step = [&](const std::string& name, bool done) {
            if (!done && run.failedStep.empty()) {
                run.failedStep = name + " (x field \"" + ForeignText(controls[XIndex]) +
                                 "\", title \"" + ForeignText(window) + "\")";
            }
            return done;
        };
        const auto xFollows = [&](int x) {
            SetCursorPos(x, 200);
            return step("x " + std::to_string(x), waitFor([&] {
                            return ForeignText(controls[XIndex]) == std::to_string(x);
                        }));
        };
        const auto clickAndWaitForTitle = [&](bool frozen) {
            PostMessageA(controls[ButtonIndex], BM_CLICK, 0, 0);
            return step(frozen ? "freeze" : "resume",
                        waitFor([&] { return (ForeignText(window) == " Huepeek") != frozen; }));
        };
        run.readoutFollowed = controls.size() == ChildCount && xFollows(300) && xFollows(301) &&
                              clickAndWaitForTitle(true) && xFollows(302) &&
                              clickAndWaitForTitle(false) && xFollows(303);
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    run.exitCode = program.WaitForExit(StepDeadlineMs);
    run.loads = program.Loads();
    return run;
}

TEST(DllSweepTest, NoDllLoadsFromTheProgramsFolder) {
    const std::string marker = Setting("HUEPEEK_MARKER_DLL");
    const std::string folder = marker.substr(0, marker.find_last_of("\\/") + 1) + "sweep\\";
    const std::string exe = folder + "Huepeek.exe";
    const std::string exeName = "huepeek.exe";
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(Setting("HUEPEEK_SWEEP_EXE").c_str(), exe.c_str(), FALSE))
        << Setting("HUEPEEK_SWEEP_EXE");

    // 1. What the program loads, with nothing beside it.
    const RunRecord clean = RunProgram(exe);
    ASSERT_TRUE(clean.showedWindow);
    EXPECT_TRUE(clean.readoutFollowed) << "did not happen: " << clean.failedStep;
    EXPECT_EQ(clean.exitCode, 0);
    std::set<std::string> platforms, programs;
    for (const LoadedDll& dll : clean.loads) {
        if (dll.name != exeName) {
            (dll.beforeEntry ? platforms : programs).insert(dll.name);
        }
    }
    std::printf("loaded before the program's first instruction, not planted: %s\n",
                Joined(platforms, " ").c_str());
    std::printf("loaded from the program's first instruction on, planted: %s\n",
                Joined(programs, " ").c_str());
    // The sweep sees the loads it has to: the multimedia timer's DLL is the program's own.
    ASSERT_TRUE(programs.count("winmm.dll")) << "the sweep saw no load of the program's own";

    // 2. Each of those planted beside it, preferred there: none may be loaded.
    for (const std::string& name : programs) {
        ASSERT_TRUE(CopyFileA(marker.c_str(), (folder + name).c_str(), FALSE)) << name;
        DeleteFileA((folder + name + ".loaded").c_str());
    }
    const NativeFirst nativeFirst(programs);
    const RunRecord planted = RunProgram(exe);
    std::set<std::string> fromFolder;
    for (const LoadedDll& dll : planted.loads) {
        if (dll.folder == Lower(folder) && dll.name != exeName) {
            fromFolder.insert(dll.name);
        }
    }
    for (const std::string& name : programs) {
        if (GetFileAttributesA((folder + name + ".loaded").c_str()) != INVALID_FILE_ATTRIBUTES) {
            fromFolder.insert(name);
        }
        DeleteFileA((folder + name).c_str());
        DeleteFileA((folder + name + ".loaded").c_str());
    }
    EXPECT_TRUE(fromFolder.empty())
        << "loaded from the program's folder: " << Joined(fromFolder, " ");
    EXPECT_TRUE(planted.showedWindow);
    EXPECT_TRUE(planted.readoutFollowed) << "did not happen: " << planted.failedStep;
    EXPECT_EQ(planted.exitCode, 0);
}

} // namespace
