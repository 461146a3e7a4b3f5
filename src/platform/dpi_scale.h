// Sizes on displays of any scaling, on plain integers. The window's numbers
// are written for 96 dots per inch (100 %); at another DPI each is scaled by
// dpi / 96 and rounded as the platform's MulDiv rounds (half away from zero).
#pragma once

inline constexpr int DefaultDpi = 96;

// For sizes and DPIs below 10,000, whose product an int holds. (32-bit
// arithmetic: the shipped program links no 64-bit division.)
[[gnu::noinline]] constexpr int ScaleToDpi(int value, int dpi) {
    const int product = value * dpi;
    return product >= 0 ? (product + DefaultDpi / 2) / DefaultDpi
                        : -((-product + DefaultDpi / 2) / DefaultDpi);
}
