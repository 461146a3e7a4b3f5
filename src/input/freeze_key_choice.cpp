/*
 * Turns the index of the key registered into that key's hint; an index past the end gives one
 * notice text, which serves as both hint and start-up sign.
 */
#include "input/freeze_key_choice.h"

FreezeKeyChoice DescribeFreezeKey(std::size_t registered, bool allTaken) {
    if (registered < FreezeKeys.size()) {
        const FreezeKey& key = FreezeKeys[registered];
        return {&key, key.hint, nullptr};
    }
    const char* notice = allTaken ? "Win+Shift+F and Ctrl+Alt+Shift+F are taken by other programs"
                                  : "Win+Shift+F and Ctrl+Alt+Shift+F could not be had";
    return {nullptr, notice, notice};
}
