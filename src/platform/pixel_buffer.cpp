/*
 * Wraps a top-down 24-bit DIB section that screen copies land in. Create makes it white. Surface
 * makes, once, a memory DC with the bitmap selected. CopyFromScreen blits from the screen DC into
 * that surface and flushes GDI, so the bytes ScanLine0 returns hold the copy.
 */
#include "platform/pixel_buffer.h"

#include <cstring>

std::unique_ptr<PixelBuffer> PixelBuffer::Create(int width, int height) {
    // Zero or negative sizes are refused before any platform call.
    if (width < 1 || height < 1) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return nullptr;
    }
    // Every byte, padding included, becomes 0xff, which is white; for width 15 the stride is (45 +
    // 3) / 4 * 4 = 48 bytes per row.
    std::memset(bits, 0xff, DibStride(width) * static_cast<std::size_t>(height));
    return std::unique_ptr<PixelBuffer>(
        new PixelBuffer(std::move(bitmap), static_cast<std::uint8_t*>(bits), width, height));
}

void* PixelBuffer::operator new(std::size_t size) noexcept {
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void PixelBuffer::operator delete(void* buffer) noexcept {
    if (buffer != nullptr) {
        HeapFree(GetProcessHeap(), 0, buffer);
    }
}

PixelBuffer::PixelBuffer(BitmapHandle bitmap, std::uint8_t* bits, int width, int height)
    : bitmap_(std::move(bitmap)), bits_(bits), width_(width), height_(height) {}

std::uint8_t* PixelBuffer::ScanLine0() const {
    GdiFlush();
    return bits_;
}

HDC PixelBuffer::Surface() {
    if (surface_.get() == nullptr) {
        MemoryDc dc(CreateCompatibleDC(nullptr));
        // On failure the new DC is destroyed on return and surface_ stays empty, so the next call
        // tries again.
        if (dc.get() == nullptr || SelectObject(dc.get(), bitmap_.get()) == nullptr) {
            return nullptr;
        }
        surface_ = std::move(dc);
    }
    return surface_.get();
}

bool PixelBuffer::CopyFromScreen(POINT at) {
    return CopyFromScreen(at, 0, 0, width_, height_);
}

bool PixelBuffer::CopyFromScreen(POINT at, int x, int y, int width, int height) {
    HDC surface = Surface();
    if (surface == nullptr) {
        return false;
    }
    {
        // Scoped to this block, so the screen DC is let go before the flush and on the early
        // return.
        ScreenDc screen;
        if (screen.get() == nullptr ||
            !BitBlt(surface, x, y, width, height, screen.get(), at.x, at.y, SRCCOPY)) {
            return false;
        }
    }
#ifdef HUEPEEK_LEAK_SCREEN_DC
    GetDC(nullptr); // a deliberate leak, built only to show that the soak sees one
#endif
    // The platform may batch drawing calls: the copy must have landed in the
    // buffer's memory before it is read.
    GdiFlush();
    return true;
}
