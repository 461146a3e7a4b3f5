// The sampler against real windows and real screen reads under Wine.
#include "sampler_fixture.h"

#include "colour/formats/formats.h"
#include "colour/names/colour_name.h"

#include <tlhelp32.h>

#include <array>
#include <atomic>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const RECT TargetRect = {560, 260, 660, 340}; // clear of the main window

TEST_F(SamplerTest, LiveReadoutFollowsThePointer) {
    ColourTarget target(TargetRect, Colour123456);
    EXPECT_TRUE(PointAt(600, 300));
    EXPECT_TRUE(ColourTextsAre(Texts123456)) << ColourTexts()[6];
    EXPECT_EQ(TextOf(MainWindow), " Huepeek");

    target.SetColour(RGB(255, 0, 0));
    EXPECT_TRUE(ColourTextsAre({"255", "FF", "0", "0", "0", "0", "255"}));
    EXPECT_TRUE(PointAt(610, 320));
}

TEST_F(SamplerTest, FrozenTitleShowsDistanceAndResumeRestoresIt) {
    ColourTarget target(TargetRect, Colour123456);
    ASSERT_TRUE(PointAt(600, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));

    Click();
    EXPECT_TRUE(TitleIs("0")) << TextOf(MainWindow);
    target.SetColour(RGB(87, 53, 19));
    EXPECT_TRUE(TitleIs("2")) << TextOf(MainWindow);
    EXPECT_TRUE(PointAt(620, 310)); // x and y follow while frozen
    EXPECT_EQ(ColourTexts(), Texts123456);

    Click();
    EXPECT_EQ(TextOf(MainWindow), " Huepeek");
    EXPECT_TRUE(ColourTextsAre({"87", "57", "53", "35", "19", "13", "1258839"}));
    EXPECT_EQ(TextOf(MainWindow), " Huepeek");
}

TEST_F(SamplerTest, TypedDigitsAreOverwrittenByTheNextPass) {
    ColourTarget target(TargetRect, Colour123456);
    ASSERT_TRUE(PointAt(600, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    // As if typed: the field reports the change to its parent.
    SetWindowTextA(XField, "7");
    SetWindowTextA(RedDecField, "9");
    EXPECT_TRUE(PumpUntil([] { return TextOf(XField) == "600"; }));
    EXPECT_TRUE(ColourTextsAre(Texts123456));

    Click(); // frozen: only x and y are overwritten
    SetWindowTextA(RedDecField, "9");
    SetWindowTextA(YField, "1");
    EXPECT_TRUE(PumpUntil([] { return TextOf(YField) == "300"; }));
    EXPECT_EQ(TextOf(RedDecField), "9");
}

TEST_F(SamplerTest, NoDistanceLandsInTheTitleAfterAResume) {
    ColourTarget left({540, 260, 600, 340}, RGB(10, 200, 30));
    ColourTarget right({600, 260, 660, 340}, RGB(200, 10, 90));
    for (int cycle = 0; cycle < 200; ++cycle) {
        SCOPED_TRACE(cycle);
        const int x = cycle % 2 == 0 ? 570 : 630;
        SetCursorPos(x, 300);
        Click(); // freeze
        ASSERT_TRUE(PumpUntil([] { return TextOf(MainWindow) != " Huepeek"; }));
        SetCursorPos(x == 570 ? 630 : 570, 300);
        Click(); // resume
        ASSERT_EQ(TextOf(MainWindow), " Huepeek");
        // Once a pass after the resume has been shown, the title is still the program's.
        ASSERT_TRUE(PointAt(x == 570 ? 631 : 571, 301));
        ASSERT_EQ(TextOf(MainWindow), " Huepeek");
    }
}

TEST_F(SamplerTest, FinishEndsTheThreadAndReleasesTheRowTable) {
    ASSERT_TRUE(PointAt(600, 300));
    EXPECT_TRUE(FinishSampler());
    EXPECT_TRUE(PixelRows.empty());
    EXPECT_EQ(PixelBitmap, nullptr);
    // Nothing writes the fields any more.
    SetWindowTextA(XField, "");
    SetCursorPos(601, 300);
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(TextOf(XField), "");
}

// The threads of this process now, each as its id and creation time (ids can be reused).
std::set<std::pair<DWORD, ULONGLONG>> ProcessThreads() {
    std::set<std::pair<DWORD, ULONGLONG>> threads;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId()) {
            continue;
        }
        HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
        FILETIME created{}, ended{}, kernel{}, user{};
        GetThreadTimes(thread, &created, &ended, &kernel, &user);
        CloseHandle(thread);
        threads.insert({entry.th32ThreadID, static_cast<ULONGLONG>(created.dwHighDateTime) << 32 |
                                                created.dwLowDateTime});
    }
    CloseHandle(snapshot);
    return threads;
}

