/*
 * Registers the freeze key on the main window through ChooseFreezeKey and keeps the choice, so
 * Start/Stop's hint can name the key later. WM_HOTKEY then comes to OnFreezeKey, which freezes on
 * the pixel under the pointer or toggles.
 */
#include "input/freeze_key.h"

#include "input/freeze_key_choice.h"
#include "input/pick.h"
#include "face/sign.h"
#include "shared/freeze_command.h"
#include "shared/shared.h"

namespace {

constexpr int FreezeKeyId = 1;
constexpr UINT NoticeMs = 6000;
constexpr UINT HintMs = 5000;

FreezeKeyChoice Choice; // none before RegisterFreezeKey

KeyOutcome Register(const FreezeKey& key) {
    // MOD_NOREPEAT makes a held key send one WM_HOTKEY rather than one for each auto-repeat, so
    // holding it cannot freeze and resume over and over.
    if (RegisterHotKey(MainWindow, FreezeKeyId, key.modifiers | MOD_NOREPEAT, key.key)) {
        return KeyOutcome::Registered;
    }
    // Only a key already registered elsewhere counts as Taken; any other failure is Refused, so
    // the notice blames other programs only when every try was theirs.
    return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED ? KeyOutcome::Taken
                                                             : KeyOutcome::Refused;
}

} // namespace

void RegisterFreezeKey() {
    static_assert(key_modifier::Alt == MOD_ALT && key_modifier::Control == MOD_CONTROL &&
                  key_modifier::Shift == MOD_SHIFT && key_modifier::Win == MOD_WIN);
    Choice = ChooseFreezeKey(Register);
    if (Choice.notice != nullptr) {
        FreezeKeyNotice.Show(Choice.notice, NoticeMs);
    }
}

void OnFreezeKey() {
    Pick pick;
    // Live, the pixel under the pointer now; over Huepeek's own window, as
    // space would, the colour the fields show. Frozen, it resumes.
    if (ReadCaption(StartStopButton) == LiveCaption && ReadPickUnderPointer(pick)) {
        FreezePick(pick);
    } else {
        ToggleFreeze();
    }
}

void ShowFreezeKeyHint() {
    if (Choice.hint != nullptr) {
        FreezeKeyHint.Show(Choice.hint, HintMs);
    }
}

void HideFreezeKeyHint() {
    FreezeKeyHint.Hide();
}
