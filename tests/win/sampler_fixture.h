// The main window with the sampler running, over colour targets.
#pragma once

#include "colour_target.h"
#include "main_window_fixture.h"
#include "sampling/sampler.h"
#include "user_input.h"

class SamplerTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartSampler();
    }
    void TearDown() override {
        EXPECT_TRUE(FinishSampler()) << "the sampler thread did not end";
        MainWindowTest::TearDown();
    }

    // The main window in front, with Start/Stop holding the keyboard focus.
    static bool FocusOnStartStop() {
        SetForegroundWindow(MainWindow);
        SetFocus(StartStopButton);
        return PumpUntil([] { return GetFocus() == StartStopButton; });
    }

    static void Click() {
        SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                     reinterpret_cast<LPARAM>(StartStopButton));
    }

    // Waits until the x and y fields show the point.
    static bool PositionIs(POINT p) {
        return PumpUntil([&] {
            return TextOf(XField) == std::to_string(p.x) && TextOf(YField) == std::to_string(p.y);
        });
    }
    // Moves the pointer and waits until the x and y fields show it.
    static bool PointAt(int x, int y) {
        SetCursorPos(x, y);
        return PositionIs({x, y});
    }
    // The same with the real pointer, moved through the X server.
    static bool PointTo(POINT p) { return MoveMouse(p) && PositionIs(p); }
    static bool CaptionIs(const char* caption) {
        return PumpUntil([&] { return TextOf(StartStopButton) == caption; });
    }
    static bool TitleIs(const char* title) {
        return PumpUntil([&] { return TextOf(MainWindow) == title; });
    }

    static std::vector<std::string> ColourTexts() {
        std::vector<std::string> texts;
        for (HWND field : {RedDecField, RedHexField, GreenDecField, GreenHexField, BlueDecField,
                           BlueHexField, ResField}) {
            texts.push_back(TextOf(field));
        }
        return texts;
    }

    static bool ColourTextsAre(const std::vector<std::string>& expected) {
        return PumpUntil([&] { return ColourTexts() == expected; });
    }
};
