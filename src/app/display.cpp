#include "app/display.h"

#include "app/shared.h"
#include "sampling/sampler.h"

namespace {

// The colour the frozen distance is measured from: the last one shown live.
Colour SavedColour;
bool SavedColourShown = false;
bool WritingFields = false;

void WriteField(HWND field, const FieldText& text) {
    if (ReadCaption(field) == text.view()) {
        return; // it already shows this: a write would change nothing
    }
    SetWindowTextA(field, text.c_str());
}

void ShowLiveReadout(const PixelBytes& pixel) {
    const Readout readout = LiveReadout(pixel);
    SavedColour = readout.colour;
    SavedColourShown = true;
    const HWND fields[] = {RedDecField,  RedHexField,  GreenDecField, GreenHexField,
                           BlueDecField, BlueHexField, ResField};
    for (std::size_t i = 0; i < readout.texts.size(); ++i) {
        WriteField(fields[i], readout.texts[i]);
    }
}

void ShowDistance(const PixelBytes& pixel) {
    WriteField(MainWindow, DecimalText(ColourDistance(pixel, SavedColour)));
}

void ShowPosition(LONG x, LONG y) {
    const PositionPair texts = PositionTexts(x, y);
    WriteField(XField, texts.x);
    WriteField(YField, texts.y);
}

} // namespace

void ApplyPass() {
    const PassRecord pass = TakeLatestPass();
    WritingFields = true;
    if (ReadCaption(StartStopButton) == LiveCaption) {
        ShowLiveReadout(pass.pixel);
    } else {
        ShowDistance(pass.pixel);
    }
    ShowPosition(pass.x, pass.y);
    WritingFields = false;
}

bool ShownColour(Colour& colour) {
    colour = SavedColour;
    return SavedColourShown;
}

bool ApplyingPass() {
    return WritingFields;
}

void ShowPick(const PixelBytes& pixel, LONG x, LONG y) {
    WritingFields = true;
    SetWindowTextA(StartStopButton, FrozenCaption);
    ShowLiveReadout(pixel);
    ShowPosition(x, y);
    WritingFields = false;
    RequestRefresh(); // the next pass puts the distance in the title
}
