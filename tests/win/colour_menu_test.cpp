// The menu of the colour shown, with real input: opened by a right click,
// Shift+F10 and the Menu key; each format item copies its text (read back by
// another program, xclip); the recent picks, drawn as swatches of their
// colours, freeze Huepeek on the one chosen; and the readout never measures
// Huepeek's own menus. Huepeek runs as a process of its own.
//
// Environment: HUEPEEK_EXE, the program to test (the win64 build, or the
// shipped 32-bit exe).
#include "colour/contrast/readers.h"
#include "colour_target.h"
#include "expected_controls.h"
#include "platform/pixel_buffer.h"
#include "program_under_test.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// How many pixels of the window's rectangle on the screen have the colour.
int PixelsOf(HWND window, COLORREF colour) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const auto shot = PixelBuffer::Create(width, height);
    if (shot == nullptr || !shot->CopyFromScreen({rect.left, rect.top})) {
        return -1;
    }
    int count = 0;
    const std::uint8_t* rows = shot->ScanLine0();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = rows + static_cast<std::size_t>(y) * shot->Stride();
        for (int x = 0; x < width; ++x, p += 3) {
            count += RGB(p[2], p[1], p[0]) == colour ? 1 : 0;
        }
    }
    return count;
}

const COLORREF ColourA = RGB(86, 52, 18), ColourB = RGB(200, 10, 90), ColourC = RGB(20, 160, 60);
const std::vector<std::string> TextsB = {"200", "C8", "10", "A", "90", "5A", "5901000"};

