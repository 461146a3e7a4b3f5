// Pass timing, latency, CPU and allocations of the sampler, side by side with
// the sampler as first designed (literal_sampler.cpp), in one run against the
// real main window. Prints a Markdown table.
//
//   pass_bench.exe [seconds per window]
//
// HUEPEEK_WINESERVER_PID and HUEPEEK_XSERVER_PID, when set, name Linux
// processes whose CPU is read from /proc alongside this process's own.
#include "alloc_counter.h"
#include "app/program.h"
#include "gradient_target.h"
#include "literal_sampler.h"
#include "loupe/loupe.h"
#include "sampling/area.h"
#include "sampling/sampler.h"
#include "shared/freeze_command.h"
#include "shared/shared.h"
#include "wait.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Capacity of each stamp ring; an index n lands in slot n % MaxStamps, so the oldest stamps are
// overwritten once 1,048,576 are taken.
constexpr std::size_t MaxStamps = 1 << 20;
constexpr int RestX = 600;
constexpr int RowY = 300;
constexpr int LatencyTrials = 200;

// Starts at 1 so that Ms cannot divide by zero before main stores the real frequency.
LONGLONG TicksPerSecond = 1;

LONGLONG Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Converts counter ticks to milliseconds; at 10,000,000 ticks a second, 25,000 ticks give 2.5 ms.
double Ms(LONGLONG ticks) {
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
}

// --- the start of every pause, through the timer seam -----------------------

std::vector<LONGLONG> PauseStamps(MaxStamps);
std::atomic<std::size_t> PauseCount{0};
PaceTimerFunctions SystemTimer;

// Installed as PaceTimer.setEvent, so it runs on each sampler's thread at the start of each pause.
// It records the time, then hands the call on unchanged. The separate load and store are not one
// atomic increment, so the count stays exact only while one thread at a time calls it.
MMRESULT WINAPI CountingSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback,
                                 DWORD_PTR user, UINT flags) {
    const std::size_t n = PauseCount.load();
    PauseStamps[n % MaxStamps] = Now();
    PauseCount.store(n + 1);
    return SystemTimer.setEvent(delay, resolution, callback, user, flags);
}

// --- every text the x field is given, through a subclass --------------------

std::vector<LONGLONG> XStamps(MaxStamps);
std::size_t XCount = 0;
long LastX = -1;
LONGLONG LastXStamp = 0;
WNDPROC XFieldProc = nullptr;

// Subclass procedure for XField, running on the UI thread. It stamps each WM_SETTEXT and parses
// the text as the new x, which MeasureLatency compares with the x it set.
LRESULT CALLBACK CountingXField(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        LastXStamp = Now();
        XStamps[XCount % MaxStamps] = LastXStamp;
        ++XCount;
        // lParam of WM_SETTEXT is the new text; strtol takes its leading decimal number, for
        // example "612" gives 612.
        LastX = std::strtol(reinterpret_cast<const char*>(lParam), nullptr, 10);
    }
    return CallWindowProcA(XFieldProc, window, message, wParam, lParam);
}

// --- CPU clocks ------------------------------------------------------------

// utime + stime of a Linux process, in seconds; negative if it cannot be read.
double ProcCpuSeconds(const char* path) {
    // An empty path means the environment variable was not set, so no clock is read.
    if (path[0] == '\0') {
        return -1;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    char text[1024] = {};
    DWORD read = 0;
    // Reads at most 1023 bytes, so the zeroed last byte keeps the text terminated for strrchr and
    // strchr.
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    // The last ')' ends the process name, which is in parentheses and may itself hold spaces, so
    // fields are counted only after it.
    const char* field = std::strrchr(text, ')');
    if (field == nullptr) {
        return -1;
    }
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int n = 2; n < 14 && field != nullptr; ++n) {
        field = std::strchr(field + 1, ' ');
    }
    if (field == nullptr) {
        return -1;
    }
    char* end = nullptr;
    const double user = std::strtod(field + 1, &end);
    // end points at the space after utime; strtod skips it and reads stime, field 15.
    const double system = std::strtod(end, nullptr);
    // The fields are in clock ticks, taken here as 100 a second, so 250 ticks of utime plus stime
    // give 2.5 s.
    return (user + system) / 100.0; // USER_HZ
}

