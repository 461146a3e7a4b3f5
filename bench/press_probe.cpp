// How often a press on Start/Stop reaches the button (its WM_LBUTTONDOWN,
// seen from outside as the button taking the mouse capture) when it comes
// right after the window is shown, or right after another process activated
// it, for Huepeek and for a minimal window of the same kind (press_window).
//   press_probe <program.exe> <class name> <shown|activated> <trials>
// Prints one line: "<shown|activated> <class>: N of M presses reached the button".
// Run by scripts/press-probe on each Wine, idle and with two busy loops.
#include "program_process.h"
#include "user_input.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Presses on the window's button, waits up to 2 s for the button to take the
// capture, then releases elsewhere (off the button: no click). Whether it did.
// Trial by trial the press moves 20 pixels left and right of the centre: two
// presses at one spot in quick succession would make a double-click, which
// a radio button takes without the capture.
bool PressReaches(HWND window, int trial) {
    HWND button = GetWindow(window, GW_CHILD);
    POINT at = Centre(button);
    at.x += trial % 2 == 0 ? -20 : 20;
    if (!Xdotool("mousemove " + XRoot(at) + " mousedown 1")) {
        return false;
    }
    const bool reached = PumpUntil([&] { return InputOf(window).hwndCapture == button; }, 2000);
    Xdotool("mousemove " + XRoot({at.x, at.y - 200}) + " mouseup 1");
    return reached;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: press_probe <program.exe> <class> <shown|activated> <trials>\n");
        return 2;
    }
    const std::string exe = argv[1], className = argv[2], mode = argv[3];
    const int trials = std::atoi(argv[4]);
    int reached = 0, made = 0;
    // For "activated": one program, and a window of this process's own that
    // takes the foreground before each activation.
    std::unique_ptr<ProgramProcess> kept;
    HWND keptWindow = nullptr;
    if (mode == "activated") {
        kept = std::make_unique<ProgramProcess>(exe);
        PumpUntil([&] {
            keptWindow = FindProgramWindow(kept->Id(), className.c_str());
            return keptWindow != nullptr && XShows(keptWindow);
        });
    }
    for (int i = 0; i < trials; ++i) {
        HWND window = nullptr;
        std::unique_ptr<ProgramProcess> program;
        if (mode == "shown") {
            program = std::make_unique<ProgramProcess>(exe);
            PumpUntil([&] { // shown, by the X server too, as the tests wait
                window = FindProgramWindow(program->Id(), className.c_str());
                return window != nullptr && XShows(window);
            });
        } else if (keptWindow != nullptr) {
            HWND other = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "other", WS_POPUP | WS_VISIBLE,
                                         40, 40, 100, 100, nullptr, nullptr, nullptr, nullptr);
            PumpUntil([&] { return GetForegroundWindow() == other; }, 2000);
            SetForegroundWindow(keptWindow);
            PumpUntil([&] { return GetForegroundWindow() == keptWindow; }, 2000);
            window = keptWindow;
            if (PressReaches(window, i)) {
                ++reached;
            }
            ++made;
            DestroyWindow(other);
            continue;
        }
        if (window == nullptr) {
            continue;
        }
        if (PressReaches(window, i)) {
            ++reached;
        }
        ++made;
        PostMessageA(window, WM_CLOSE, 0, 0);
        program->WaitForExit(5000);
    }
    if (keptWindow != nullptr) {
        PostMessageA(keptWindow, WM_CLOSE, 0, 0);
    }
    std::printf("%s %s: %d of %d presses reached the button\n", mode.c_str(), className.c_str(),
                reached, made);
    return 0;
}
