#include "input/area_choice.h"

#include "colour/readout.h"
#include "sampling/area.h"
#include "sampling/sampler.h"
#include "shared/shared.h"

namespace {

// The area named in its field, shown only when larger than a pixel.
void ShowAreaSide(int side) {
    SetWindowTextW(AreaField, AreaTextOf(side).c_str());
    ShowWindow(AreaField, side > 1 ? SW_SHOWNA : SW_HIDE);
}

} // namespace

void StepAreaSide(int steps) {
    const int side = AreaSide.load();
    const int stepped = SteppedAreaSide(side, steps);
    if (stepped == side) {
        return;
    }
    AreaSide.store(stepped);
    ShowAreaSide(stepped);
    RequestRefresh(); // shown at the next pass, even where the average is the same
}

int AreaStepForKey(WPARAM key) {
    switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD:
        return +1;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return -1;
    default:
        return 0;
    }
}
