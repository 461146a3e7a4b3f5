#include "input/colour_menu.h"

#include "colour/names/colour_name.h"
#include "colour/formats/formats.h"
#include "colour/formats/palette.h"
#include "colour/contrast/readers.h"
#include "face/help_window.h"
#include "face/keys.h"
#include "input/copy_colour.h"
#include "platform/dpi_awareness.h"
#include "platform/pixel_buffer.h"
#include "platform/popup_menu.h"
#include "shared/freeze_command.h"
#include "shared/shared.h"

#include <array>
#include <memory>

namespace {

// Item identifiers: the formats from 1 on, the keyword, keys and help, the
// pair's distance for each reader, the contrast report, the colour as each
// colour-blind reader sees it, the recent picks from 101 on, and the picks
// as each kind of palette from 120 on.
constexpr UINT FirstFormatItem = 1;
constexpr UINT KeywordItem = 50;
constexpr UINT HelpItem = 60;
constexpr UINT FirstDistanceItem = 70;
constexpr UINT ReportItem = 80;
constexpr UINT FirstViewItem = 90;
constexpr Reader Readers[] = {Reader::Normal, Reader::Protanopia, Reader::Deuteranopia};
constexpr Reader ColourBlindReaders[] = {Reader::Protanopia, Reader::Deuteranopia};
constexpr UINT FirstPickItem = 101;
constexpr UINT FirstPaletteItem = 120;
struct PaletteItem {
    PaletteKind kind;
    const char* text; // the menu's
    const char* sign; // "Copied" ...
};
constexpr PaletteItem PaletteItems[] = {
    {PaletteKind::CssProperties, "Copy the picks as CSS properties", "picks as CSS"},
    {PaletteKind::Gimp, "Copy the picks as a GIMP palette", "picks as a GIMP palette"},
    {PaletteKind::HexLines, "Copy the picks as hex lines", "picks as hex lines"},
};

// A recent pick's swatch: its colour within a grey line, 20 x 12 at 96 DPI
// and scaled to the window's DPI (the line stays one pixel).
constexpr int SwatchWidth = 20;
constexpr int SwatchHeight = 12;

std::unique_ptr<PixelBuffer> MakeSwatch(const Colour& colour) {
    const int width = ScaleToDpi(SwatchWidth, UiDpi);
    const int height = ScaleToDpi(SwatchHeight, UiDpi);
    std::unique_ptr<PixelBuffer> swatch = PixelBuffer::Create(width, height);
    if (swatch == nullptr) {
        return nullptr;
    }
    std::uint8_t* rows = swatch->ScanLine0();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* at = rows + static_cast<std::size_t>(y) * swatch->Stride();
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            *at++ = edge ? 0x80 : colour.blue;
            *at++ = edge ? 0x80 : colour.green;
            *at++ = edge ? 0x80 : colour.red;
        }
    }
    return swatch;
}

void AppendText(HMENU menu, UINT flags, UINT item, const char* text) {
    AppendMenuA(menu, MF_STRING | flags, item, text);
}

// The formats of the colour, the first five in the menu and the rest under
// "More formats" (in the menu itself should the submenu not be had); Ctrl+C
// beside the one it copies in.
void AppendFormats(HMENU menu, const Colour& colour) {
    HMENU more = CreatePopupMenu();
    for (std::size_t i = 0; i < AllFormats.size(); ++i) {
        FormatText text = FormatColour(AllFormats[i], colour);
        if (AllFormats[i] == ChosenCopyFormat()) {
            text.Put("\tCtrl+C");
        }
        AppendText(i < FirstFormats || more == nullptr ? menu : more, 0,
                   FirstFormatItem + static_cast<UINT>(i), text.c_str());
    }
    if (more != nullptr &&
        !AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "More formats")) {
        DestroyMenu(more); // not the menu's, so still ours
    }
}

wchar_t* Widened(wchar_t* to, std::string_view from) {
    for (const char c : from) {
        *to++ = static_cast<unsigned char>(c);
    }
    return to;
}

// The colour's nearest CSS keyword, "\u2248 slategray" ("= red" when the colour
// is the keyword's own), with the colour's name in words beside it.
void AppendKeyword(HMENU menu, const Colour& colour, const Keyword& keyword) {
    std::array<wchar_t, 2 * FormatText::Capacity + 4> text{};
    text[0] = keyword.exact ? L'=' : L'\u2248';
    text[1] = L' ';
    wchar_t* at = Widened(&text[2], keyword.name.view());
    *at++ = L'\t';
    Widened(at, NameOf(colour).view());
    AppendMenuW(menu, MF_STRING, KeywordItem, text.data());
}

// For every reader, under the formats: while frozen, first the pair's
// distance as each reader sees it and the whole report; then the colour as
// each colour-blind reader sees it, its #RRGGBB and its name in words.
void AppendReaders(HMENU menu, const Colour& colour, const std::optional<Colour>& under) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    if (under) {
        for (UINT i = 0; i < std::size(Readers); ++i) {
            AppendText(menu, 0, FirstDistanceItem + i,
                       DistanceLine(colour, *under, Readers[i]).c_str());
        }
        AppendText(menu, 0, ReportItem, "Copy the contrast report");
    }
    // "Protanopia sees #6D5F00, olive": longer than a FormatText holds.
    for (UINT i = 0; i < std::size(ColourBlindReaders); ++i) {
        const Colour seen = SeenBy(colour, ColourBlindReaders[i]);
        char text[3 * FormatText::Capacity] = {};
        lstrcpyA(text, ReaderName(ColourBlindReaders[i]));
        lstrcatA(text, " sees ");
        lstrcatA(text, FormatColour(ColourFormat::Hex, seen).c_str());
        lstrcatA(text, ", ");
        lstrcatA(text, NameOf(seen).c_str());
        AppendText(menu, 0, FirstViewItem + i, text);
    }
}

