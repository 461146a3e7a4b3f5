#include "face/corner.h"

#include "colour/names/colour_name.h"
#include "colour/contrast/contrast.h"
#include "colour/contrast/readers.h"
#include "colour/readout.h"
#include "shared/shared.h"

namespace {

// Centred; a word that does not fit the line goes to the next.
constexpr DWORD CornerFieldStyle = WS_CHILD | WS_CLIPSIBLINGS | SS_CENTER | SS_NOPREFIX;

HWND MakeField(HWND parent, DWORD visible) {
    return CreateWindowExW(0, L"STATIC", L"", CornerFieldStyle | visible, 0, 0, 0, 0, parent,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

} // namespace

// The contrast and the area field are wide (W) windows, so that the area's
// multiplication sign shows in any code page.
void CreateCornerFields(HWND parent) {
    ContrastField = MakeField(parent, 0);
    AreaField = MakeField(parent, 0);
    NameField = MakeField(parent, WS_VISIBLE);
}

void PlaceCornerFields() {
    PlaceAtUiDpi(NameField, NamePlace);
    PlaceAtUiDpi(ContrastField, ContrastPlace);
    PlaceAtUiDpi(AreaField, AreaPlace);
}

void ShowName(const Colour& colour) {
    const FormatText name = NameOf(colour);
    WriteText(NameField, name.view(), name.c_str());
}

// The WCAG figure in the contrast field, and APCA's in the area's place.
void ShowContrast(const Colour& frozen, const Colour& under) {
    const ContrastText contrast = ContrastTextOf(frozen, under);
    WriteText(ContrastField, contrast.view(), contrast.c_str());
    const FormatText apca = ApcaCornerText(frozen, under);
    WriteText(AreaField, apca.view(), apca.c_str());
    if (!IsWindowVisible(ContrastField)) {
        ShowWindow(ContrastField, SW_SHOWNA);
        ShowWindow(AreaField, SW_SHOWNA);
    }
}

void HideContrast() {
    SetWindowTextA(ContrastField, "");
    ShowWindow(ContrastField, SW_HIDE);
    ShowArea(AreaSide.load()); // the area's place is its own again
}

// While frozen the contrast holds the area's place; the area shows again on
// resuming.
void ShowArea(int side) {
    if (IsWindowVisible(ContrastField)) {
        return;
    }
    SetWindowTextW(AreaField, AreaTextOf(side).c_str());
    ShowWindow(AreaField, side > 1 ? SW_SHOWNA : SW_HIDE);
}
