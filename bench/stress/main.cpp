// zarvo_stress ENGINE_FOLDER GALLERY_EXE SCRAMBLER_EXE STALLED_EXE [SECONDS [PROCESSES [SEED]]]
// The engine under load, as TOLVANI drives it: this process installs the hooks and
// stores a random record several times a second and a random list of programs left
// out now and then, while PROCESSES galleries create, show, paint and destroy every
// managed control in a loop and take clicks, menu-bar moves and focus changes,
// another process writes random bytes over the shared sections, a hung and a slow
// top-level window sit on the desktop, and a dozen of Wine's own programs run beside
// them. Then it stores an empty list and one
// known record and counts the controls that carry it, unhooks as TOLVANI's exit
// does, and prints the engine call times, operations per second and every process
// that crashed or hung, Wine's programs included. Exits 0 when nothing crashed or hung, every checked control
// carries the known record and the hooks are gone.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "child_process.h"
#include "desktop_input.h"
#include "desktop_programs.h"
#include "figures.h"
#include "find_window.h"
#include "gallery_session.h"
#include "known_styles.h"
#include "random_lists.h"
#include "random_settings.h"
#include "settings_text.h"
#include "timed_engine.h"
#include "wait_until.h"
#include "watchdog.h"

namespace {

constexpr DWORD kSettingsIntervalMs = 150;
// One settings change in this many also stores a random list of excluded programs.
constexpr int kChangesPerList = 8;
constexpr DWORD kSlowAnswerMs = 150;
// What the engine's broadcast send waits for each top-level window at most.
constexpr double kEngineSendTimeoutMs = 200;
constexpr DWORD kConvergeTimeoutMs = 10000;
constexpr DWORD kAnswerTimeoutMs = 5000;
constexpr int kMinimumProcesses = 4;
constexpr DWORD kProgramsUpMs = 40000;

struct Options {
    std::string engine, gallery, scrambler, stalled;
    int seconds = 30;
    int processes = kMinimumProcesses;
    uint32_t seed = 1;
};

// Messages for this thread, which holds the hooks, while time passes.
void pumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

bool startStalled(e2e::ChildProcess& process, const std::string& exe, const std::string& mode) {
    return process.start(quoted(exe) + " " + mode) &&
           e2e::waitForTopWindow(process.threadId(), "ZarvoStalledWindow", kAnswerTimeoutMs) != nullptr;
}

// The record TOLVANI stores at exit when boExitFlag is 1: the enabling flags as they
// are, the ten fields from dwTVExStyle to boSingleClk zero.
StyleSettings clearedForExit(StyleSettings settings) {
    settings.dwTVExStyle = settings.dwLVExStyle = settings.iLVAutoWidth = settings.dwTBExStyle = 0;
    settings.dwTCExStyle = settings.dwTCExStyle2 = settings.dwHDExStyle = settings.dwPBExStyle = 0;
    settings.dwTRExStyle = settings.boSingleClk = 0;
    return settings;
}

BOOL CALLBACK countWindow(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// Top-level windows of a thread: each is one receiver of a broadcast.
int windowsOfThread(DWORD threadId) {
    int count = 0;
    EnumThreadWindows(threadId, countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Whether a gallery lived through the run: it still runs, still answers, and ends
// with exit code 0 when asked to close. Empty when it did, otherwise what happened.
std::string fateOf(e2e::GallerySession& gallery) {
    char text[80];
    if (!gallery.process().running()) {
        std::snprintf(text, sizeof text, "crashed (exit code 0x%lx)",
                      static_cast<unsigned long>(gallery.process().waitExit(0)));
        return text;
    }
    if (gallery.send(gallery::kQuery, gallery::kLastPing) == -1) return "hung (no answer)";
    PostMessageA(gallery.window(), WM_CLOSE, 0, 0);
    const long code = gallery.process().waitExit(kAnswerTimeoutMs);
    if (code == -1) return "hung (did not close)";
    if (code == 0) return "";
    std::snprintf(text, sizeof text, "crashed at close (exit code 0x%lx)", static_cast<unsigned long>(code));
    return text;
}

bool parse(int argc, char** argv, Options& options) {
    if (argc < 5) return false;
    options.engine = e2e::windowsPath(argv[1]);
    options.gallery = e2e::windowsPath(argv[2]);
    options.scrambler = e2e::windowsPath(argv[3]);
    options.stalled = e2e::windowsPath(argv[4]);
    if (argc > 5) options.seconds = std::max(1, std::atoi(argv[5]));
    if (argc > 6) options.processes = std::max(kMinimumProcesses, std::atoi(argv[6]));
    if (argc > 7) options.seed = static_cast<uint32_t>(std::strtoul(argv[7], nullptr, 0));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: zarvo_stress ENGINE_FOLDER GALLERY_EXE SCRAMBLER_EXE STALLED_EXE "
                     "[SECONDS [PROCESSES (at least %d) [SEED]]]\n",
                     kMinimumProcesses);
        return 2;
    }
    // Start-up and checks are bounded too: Wine's programs come up within 40 s, each
    // gallery starts within 5 s, the controls converge within 10 s, every answer
    // waited for within 5 s.
    const DWORD runBoundMs = 1000u * (options.seconds + 60 + 10 * options.processes) + kProgramsUpMs;
    startWatchdog(runBoundMs);
    std::printf(
        "stress: %d gallery processes, %d s of load, seed %u; run bound %lu s, hang guard %lu s per engine call\n",
        options.processes, options.seconds, options.seed, runBoundMs / 1000, kHangGuardMs / 1000);
    std::fflush(stdout);

    TimedEngine engine;
    std::string error;
    if (!engine.load(options.engine, error)) {
        std::fprintf(stderr, "zarvo_stress: %s\n", error.c_str());
        return 1;
    }
    e2e::ChildProcess hung, slow, scrambler;
    if (!startStalled(hung, options.stalled, "hung") ||
        !startStalled(slow, options.stalled, "slow " + std::to_string(kSlowAnswerMs))) {
        std::fprintf(stderr, "zarvo_stress: the stalled windows did not start\n");
        return 1;
    }
    const DesktopPrograms programs(kWineDesktopPrograms, kProgramsUpMs);
    Figures figures;
    figures.galleries = options.processes;
    figures.winePrograms = static_cast<int>(programs.windows().size());
    figures.hungWindows = windowsOfThread(hung.threadId());
    figures.boundMs = kEngineSendTimeoutMs * (figures.hungWindows + options.processes) + kSlowAnswerMs;

    std::mt19937 random(options.seed);
    figures.setHookMs = engine.setHook(randomSettings(random));

    std::vector<std::unique_ptr<e2e::GallerySession>> galleries;
    std::vector<HWND> windows;
    for (int i = 0; i < options.processes; ++i) {
        galleries.emplace_back(new e2e::GallerySession);
        if (!galleries.back()->start(options.gallery) || galleries.back()->send(gallery::kChurn, 1) != 1) {
            std::fprintf(stderr, "zarvo_stress: gallery %d did not start\n", i + 1);
            return 1;
        }
        windows.push_back(galleries.back()->window());
    }
    std::string line;
    if (!scrambler.start(quoted(options.scrambler) + " " + quoted(options.engine) + " " + std::to_string(options.seed),
                         true) ||
        !scrambler.readLine(line, kAnswerTimeoutMs) || line.rfind("ready", 0) != 0) {
        std::fprintf(stderr, "zarvo_stress: the block scrambler did not start\n");
        return 1;
    }

    DesktopInput input;
    input.start(windows, options.seed + 1);
    const ULONGLONG loadStart = GetTickCount64();
    while (GetTickCount64() - loadStart < 1000ull * options.seconds) {
        const ULONGLONG callStart = GetTickCount64();
        if (random() % kChangesPerList == 0) {
            figures.setListMs.push_back(engine.setExcludedPrograms(randomExcludedPrograms(random)));
        }
        figures.setDataMs.push_back(engine.setData(randomSettings(random)));
        const ULONGLONG spent = GetTickCount64() - callStart;
        pumpFor(spent < kSettingsIntervalMs ? static_cast<DWORD>(kSettingsIntervalMs - spent) : 0);
    }
    figures.inputs = input.stop();
    scrambler.closeInput();
    if (scrambler.readLine(line, kAnswerTimeoutMs) && line.rfind("writes ", 0) == 0) {
        figures.scrambles = std::atol(line.c_str() + 7);
    }
    if (figures.scrambles < 0 || scrambler.waitExit(kAnswerTimeoutMs) != 0) {
        figures.fates.push_back("block scrambler ended badly");
    }
    figures.loadSeconds = static_cast<double>(GetTickCount64() - loadStart) / 1000.0;
    for (auto& g : galleries) {
        g->send(gallery::kChurn, 0);
        const LRESULT done = g->counter(gallery::kChurnedControls);
        if (done > 0) figures.controls += static_cast<long>(done);
        g->settle();
        g->send(gallery::kEndMenu);
    }

    // What TOLVANI's Apply does, with an empty list; then every control must come to
    // carry it, the galleries a random or scrambled list excluded acting again.
    const StyleSettings known = driver::everyFeatureOn();
    engine.setExcludedPrograms(L"");
    figures.knownSetDataMs = engine.setData(known);
    for (auto& g : galleries) g->send(gallery::kCreateLate);
    e2e::waitUntil(
        [&] {
            figures.styles = StyleCount();
            for (size_t i = 0; i < galleries.size(); ++i)
                countKnownStyles(galleries[i]->window(), static_cast<int>(i + 1), known, figures.styles);
            return figures.styles.matching == figures.styles.checked;
        },
        kConvergeTimeoutMs);

    // TOLVANI's exit with boExitFlag 1, then proof that the hooks are gone: a record
    // stored now would shape controls made afterwards, were a hook still in place.
    figures.exitSetDataMs = engine.setData(clearedForExit(known));
    figures.unsetHookMs = engine.unsetHook();
    engine.setData(known);
    for (auto& g : galleries) {
        if (g->send(gallery::kCreateLate) == 1 && lateControlsAsRequested(g->window())) ++figures.unhooked;
    }

    for (size_t i = 0; i < galleries.size(); ++i) {
        const std::string fate = fateOf(*galleries[i]);
        if (!fate.empty()) figures.fates.push_back("gallery " + std::to_string(i + 1) + " " + fate);
    }
    for (const std::string& program : programs.gone()) figures.fates.push_back(program + " ended");
    for (const std::string& program : programs.notAnswering(kAnswerTimeoutMs))
        figures.fates.push_back(program + " hung (no answer)");
    figures.stalledStillThere = hung.running() && slow.running();
    hung.terminate();
    slow.terminate();

    printFigures(figures);
    return figures.passed() ? 0 : 1;
}
