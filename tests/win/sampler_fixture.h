// The main window with the sampler running, over colour targets.
#pragma once

#include "colour_target.h"
#include "main_window_fixture.h"
#include "sampling/sampler.h"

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

    static void Click() {
        SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                     reinterpret_cast<LPARAM>(StartStopButton));
    }

    // Moves the pointer and waits until the x and y fields show it.
    static bool PointAt(int x, int y) {
        SetCursorPos(x, y);
        return PumpUntil([&] {
            return TextOf(XField) == std::to_string(x) && TextOf(YField) == std::to_string(y);
        });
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