Colour ColourOfRef(COLORREF c) {
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

std::string Hex(const Colour& c) {
    return std::string(FormatColour(ColourFormat::Hex, c).view());
}

// The text written to a file of its own, as a user pastes a palette into one.
std::string PastedIntoAFile(const std::string& text) {
    char folder[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "gpl", 0, path);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A GIMP palette file read by the format's rules: the first line is "GIMP
// Palette"; blank lines, comments ("#") and the header's "Name:" and
// "Columns:" lines say no colour; every other line starts with a colour's
// red, green and blue, whole numbers from 0 to 255 apart by spaces or tabs,
// and may name it after them. A line that breaks the rules gives no colours.
std::vector<Colour> ReadGimpPaletteFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    const auto next = [&] {
        if (!std::getline(file, line)) {
            return false;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    };
    if (!next() || line != "GIMP Palette") {
        ADD_FAILURE() << "no GIMP Palette line";
        return {};
    }
    std::vector<Colour> colours;
    while (next()) {
        if (line.empty() || line[0] == '#' || line.starts_with("Name:") ||
            line.starts_with("Columns:")) {
            continue;
        }
        std::istringstream in(line);
        int r = -1, g = -1, b = -1;
        if (!(in >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) {
            ADD_FAILURE() << "not a colour line: " << line;
            return {};
        }
        colours.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                           static_cast<std::uint8_t>(b)});
    }
    DeleteFileA(path.c_str());
    return colours;
}

class ColourMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(MoveMouse(onA_));
        program_ = std::make_unique<ProgramUnderTest>(Setting("HUEPEEK_EXE"));
        ASSERT_TRUE(program_->Running()) << "the program is not running";
        ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    }
    void TearDown() override {
        if (program_ != nullptr && ShownMenuOf(program_->Window()) != nullptr) {
            PressKey(VK_ESCAPE);
        }
    }

    POINT Label() const { return Centre(program_->Child(10)); } // DEC
    HWND Menu() const { return ShownMenuOf(program_->Window()); }
    bool MenuShows() {
        return program_->WaitFor([&] { return Menu() != nullptr && XShows(Menu()); });
    }
    bool MenuGone() {
        return program_->WaitFor([&] { return Menu() == nullptr; });
    }
    // The menu opened by a right click on Start/Stop, which reaches below
    // Huepeek's window: its place, or an empty rectangle if it did not open.
    RECT MenuOnStartStop() {
        RECT menu{};
        const POINT button = ClientPoint(program_->Button(), 30, 18);
        if (Xdotool("mousemove " + XRoot(button) + " click 3") && MenuShows()) {
            GetWindowRect(Menu(), &menu);
        }
        return menu;
    }
    bool RightClickLabel() {
        return WaitUntilXShowsWindowAt(Label()) &&
               Xdotool("mousemove " + XRoot(Label()) + " click 3") && MenuShows();
    }
    // The readout still shows A, which the pointer read before it went onto
    // Huepeek's window: what the menu copies. (Once a copy from the menu was
    // of another colour: this says which the readout showed, and where it
    // was read.)
    ::testing::AssertionResult StillShowsA() const {
        const std::vector<std::string> texts = program_->ColourTexts();
        if (texts == Texts123456) {
            return ::testing::AssertionSuccess();
        }
        auto failure = ::testing::AssertionFailure() << "the readout shows";
        for (const std::string& text : texts) {
            failure << ' ' << text;
        }
        return failure << ", read at " << program_->XText() << ", " << program_->YText();
    }
    // Huepeek active, with Start/Stop holding the focus.
    bool Activate() {
        return ClickAt(Label()) && program_->WaitFor([&] {
            return GetForegroundWindow() == program_->Window() &&
                   FocusOf(program_->Window()) == program_->Button();
        });
    }
    // The item `down` places down from the top (the separator is passed over).
    void Choose(int down) {
        for (int i = 0; i < down; ++i) {
            PressKey(VK_DOWN);
        }
        PressKey(VK_RETURN);
    }
    // The item `down` places down "More formats" (the menu's sixth item), of
    // its `count`. In it, the item is chosen by Up from the bottom: the same
    // item whether the submenu opened with its first item chosen or none (a
    // Down count from the top once chose the item before, on a loaded run).
    void ChooseMore(int down, int count) {
        for (int i = 0; i < 6; ++i) {
            PressKey(VK_DOWN);
        }
        PressKey(VK_RIGHT);
        // Keys reach the submenu only once it is open: before, a key moves in
        // the menu below it (seen on a loaded run: hwb() chosen for lab()).
        ASSERT_TRUE(program_->WaitFor([&] { return ShownMenus(program_->Window()).size() == 2; }))
            << "More formats did not open";
        for (int i = down; i <= count; ++i) {
            PressKey(VK_UP);
        }
        PressKey(VK_RETURN);
    }
    // Freezes on the colour at p by space, and resumes.
    bool FreezeAndResumeAt(POINT p) {
        if (!MoveMouse(p) || !program_->PositionIs(p.x, p.y)) {
            return false;
        }
        PressKey(VK_SPACE);
        if (!program_->CaptionIs("Start")) {
            return false;
        }
        PressKey(VK_SPACE);
        return program_->CaptionIs("Stop");
    }

    ColourTarget a_{{100, 100, 200, 200}, ColourA};
    ColourTarget b_{{200, 100, 300, 200}, ColourB};
    ColourTarget c_{{300, 100, 400, 200}, ColourC};
    const POINT onA_ = {150, 150}, onB_ = {250, 150}, onC_ = {350, 150};
    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(ColourMenuTest, EachFormatItemCopiesItsTextFromARightClickAnywhere) {
    struct Item {
        int down;
        const char* text;
    };
    const Item items[] = {{1, "#563412"},
                          {2, "rgb(86, 52, 18)"},
                          {3, "hsl(30, 65.4%, 20.4%)"},
                          {4, "oklch(35.95% 0.06801 62.31)"},
                          {5, "86, 52, 18"}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.text);
        EXPECT_TRUE(StillShowsA());
        ASSERT_TRUE(RightClickLabel()) << "no menu";
        Choose(item.down);
        ASSERT_TRUE(MenuGone());
        EXPECT_TRUE(program_->WaitFor([&] { return XClipboardText() == item.text; }))
            << XClipboardText();
        EXPECT_EQ(ClipboardText(), item.text);
    }
    EXPECT_EQ(program_->Caption(), "Stop") << "a copy froze the readout";

    // On a display field too, rather than the field's own menu (whose items
    // would not copy the colour): the clipboard holds the plain numbers now.
    const POINT field = Centre(program_->Child(FirstColourIndex));
    ASSERT_TRUE(Xdotool("mousemove " + XRoot(field) + " click 3"));
    ASSERT_TRUE(MenuShows());
    Choose(2);
    ASSERT_TRUE(MenuGone());
    EXPECT_TRUE(program_->WaitFor([] { return XClipboardText() == "rgb(86, 52, 18)"; }))
        << XClipboardText();
}

