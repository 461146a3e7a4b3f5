// What the running Huepeek shows, asked of its windows from outside, for
// the pictures' script to wait on (a shell script cannot ask a window):
//   caption Start|Stop     Start/Stop's caption (Start while frozen)
//   area <N>|none          the side of the area the corner names, "none" when
//                          it names none (one pixel, or the contrast's place)
//   loupe shown|hidden
//   menus <N>              how many of its menus are open
// It prints nothing and ends with 1 while no Huepeek window is shown.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A window's text, asked of the window itself (carried across processes).
std::wstring TextOf(HWND window) {
    wchar_t text[128] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    return text;
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    for (HWND w = GetWindow(window, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        children.push_back(w);
    }
    return children;
}

int OpenMenus(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    int count = 0;
    for (HWND menu = FindWindowExA(nullptr, nullptr, "#32768", nullptr); menu != nullptr;
         menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) {
        count += IsWindowVisible(menu) && GetWindowThreadProcessId(menu, nullptr) == thread;
    }
    return count;
}

} // namespace

int main() {
    const HWND window = FindWindowA("Huepeek", nullptr);
    if (window == nullptr || !IsWindowVisible(window)) {
        return 1;
    }
    const std::vector<HWND> children = Children(window);
    if (children.size() < 3) {
        return 1;
    }
    // Start/Stop is the first child; the area's field the last but one.
    const HWND area = children[children.size() - 2];
    const std::wstring areaText = TextOf(area);
    const int side = IsWindowVisible(area) ? std::wcstol(areaText.c_str(), nullptr, 10) : 0;
    const std::wstring caption = TextOf(children[0]);
    std::printf("caption %s\n", std::string(caption.begin(), caption.end()).c_str()); // ASCII
    if (side > 1) {
        std::printf("area %d\n", side);
    } else {
        std::printf("area none\n");
    }
    const HWND loupe = FindWindowA("HuepeekLoupe", nullptr);
    std::printf("loupe %s\n", loupe != nullptr && IsWindowVisible(loupe) ? "shown" : "hidden");
    std::printf("menus %d\n", OpenMenus(window));
    return 0;
}
