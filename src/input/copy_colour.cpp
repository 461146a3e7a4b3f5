#include "input/copy_colour.h"

#include "face/sign.h"
#include "colour/formats/formats.h"
#include "colour/formats/palette.h"
#include "shared/shared.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr UINT_PTR RetryTimerId = 2;
constexpr UINT RetryMs = 25;
// A clipboard another program holds is asked again every RetryMs for half a
// second from the copy, measured by the clock (not by counting tries, which a
// slow OpenClipboard or late timers stretch), never blocking the window.
constexpr DWORD WaitMs = 500;
constexpr UINT SignMs = 1000;

// The text to put on the clipboard, its lines ended by CR LF; and what the
// "Copied" sign says after its word: what the lines are (PendingSign), else
// the text itself, a single line, after "as <format>" and a new line where a
// colour was copied in a format (PendingFormat).
constexpr std::size_t MostLines = PaletteText::MostLines;
std::array<char, MostLines*(FormatText::Capacity + 2) + 1> PendingText{};
std::size_t PendingLength = 0;
const char* PendingSign = nullptr;
const char* PendingFormat = nullptr;
bool CopyPending = false;
DWORD CopyStartedMs = 0;

// The format Ctrl+C copies in: the one chosen last from the colour menu in
// this run, hex until one is.
ColourFormat CopyFormat = ColourFormat::Hex;

// The text on the open clipboard as CF_TEXT; the platform offers it as
// CF_UNICODETEXT and CF_OEMTEXT too. False if the platform refuses.
bool PutText() {
    const std::size_t size = PendingLength + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        return false;
    }
    void* chars = GlobalLock(memory);
    if (chars == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(chars, PendingText.data(), size);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_TEXT, memory) == nullptr) {
        GlobalFree(memory); // still ours
        return false;
    }
    return true;
}

enum class Put { Done, Busy, Failed };

Put PutOnClipboard() {
    if (!OpenClipboard(MainWindow)) {
        return Put::Busy; // another program holds it
    }
    const bool done = EmptyClipboard() && PutText();
    return CloseClipboard() && done ? Put::Done : Put::Failed;
}

void ShowCopiedSign() {
    char text[24 + FormatText::Capacity] = "Copied ";
    if (PendingFormat != nullptr) {
        std::strcat(text, "as ");
        std::strcat(text, PendingFormat);
        std::strcat(text, "\n");
    }
    std::strcat(text, PendingSign != nullptr ? PendingSign : PendingText.data());
    CopiedSign.Show(text, SignMs);
}

void TryToCopy(HWND window);

// The retry timer's routine: the timer calls it itself, so no window has to
// hand its timer messages on (the colour menu copies from the main window,
// Ctrl+C from Start/Stop).
void CALLBACK TryAgain(HWND window, UINT, UINT_PTR timer, DWORD) {
    KillTimer(window, timer);
    if (CopyPending) {
        TryToCopy(window);
    }
}

void TryToCopy(HWND window) {
    switch (PutOnClipboard()) {
    case Put::Done:
        CopyPending = false;
        KillTimer(window, RetryTimerId);
        ShowCopiedSign();
        break;
    case Put::Busy:
        if (GetTickCount() - CopyStartedMs < WaitMs &&
            SetTimer(window, RetryTimerId, RetryMs, TryAgain) != 0) {
            break;
        }
        [[fallthrough]];
    case Put::Failed:
        CopyPending = false;
        KillTimer(window, RetryTimerId);
        break;
    }
}

// Puts the lines on the clipboard (trying again while another program holds
// it) and the sign up once they are there.
void Copy(HWND window, const Colour& colour, std::span<const FormatText> lines, const char* sign,
          const char* format) {
    RecentColours.Add(colour);
    lines = lines.first(std::min(lines.size(), MostLines));
    PendingLength = 0;
    for (const FormatText& line : lines) {
        if (PendingLength > 0) {
            PendingText[PendingLength++] = '\r';
            PendingText[PendingLength++] = '\n';
        }
        for (const char c : line.view()) {
            PendingText[PendingLength++] = c;
        }
    }
    PendingText[PendingLength] = '\0';
    PendingSign = sign;
    PendingFormat = format;
    CopyPending = true;
    CopyStartedMs = GetTickCount();
    TryToCopy(window);
}

} // namespace

void CopyLines(HWND window, const Colour& colour, std::span<const FormatText> lines,
               const char* sign) {
    Copy(window, colour, lines, sign, nullptr);
}

void CopyText(HWND window, const Colour& colour, const FormatText& text) {
    CopyLines(window, colour, {&text, 1}, nullptr);
}

void CopyShownColour(HWND window) {
    if (!ShownColour) {
        return; // nothing read yet: nothing to copy
    }
    CopyColourAs(window, CopyFormat, *ShownColour);
}

void CopyColourAs(HWND window, ColourFormat format, const Colour& colour) {
    const FormatText text = FormatColour(format, colour);
    Copy(window, colour, {&text, 1}, nullptr, FormatName(format));
}

void ChooseCopyFormat(ColourFormat format) {
    CopyFormat = format;
}

ColourFormat ChosenCopyFormat() {
    return CopyFormat;
}
