// The main window and its 18 controls as they must show.
#pragma once

#include "app/placement.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

// 220 x 165 near the centre of the work area, a caption with the system menu
// and a minimise box but no maximise box or sizing frame, shown and topmost.
inline void ExpectPlacedFixedTopmostWindow(HWND window, const RECT& workArea) {
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 220);
    EXPECT_EQ(rect.bottom - rect.top, 165);
    const WindowPlace place = PlaceInWorkArea(workArea.right, workArea.bottom);
    EXPECT_EQ(rect.left, place.x);
    EXPECT_EQ(rect.top, place.y);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// The controls, in creation order.

struct ExpectedControl {
    const char* className;
    const char* text;
    LONG style;
    RECT client; // left, top, right, bottom in the main window's client area
};

inline const ExpectedControl ExpectedControls[] = {
    {"Button", "Stop", 0x50001004, {8, 112, 204, 133}},
    {"Edit", "", 0x50002000, {35, 14, 74, 35}},
    {"Edit", "", 0x50002000, {78, 14, 117, 35}},
    {"Edit", "", 0x50002000, {35, 38, 74, 59}},
    {"Edit", "", 0x50002000, {78, 38, 117, 59}},
    {"Edit", "", 0x50002000, {35, 62, 74, 83}},
    {"Edit", "", 0x50002000, {78, 62, 117, 83}},
    {"Edit", "", 0x50002000, {35, 86, 117, 107}},
    {"Edit", "", 0x50002000, {150, 14, 203, 35}},
    {"Edit", "", 0x50002000, {150, 38, 203, 59}},
    {"Static", "DEC", 0x50000000, {41, 1, 66, 14}},
    {"Static", "HEX", 0x50000000, {84, 1, 109, 14}},
    {"Static", "R", 0x50000000, {17, 18, 31, 31}},
    {"Static", "G", 0x50000000, {17, 41, 31, 54}},
    {"Static", "B", 0x50000000, {18, 63, 32, 76}},
    {"Static", "RES", 0x50000000, {4, 90, 30, 103}},
    {"Static", "X", 0x50000000, {134, 20, 143, 33}},
    {"Static", "Y", 0x50000000, {134, 40, 143, 53}},
};

// After them, the signs over the empty corner right of the blue and combined
// fields, hidden until they have something to say.
inline const char* const SignClasses[] = {"HuepeekCopied", "HuepeekKeyNotice", "HuepeekKeyHint"};
inline constexpr RECT SignRect = {118, 59, 213, 111};
// Then, in the same corner below the signs, the contrast field (empty and
// hidden while live), the area field (hidden for one pixel) and the name
// field, shown: static controls whose text a screen reader reads. The name
// takes the top two lines, the contrast and the area the two below, side by side.
inline constexpr RECT NameRect = {118, 59, 213, 85};
inline constexpr RECT ContrastRect = {118, 85, 166, 111};
inline constexpr RECT AreaRect = {166, 85, 213, 111};
inline constexpr LONG CornerFieldStyle = 0x44000081; // WS_CHILD, WS_CLIPSIBLINGS,
                                                     // SS_CENTER, SS_NOPREFIX
// Every child window of the main window: the controls, the signs, the
// contrast field, the area field, the name field.
inline constexpr std::size_t ChildCount = std::size(ExpectedControls) + std::size(SignClasses) + 3;
inline constexpr std::size_t ContrastIndex = ChildCount - 3;
inline constexpr std::size_t AreaIndex = ChildCount - 2;
inline constexpr std::size_t NameIndex = ChildCount - 1;

// The 96-DPI rectangle of every child in creation order: the controls, the
// signs, the contrast field, the area field, the name field.
inline std::vector<RECT> ChildLayout() {
    std::vector<RECT> layout;
    for (const ExpectedControl& control : ExpectedControls) {
        layout.push_back(control.client);
    }
    layout.insert(layout.end(), std::size(SignClasses), SignRect);
    layout.push_back(ContrastRect);
    layout.push_back(AreaRect);
    layout.push_back(NameRect);
    return layout;
}

// A rectangle of the 96-DPI layout at a DPI, each edge scaled as MulDiv does.
inline RECT ScaledRect(const RECT& r, int dpi) {
    return {MulDiv(r.left, dpi, 96), MulDiv(r.top, dpi, 96), MulDiv(r.right, dpi, 96),
            MulDiv(r.bottom, dpi, 96)};
}

// Positions in that order: the button, the first of the seven colour fields
// (red decimal to the combined value), and the x and y fields.
inline constexpr int ButtonIndex = 0, FirstColourIndex = 1, XIndex = 8, YIndex = 9;
