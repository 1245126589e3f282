// One start of the desktop that once stopped answering: fourteen of Wine's programs,
// their windows moved by this process ten seconds after they start, then TOLVANI with
// every feature on but single click, then 8 s later WM_NULL to every visible
// top-level window and the desktop window, then WM_CLOSE to TOLVANI's window. Prints
// one verdict line; run.sh runs many starts, each in a fresh wineserver, and counts.
//
//   many_programs_hang.exe TOLVANI_EXE ENGINE_FOLDER OUT_FOLDER STARTS [bare] [none]
//
// STARTS starts follow each other in this wineserver, as in the suite's check: Wine's
// programs are closed and started again, explorer and its desktop stay (and keep the
// engine loaded); the run stops at the first bad start.
// "bare" leaves out what the end-to-end suite adds for speed: the tray icon of this
// process that keeps Wine's tray window shown, and TOLVANI's windows left to Wine.
// "none" starts no TOLVANI: the desktop, the moves and the probe alone.
//
// When ENGINE_FOLDER holds TOLVANI64.exe and ZARVO64.dll too (a 64-bit prefix), they go
// beside TOLVANI, which starts its host. TOLVANI runs with its trace on (TOLVANI_TRACE names the file in OUT_FOLDER); a
// bad start asks it, and its host, to write the trace out while they still hang. Exit code: 0 a good start, 1 a bad
// one, 2 the desktop did not come up.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "desktop_programs.h"
#include "many_programs_check.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "tray_area.h"
#include "unmanaged_windows.h"
#include "wait_until.h"

namespace {

SystemPaths paths;

constexpr DWORD kMoveAfterMs = 10000;
constexpr DWORD kProbeAfterMs = 8000;
constexpr DWORD kTraceWrittenMs = 5000;

// The trace's names, as TOLVANI reads them (common/thread_trace).
const wchar_t kTraceVariable[] = L"TOLVANI_TRACE";
const wchar_t kTraceDumpEvent[] = L"Local\\TOLVANI.TraceDump";

std::wstring WindowsPath(const char* path) {
    const std::string text = e2e::windowsPath(path);
    return std::wstring(text.begin(), text.end());
}

// As a script would move them: each one activated in turn, the last one left in front.
void MoveWindows(const std::vector<HWND>& windows) {
    for (size_t i = 0; i < windows.size(); ++i) {
        const int step = static_cast<int>(i);
        SetWindowPos(windows[i], nullptr, 180 + 20 * step, 70 + 15 * step, 520, 400, SWP_NOZORDER);
    }
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : "; ") + item;
    return text;
}