// The Windows path of /proc/<pid>/stat for the pid in an environment variable; empty if unset.
void StatPath(const char* variable, char (&path)[64]) {
    char pid[32] = {};
    path[0] = '\0';
    // The call returns 0 when unset, which wraps to the largest DWORD after the subtraction, and
    // returns the needed size when the value does not fit. Only a value of 1 to 31 characters
    // passes.
    if (GetEnvironmentVariableA(variable, pid, sizeof pid) - 1 < sizeof pid - 1) {
        // Reaches the Linux /proc through drive Z:, for example "Z:\proc\1234\stat".
        std::snprintf(path, sizeof path, "Z:\\proc\\%s\\stat", pid);
    }
}

// FILETIME counts 100-nanosecond units, so 10,000,000 of them are one second.
double Seconds(FILETIME t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) /
           1e7;
}

double ThreadCpuSeconds(HANDLE thread) {
    FILETIME created, ended, kernel, user;
    if (!GetThreadTimes(thread, &created, &ended, &kernel, &user)) {
        return 0;
    }
    return Seconds(kernel) + Seconds(user);
}

// Every thread of the process, Wine's own included (Wine answers with times()).
double ProcessCpuSeconds() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) {
        return -1;
    }
    return Seconds(kernel) + Seconds(user);
}

// Every counter at one instant; two snapshots bound a measuring window, and each figure is their
// difference.
struct Snapshot {
    LONGLONG wall = 0;
    double process = 0, server = 0, xserver = 0, sampler = 0;
    std::size_t pauses = 0, xWrites = 0, moves = 0;
    std::uint64_t allocations = 0;
};

// Read without allocating: a measuring window must count only the sampler's allocations.
char ServerStat[64] = "";
// Both paths are filled once in main, so Take only reads them and allocates nothing.
char XServerStat[64] = "";
std::size_t Moves = 0;

// The wall time is taken last, after the slower /proc reads, so the window ends at the latest
// reading.
Snapshot Take(HANDLE sampler) {
    Snapshot s;
    s.process = ProcessCpuSeconds();
    s.server = ProcCpuSeconds(ServerStat);
    s.xserver = ProcCpuSeconds(XServerStat);
    s.moves = Moves;
    s.sampler = ThreadCpuSeconds(sampler);
    s.pauses = PauseCount.load();
    s.xWrites = XCount;
    s.allocations = AllocationCount();
    s.wall = Now();
    return s;
}

// --- driving ---------------------------------------------------------------

// Keeps this (the UI) thread answering for `ms`, calling tick() between waits.
template <class Tick> void PumpFor(double ms, DWORD waitMs, Tick tick) {
    // The end time is in counter ticks; 500 ms at 10,000,000 ticks a second ends 5,000,000 ticks
    // from now.
    const LONGLONG end =
        Now() + static_cast<LONGLONG>(ms * static_cast<double>(TicksPerSecond) / 1000);
    while (Now() < end) {
        PumpMessages();
        tick();
        // Sleeps up to waitMs, or less if input arrives, so tick runs at least about once every
        // waitMs.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, waitMs, QS_ALLINPUT);
    }
}

double Percentile(std::vector<double> values, double q) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// The gaps between consecutive stamps numbered from to to - 1. Stamps 10 to 12 give two periods.
// The loop stops once it has gone MaxStamps past from, since older slots have been overwritten.
std::vector<double> Periods(const std::vector<LONGLONG>& stamps, std::size_t from, std::size_t to) {
    std::vector<double> periods;
    for (std::size_t i = from + 1; i < to && i - from < MaxStamps; ++i) {
        periods.push_back(Ms(stamps[i % MaxStamps] - stamps[(i - 1) % MaxStamps]));
    }
    return periods;
}

