/*
 * Reaches the DPI functions of user32 by name at each call, so that the program still runs where
 * the platform lacks them. Where one is missing it falls back or reports -1. PhysicalPixelsScope
 * calls MakeThreadPerMonitorAware when built. When it ends it restores the returned context, but
 * only where a switch took place.
 */
#include "platform/dpi_awareness.h"

#include "platform/gdi.h"
#include "platform/module_function.h"

namespace {

template <class Function> Function User32Function(const char* name) {
    // GetModuleHandleA only looks at a user32 already loaded in the process; it does not load it.
    return ModuleFunction<Function>(GetModuleHandleA("user32.dll"), name);
}

using SetContext = HANDLE(WINAPI*)(HANDLE);

} // namespace

HANDLE MakeThreadPerMonitorAware() {
    const auto set = User32Function<SetContext>("SetThreadDpiAwarenessContext");
    if (set == nullptr) {
        return nullptr;
    }
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE.
    const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
    const auto perMonitor = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));
    // The setter returns the old context, or null where it refuses v2, and then v1 is tried.
    const HANDLE previous = set(perMonitorV2);
    return previous != nullptr ? previous : set(perMonitor);
}

int ThreadDpiAwareness() {
    using GetContext = HANDLE(WINAPI*)();
    using GetAwareness = int(WINAPI*)(HANDLE);
    const auto get = User32Function<GetContext>("GetThreadDpiAwarenessContext");
    const auto awareness = User32Function<GetAwareness>("GetAwarenessFromDpiAwarenessContext");
    return get != nullptr && awareness != nullptr ? awareness(get()) : -1;
}

int SystemDpi() {
    using GetSystem = UINT(WINAPI*)();
    if (const auto get = User32Function<GetSystem>("GetDpiForSystem"); get != nullptr) {
        return static_cast<int>(get());
    }
    const ScreenDc screen;
    // The screen's LOGPIXELSY is used, and 96 where no screen DC or no positive value was had.
    const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND window) {
    using GetForWindow = UINT(WINAPI*)(HWND);
    if (const auto get = User32Function<GetForWindow>("GetDpiForWindow"); get != nullptr) {
        // 0 for a handle that is no window.
        if (const UINT dpi = get(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    return SystemDpi();
}

PhysicalPixelsScope::~PhysicalPixelsScope() {
    if (previous_ != nullptr) {
        // previous_ is non-null only if the setter was found at construction, so this lookup finds
        // it again.
        User32Function<SetContext>("SetThreadDpiAwarenessContext")(previous_);
    }
}
