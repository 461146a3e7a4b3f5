// Input as a user makes it: the pointer and its button through the X server
// (xdotool), keys through SendInput, so that they go wherever the focus is.
#pragma once

#include "wait.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The X root point of a screen point: X's origin is the top left corner of
// the virtual screen, which lies left of and above (0, 0) when monitors do.
inline std::string XRoot(POINT p) {
    return std::to_string(p.x - GetSystemMetrics(SM_XVIRTUALSCREEN)) + " " +
           std::to_string(p.y - GetSystemMetrics(SM_YVIRTUALSCREEN));
}

inline bool Xdotool(const std::string& arguments) {
    return RunLinuxCommand("/usr/bin/xdotool " + arguments) == 0;
}

// What a Linux command prints (up to 4 KiB), or nullopt if it fails. The
// text comes back through a file.
inline std::optional<std::string> LinuxOutput(const std::string& command) {
    static int count = 0;
    const std::string path = LinuxScratchName("output") + std::to_string(++count);
    if (RunLinuxCommand(command + " > " + path) != 0) {
        return std::nullopt;
    }
    const std::string windowsPath = "Z:" + path;
    HANDLE file = CreateFileA(windowsPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    char text[4096] = {};
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    DeleteFileA(windowsPath.c_str());
    return std::string(text, read);
}

// The number that follows the name in the text, or -99999 if it has none.
inline long NumberAfter(const std::string& text, const char* name) {
    const std::size_t at = text.find(name);
    return at == std::string::npos
               ? -99999L
               : std::strtol(text.c_str() + at + std::strlen(name), nullptr, 10);
}

// Whether the X server shows the window where Windows has it. Wine marks a
// window visible before its X window is mapped and placed, and a click sent
// in between lands on the X root window and is lost. (Wine keeps the X
// window's id in a property of the window.)
inline bool XShows(HWND window) {
    const auto id = reinterpret_cast<UINT_PTR>(GetPropA(window, "__wine_x11_whole_window"));
    RECT rect{};
    if (id == 0 || !GetWindowRect(window, &rect)) {
        return false;
    }
    const auto info = LinuxOutput("/usr/bin/xwininfo -id " + std::to_string(id));
    return info && info->find("Map State: IsViewable") != std::string::npos &&
           NumberAfter(*info, "Absolute upper-left X:") ==
               rect.left - GetSystemMetrics(SM_XVIRTUALSCREEN) &&
           NumberAfter(*info, "Absolute upper-left Y:") ==
               rect.top - GetSystemMetrics(SM_YVIRTUALSCREEN);
}

// Whether the window is in front as a user sees it: the foreground window,
// shown by the X server where Windows has it, and holding the X input focus,
// which Wine hands over a moment after the activation (a press before then
// can be lost).
inline bool InFront(HWND window) {
    const auto id = reinterpret_cast<UINT_PTR>(GetPropA(window, "__wine_x11_whole_window"));
    if (GetForegroundWindow() != window || id == 0 || !XShows(window)) {
        return false;
    }
    const auto focus = LinuxOutput("/usr/bin/xdotool getwindowfocus");
    return focus && std::strtoull(focus->c_str(), nullptr, 10) == id;
}

inline bool MoveMouse(POINT p) {
    return Xdotool("mousemove " + XRoot(p));
}

// Whether Wine has learned from the X server that the pointer is at p,
// waiting for it: until then GetCursorPos, in any program of the prefix,
// gives where the pointer was a moment before.
inline bool WineSeesPointerAt(POINT p) {
    return PumpUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == p.x && at.y == p.y;
    });
}

// Waits until the X server shows the top-level window that Windows has at p,
// if any, so that a press there reaches it.
inline bool WaitUntilXShowsWindowAt(POINT p) {
    HWND window = GetAncestor(WindowFromPoint(p), GA_ROOT);
    return window == nullptr || window == GetDesktopWindow() ||
           PumpUntil([&] { return XShows(window); });
}

inline bool ClickAt(POINT p) {
    return WaitUntilXShowsWindowAt(p) && Xdotool("mousemove " + XRoot(p) + " click 1");
}

// The pointer where the X server has it, in screen pixels.
inline POINT XPointer() {
    const auto location = LinuxOutput("/usr/bin/xdotool getmouselocation --shell");
    if (!location) {
        return {-99999, -99999};
    }
    return {NumberAfter(*location, "X=") + GetSystemMetrics(SM_XVIRTUALSCREEN),
            NumberAfter(*location, "Y=") + GetSystemMetrics(SM_YVIRTUALSCREEN)};
}