struct Window {
    Snapshot before, after;
    double Seconds() const { return Ms(after.wall - before.wall) / 1000; }
    double Passes() const { return static_cast<double>(after.pauses - before.pauses); }
    // Percent of one core over the window. For example, 0.05 s of CPU over 5 s is 1 %. A negative
    // reading on either side, meaning the clock could not be read, gives NaN.
    double Percent(double Snapshot::*clock) const {
        if (before.*clock < 0 || after.*clock < 0) {
            return NAN;
        }
        return 100 * (after.*clock - before.*clock) / Seconds();
    }
};

struct Figures {
    Window rest, moving;
    std::vector<double> restPeriods, movingPeriods, xPeriods, latencies;
    int latencyFailures = 0;
};

// Pointer at rest over one colour.
Window MeasureRest(HANDLE sampler, double seconds, Figures& f) {
    // Parks the pointer and lets the sampler settle for 500 ms, so the window starts with nothing
    // changing.
    SetCursorPos(RestX, RowY);
    PumpFor(500, 50, [] {});
    Window w;
    w.before = Take(sampler);
    PumpFor(seconds * 1000, 50, [] {});
    w.after = Take(sampler);
    f.restPeriods = Periods(PauseStamps, w.before.pauses, w.after.pauses);
    return w;
}

// Pointer moving along the row, a step every 2 ms: every pass sees a new
// position and a new colour.
Window MeasureMoving(HANDLE sampler, double seconds, Figures& f) {
    int x = 100;
    LONGLONG nextMove = Now();
    // Counter ticks in 2 ms, that is, 500 moves a second.
    const LONGLONG step = TicksPerSecond / 500;
    auto move = [&] {
        if (Now() >= nextMove) {
            // Walks x from 100 to 899 and back to 100, 800 positions along RowY.
            x = x >= 899 ? 100 : x + 1;
            SetCursorPos(x, RowY);
            ++Moves;
            // Advances from the scheduled time, not from Now(), so a late tick moves once per call
            // until it has caught up.
            nextMove += step;
        }
    };
    // 300 ms of movement before the window, so the sampler is already in its moving rhythm when
    // the first snapshot is taken.
    PumpFor(300, 1, move);
    Window w;
    w.before = Take(sampler);
    PumpFor(seconds * 1000, 1, move);
    w.after = Take(sampler);
    f.movingPeriods = Periods(PauseStamps, w.before.pauses, w.after.pauses);
    // The sampler writes the x field only on passes that see a change, so these periods can differ
    // from the pass periods.
    f.xPeriods = Periods(XStamps, w.before.xWrites, w.after.xWrites);
    return w;
}

// From SetCursorPos to the new x in the field, at pseudo-random points of the pass.
void MeasureLatency(Figures& f) {
    // A fixed seed makes every design face the same sequence of delays.
    unsigned seed = 12345;
    SetCursorPos(RestX, RowY);
    PumpFor(200, 5, [] {});
    for (int i = 0; i < LatencyTrials; ++i) {
        seed = seed * 1103515245 + 12345;
        // The high bits of the linear congruential step give a delay of 0 to 5.999 ms, so
        // SetCursorPos lands at varied points of the pass.
        PumpFor(static_cast<double>((seed >> 16) % 6000) / 1000.0, 1, [] {});
        // Alternates 601 and 602, so each trial moves the pointer to an x the field does not
        // already show.
        const int x = RestX + 1 + (i % 2);
        const LONGLONG start = Now();
        SetCursorPos(x, RowY);
        const LONGLONG deadline = start + TicksPerSecond;
        // Waits until the field shows this trial's x, stamped after the move, or until one second
        // has passed. A stamp from before the move does not count.
        while ((LastX != x || LastXStamp < start) && Now() < deadline) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
            PumpMessages();
        }
        if (LastX == x && LastXStamp >= start) {
            f.latencies.push_back(Ms(LastXStamp - start));
        } else {
            ++f.latencyFailures;
        }
    }
}