bool DesktopAnswers() {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(GetDesktopWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0;
}

bool FileExistsW(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

enum class Verdict { kGood, kBad, kNoDesktop };

// HANG_PROGRAMS, names apart by commas, in place of the suite's fourteen: to find which
// of them a fault needs.
std::vector<std::wstring> ProgramList() {
    wchar_t text[1024];
    const DWORD length = GetEnvironmentVariableW(L"HANG_PROGRAMS", text, 1024);
    if (length == 0 || length >= 1024) return kWineDesktopPrograms;
    std::vector<std::wstring> list;
    std::wstring name;
    for (const wchar_t* c = text;; ++c) {
        if (*c == L',' || *c == 0) {
            if (!name.empty()) list.push_back(name);
            name.clear();
            if (*c == 0) break;
        } else {
            name += *c;
        }
    }
    return list;
}

// The same start with no TOLVANI: what Wine and this harness do alone.
Verdict StartWithoutTolvani(int number, const DesktopPrograms& programs) {
    Sleep(kProbeAfterMs);
    std::vector<std::string> silent = WindowsNotAnswering(kAnswerMs);
    if (!DesktopAnswers()) silent.push_back("the desktop window");
    const std::vector<std::string> gone = programs.gone();
    const bool good = silent.empty() && gone.empty();
    std::printf("%s: start %d without TOLVANI:%s%s\n", good ? "good" : "bad", number,
                silent.empty() ? "" : (" silent: " + Joined(silent) + ".").c_str(),
                gone.empty() ? "" : (" gone: " + Joined(gone) + ".").c_str());
    std::fflush(stdout);
    return good ? Verdict::kGood : Verdict::kBad;
}

Verdict OneStart(int number, const std::wstring& out, HANDLE dump, bool withTolvani) {
    const std::wstring traceFile = out + L"\\tolvani-trace-" + std::to_wstring(number) + L".txt";
    SetEnvironmentVariableW(kTraceVariable, traceFile.c_str());
    const DWORD programsStart = GetTickCount();
    const std::vector<std::wstring> list = ProgramList();
    DesktopPrograms programs(list, kProgramsUpMs);
    if (programs.windows().size() < std::min(kFewestPrograms, list.size())) {
        std::printf("setup: start %d: only %u programs came up\n", number,
                    static_cast<unsigned>(programs.windows().size()));
        return Verdict::kNoDesktop;
    }
    const DWORD upMs = GetTickCount() - programsStart;
    if (upMs < kMoveAfterMs) Sleep(kMoveAfterMs - upMs);
    MoveWindows(programs.windows());
    if (!withTolvani) return StartWithoutTolvani(number, programs);

    TolvaniRun run(L"many-programs-hang", Engine::Real);
    for (const wchar_t* name : {L"TOLVANI64.exe", L"ZARVO64.dll"}) {
        CopyFileW((paths.engineFolder + L"\\" + name).c_str(), run.file(name).c_str(), FALSE);
    }
    run.writeSettings(kEveryFeature);
    // As the recipe was first run: the close goes to the window whether or not the
    // icon came.
    const bool iconCame = run.start();
    const bool started = run.window() != nullptr;
    if (started) Sleep(kProbeAfterMs);
    std::vector<std::string> silent = WindowsNotAnswering(kAnswerMs);
    if (!DesktopAnswers()) silent.push_back("the desktop window");
    bool ended = false;
    std::vector<std::string> silentAfter;
    if (started) {
        PostMessageW(run.window(), WM_CLOSE, 0, 0);
        ended = run.waitExit(kExitMs) != -1;
        silentAfter = WindowsNotAnswering(kAnswerMs);
        if (!DesktopAnswers()) silentAfter.push_back("the desktop window");
    }
    const std::vector<std::string> gone = programs.gone();

    if (iconCame && silent.empty() && ended && silentAfter.empty() && gone.empty()) {
        std::printf("good: start %d\n", number);
        std::fflush(stdout);
        return Verdict::kGood;
    }
    if (dump) SetEvent(dump);
    e2e::waitUntil([&] { return FileExistsW(traceFile) || !run.process().running(); }, kTraceWrittenMs);
    std::printf("bad: start %d:%s%s%s%s%s\n", number,
                started ? (iconCame ? "" : " TOLVANI's icon did not come.") : " TOLVANI's window did not come.",
                silent.empty() ? "" : (" silent before the close: " + Joined(silent) + ".").c_str(),
                ended || !started ? "" : " TOLVANI did not end.",
                silentAfter.empty() ? "" : (" silent after it: " + Joined(silentAfter) + ".").c_str(),
                gone.empty() ? "" : (" gone: " + Joined(gone) + ".").c_str());
    std::fflush(stdout);
    // Time to look at the hung desktop from outside (winedbg) before it is taken down.
    if (const char* hold = std::getenv("HANG_HOLD_SECONDS")) Sleep(1000 * static_cast<DWORD>(std::atoi(hold)));
    // What TOLVANI's process still holds: a hung start leaves its exit to the harness.
    if (run.process().running()) run.process().terminate();
    return Verdict::kBad;
}

}  // namespace

const SystemPaths& Paths() { return paths; }
void SetPaths(const SystemPaths& given) { paths = given; }

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: many_programs_hang.exe TOLVANI_EXE ENGINE_FOLDER OUT_FOLDER STARTS [bare] [none]\n");
        return 2;
    }
    bool bare = false, withTolvani = true;
    for (int i = 5; i < argc; ++i) {
        bare = bare || std::string(argv[i]) == "bare";
        withTolvani = withTolvani && std::string(argv[i]) != "none";
    }
    SetPaths({WindowsPath(argv[1]), L"", WindowsPath(argv[2]), L"", L"", L""});
    const std::wstring out = WindowsPath(argv[3]);
    const int starts = std::atoi(argv[4]);
    HANDLE dump = CreateEventW(nullptr, TRUE, FALSE, kTraceDumpEvent);
    std::unique_ptr<TrayAnchor> anchor;
    std::unique_ptr<UnmanagedWindows> unmanaged;
    if (!bare) {
        anchor.reset(new TrayAnchor);
        unmanaged.reset(new UnmanagedWindows({L"TOLVANI.exe"}));
    }
    for (int number = 1; number <= starts; ++number) {
        const Verdict verdict = OneStart(number, out, dump, withTolvani);
        if (verdict == Verdict::kBad) return 1;
        if (verdict == Verdict::kNoDesktop) return 2;
    }
    return 0;
}