// "More formats": HSB, hwb(), lab(), lch(), color(display-p3), ARGB and
// floats, each copied as it shows; Ctrl+C then copies in the format chosen last.
TEST_F(ColourMenuTest, MoreFormatsCopyTheirTextsAndCtrlCCopiesInTheLastChosen) {
    const char* texts[] = {"hsb(30, 79.1%, 33.7%)",
                           "hwb(30 7.1% 66.3%)",
                           "lab(25.47 13.33 27.23)",
                           "lch(25.47 30.32 63.91)",
                           "color(display-p3 0.3183 0.2099 0.0971)",
                           "#FF563412",
                           "0.337, 0.204, 0.071, 1.0"};
    for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_TRUE(StillShowsA());
        ASSERT_TRUE(RightClickLabel()) << "no menu";
        ChooseMore(i + 1, static_cast<int>(std::size(texts)));
        ASSERT_TRUE(MenuGone());
        // Read in this process: another program's paste is checked with the first formats.
        EXPECT_TRUE(program_->WaitFor([&] { return ClipboardText() == texts[i]; }))
            << ClipboardText();
    }
    // Floats were chosen last: Ctrl+C copies C's floats, and the sign says so.
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(MoveMouse(onC_) && program_->PositionIs(onC_.x, onC_.y));
    const std::string floats(FormatColour(ColourFormat::Floats, ColourOfRef(ColourC)).view());
    PressWith(VK_CONTROL, 'C');
    EXPECT_TRUE(program_->WaitFor([&] { return ClipboardText() == floats; })) << ClipboardText();
    const HWND sign = FindWindowExA(program_->Window(), nullptr, "HuepeekCopied", nullptr);
    EXPECT_TRUE(program_->WaitFor([&] {
        return ForeignText(sign) == "Copied as floats\n" + floats;
    })) << ForeignText(sign);
}

// The recent picks leave together: a GIMP palette, pasted into a file and read
// back by the format's rules, holds them newest first; the CSS properties and
// the hex lines too.
TEST_F(ColourMenuTest, ThePicksCopyAsAPaletteNewestFirst) {
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(FreezeAndResumeAt(onA_));
    ASSERT_TRUE(FreezeAndResumeAt(onB_));
    ASSERT_TRUE(FreezeAndResumeAt(onC_)); // newest first: C, B, A
    const std::vector<Colour> picks = {ColourOfRef(ColourC), ColourOfRef(ColourB),
                                       ColourOfRef(ColourA)};
    // The palettes are the last items but the window of keys: chosen by Up
    // from the bottom, two to four presses, where Down from the top takes 13
    // to 15 (in loaded runs the third was once missed).
    const std::string css = "--pick-1: " + Hex(picks[0]) + ";\r\n--pick-2: " + Hex(picks[1]) +
                            ";\r\n--pick-3: " + Hex(picks[2]) + ";";
    const std::string hexLines = Hex(picks[0]) + "\r\n" + Hex(picks[1]) + "\r\n" + Hex(picks[2]);
    const struct {
        int up;
        const char* what;
    } items[] = {{4, "css"}, {3, "gimp"}, {2, "hex"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.what);
        PressWith(VK_SHIFT, VK_F10);
        ASSERT_TRUE(MenuShows());
        for (int i = 0; i < item.up; ++i) {
            PressKey(VK_UP);
        }
        PressKey(VK_RETURN);
        ASSERT_TRUE(MenuGone());
        if (std::string(item.what) == "css") {
            EXPECT_TRUE(program_->WaitFor([&] { return ClipboardText() == css; }))
                << ClipboardText();
        } else if (std::string(item.what) == "hex") {
            EXPECT_TRUE(program_->WaitFor([&] { return ClipboardText() == hexLines; }))
                << ClipboardText();
        } else {
            ASSERT_TRUE(program_->WaitFor([] {
                return ClipboardText().starts_with("GIMP Palette");
            })) << ClipboardText();
            EXPECT_EQ(ReadGimpPaletteFile(PastedIntoAFile(ClipboardText())), picks);
        }
    }
}

