#include "app/display.h"

#include "face/corner.h"
#include "sampling/sampler.h"
#include "shared/shared.h"

namespace {

bool WritingFields = false;

template <class Text> void WriteField(HWND field, const Text& text) {
    WriteText(field, text.view(), text.c_str());
}

void ShowLiveReadout(const PixelBytes& pixel) {
    const Readout readout = LiveReadout(pixel);
    if (ShownColour != readout.colour) {
        ShowName(readout.colour); // named once for each colour shown, not each pass
    }
    ShownColour = readout.colour; // the colour the frozen distance is measured from
    UnderColour.reset();          // compared with nothing until frozen
    const HWND fields[] = {RedDecField,  RedHexField,  GreenDecField, GreenHexField,
                           BlueDecField, BlueHexField, ResField};
    for (std::size_t i = 0; i < readout.texts.size(); ++i) {
        WriteField(fields[i], readout.texts[i]);
    }
}

// Frozen: the distance in the title, the contrast in its field.
void ShowDistance(const PixelBytes& pixel) {
    const Colour frozen = ShownColour.value_or(Colour{});
    WriteField(MainWindow, DecimalText(ColourDistance(pixel, frozen)));
    UnderColour = ColourOf(pixel);
    ShowContrast(frozen, *UnderColour);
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

bool ApplyingPass() {
    return WritingFields;
}

void ShowPick(const Pick& pick) {
    WritingFields = true;
    SetWindowTextA(StartStopButton, FrozenCaption);
    ShowLiveReadout(pick.pixel);
    ShowPosition(pick.x, pick.y);
    WritingFields = false;
    RequestRefresh(); // the next pass puts the distance in the title
}
