// Another program's window of one colour, for tests of what lies over
// Huepeek: shows a topmost window until it is closed.
//   colour_window.exe <left> <top> <right> <bottom> <red> <green> <blue>
#include "colour_target.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 8) {
        return 2;
    }
    long value[7] = {};
    for (int i = 0; i < 7; ++i) {
        value[i] = std::strtol(argv[i + 1], nullptr, 10);
    }
    const auto colour = [](long v) { return static_cast<BYTE>(v); };
    ColourTarget target({value[0], value[1], value[2], value[3]},
                        RGB(colour(value[4]), colour(value[5]), colour(value[6])));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        DispatchMessageA(&message);
    }
    return 0;
}
