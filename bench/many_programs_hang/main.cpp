// One start of the desktop that once stopped answering: fourteen of Wine's programs,
// their windows moved by this process ten seconds after they start, then TOLVANI with
// every feature on but single click, then 8 s later WM_NULL to every visible
// top-level window and the desktop window, then WM_CLOSE to TOLVANI's window. Prints
// one verdict line; run.sh runs many starts, each in a fresh wineserver, and counts.
//
//   many_programs_hang.exe TOLVANI_EXE ENGINE_FOLDER OUT_FOLDER STARTS [bare]
//
// STARTS starts follow each other in this wineserver, as in the suite's check: Wine's
// programs are closed and started again, explorer and its desktop stay (and keep the
// engine loaded); the run stops at the first bad start.
// "bare" leaves out what the end-to-end suite adds for speed: the tray icon of this
// process that keeps Wine's tray window shown, and TOLVANI's windows left to Wine.
//
// When ENGINE_FOLDER holds TOLVANI64.exe and ZARVO64.dll too (a 64-bit prefix), they go
// beside TOLVANI, which starts its host. TOLVANI runs with its trace on (TOLVANI_TRACE names the file in OUT_FOLDER); a bad
// start asks it, and its host, to write the trace out while they still hang.
// Exit code: 0 a good start, 1 a bad one, 2 the desktop did not come up.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "desktop_programs.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "tray_area.h"
#include "unmanaged_windows.h"
#include "wait_until.h"

namespace {

SystemPaths paths;

constexpr DWORD kProgramsUpMs = 40000;
constexpr DWORD kMoveAfterMs = 10000;
constexpr DWORD kProbeAfterMs = 8000;
constexpr DWORD kAnswerMs = 5000;
constexpr DWORD kExitMs = 20000;
constexpr DWORD kTraceWrittenMs = 5000;
constexpr size_t kFewestPrograms = 12;

// As the many-programs check: every style and behaviour but single click; the exit clears.
const Fields kEveryFeature = {1, 1, 1, 1, 1, 1, 1, 0x1300, 0x0039, -1, 0x0800, 0x0048, 1, 4, 1, 0x0100, 0, 1, 1};

// The trace's names, as TOLVANI reads them (engine_link/trace).
const wchar_t kTraceVariable[] = L"TOLVANI_TRACE";
const wchar_t kTraceDumpEvent[] = L"Local\\TOLVANI.TraceDump";

std::wstring WindowsPath(const char* path) {
    const std::string text = e2e::windowsPath(path);
    return std::wstring(text.begin(), text.end());
}

void MoveWindows(const std::vector<HWND>& windows) {
    for (size_t i = 0; i < windows.size(); ++i) {
        const int step = static_cast<int>(i);
        SetWindowPos(windows[i], nullptr, 180 + 20 * step, 70 + 15 * step, 520, 400, SWP_NOZORDER | SWP_NOACTIVATE);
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

Verdict OneStart(int number, const std::wstring& out, HANDLE dump) {
    const std::wstring traceFile = out + L"\\tolvani-trace-" + std::to_wstring(number) + L".txt";
    SetEnvironmentVariableW(kTraceVariable, traceFile.c_str());
    const DWORD programsStart = GetTickCount();
    DesktopPrograms programs(kWineDesktopPrograms, kProgramsUpMs);
    if (programs.windows().size() < kFewestPrograms) {
        std::printf("setup: start %d: only %u programs came up\n", number,
                    static_cast<unsigned>(programs.windows().size()));
        return Verdict::kNoDesktop;
    }
    const DWORD upMs = GetTickCount() - programsStart;
    if (upMs < kMoveAfterMs) Sleep(kMoveAfterMs - upMs);
    MoveWindows(programs.windows());

    TolvaniRun run(L"many-programs-hang", Engine::Real);
    for (const wchar_t* name : {L"TOLVANI64.exe", L"ZARVO64.dll"}) {
        CopyFileW((paths.engineFolder + L"\\" + name).c_str(), run.file(name).c_str(), FALSE);
    }
    run.writeSettings(kEveryFeature);
    if (!run.start()) {
        std::printf("bad: start %d: TOLVANI did not start\n", number);
        return Verdict::kBad;
    }
    Sleep(kProbeAfterMs);
    std::vector<std::string> silent = WindowsNotAnswering(kAnswerMs);
    if (!DesktopAnswers()) silent.push_back("the desktop window");
    PostMessageW(run.window(), WM_CLOSE, 0, 0);
    const bool ended = run.waitExit(kExitMs) != -1;
    std::vector<std::string> silentAfter = WindowsNotAnswering(kAnswerMs);
    if (!DesktopAnswers()) silentAfter.push_back("the desktop window");
    const std::vector<std::string> gone = programs.gone();

    if (silent.empty() && ended && silentAfter.empty() && gone.empty()) {
        std::printf("good: start %d\n", number);
        std::fflush(stdout);
        return Verdict::kGood;
    }
    if (dump) SetEvent(dump);
    e2e::waitUntil([&] { return FileExistsW(traceFile) || !run.process().running(); }, kTraceWrittenMs);
    std::printf("bad: start %d:%s%s%s%s\n", number,
                silent.empty() ? "" : (" silent before the close: " + Joined(silent) + ".").c_str(),
                ended ? "" : " TOLVANI did not end.",
                silentAfter.empty() ? "" : (" silent after it: " + Joined(silentAfter) + ".").c_str(),
                gone.empty() ? "" : (" gone: " + Joined(gone) + ".").c_str());
    std::fflush(stdout);
    // What TOLVANI's process still holds: a hung start leaves its exit to the harness.
    if (run.process().running()) run.process().terminate();
    return Verdict::kBad;
}

}  // namespace

const SystemPaths& Paths() { return paths; }
void SetPaths(const SystemPaths& given) { paths = given; }

int main(int argc, char** argv) {
    const bool bare = argc == 6 && std::string(argv[5]) == "bare";
    if (argc != 5 && !bare) {
        std::fprintf(stderr, "usage: many_programs_hang.exe TOLVANI_EXE ENGINE_FOLDER OUT_FOLDER STARTS [bare]\n");
        return 2;
    }
    SetPaths({WindowsPath(argv[1]), L"", WindowsPath(argv[2]), L"", L""});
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
        const Verdict verdict = OneStart(number, out, dump);
        if (verdict == Verdict::kBad) return 1;
        if (verdict == Verdict::kNoDesktop) return 2;
    }
    return 0;
}