// Says on stderr which window is being measured, so that a long run shows its progress.
void Progress(const char* what, const char* window, double seconds) {
    std::fprintf(stderr, "    measuring %s: %s (%.0f s)\n", what, window, seconds);
    std::fflush(stderr);
}

template <class Start, class Finish>
Figures Measure(const char* what, double seconds, Start start, Finish finish, bool latency = true) {
    Figures f;
    HANDLE sampler = start();
    Progress(what, "pointer at rest", seconds);
    f.rest = MeasureRest(sampler, seconds, f);
    Progress(what, "pointer moving", seconds);
    f.moving = MeasureMoving(sampler, seconds, f);
    if (latency) {
        Progress(what, "latency, 200 trials", 1);
        MeasureLatency(f);
    }
    finish(sampler);
    return f;
}

// --- the table --------------------------------------------------------------

void Row(const char* name, double literal, double ours, const char* format) {
    // Either side that is NaN is printed as n/a. The ratio is left blank when either side is NaN
    // or the first design's value is 0; for example, 50 against 200 gives 0.25.
    char a[32] = "n/a", b[32] = "n/a", r[32] = "";
    if (!std::isnan(literal)) {
        std::snprintf(a, sizeof a, format, literal);
    }
    if (!std::isnan(ours)) {
        std::snprintf(b, sizeof b, format, ours);
    }
    if (!std::isnan(literal) && !std::isnan(ours) && literal != 0) {
        std::snprintf(r, sizeof r, "%.2f", ours / literal);
    }
    std::printf("| %s | %s | %s | %s |\n", name, a, b, r);
}

double ProcessAndServer(const Window& w) {
    // NaN whenever the Wine server clock was not readable, so the sum is printed as n/a.
    return w.Percent(&Snapshot::process) + w.Percent(&Snapshot::server);
}

void CpuRows(const std::string& when, const Window& l, const Window& o) {
    for (const auto& [name, clock] :
         {std::pair{"process", &Snapshot::process}, std::pair{"Wine server", &Snapshot::server},
          std::pair{"X server", &Snapshot::xserver}}) {
        Row((std::string(name) + ", % of a core, " + when).c_str(), l.Percent(clock),
            o.Percent(clock), "%.1f");
    }
    Row(("process + Wine server, % of a core, " + when).c_str(), ProcessAndServer(l),
        ProcessAndServer(o), "%.1f");
}

// The median and the 99th percentile of one measure.
void SpreadRows(const std::string& name, const std::string& when, const std::vector<double>& l,
                const std::vector<double>& o) {
    Row((name + " median" + when).c_str(), Percentile(l, 0.5), Percentile(o, 0.5), "%.2f");
    Row((name + " p99" + when).c_str(), Percentile(l, 0.99), Percentile(o, 0.99), "%.2f");
}

