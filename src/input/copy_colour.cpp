#include "input/copy_colour.h"

#include "face/sign.h"
#include "colour/formats.h"
#include "shared/shared.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr UINT_PTR RetryTimerId = 2;
constexpr UINT RetryMs = 25;
constexpr int Tries = 20; // half a second in all, never blocking the window
constexpr UINT SignMs = 1000;

// The text to put on the clipboard, its lines ended by CR LF, and what the
// "Copied" sign names (null: the text itself, a single line).
constexpr std::size_t MostLines = 5;
std::array<char, MostLines*(FormatText::Capacity + 2) + 1> PendingText{};
std::size_t PendingLength = 0;
const char* PendingSign = nullptr;
int TriesLeft = 0;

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
    char text[8 + FormatText::Capacity] = "Copied ";
    std::strcat(text, PendingSign != nullptr ? PendingSign : PendingText.data());
    CopiedSign.Show(text, SignMs);
}

void TryToCopy(HWND window) {
    switch (PutOnClipboard()) {
    case Put::Done:
        TriesLeft = 0;
        KillTimer(window, RetryTimerId);
        ShowCopiedSign();
        break;
    case Put::Busy:
        if (--TriesLeft > 0 && SetTimer(window, RetryTimerId, RetryMs, nullptr) != 0) {
            break;
        }
        [[fallthrough]];
    case Put::Failed:
        TriesLeft = 0;
        KillTimer(window, RetryTimerId);
        break;
    }
}

} // namespace

void CopyLines(HWND window, const Colour& colour, std::span<const FormatText> lines,
               const char* sign) {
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
    TriesLeft = Tries;
    TryToCopy(window);
}

void CopyText(HWND window, const Colour& colour, const FormatText& text) {
    CopyLines(window, colour, {&text, 1}, nullptr);
}

void CopyShownColour(HWND window) {
    if (!ShownColour) {
        return; // nothing read yet: nothing to copy
    }
    CopyColourAs(window, ColourFormat::Hex, *ShownColour);
}

void CopyColourAs(HWND window, ColourFormat format, const Colour& colour) {
    CopyText(window, colour, FormatColour(format, colour));
}

bool OnCopyTimer(HWND window, UINT_PTR timer) {
    if (timer == RetryTimerId) {
        KillTimer(window, RetryTimerId);
        if (TriesLeft > 0) {
            TryToCopy(window);
        }
        return true;
    }
    return false;
}
