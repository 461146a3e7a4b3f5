// Every key and gesture Huepeek answers, with what it does in a user's words,
// grouped as the help window and the README show them. One table for both:
// the help window draws it, tools/key_table writes the README's from it.
// Texts are plain ASCII, the same in every code page, and each ends with a
// zero (the window hands them to the platform as they are).
#pragma once

#include "version.h"

#include <array>
#include <span>
#include <string_view>

struct KeyRow {
    std::string_view keys;
    std::string_view does;
};

struct KeyGroup {
    std::string_view title;
    std::span<const KeyRow> rows;
};

// Each group's rows.
namespace key_rows {
inline constexpr KeyRow Reading[] = {
    {"Point", "Shows the pixel under the pointer, on any monitor"},
    {"Rest on Start/Stop", "Shows which key freezes from any program"},
};

inline constexpr KeyRow Freezing[] = {
    {"Space, or click Start/Stop",
     "Freezes the colour, or resumes. Frozen, the title shows its distance to the colour under "
     "the pointer, the corner their contrast as text on it: WCAG 2, and APCA's Lc (90 fluent, 75 "
     "body, 60 content, 45 large text, 30 non-text, 15 faint)"},
    {"Win+Shift+F",
     "Freezes or resumes from any program; hover states and open menus stay (Ctrl+Alt+Shift+F "
     "where another program has it)"},
};

inline constexpr KeyRow PickingExactly[] = {
    {"Drag from Start/Stop",
     "Picks exactly the pixel where you let go; a loupe shows the pixels around it"},
    {"Arrow keys", "Move the pointer one screen pixel"},
    {"Shift+arrow keys", "Move it ten screen pixels"},
    {"Escape", "Cancels a drag, or hides the loupe"},
};

inline constexpr KeyRow Averaging[] = {
    {"+ and -", "Average a larger or smaller square, 1 x 1 to 15 x 15 pixels, in linear light"},
    {"Wheel during a drag", "The same: away from you for larger"},
};

inline constexpr KeyRow Copying[] = {
    {"Ctrl+C", "Copies the colour in the format chosen last from the menu (#RRGGBB until then)"},
    {"Right click, Shift+F10 or the Menu key",
     "The colour's menu: copy it as hex, rgb(), hsl(), oklch(), numbers, a CSS name, or under More "
     "formats as HSB, hwb(), lab(), lch(), display-p3, #AARRGGBB or floats; see it as protanopia "
     "and deuteranopia do "
     "(simulated); freeze on a recent pick, or copy all the picks as a palette"},
};

inline constexpr KeyRow Help[] = {
    {"F1, or Keys and help in either menu", "Opens this list of keys; Escape or Enter closes it"},
};
} // namespace key_rows

inline constexpr std::array<KeyGroup, 6> KeyGroups = {{
    {"Reading", key_rows::Reading},
    {"Freezing", key_rows::Freezing},
    {"Picking exactly", key_rows::PickingExactly},
    {"Averaging", key_rows::Averaging},
    {"Copying", key_rows::Copying},
    {"Help", key_rows::Help},
}};

// The table as one run of texts, each ended by a zero, for the help window:
// each group's title, then each row's keys and what it does, then an empty
// text; after the last group one more empty text. One block of characters
// with no addresses in it, which the program carries as it is.
constexpr std::size_t FlatKeysSize() {
    std::size_t size = 1;
    for (const KeyGroup& group : KeyGroups) {
        size += group.title.size() + 2;
        for (const KeyRow& row : group.rows) {
            size += row.keys.size() + row.does.size() + 2;
        }
    }
    return size;
}

inline constexpr std::array<char, FlatKeysSize()> FlatKeys = [] {
    std::array<char, FlatKeysSize()> flat{};
    std::size_t at = 0;
    const auto put = [&](std::string_view text) {
        for (const char c : text) {
            flat[at++] = c;
        }
        flat[at++] = '\0';
    };
    for (const KeyGroup& group : KeyGroups) {
        put(group.title);
        for (const KeyRow& row : group.rows) {
            put(row.keys);
            put(row.does);
        }
        put({});
    }
    put({});
    return flat;
}();

// Below the keys, a line each: the version, the licence and where to read more.
inline constexpr std::string_view AboutLines =
    "Huepeek " HUEPEEK_VERSION "\nMIT licence"
    "\nMore in README.txt beside Huepeek.exe in the release zip";

// The help window's title, and the item that opens it at the end of both
// menus (the colour menu, the window menu), with its key.
inline constexpr char HelpTitle[] = "Huepeek: keys and help";
inline constexpr char HelpMenuItem[] = "Keys and help\tF1";