// A copy from the menu waits a short while for a clipboard another program
// holds, as Ctrl+C's does: held from before the item is chosen until a tenth
// of a second after the menu is gone, the copy lands once it is let go. (A
// copy from the menu once gave up at its first try: a wait's read of the
// clipboard had it open just then.)
TEST_F(ColourMenuTest, AMenuCopyWaitsForAClipboardAnotherProgramHolds) {
    const HWND owner =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    const auto signText = [&] { return CopiedSignText(program_->Window()); };
    // Huepeek tries for half a second from the choice, so a hold that ends
    // within that time of the Return must end in the copy. On a busy machine
    // this process can be held up past it: the case then lets Huepeek settle
    // and holds again, as a person would copy again.
    ULONGLONG held = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_TRUE(RightClickLabel()) << "no menu";
        ASSERT_TRUE(OpenClipboard(owner));
        EmptyClipboard(); // nothing on it but what the copy puts
        PressKey(VK_DOWN);
        const ULONGLONG chosen = GetTickCount64();
        PressKey(VK_RETURN);
        const bool gone = MenuGone();
        const bool noSign = !program_->WaitFor([&] { return !signText().empty(); }, 100);
        CloseClipboard();
        held = GetTickCount64() - chosen;
        ASSERT_TRUE(gone);
        EXPECT_TRUE(noSign) << "a sign while the copy could not be made";
        if (held < 450) {
            break;
        }
        // Its copy, or its half second of tries over.
        program_->WaitFor([&] { return !signText().empty(); }, 1500);
        program_->WaitFor([&] { return signText().empty(); }, 3000);
    }
    DestroyWindow(owner);
    ASSERT_LT(held, 450u) << "this process was held up in each of five holds";
    EXPECT_TRUE(program_->WaitFor([&] { return signText() == "Copied as hex\n#563412"; }))
        << signText();
    EXPECT_TRUE(program_->WaitFor([] { return ClipboardText() == "#563412"; })) << ClipboardText();
}

// The item after the formats: the nearest CSS keyword, copied bare, and the
// colour then first of the recent picks; the name follows the live colour.
TEST_F(ColourMenuTest, TheKeywordItemCopiesTheNearestKeyword) {
    const HWND name = program_->Child(static_cast<int>(NameIndex));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(name) == "brown"; }))
        << ForeignText(name);
    ASSERT_TRUE(RightClickLabel()) << "no menu";
    Choose(7); // the five formats, "More formats", then the keyword
    ASSERT_TRUE(MenuGone());
    EXPECT_TRUE(program_->WaitFor([] { return XClipboardText() == "maroon"; })) << XClipboardText();
    EXPECT_EQ(ClipboardText(), "maroon");
    ASSERT_TRUE(MoveMouse(onC_));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(name) == "green"; }))
        << ForeignText(name);
    ASSERT_TRUE(RightClickLabel()) << "no menu";
    Choose(10); // the formats, the keyword, the two views, then the first recent pick:
                // the colour the keyword was copied of
    ASSERT_TRUE(MenuGone());
    EXPECT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->ColourTextsAre(Texts123456));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(name) == "brown"; }))
        << ForeignText(name);
}

