// The variables the UI thread and the sampler thread share, and the caption
// reader both use. Everything above the platform helpers may use them; they
// use nothing of the program's but the pure colour.
#pragma once

#include "platform/dpi_scale.h"
#include "platform/gdi.h"
#include "colour/colour.h"
#include "colour/recent_picks.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <optional>
#include <string_view>

// Set until the sampler starts and again from window destruction on.
extern std::atomic<bool> StopFlag;
static_assert(sizeof(std::atomic<bool>) == 1 && std::atomic<bool>::is_always_lock_free);

extern HWND MainWindow;
extern FontHandle UiFont;
// The window's font face, 8 pixels at 96 DPI, at the DPI and weight: bold for
// the main window (UiFont), plain for running text.
FontHandle MakeUiFont(int dpi, int weight);
// The dots per inch the main window is laid out at, its monitor's: every
// size of the window (written for 96 DPI below and with the controls) is
// scaled to it. Set on the UI thread, read there.
extern int UiDpi;
extern RECT WorkArea;

extern HWND StartStopButton;
extern HWND RedDecField, RedHexField, GreenDecField, GreenHexField, BlueDecField, BlueHexField;
extern HWND ResField, XField, YField;
extern HWND DecLabel, HexLabel, RedLabel, GreenLabel, BlueLabel, ResLabel, XLabel, YLabel;
// The fields of the empty corner right of the combined value (face/corner.h):
// the name of the colour shown, in words; while frozen, the contrast of the
// frozen colour against the colour under the pointer (empty while live); the
// area a reading averages, when larger than one pixel, as text ("5 x 5
// average", with a multiplication sign; hidden for a single pixel) or, while
// frozen, in its place the pair's APCA contrast beside the WCAG figure.
extern HWND NameField;
extern HWND ContrastField;
extern HWND AreaField;

// The side of the square of physical pixels a reading averages, centred on
// the pixel under the pointer: 1 (at every start), 3, 5 ... 15. Set on the UI
// thread, read by every reading.
extern std::atomic<int> AreaSide;

// The empty corner of the main window's client area, right of the blue and
// combined fields, below y and above Start/Stop, where no reading is: the
// signs, the name, the contrast and the area show there. It holds four lines
// of the window's font as Windows draws it (MS Sans Serif, 13 pixels a line
// at 96 DPI).
inline constexpr RECT EmptyCorner = {118, 59, 213, 111};
// The name's two lines across the top of the corner (a long name takes
// both); below them side by side the contrast's two lines and the area's,
// which breaks between "5 x 5" and "average" where it must.
inline constexpr RECT NamePlace = {EmptyCorner.left, EmptyCorner.top, EmptyCorner.right,
                                   EmptyCorner.top + 26};
inline constexpr RECT ContrastPlace = {EmptyCorner.left, NamePlace.bottom, EmptyCorner.left + 48,
                                       EmptyCorner.bottom};
inline constexpr RECT AreaPlace = {ContrastPlace.right, NamePlace.bottom, EmptyCorner.right,
                                   EmptyCorner.bottom};

// A rectangle of the 96-DPI layout at the window's DPI.
RECT AtUiDpi(const RECT& r);

// A child window at a rectangle of the 96-DPI layout scaled to the window's
// DPI, given the window's font.
void PlaceAtUiDpi(HWND child, const RECT& layout);

inline constexpr char ProgramTitle[] = " Huepeek";
inline constexpr char LiveCaption[] = "Stop";
inline constexpr char FrozenCaption[] = "Start";

// A window's text, read into a fixed buffer of 255 characters.
class Caption {
  public:
    std::string_view view() const { return {chars_.data(), length_}; }
    bool operator==(std::string_view text) const { return view() == text; }

  private:
    friend Caption ReadCaption(HWND window);
    std::array<char, 255> chars_{};
    std::size_t length_ = 0;
};

// At most 254 characters; no caption or a failed read gives the empty text.
Caption ReadCaption(HWND window);

// Sets the window's text unless it already shows it (a write would change
// nothing): `chars` is `text`, ended by a zero.
void WriteText(HWND window, std::string_view text, const char* chars);

// On the UI thread: the colour the colour fields show, the last one read live
// or the frozen one; empty before any has been shown.
extern std::optional<Colour> ShownColour;

// On the UI thread, while frozen: the colour under the pointer at the last
// reading outside Huepeek, which the frozen colour is compared with; empty
// while live.
extern std::optional<Colour> UnderColour;

// On the UI thread: the colours frozen and copied last, newest first.
extern RecentPicks RecentColours;

// Whether a menu of Huepeek's (the colour menu, the window menu) is open:
// set on the UI thread, read by the sampler, which then never reads one.
extern std::atomic<bool> MenuOpen;

// The window of keys and help while it is open, else none: set on the UI
// thread, read by the sampler, which never reads it.
extern std::atomic<HWND> HelpWindow;
