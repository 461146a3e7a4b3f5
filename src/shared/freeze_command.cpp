/*
 * Both send synchronously, so the Pick behind lParam outlives its handling on the UI thread.
 */
#include "shared/freeze_command.h"

#include "shared/shared.h"

void ToggleFreeze() {
    SendMessageA(MainWindow, FreezeCommandMessage, ToggleCommand, 0);
}

void FreezePick(const Pick& pick) {
    SendMessageA(MainWindow, FreezeCommandMessage, PickCommand, reinterpret_cast<LPARAM>(&pick));
}
