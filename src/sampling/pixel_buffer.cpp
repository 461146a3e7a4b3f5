/*
 * Holds a single screen pixel. Create makes a one-pixel top-down 24-bit DIB section and fills it
 * white. Surface makes and keeps a memory DC with it selected. CopyFromScreen blits the screen
 * pixel at a point into that DC and flushes GDI, so ScanLine0's first three bytes hold blue,
 * green, red.
 */
#include "sampling/pixel_buffer.h"

#include <cstring>

std::unique_ptr<PixelBuffer> PixelBuffer::Create() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = -1; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return nullptr;
    }
    // Only the three colour bytes are set white; the row's padding byte is left as the platform
    // gave it.
    std::memset(bits, 0xff, 3);
    return std::unique_ptr<PixelBuffer>(
        new PixelBuffer(std::move(bitmap), static_cast<std::uint8_t*>(bits)));
}

void* PixelBuffer::operator new(std::size_t size) noexcept {
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void PixelBuffer::operator delete(void* buffer) noexcept {
    if (buffer != nullptr) {
        HeapFree(GetProcessHeap(), 0, buffer);
    }
}

PixelBuffer::PixelBuffer(BitmapHandle bitmap, std::uint8_t* bits)
    : bitmap_(std::move(bitmap)), bits_(bits) {}

std::uint8_t* PixelBuffer::ScanLine0() const {
    // Flushing first means a draw still batched by GDI has landed before the caller reads the
    // bytes.
    GdiFlush();
    return bits_;
}

HDC PixelBuffer::Surface() {
    if (surface_.get() == nullptr) {
        MemoryDc dc(CreateCompatibleDC(nullptr));
        // On failure the new DC is destroyed on return and surface_ stays empty, so a later call
        // tries again.
        if (dc.get() == nullptr || SelectObject(dc.get(), bitmap_.get()) == nullptr) {
            return nullptr;
        }
        surface_ = std::move(dc);
    }
    return surface_.get();
}

bool PixelBuffer::CopyFromScreen(POINT at) {
    HDC surface = Surface();
    if (surface == nullptr) {
        return false;
    }
    {
        ScreenDc screen;
        if (screen.get() == nullptr ||
            !BitBlt(surface, 0, 0, 1, 1, screen.get(), at.x, at.y, SRCCOPY)) {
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