TEST_F(ColourMenuTest, ShiftF10AndTheMenuKeyOpenIt) {
    ASSERT_TRUE(Activate());
    PressWith(VK_SHIFT, VK_F10);
    ASSERT_TRUE(MenuShows()) << "Shift+F10";
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(MenuGone());
    PressKey(VK_APPS);
    ASSERT_TRUE(MenuShows()) << "the Menu key";
    Choose(2);
    EXPECT_TRUE(program_->WaitFor([] { return XClipboardText() == "rgb(86, 52, 18)"; }))
        << XClipboardText();
}

TEST_F(ColourMenuTest, ARecentPickFreezesHuepeekOnItsColour) {
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(FreezeAndResumeAt(onA_));
    ASSERT_TRUE(FreezeAndResumeAt(onB_));
    ASSERT_TRUE(FreezeAndResumeAt(onC_)); // newest first: C, B, A
    PressWith(VK_SHIFT, VK_F10);
    ASSERT_TRUE(MenuShows());
    Choose(11); // six format items, the keyword, the two views, then the second pick
    ASSERT_TRUE(MenuGone());
    EXPECT_TRUE(program_->CaptionIs("Start"));
    EXPECT_TRUE(program_->ColourTextsAre(TextsB));
    // Named as the colour frozen on, not the one under the pointer.
    const HWND name = program_->Child(static_cast<int>(NameIndex));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(name) == "vivid pink"; }))
        << ForeignText(name);
    // The pointer is on C: the distance and the contrast of B against it.
    EXPECT_TRUE(program_->TitleIs("236")) << program_->Title();
    const HWND contrast = program_->Child(static_cast<int>(ContrastIndex));
    EXPECT_TRUE(program_->WaitFor([&] { return ForeignText(contrast) == "1.67:1\nfails"; }))
        << ForeignText(contrast);
    EXPECT_TRUE(IsWindowVisible(contrast));
}

// For every reader: live, the colour as protanopia and deuteranopia see it,
// each copied as its #RRGGBB; frozen, first the pair's distance for each
// reader, each copied as its line, and the whole report, a line each.
TEST_F(ColourMenuTest, TheReadersItemsCopyTheViewsTheDistancesAndTheReport) {
    const Colour a = {86, 52, 18};
    const Colour b = {200, 10, 90};
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(MoveMouse(onA_) && program_->PositionIs(onA_.x, onA_.y));
    PressWith(VK_SHIFT, VK_F10);
    ASSERT_TRUE(MenuShows());
    Choose(9); // the formats, the keyword, then deuteranopia's view
    ASSERT_TRUE(MenuGone());
    const std::string view(FormatColour(ColourFormat::Hex, SeenBy(a, Reader::Deuteranopia)).view());
    EXPECT_TRUE(program_->WaitFor([&] { return XClipboardText() == view; })) << XClipboardText();

    PressKey(VK_SPACE); // frozen on A, the pointer then on B
    ASSERT_TRUE(program_->CaptionIs("Start"));
    ASSERT_TRUE(MoveMouse(onB_) && program_->PositionIs(onB_.x, onB_.y));
    const HWND contrast = program_->Child(static_cast<int>(ContrastIndex));
    ASSERT_TRUE(program_->WaitFor([&] { return !ForeignText(contrast).empty(); }));
    PressWith(VK_SHIFT, VK_F10);
    ASSERT_TRUE(MenuShows());
    Choose(9); // the formats, the keyword, normal vision, then protanopia's distance
    ASSERT_TRUE(MenuGone());
    const std::string distance(DistanceLine(a, b, Reader::Protanopia).view());
    EXPECT_TRUE(program_->WaitFor([&] { return XClipboardText() == distance; }))
        << XClipboardText();

    PressWith(VK_SHIFT, VK_F10);
    ASSERT_TRUE(MenuShows());
    Choose(11); // after the three distances: the report
    ASSERT_TRUE(MenuGone());
    std::string report;
    for (const FormatText& line : ContrastReport(a, b)) {
        report += (report.empty() ? "" : "\r\n") + std::string(line.view());
    }
    EXPECT_TRUE(program_->WaitFor([&] { return ClipboardText() == report; })) << ClipboardText();
    EXPECT_EQ(report.substr(0, 7), "WCAG 2 ");
    EXPECT_TRUE(program_->CaptionIs("Start")) << "a copy resumed the readout";
}

