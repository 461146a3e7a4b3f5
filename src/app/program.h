// Start-up, the message loop and shutdown, one routine per step.
#pragma once

// DLLs that the process loads from now on, for the platform's own reasons,
// come from the system folder only, never from the program's folder (often a
// Downloads folder). Where the platform lacks the call, nothing changes.
void LoadDllsFromSystemFolderOnly();
// The controls' font: bold, 8 pixels high at 96 DPI, scaled to UiDpi.
void CreateUiFont();
void RegisterMainClass();
void ReadWorkArea();
void CreateMainWindow();
void PlaceMainWindow();
int RunMessageLoop();

// The entry routine: runs every step above in order and ends the process.
[[noreturn]] void ProgramMain();

// The program's exit-time step, run once after the message loop has ended.
void ProgramFinalization();
