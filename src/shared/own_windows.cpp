#include "shared/own_windows.h"

#include "shared/shared.h"

#include <algorithm>
#include <atomic>

namespace {

// The loupe's trail as the UI thread last published it.
LoupeTrail SharedTrail;
SRWLOCK SharedTrailLock = SRWLOCK_INIT;
// Until when the shared trail covers anything (LoupeTrail::CoversUntil): past
// it, a pass asks no more of the loupe than this one load.
std::atomic<std::int64_t> SharedCoversUntil{0};

std::int64_t NowMs() {
    return static_cast<std::int64_t>(GetTickCount64());
}

// A popup menu (the colour menu, the window menu) of Huepeek's UI thread:
// the platform's menu windows belong to the thread that tracks them.
bool OwnMenu(HWND window) {
    char className[8] = {};
    return GetWindowThreadProcessId(window, nullptr) ==
               GetWindowThreadProcessId(MainWindow, nullptr) &&
           GetClassNameA(window, className, sizeof className) > 0 &&
           lstrcmpA(className, "#32768") == 0;
}

// The window of Huepeek's own that lies anywhere on the screen, a menu or the
// window of keys and help, at the window the platform sees there; none if it
// is another.
HWND OwnPopup(HWND hit) {
    if (OwnMenu(hit)) {
        return hit;
    }
    const HWND help = HelpWindow.load();
    return help != nullptr && GetAncestor(hit, GA_ROOT) == help ? help : nullptr;
}

} // namespace

bool OwnPopupOpen() {
    return MenuOpen.load(std::memory_order_relaxed) ||
           HelpWindow.load(std::memory_order_relaxed) != nullptr;
}

bool MainWindowAt(POINT point) {
    // The desktop itself is no one's window (Wine has no root owner for it).
    const HWND hit = WindowFromPoint(point);
    if (hit == nullptr || hit == GetDesktopWindow()) {
        return false;
    }
    // A window has itself for root at least: none means it was destroyed as
    // it was looked at (a menu of Huepeek's closing, on a busy machine). What
    // lies there now is unknown (it was Huepeek's own label once), so this
    // pass reads nothing; the next looks again.
    const HWND root = GetAncestor(hit, GA_ROOTOWNER);
    return root == nullptr || root == MainWindow || OwnMenu(hit);
}

void PublishLoupeTrail(const LoupeTrail& trail) {
    AcquireSRWLockExclusive(&SharedTrailLock);
    SharedTrail = trail;
    ReleaseSRWLockExclusive(&SharedTrailLock);
    SharedCoversUntil.store(trail.CoversUntil());
}

bool LoupeLingersAt(POINT point) {
    return LoupeLingersOver({point.x, point.y, point.x + 1, point.y + 1});
}

OwnPlaces OwnPlacesNow(const ScreenRect& mainWindow) {
    OwnPlaces places;
    places.rects[places.count++] = mainWindow;
    const std::int64_t until = SharedCoversUntil.load();
    if (until != 0 && until > NowMs()) {
        AcquireSRWLockShared(&SharedTrailLock);
        places.count += SharedTrail.CoveredPlaces(NowMs(), places.rects.data() + places.count);
        ReleaseSRWLockShared(&SharedTrailLock);
    }
    return places;
}

void AddOwnPopupsOver(const ScreenRect& rect, OwnPlaces& places) {
    if (!OwnPopupOpen()) {
        return;
    }
    const POINT corners[] = {{rect.left, rect.top},
                             {rect.right - 1, rect.top},
                             {rect.left, rect.bottom - 1},
                             {rect.right - 1, rect.bottom - 1}};
    for (const POINT& corner : corners) {
        const HWND hit = WindowFromPoint(corner);
        const HWND popup = hit != nullptr ? OwnPopup(hit) : nullptr;
        RECT place{};
        if (popup == nullptr || !GetWindowRect(popup, &place) ||
            places.count == places.rects.size()) {
            continue;
        }
        const ScreenRect menu = {place.left, place.top, place.right, place.bottom};
        const std::span<const ScreenRect> known = places.View();
        if (std::find(known.begin(), known.end(), menu) == known.end()) {
            places.rects[places.count++] = menu;
        }
    }
}

bool LoupeLingersOver(const ScreenRect& rect) {
    const std::int64_t until = SharedCoversUntil.load();
    if (until == 0 || until <= NowMs()) {
        return false; // hidden, and lingering nowhere any more
    }
    AcquireSRWLockShared(&SharedTrailLock);
    const bool lingers = SharedTrail.Touches(rect, NowMs());
    ReleaseSRWLockShared(&SharedTrailLock);
    return lingers;
}