// A recent pick's item: its #RRGGBB and its name in words.
FormatText PickText(const Colour& colour) {
    FormatText text = FormatColour(ColourFormat::Hex, colour);
    text.Put('\t');
    text.Put(NameOf(colour).view());
    return text;
}

using Swatches = std::array<std::unique_ptr<PixelBuffer>, RecentPicks::Most>;

// The recent picks, each a swatch, then the items that copy them all.
void AppendRecentPicks(HMENU menu, Swatches& swatches) {
    const std::span<const Colour> picks = RecentColours.View();
    if (picks.empty()) {
        AppendText(menu, MF_GRAYED, 0, "No picks yet");
        return;
    }
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const UINT item = FirstPickItem + static_cast<UINT>(i);
        AppendText(menu, 0, item, PickText(picks[i]).c_str());
        swatches[i] = MakeSwatch(picks[i]);
        if (swatches[i] != nullptr) {
            MENUITEMINFOA info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_BITMAP;
            info.hbmpItem = swatches[i]->Bitmap();
            SetMenuItemInfoA(menu, item, FALSE, &info);
        }
    }
    for (UINT i = 0; i < std::size(PaletteItems); ++i) {
        AppendText(menu, 0, FirstPaletteItem + i, PaletteItems[i].text);
    }
}

// Freezes on a recent pick as if it had just been picked where the pointer is.
void FreezeOn(const Colour& colour) {
    const PhysicalPixelsScope physical;
    POINT point{};
    GetCursorPos(&point);
    FreezePick({{colour.blue, colour.green, colour.red}, point.x, point.y});
}

// From the keyboard the menu opens at the top left of the focused control.
POINT KeyboardPlace(HWND window) {
    RECT place{};
    HWND focus = GetFocus();
    GetWindowRect(focus != nullptr && IsChild(window, focus) ? focus : window, &place);
    return {place.left, place.top};
}

WNDPROC FieldProc = nullptr;

// A display field hands its context menu to the main window.
LRESULT CALLBACK DisplayFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONTEXTMENU) {
        return SendMessageA(GetParent(field), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field),
                            lParam);
    }
    return CallWindowProcA(FieldProc, field, message, wParam, lParam);
}

} // namespace

void ShowColourMenu(HWND window, POINT at, bool fromKeyboard) {
    const std::optional<Colour> shown = ShownColour; // as the menu opens
    const std::optional<Colour> under =
        ReadCaption(StartStopButton) == LiveCaption ? std::nullopt : UnderColour;
    const RecentPicks picks = RecentColours;
    Swatches swatches; // outlive the menu, which draws them
    PopupMenu menu;
    if (menu.get() == nullptr) {
        return;
    }
    Keyword keyword;
    if (shown) {
        AppendFormats(menu.get(), *shown);
        keyword = NearestKeyword(*shown);
        AppendKeyword(menu.get(), *shown, keyword);
        AppendReaders(menu.get(), *shown, under);
    } else {
        AppendText(menu.get(), MF_GRAYED, 0, "No colour read yet");
    }
    AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendRecentPicks(menu.get(), swatches);
    AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendText(menu.get(), 0, HelpItem, HelpMenuItem);
    if (fromKeyboard) {
        at = KeyboardPlace(window);
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr));
    if (shown && chosen >= FirstFormatItem && chosen < FirstFormatItem + AllFormats.size()) {
        ChooseCopyFormat(AllFormats[chosen - FirstFormatItem]);
        CopyColourAs(window, AllFormats[chosen - FirstFormatItem], *shown);
    } else if (chosen >= FirstPaletteItem && chosen < FirstPaletteItem + std::size(PaletteItems) &&
               !picks.View().empty()) {
        const PaletteItem& item = PaletteItems[chosen - FirstPaletteItem];
        CopyLines(window, picks.View()[0], PaletteOf(picks.View(), item.kind).View(), item.sign);
    } else if (shown && chosen == KeywordItem) {
        CopyText(window, *shown, keyword.name);
    } else if (shown && under && chosen >= FirstDistanceItem &&
               chosen < FirstDistanceItem + std::size(Readers)) {
        CopyText(window, *shown, DistanceLine(*shown, *under, Readers[chosen - FirstDistanceItem]));
    } else if (shown && under && chosen == ReportItem) {
        CopyLines(window, *shown, ContrastReport(*shown, *under), "contrast report");
    } else if (shown && chosen >= FirstViewItem &&
               chosen < FirstViewItem + std::size(ColourBlindReaders)) {
        CopyColourAs(window, ColourFormat::Hex,
                     SeenBy(*shown, ColourBlindReaders[chosen - FirstViewItem]));
    } else if (chosen == HelpItem) {
        ShowHelpWindow();
    } else if (chosen >= FirstPickItem && chosen < FirstPickItem + picks.View().size()) {
        FreezeOn(picks.View()[chosen - FirstPickItem]);
    }
}

void WatchDisplayFields() {
    for (HWND field : {RedDecField, RedHexField, GreenDecField, GreenHexField, BlueDecField,
                       BlueHexField, ResField, XField, YField}) {
        FieldProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DisplayFieldProc)));
    }
}
