// The clipboard between two programs, with nothing of Huepeek's in it: a
// writer puts numbered texts on the clipboard, one way or another, while a
// reader reads it as the tests do. A call of the reader's that has not
// returned after 10 s is taken to be blocked for good: the reader says which
// call at which read, and ends with 3.
//   clipboard_probe write <way> <count>   ways: huepeek, unicode, no-owner, menu
//   clipboard_probe read <count> <pause ms>
#include "wait.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Pumps this thread's messages for ms milliseconds.
void Pump(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

HGLOBAL Memory(const void* bytes, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory != nullptr) {
        std::memcpy(GlobalLock(memory), bytes, size);
        GlobalUnlock(memory);
    }
    return memory;
}

// Opens the clipboard, trying for a second while the reader holds it.
bool Open(HWND owner) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (OpenClipboard(owner)) {
            return true;
        }
        Pump(25);
    }
    return false;
}

// Puts the text on the clipboard as Huepeek does: its window the owner, CF_TEXT.
bool PutAsHuepeek(HWND owner, const std::string& text) {
    if (!Open(owner)) {
        return false;
    }
    const bool put = EmptyClipboard() &&
                     SetClipboardData(CF_TEXT, Memory(text.c_str(), text.size() + 1)) != nullptr;
    return CloseClipboard() && put;
}

// The same as UTF-16 (CF_UNICODETEXT), which Windows turns into CF_TEXT for a reader.
bool PutAsUnicode(HWND owner, const std::string& text) {
    std::wstring wide(text.begin(), text.end());
    if (!Open(owner)) {
        return false;
    }
    const bool put =
        EmptyClipboard() &&
        SetClipboardData(CF_UNICODETEXT,
                         Memory(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t))) != nullptr;
    return CloseClipboard() && put;
}

HWND MenuOwner = nullptr;
std::string MenuText;
bool MenuPut = false;
bool MenuKeysPosted = false;

// Chooses the menu's one item once it is shown, by keys the menu's loop reads
// from this thread's queue.
LRESULT CALLBACK MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU && !MenuKeysPosted) {
        MenuKeysPosted = true;
        PostMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    }
    if (message == WM_COMMAND && LOWORD(wParam) == 1) {
        MenuPut = PutAsHuepeek(window, MenuText);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// As Huepeek does from its colour menu: the copy made on the menu's command.
bool PutFromAMenu(const std::string& text) {
    MenuText = text;
    MenuPut = false;
    MenuKeysPosted = false;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 1, "copy");
    SetForegroundWindow(MenuOwner);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, 0, MenuOwner, nullptr));
    DestroyMenu(menu);
    if (chosen == 1) {
        SendMessageA(MenuOwner, WM_COMMAND, 1, 0);
    }
    return MenuPut;
}

// The reader's sign that it reads, which the writer waits for.
constexpr char ReadingEvent[] = "ClipboardProbeReading";

int Write(const std::string& way, int count) {
    HANDLE reading = CreateEventA(nullptr, TRUE, FALSE, ReadingEvent);
    if (reading == nullptr || WaitForSingleObject(reading, 30000) != WAIT_OBJECT_0) {
        std::printf("no reader\n");
        return 1;
    }
    WNDCLASSA record{};
    record.lpfnWndProc = MenuWindowProc;
    record.hInstance = GetModuleHandleA(nullptr);
    record.lpszClassName = "ClipboardProbe";
    RegisterClassA(&record);
    MenuOwner = CreateWindowExA(WS_EX_TOPMOST, "ClipboardProbe", "probe", WS_POPUP | WS_VISIBLE, 0,
                                0, 40, 40, nullptr, nullptr, nullptr, nullptr);
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = "probe " + std::to_string(i);
        bool put = false;
        if (way == "huepeek") {
            put = PutAsHuepeek(MenuOwner, text);
        } else if (way == "unicode") {
            put = PutAsUnicode(MenuOwner, text);
        } else if (way == "no-owner") {
            put = PutAsHuepeek(nullptr, text);
        } else {
            put = PutFromAMenu(text);
        }
        failed += put ? 0 : 1;
        Pump(20);
    }
    std::printf("wrote %d, %d not put\n", count, failed);
    return 0;
}

std::atomic<const char*> InCall{nullptr};
std::atomic<int> ReadNumber{0};

DWORD WINAPI Watchdog(LPVOID) {
    const char* last = nullptr;
    ULONGLONG since = GetTickCount64();
    for (;;) {
        Sleep(100);
        const char* now = InCall.load();
        if (now != last) {
            last = now;
            since = GetTickCount64();
        } else if (now != nullptr && GetTickCount64() - since > 10000) {
            std::printf("blocked in %s at read %d\n", now, ReadNumber.load());
            std::fflush(stdout);
            ExitProcess(3);
        }
    }
}

int Read(int count, DWORD pause) {
    CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr);
    // A text left from an earlier trial is no read of this one's.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    HANDLE reading = CreateEventA(nullptr, TRUE, FALSE, ReadingEvent);
    if (reading != nullptr) {
        SetEvent(reading);
    }
    const std::string last = "probe " + std::to_string(count - 1);
    const ULONGLONG deadline = GetTickCount64() + 600000;
    std::string text;
    int reads = 0;
    while (text != last && GetTickCount64() < deadline) {
        ReadNumber = ++reads;
        InCall = "OpenClipboard";
        if (OpenClipboard(nullptr)) {
            InCall = "GetClipboardData";
            if (HANDLE data = GetClipboardData(CF_TEXT); data != nullptr) {
                if (const auto* chars = static_cast<const char*>(GlobalLock(data))) {
                    text = chars;
                    GlobalUnlock(data);
                }
            }
            InCall = "CloseClipboard";
            CloseClipboard();
        }
        InCall = nullptr;
        Pump(pause);
    }
    std::printf("read %d times, last \"%s\"\n", reads, text.c_str());
    return text == last ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        return Write(argv[2], std::atoi(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "read") == 0) {
        return Read(std::atoi(argv[2]), static_cast<DWORD>(std::atoi(argv[3])));
    }
    std::fprintf(stderr, "clipboard_probe write <way> <count> | read <count> <pause ms>\n");
    return 2;
}
