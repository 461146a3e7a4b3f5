// The program's own main window, made by its start-up steps in the test process.
#pragma once

#include "app/program.h"
#include "shared/shared.h"
#include "wait.h"

#include <gtest/gtest.h>

// Builds the main window before each test by running the program's start-up steps in order (font,
// class, work area, window, placement), then destroys it afterwards, pumping messages so both
// finish before any check.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StopFlag.store(true);
        CreateUiFont();
        RegisterMainClass();
        ReadWorkArea();
        CreateMainWindow();
        // A failed assertion returns from SetUp at once, so a window that was never made is never
        // placed.
        ASSERT_NE(MainWindow, nullptr);
        PlaceMainWindow();
        PumpMessages();
    }

    void TearDown() override {
        if (IsWindow(MainWindow)) {
            DestroyWindow(MainWindow);
        }
        PumpMessages();
        // Clearing the shared handle keeps later code from touching the destroyed window.
        MainWindow = nullptr;
    }

    static RECT ScreenRect(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }
};