TEST_F(ColourMenuTest, TheRecentPicksAreSwatchesOfTheirColours) {
    ASSERT_TRUE(RightClickLabel());
    const int before = PixelsOf(Menu(), ColourB);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(MenuGone());
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(FreezeAndResumeAt(onB_));
    ASSERT_TRUE(FreezeAndResumeAt(onC_));
    ASSERT_TRUE(RightClickLabel());
    // Each swatch: 18 x 10 pixels of its colour within a grey line.
    EXPECT_TRUE(program_->WaitFor([&] { return PixelsOf(Menu(), ColourB) >= before + 180; }))
        << PixelsOf(Menu(), ColourB);
    EXPECT_TRUE(program_->WaitFor([&] { return PixelsOf(Menu(), ColourC) >= 180; }))
        << PixelsOf(Menu(), ColourC);
    EXPECT_LT(PixelsOf(Menu(), ColourA), 180) << "a colour never picked has a swatch";
}

TEST_F(ColourMenuTest, TheReadoutNeverMeasuresHuepeeksOwnMenus) {
    // The colour menu, opened on Start/Stop, reaches below Huepeek's window:
    // the pointer moves onto that part of it.
    RECT own{};
    GetWindowRect(program_->Window(), &own);
    RECT menu = MenuOnStartStop();
    ASSERT_GT(menu.bottom, own.bottom + 20) << "no menu, or it lies within Huepeek's window";
    ASSERT_TRUE(MoveMouse({(menu.left + menu.right) / 2, menu.bottom - 6}));
    EXPECT_FALSE(program_->WaitFor([&] { return program_->ColourTexts() != Texts123456; }, 500))
        << "the menu was read: " << program_->ColourTexts()[0];
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(MenuGone());

    // The window menu (Alt+Space), from a reading of A again.
    ASSERT_TRUE(MoveMouse(onA_));
    ASSERT_TRUE(program_->ColourTextsAre(Texts123456));
    ASSERT_TRUE(Activate());
    PressWith(VK_MENU, VK_SPACE);
    ASSERT_TRUE(MenuShows()) << "no window menu";
    GetWindowRect(Menu(), &menu);
    ASSERT_TRUE(MoveMouse({(menu.left + menu.right) / 2, (menu.top + menu.bottom) / 2}));
    EXPECT_FALSE(program_->WaitFor([&] { return program_->ColourTexts() != Texts123456; }, 500))
        << "the window menu was read: " << program_->ColourTexts()[0];
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(MenuGone());
    ASSERT_TRUE(MoveMouse(onB_));
    EXPECT_TRUE(program_->ColourTextsAre(TextsB)) << "the readout stopped";
}

TEST_F(ColourMenuTest, AnAreaBesideAnOpenMenuLeavesTheMenuOut) {
    RECT own{};
    GetWindowRect(program_->Window(), &own);
    // Below Huepeek's window, where the menu opened on Start/Stop reaches.
    const COLORREF below = RGB(30, 60, 90);
    ColourTarget target{{own.left - 100, own.bottom, own.right + 100, own.bottom + 300}, below};
    ASSERT_TRUE(Activate());
    for (int i = 0; i < 7; ++i) {
        PressKey(VK_ADD); // 15 x 15
    }
    const RECT menu = MenuOnStartStop();
    ASSERT_GT(menu.bottom, own.bottom + 40) << "no menu, or it lies within Huepeek's window";
    // Three pixels left of the menu: the area reaches four columns into it.
    const POINT beside = {menu.left - 3, own.bottom + 20};
    ASSERT_TRUE(MoveMouse(beside));
    ASSERT_TRUE(program_->PositionIs(beside.x, beside.y));
    EXPECT_TRUE(program_->ColourTextsAre({"30", "1E", "60", "3C", "90", "5A", "5913630"}))
        << "the menu's pixels were averaged in: " << program_->ColourTexts()[0];
}

} // namespace
