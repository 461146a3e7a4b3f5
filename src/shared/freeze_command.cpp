#include "shared/freeze_command.h"

#include "shared/shared.h"

void ToggleFreeze() {
    SendMessageA(MainWindow, FreezeCommandMessage, 0, 0);
}

void FreezePick(const Pick& pick) {
    SendMessageA(MainWindow, FreezeCommandMessage, 1, reinterpret_cast<LPARAM>(&pick));
}
