// A small 24-bit pixel buffer that screen copies land in: a top-down DIB
// section whose rows stay at the same address for the buffer's whole life.
#pragma once

#include "platform/gdi.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// Bytes from one row of a 24-bit DIB to the next: blue, green, red a pixel,
// padded to 4 bytes.
constexpr std::size_t DibStride(int width) {
    return (3 * static_cast<std::size_t>(width) + 3) / 4 * 4;
}

class PixelBuffer {
  public:
    // A white buffer, or nullptr if the platform refuses the bitmap.
    static std::unique_ptr<PixelBuffer> Create(int width = 1, int height = 1);

    // From the process heap: the program needs nothing of the C++ runtime's allocator.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* buffer) noexcept;

    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Stride() const { return DibStride(width_); }
    // The first row, once pending drawing has landed in the buffer's memory.
    std::uint8_t* ScanLine0() const;
    // The bitmap itself, for the platform to draw from (a menu's image).
    HBITMAP Bitmap() const { return bitmap_.get(); }
    // The drawing surface, made at the first request; nullptr if it cannot be made.
    HDC Surface();
    // Copies the screen's pixels from the point on (in this thread's
    // coordinates) into the whole buffer, landed in its memory on return;
    // false if they could not be read.
    bool CopyFromScreen(POINT at);
    // The same for the part of the buffer from (x, y) on, width by height,
    // from the screen's pixels at the point on.
    bool CopyFromScreen(POINT at, int x, int y, int width, int height);

  private:
    PixelBuffer(BitmapHandle bitmap, std::uint8_t* bits, int width, int height);

    BitmapHandle bitmap_;
    std::uint8_t* bits_;
    int width_;
    int height_;
    MemoryDc surface_; // destroyed first, so the bitmap is no longer selected
};
