#include "reached_programs.h"

#include <commctrl.h>

#include "suite_paths.h"
#include "wait_until.h"

namespace {

// Wine's regedit: a frame window holding a tree of keys and a report list of values.
constexpr char kRegeditCommand[] = "C:\\windows\\regedit.exe";
constexpr char kRegeditFrameClass[] = "RegEdit_RegEdit";

BOOL CALLBACK FindList(HWND window, LPARAM found) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, WC_LISTVIEWA) != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The visible list view of regedit's frame (only this suite runs regedit in its
// prefix), once the frame has made it.
HWND WaitForRegeditList() {
    HWND list = nullptr;
    e2e::waitUntil([&] {
        if (HWND frame = FindWindowA(kRegeditFrameClass, nullptr))
            EnumChildWindows(frame, FindList, reinterpret_cast<LPARAM>(&list));
        return list && IsWindowVisible(list);
    });
    return list;
}

HANDLE OwnerProcess(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
}

bool RunsAsSixtyFourBit(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
    BOOL wow64 = TRUE;
    IsWow64Process(process, &wow64);
    CloseHandle(process);
    return !wow64;
}

}  // namespace

ReachedPrograms::~ReachedPrograms() {
    if (!regedit_) return;
    TerminateProcess(regedit_, 0);
    WaitForSingleObject(regedit_, e2e::kDefaultTimeoutMs);
    CloseHandle(regedit_);
}

bool ReachedPrograms::start(std::string& error) {
    if (!gallery32_.start(SuitePaths().gallery32) || !gallery64_.start(SuitePaths().gallery64)) {
        error = "a gallery did not start";
        return false;
    }
    programs_[0].list = gallery32_.control(gallery::kReportList);
    programs_[1].list = gallery64_.control(gallery::kReportList);

    programs_[2].list = regeditStarter_.start(kRegeditCommand) ? WaitForRegeditList() : nullptr;
    if (!programs_[2].list) {
        error = "regedit shows no list view";
        return false;
    }
    regedit_ = OwnerProcess(programs_[2].list);
    for (const ReachedProgram& program : programs_) {
        if (RunsAsSixtyFourBit(program.list) != program.sixtyFourBit) {
            error = std::string(program.name) + " runs with the other bitness";
            return false;
        }
    }
    return true;
}