TEST_F(SamplerTest, PausesReuseOneTimerThread) {
    ASSERT_TRUE(PointAt(600, 300));
    const auto before = ProcessThreads();
    std::set<std::pair<DWORD, ULONGLONG>> seen = before;
    for (int x = 601; x <= 630; ++x) { // at least one pass and pause each
        ASSERT_TRUE(PointAt(x, 300));
        const auto now = ProcessThreads();
        seen.insert(now.begin(), now.end());
    }
    // A thread started for every pause would show up here once per pass.
    EXPECT_LE(seen.size(), before.size() + 2);
}

} // namespace

// What is worked out, counted: the linker sends the program's calls of these
// through the wrappers below (--wrap, for this test program only).
std::atomic<int> NamesWorkedOut{0}, KeywordsWorkedOut{0}, TextsWorkedOut{0};

extern "C" {
FormatText __real__Z6NameOfRK6Colour(const Colour&);
Keyword __real__Z14NearestKeywordRK6Colour(const Colour&);
FormatText __real__Z12FormatColour12ColourFormatRK6Colour(ColourFormat, const Colour&);

FormatText __wrap__Z6NameOfRK6Colour(const Colour& colour) {
    ++NamesWorkedOut;
    return __real__Z6NameOfRK6Colour(colour);
}
Keyword __wrap__Z14NearestKeywordRK6Colour(const Colour& colour) {
    ++KeywordsWorkedOut;
    return __real__Z14NearestKeywordRK6Colour(colour);
}
FormatText __wrap__Z12FormatColour12ColourFormatRK6Colour(ColourFormat format,
                                                          const Colour& colour) {
    ++TextsWorkedOut;
    return __real__Z12FormatColour12ColourFormatRK6Colour(format, colour);
}
}

namespace {

// The sampler's passes, counted by the pause that ends each one.
std::atomic<int> Passes{0};
PaceTimerFunctions SystemTimer;

MMRESULT WINAPI CountingTimer(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user,
                              UINT flags) {
    if ((flags & TIME_PERIODIC) == 0) {
        ++Passes;
    }
    return SystemTimer.setEvent(delay, resolution, callback, user, flags);
}

class RestTest : public SamplerTest {
  protected:
    void SetUp() override {
        SystemTimer = SystemPaceTimer();
        ASSERT_NE(SystemTimer.setEvent, nullptr);
        PaceTimer = {CountingTimer, SystemTimer.killEvent};
        SamplerTest::SetUp();
    }
    void TearDown() override {
        SamplerTest::TearDown();
        PaceTimer = SystemTimer;
    }

    // How often the name, the keyword and a format's text were worked out.
    static std::array<int, 3> WorkDone() {
        return {NamesWorkedOut.load(), KeywordsWorkedOut.load(), TextsWorkedOut.load()};
    }
    static bool PassesGoBy(int count) {
        const int first = Passes.load();
        return PumpUntil([&] { return Passes.load() >= first + count; });
    }
};

// A pass works out the readout and nothing else: the name once for each
// colour shown, the keyword and the formats' texts only when asked for (the
// menu, a copy). Not while the pointer rests, nor while it moves over one
// colour, live or frozen.
TEST_F(RestTest, APassWorksOutNoNameKeywordOrTextOfAColourAlreadyShown) {
    ColourTarget target(TargetRect, Colour123456);
    ASSERT_TRUE(PointAt(600, 300));
    ASSERT_TRUE(ColourTextsAre(Texts123456));
    std::array<int, 3> before = WorkDone();
    ASSERT_TRUE(PassesGoBy(200));
    for (int x = 601; x <= 630; ++x) {
        ASSERT_TRUE(PointAt(x, 300));
    }
    EXPECT_EQ(WorkDone(), before) << "the names, keywords and texts worked out, counted";

    Click();
    ASSERT_TRUE(TitleIs("0"));
    ASSERT_TRUE(PassesGoBy(200));
    for (int x = 629; x >= 600; --x) {
        ASSERT_TRUE(PointAt(x, 300));
    }
    EXPECT_EQ(WorkDone(), before) << "the same while frozen";

    // The count has teeth: a new colour is named, once.
    Click();
    ASSERT_TRUE(CaptionIs(LiveCaption));
    target.SetColour(RGB(255, 0, 0));
    ASSERT_TRUE(ColourTextsAre({"255", "FF", "0", "0", "0", "0", "255"}));
    ASSERT_TRUE(PassesGoBy(200));
    EXPECT_EQ(NamesWorkedOut.load(), before[0] + 1);
}

MMRESULT WINAPI RefusingTimer(UINT, UINT, LPTIMECALLBACK, DWORD_PTR, UINT) {
    return 0;
}

class RefusedTimerTest : public MainWindowTest {};

TEST_F(RefusedTimerTest, PassesKeepComing) {
    const PaceTimerFunctions system = PaceTimer;
    PaceTimer.setEvent = RefusingTimer;
    PaceTimer.killEvent = nullptr;
    StartSampler();
    for (int x = 600; x < 610; ++x) {
        SetCursorPos(x, 300);
        EXPECT_TRUE(PumpUntil([&] { return TextOf(XField) == std::to_string(x); }));
    }
    EXPECT_TRUE(FinishSampler());
    PaceTimer = system;
}

} // namespace