void PrintTable(const Figures& l, const Figures& o, bool countingWorks) {
    std::printf("| measure | first design | Huepeek | ratio |\n|---|---:|---:|---:|\n");
    Row("passes per second, at rest", l.rest.Passes() / l.rest.Seconds(),
        o.rest.Passes() / o.rest.Seconds(), "%.1f");
    Row("passes per second, moving", l.moving.Passes() / l.moving.Seconds(),
        o.moving.Passes() / o.moving.Seconds(), "%.1f");
    SpreadRows("pass period", ", at rest (ms)", l.restPeriods, o.restPeriods);
    Row("pointer moves per second, moving",
        static_cast<double>(l.moving.after.moves - l.moving.before.moves) / l.moving.Seconds(),
        static_cast<double>(o.moving.after.moves - o.moving.before.moves) / o.moving.Seconds(),
        "%.1f");
    SpreadRows("pass period", ", moving (ms)", l.movingPeriods, o.movingPeriods);
    SpreadRows("x-field write period", ", moving (ms)", l.xPeriods, o.xPeriods);
    SpreadRows("pointer-to-field latency", " (ms)", l.latencies, o.latencies);
    Row("latency trials without an answer in 1 s", l.latencyFailures, o.latencyFailures, "%.0f");
    auto perPass = [](const Window& w) {
        // Microseconds of sampler-thread CPU per pass; 0.01 s over 2,000 passes gives 5.0.
        return 1e6 * (w.after.sampler - w.before.sampler) / w.Passes();
    };
    Row("sampler thread CPU per pass, at rest (us)", perPass(l.rest), perPass(o.rest), "%.1f");
    Row("sampler thread CPU per pass, moving (us)", perPass(l.moving), perPass(o.moving), "%.1f");
    Row("sampler thread, % of a core, at rest", l.rest.Percent(&Snapshot::sampler),
        o.rest.Percent(&Snapshot::sampler), "%.1f");
    auto allocations = [&](const Window& w) {
        // Left as NaN, printed n/a, when the counter did not see its probe allocations in main.
        return countingWorks
                   ? static_cast<double>(w.after.allocations - w.before.allocations) / w.Passes()
                   : NAN;
    };
    Row("heap allocations per pass, at rest", allocations(l.rest), allocations(o.rest), "%.3f");
    Row("heap allocations per pass, moving", allocations(l.moving), allocations(o.moving), "%.3f");
    CpuRows("at rest", l.rest, o.rest);
    auto per100Passes = [](const Window& w) {
        // Normalises CPU to the pass rate; 20 % of a core at 400 passes a second gives 5.0 per 100
        // passes a second.
        return ProcessAndServer(w) / (w.Passes() / w.Seconds()) * 100;
    };
    Row("process + Wine server, % of a core per 100 passes/s, at rest", per100Passes(l.rest),
        per100Passes(o.rest), "%.1f");
    CpuRows("moving", l.moving, o.moving);
}

double AllThree(const Window& w) {
    return ProcessAndServer(w) + w.Percent(&Snapshot::xserver);
}

// A table of CPU, the X server counted too, at rest and moving.
void PrintCpuTableHead() {
    std::printf("\n| process + Wine server + X server, %% of a core | at rest | moving |\n"
                "|---|---:|---:|\n");
}

void CpuRow(const char* name, double rest, double moving) {
    std::printf("| %s | %.1f | %.1f |\n", name, rest, moving);
}

// The loupe's cost beside the readout's: what showing it adds to Huepeek,
// against what Huepeek's passes add to the pointer mover alone.
void PrintLoupeTable(const Figures& alone, const Figures& ours, const Figures& loupe) {
    PrintCpuTableHead();
    CpuRow("no sampler (the pointer mover alone)", AllThree(alone.rest), AllThree(alone.moving));
    CpuRow("Huepeek, no loupe", AllThree(ours.rest), AllThree(ours.moving));
    CpuRow("Huepeek with the loupe shown", AllThree(loupe.rest), AllThree(loupe.moving));
    // Subtracting the pointer-mover-only run leaves what the readout passes add, without any
    // loupe.
    const double passesRest = AllThree(ours.rest) - AllThree(alone.rest);
    const double passesMoving = AllThree(ours.moving) - AllThree(alone.moving);
    // Subtracting Huepeek without the loupe leaves what showing the loupe adds.
    const double loupeRest = AllThree(loupe.rest) - AllThree(ours.rest);
    const double loupeMoving = AllThree(loupe.moving) - AllThree(ours.moving);
    CpuRow("the readout passes' own share", passesRest, passesMoving);
    CpuRow("the loupe's share", loupeRest, loupeMoving);
    std::printf("| the loupe's share / the passes' share | %.2f | %.2f |\n", loupeRest / passesRest,
                loupeMoving / passesMoving);
}

