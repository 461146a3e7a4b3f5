#include "input/area_choice.h"

#include "face/corner.h"
#include "sampling/area.h"
#include "sampling/sampler.h"
#include "shared/shared.h"

void StepAreaSide(int steps) {
    const int side = AreaSide.load();
    const int stepped = SteppedAreaSide(side, steps);
    if (stepped == side) {
        return;
    }
    AreaSide.store(stepped);
    ShowArea(stepped);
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
