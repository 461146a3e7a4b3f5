// Where the main window goes in the work area.
#pragma once

#include "platform/dpi_scale.h"

#include <cstdint>

// The outer size at 96 DPI; at another DPI it is scaled like every other size.
inline constexpr std::int32_t MainWindowWidth = 220;
inline constexpr std::int32_t MainWindowHeight = 165;

struct WindowPlace {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Near the centre, from the right and bottom edges alone; the division
// truncates toward zero, so an edge narrower than the window gives 0.
constexpr WindowPlace PlaceInWorkArea(std::int32_t right, std::int32_t bottom,
                                      std::int32_t width = MainWindowWidth,
                                      std::int32_t height = MainWindowHeight) {
    return {static_cast<std::int32_t>((std::int64_t{right} - width) / 2),
            static_cast<std::int32_t>((std::int64_t{bottom} - height) / 2)};
}

struct WindowSize {
    std::int32_t width;
    std::int32_t height;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The outer size at a DPI.
constexpr WindowSize MainWindowSizeAt(int dpi) {
    return {ScaleToDpi(MainWindowWidth, dpi), ScaleToDpi(MainWindowHeight, dpi)};
}