// A table of two set-ups' CPU, at rest and moving, and their ratio.
void PrintCpuComparison(const char* first, const Figures& a, const char* second, const Figures& b,
                        const char* ratio) {
    PrintCpuTableHead();
    CpuRow(first, AllThree(a.rest), AllThree(a.moving));
    CpuRow(second, AllThree(b.rest), AllThree(b.moving));
    // Second set-up over first, so a value above 1 means the second costs more CPU.
    std::printf("| %s | %.2f | %.2f |\n", ratio, AllThree(b.rest) / AllThree(a.rest),
                AllThree(b.moving) / AllThree(a.moving));
}

// Frozen, each pass that changes something writes the distance into the
// title and the contrast into its field, instead of the live texts.
void PrintFrozenTable(const Figures& live, const Figures& frozen) {
    PrintCpuComparison("Huepeek live", live, "Huepeek frozen, the contrast shown", frozen,
                       "frozen / live");
}

// An area of 15 x 15 pixels averaged in linear light at every pass, beside
// the single pixel: one screen copy of the area a pass, and its average.
void PrintAreaTable(const Figures& pixel, const Figures& area) {
    PrintCpuComparison("Huepeek live, 1 x 1 (one pixel)", pixel, "Huepeek live, 15 x 15 average",
                       area, "15 x 15 / 1 x 1");
    const auto perPass = [](const Window& w) {
        return 1e6 * (w.after.sampler - w.before.sampler) / w.Passes();
    };
    std::printf("| sampler thread CPU per pass, 1 x 1 (us) | %.1f | %.1f |\n", perPass(pixel.rest),
                perPass(pixel.moving));
    std::printf("| sampler thread CPU per pass, 15 x 15 (us) | %.1f | %.1f |\n", perPass(area.rest),
                perPass(area.moving));
}

// Every sample behind the table, for bench/figures: design,measure,value.
void WriteSamples(const char* path, const Figures& l, const Figures& o) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return;
    }
    std::fprintf(out, "design,measure,value\n");
    // Pointers to each Figures, so the pairs do not copy the sample vectors.
    for (const auto& [design, f] : {std::pair{"first design", &l}, std::pair{"Huepeek", &o}}) {
        for (const auto& [measure, values] :
             {std::pair{"period_rest", &f->restPeriods},
              std::pair{"period_moving", &f->movingPeriods}, std::pair{"latency", &f->latencies}}) {
            for (double value : *values) {
                std::fprintf(out, "%s,%s,%.4f\n", design, measure, value);
            }
        }
        for (const auto& [when, window] :
             {std::pair{"rest", &f->rest}, std::pair{"moving", &f->moving}}) {
            std::fprintf(out, "%s,cpu_%s_process,%.2f\n", design, when,
                         window->Percent(&Snapshot::process));
            std::fprintf(out, "%s,cpu_%s_server,%.2f\n", design, when,
                         window->Percent(&Snapshot::server));
        }
    }
    std::fclose(out);
}

} // namespace

