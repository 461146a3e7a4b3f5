#include "app/program.h"

#include "app/main_window.h"
#include "app/placement.h"
#include "face/help_window.h"
#include "input/freeze_key.h"
#include "platform/dpi_awareness.h"
#include "platform/module_function.h"
#include "sampling/sampler.h"
#include "shared/shared.h"

namespace {

constexpr char ClassName[] = "Huepeek";
constexpr DWORD MainWindowStyle = WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX;
static_assert(MainWindowStyle == 0x000A0000);

WNDCLASSA MainClass{};
MSG Message{};

// F1 in any of Huepeek's windows, whichever has the focus: the window of keys
// and help.
bool IsHelpKey(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_F1;
}

} // namespace

void LoadDllsFromSystemFolderOnly() {
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    const auto set = ModuleFunction<SetDirectories>(GetModuleHandleA("kernel32.dll"),
                                                    "SetDefaultDllDirectories");
    if (set != nullptr) {
        set(LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    // A DLL that the platform loads later through a delay import does not
    // always go by those directories: Wine's input-method support loads ole32
    // that way, from the program's folder first. Taken from the system folder
    // now, it is already loaded then. (On Windows ole32 is a Known DLL.)
    LoadLibraryExA("ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void CreateUiFont() {
    UiFont = MakeUiFont(UiDpi, FW_BOLD);
}

void RegisterMainClass() {
    MainClass.style = 0;
    MainClass.lpfnWndProc = MainWndProc;
    MainClass.cbClsExtra = 0;
    MainClass.cbWndExtra = 0;
    MainClass.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    MainClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    // A small integer here is a system colour index plus one: COLOR_MENU.
    MainClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    MainClass.lpszMenuName = nullptr;
    MainClass.lpszClassName = ClassName;
    RegisterClassA(&MainClass);
}

void ReadWorkArea() {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &WorkArea, 0);
}

void CreateMainWindow() {
    MainWindow = CreateWindowExA(0, ClassName, ProgramTitle, MainWindowStyle, 0, 0, 0, 0, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The outer size and the place are scaled to the DPI the window was laid out at.
void PlaceMainWindow() {
    const WindowSize size = MainWindowSizeAt(UiDpi);
    const WindowPlace place =
        PlaceInWorkArea(WorkArea.right, WorkArea.bottom, size.width, size.height);
    SetWindowPos(MainWindow, HWND_TOPMOST, place.x, place.y, size.width, size.height,
                 SWP_SHOWWINDOW);
}

int RunMessageLoop() {
    // GetMessageA gives -1 on failure: that ends the loop too, rather than spin.
    while (GetMessageA(&Message, nullptr, 0, 0) > 0) {
        if (IsHelpKey(Message)) {
            ShowHelpWindow();
            continue;
        }
        TranslateMessage(&Message);
        DispatchMessageA(&Message);
    }
    return static_cast<int>(Message.wParam);
}

void ProgramMain() {
    LoadDllsFromSystemFolderOnly();
    UiDpi = SystemDpi(); // the primary monitor's, where the window is made
    CreateUiFont();
    RegisterMainClass();
    ReadWorkArea();
    CreateMainWindow();
    if (MainWindow == nullptr) {
        // Without a window the loop would wait for ever on nothing.
        ExitProcess(1);
    }
    PlaceMainWindow();
    RegisterFreezeKey();
    StartSampler();
    RunMessageLoop();
    ProgramFinalization();
    ExitProcess(0);
}

void ProgramFinalization() {
    FinishSampler();
}