// Presses and releases a key, with Shift held if asked. More than one
// key-down before the key-up is how a held key repeats.
inline void PressKey(WORD key, bool shift = false, int downs = 1) {
    std::vector<INPUT> inputs;
    const auto add = [&](WORD vk, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (shift) {
        add(VK_SHIFT, 0);
    }
    const DWORD extended = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN
                               ? KEYEVENTF_EXTENDEDKEY
                               : 0;
    for (int i = 0; i < downs; ++i) {
        add(key, extended);
    }
    add(key, extended | KEYEVENTF_KEYUP);
    if (shift) {
        add(VK_SHIFT, KEYEVENTF_KEYUP);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Presses a key with a modifier held (Ctrl+C: VK_CONTROL, 'C').
inline void PressWith(WORD modifier, WORD key) {
    INPUT inputs[4] = {};
    const WORD keys[4] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, inputs, sizeof(INPUT));
}

// One arrow key press and where it takes the pointer.
struct NudgeCase {
    const char* name;
    POINT from;
    WORD key;
    bool shift;
    POINT to;

    friend void PrintTo(const NudgeCase& c, std::ostream* out) { *out << c.name; }
};

inline POINT Centre(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Presses the mouse button on a window's centre, or dx pixels right of it,
// and drags the pointer to p. (Two presses at one spot in quick succession
// would make a double-click.)
inline bool PressAndDragTo(HWND window, POINT p, LONG dx = 0) {
    POINT from = Centre(window);
    from.x += dx;
    return WaitUntilXShowsWindowAt(from) &&
           Xdotool("mousemove " + XRoot(from) + " mousedown 1 mousemove " + XRoot(p));
}

// A point of a window's client area, in screen pixels.
inline POINT ClientPoint(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

// A point on the window's caption, clear of its buttons.
inline POINT CaptionPoint(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left + 40,
            rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

// The clipboard's text (CF_TEXT), or "" if it has none or cannot be opened,
// read at most every 100 ms (pumping messages until then). A wait asks every
// 5 ms, and a program's copy, which tries for half a second while another
// program holds the clipboard, should find it held no more often than a
// person's paste would leave it: a copy from the menu was lost once on a
// busy machine while a wait read the clipboard every 5 ms.
inline std::string ClipboardText() {
    static ULONGLONG readAt = 0;
    if (const ULONGLONG since = GetTickCount64() - readAt; readAt != 0 && since < 100) {
        PumpUntil([] { return false; }, static_cast<DWORD>(100 - since));
    }
    readAt = GetTickCount64();
    std::string text;
    if (!OpenClipboard(nullptr)) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_TEXT); data != nullptr) {
        if (const auto* chars = static_cast<const char*>(GlobalLock(data)); chars != nullptr) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The same through a native X program (xclip), which Wine's desktop serves.
// A request that the owner never answers (seen once under load) would leave
// xclip waiting for good: each read gives up after 2 s, and a wait asks again.
inline std::string XClipboardText() {
    return LinuxOutput("/usr/bin/timeout 2 /usr/bin/xclip -o -selection clipboard")
        .value_or("(xclip failed)");
}

// What the thread of the given window (which may belong to another process)
// is doing with its input: which window has the focus, which the mouse capture.
inline GUITHREADINFO InputOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}

namespace top_windows {
struct Search {
    const char* className;
    std::vector<HWND> found;
};
inline BOOL CALLBACK MatchClass(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    char name[64] = {};
    if (GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, search.className) == 0) {
        search.found.push_back(window);
    }
    return TRUE;
}
} // namespace top_windows

// The top-level windows of the class, of any process, topmost first, listed
// all at once. Not by FindWindowEx from the one found before: where that one
// has closed meanwhile (a menu), Wine 10's server walks on from it for good
// (its window is on its parent's list of unlinked windows, which the walk
// never leaves), and every program of the prefix waits on the server.
inline std::vector<HWND> TopWindowsOfClass(const char* className) {
    top_windows::Search search{className, {}};
    EnumWindows(top_windows::MatchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The shown menus of the thread of the window, which may belong to another
// process, topmost first: two while a submenu is open.
inline std::vector<HWND> ShownMenus(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    std::vector<HWND> menus;
    for (HWND menu : TopWindowsOfClass("#32768")) {
        if (IsWindowVisible(menu) && GetWindowThreadProcessId(menu, nullptr) == thread) {
            menus.push_back(menu);
        }
    }
    return menus;
}

// A shown menu (the colour menu, the window menu) of the thread of the
// window; nullptr if none.
inline HWND ShownMenuOf(HWND window) {
    const std::vector<HWND> menus = ShownMenus(window);
    return menus.empty() ? nullptr : menus.front();
}

inline HWND FocusOf(HWND window) {
    return InputOf(window).hwndFocus;
}