int main(int argc, char** argv) {
    // Seconds per measuring window, 5 by default; a non-numeric argument gives 0.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    TicksPerSecond = frequency.QuadPart;
    StatPath("HUEPEEK_WINESERVER_PID", ServerStat);
    StatPath("HUEPEEK_XSERVER_PID", XServerStat);

    SystemTimer = SystemPaceTimer();
    if (SystemTimer.setEvent == nullptr) {
        std::fprintf(stderr, "no multimedia timer\n");
        return 1;
    }
    // From here each pause of any sampler passes through CountingSetEvent; cancelling still goes
    // straight to the system timer.
    PaceTimer = {CountingSetEvent, SystemTimer.killEvent};

    // The counter must see an allocation made here, or its zero means nothing.
    InstallAllocationCounter();
    // Exactly two counted allocations are expected below, one through malloc and one straight from
    // the process heap.
    const std::uint64_t probeStart = AllocationCount();
    // volatile keeps the malloc and free pair from being dropped as having no effect.
    void* volatile probe = std::malloc(16);
    std::free(probe);
    probe = HeapAlloc(GetProcessHeap(), 0, 16);
    HeapFree(GetProcessHeap(), 0, probe);
    const bool countingWorks = AllocationCount() == probeStart + 2;

    GradientTarget target;
    CreateUiFont();
    RegisterMainClass();
    ReadWorkArea();
    CreateMainWindow();
    // Both the main window and the gradient target must exist, since the pointer is moved over the
    // target and the sampler writes into the main window.
    if (MainWindow == nullptr || target.window() == nullptr) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    PlaceMainWindow();
    // Puts CountingXField in front of the field's own procedure, which it calls for every message.
    XFieldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(XField, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingXField)));
    PumpFor(300, 10, [] {});

    // What the pointer mover and this thread cost with no sampler at all.
    const Figures alone = Measure(
        "no sampler", seconds, [] { return GetCurrentThread(); }, [](HANDLE) {}, false);
    const Figures literal = Measure(
        "first design", seconds, [] { return StartLiteralSampler(); },
        [](HANDLE thread) { FinishLiteralSampler(thread); });
    const Figures ours = Measure(
        "Huepeek", seconds,
        [] {
            StartSampler();
            // A real handle to the sampler's worker thread, needed for GetThreadTimes; closed
            // again in finish.
            return OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, WorkerThreadId);
        },
        [](HANDLE thread) {
            FinishSampler();
            CloseHandle(thread);
        });

    const Figures loupe = Measure(
        "Huepeek with the loupe", seconds,
        [] {
            StartSampler();
            ShowLoupeForDrag(); // as during a drag: it follows whatever moves the pointer
            return OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, WorkerThreadId);
        },
        [](HANDLE thread) {
            HideLoupe();
            FinishSampler();
            CloseHandle(thread);
        },
        false);

    const Figures frozen = Measure(
        "Huepeek frozen", seconds,
        [] {
            StartSampler();
            ToggleFreeze(); // as after a click on Start/Stop
            return OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, WorkerThreadId);
        },
        [](HANDLE thread) {
            // The second toggle returns to live before the sampler stops, so the next set-up
            // starts live.
            ToggleFreeze();
            FinishSampler();
            CloseHandle(thread);
        },
        false);

    const Figures area = Measure(
        "Huepeek averaging 15 x 15", seconds,
        [] {
            AreaSide.store(LargestAreaSide); // as after seven steps of the "+" key
            StartSampler();
            return OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, WorkerThreadId);
        },
        [](HANDLE thread) {
            FinishSampler();
            // Back to a single pixel after the area run.
            AreaSide.store(1);
            CloseHandle(thread);
        },
        false);

    // When the counter missed its probe, every allocation row below shows n/a.
    std::printf("%.0f s per window; allocation counter %s\n\n", seconds,
                countingWorks ? "working (saw its probe)" : "NOT working");
    PrintTable(literal, ours, countingWorks);
    std::printf("\nNo sampler, the pointer mover alone: process %.1f %%, Wine server %.1f %%, "
                "X server %.1f %% of a core.\n",
                alone.moving.Percent(&Snapshot::process), alone.moving.Percent(&Snapshot::server),
                alone.moving.Percent(&Snapshot::xserver));
    PrintLoupeTable(alone, ours, loupe);
    PrintFrozenTable(ours, frozen);
    PrintAreaTable(ours, area);
    // An optional second argument is the path of the per-sample CSV.
    if (argc > 2) {
        WriteSamples(argv[2], literal, ours);
    }
    DestroyWindow(MainWindow);
    return 0;
}
