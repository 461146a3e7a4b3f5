// Which key freezes from any program, free of any window: the keys tried in
// order, and what the window says of the one it has.
#pragma once

#include <array>
#include <cstdint>

// The platform's modifier bits for a key registered for the whole system.
namespace key_modifier {
inline constexpr std::uint32_t Alt = 0x1;
inline constexpr std::uint32_t Control = 0x2;
inline constexpr std::uint32_t Shift = 0x4;
inline constexpr std::uint32_t Win = 0x8;
} // namespace key_modifier

struct FreezeKey {
    std::uint32_t modifiers;
    std::uint32_t key; // the virtual-key code
    const char* name;
    const char* hint; // what Start/Stop's hint says while this key is the one
};

// Tried in this order. Not Ctrl+Alt and a letter: on Central European
// layouts Ctrl+Alt is AltGr, and AltGr+F types a character there ("[" in
// Hungarian and Czech), which such a key would take from those users.
inline constexpr std::array<FreezeKey, 2> FreezeKeys = {{
    {key_modifier::Win | key_modifier::Shift, 'F', "Win+Shift+F",
     "Win+Shift+F freezes from any program"},
    {key_modifier::Control | key_modifier::Alt | key_modifier::Shift, 'F', "Ctrl+Alt+Shift+F",
     "Ctrl+Alt+Shift+F freezes from any program"},
}};

// What became of one try to register a key.
enum class KeyOutcome { Registered, Taken, Refused };

struct FreezeKeyChoice {
    const FreezeKey* key = nullptr; // the key registered; nullptr if none
    const char* hint = nullptr;     // what Start/Stop's hint says
    const char* notice = nullptr;   // what a sign says at start; nullptr if a key was had
};

// What the window says once the keys have been tried: `registered` is the
// index of the key registered, or FreezeKeys.size() if none was; `allTaken`
// whether every refusal was because another program holds the key.
FreezeKeyChoice DescribeFreezeKey(std::size_t registered, bool allTaken);

// Tries the keys in order with registerKey(key), which registers it and
// says how that went, and stops at the first that registers.
template <class Register> FreezeKeyChoice ChooseFreezeKey(Register registerKey) {
    bool allTaken = true;
    for (std::size_t i = 0; i < FreezeKeys.size(); ++i) {
        const KeyOutcome outcome = registerKey(FreezeKeys[i]);
        if (outcome == KeyOutcome::Registered) {
            return DescribeFreezeKey(i, allTaken);
        }
        allTaken = allTaken && outcome == KeyOutcome::Taken;
    }
    return DescribeFreezeKey(FreezeKeys.size(), allTaken);
}
