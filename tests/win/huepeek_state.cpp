// What the running Huepeek shows, asked of its windows from outside, for
// the pictures' script to wait on (a shell script cannot ask a window):
//   caption Start|Stop     Start/Stop's caption (Start while frozen)
//   area <N>|none          the side of the area the corner names, "none" when
//                          it names none (one pixel, or the contrast's place)
//   loupe shown|hidden
//   menus <N>              how many of its menus are open
// It prints nothing and ends with 1 while no Huepeek window is shown.
#include "program_process.h"
#include "user_input.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    const long side =
        IsWindowVisible(area) ? std::strtol(ForeignText(area).c_str(), nullptr, 10) : 0;
    std::printf("caption %s\n", ForeignText(children[0]).c_str());
    if (side > 1) {
        std::printf("area %ld\n", side);
    } else {
        std::printf("area none\n");
    }
    const HWND loupe = FindWindowA("HuepeekLoupe", nullptr);
    std::printf("loupe %s\n", loupe != nullptr && IsWindowVisible(loupe) ? "shown" : "hidden");
    std::printf("menus %d\n", static_cast<int>(ShownMenus(window).size()));
    return 0;
}
