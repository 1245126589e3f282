#include "status/program_status.h"

#include <tlhelp32.h>

#include <map>

#include "common/host_channel.h"
#include "ground/engine_case.h"
#include "ground/process_files.h"
#include "ground/system_bitness.h"
#include "running_programs/running_programs.h"
#include "settings/program_check.h"

namespace {

struct WindowOfProcess {
    DWORD processId;
    std::wstring title;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
    auto& windows = *reinterpret_cast<std::vector<WindowOfProcess>*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == GetCurrentProcessId()) return TRUE;
    wchar_t title[256];
    const int length = GetWindowTextW(window, title, 256);
    if (length <= 0) return TRUE;
    for (const WindowOfProcess& seen : windows) {
        if (seen.processId == processId) return TRUE;
    }
    windows.push_back(WindowOfProcess{processId, std::wstring(title, static_cast<size_t>(length))});
    return TRUE;
}

DWORD IntegrityOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return 0;
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    DWORD level = 0;
    if (size != 0 && GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) {
        const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
        level = *GetSidSubAuthority(label->Label.Sid, *GetSidSubAuthorityCount(label->Label.Sid) - 1);
    }
    CloseHandle(token);
    return level;
}

bool Is64BitProcess(HANDLE process) {
    if (!RunsUnderWow64()) return false;
    BOOL wow64 = FALSE;
    return IsWow64Process(process, &wow64) && !wow64;
}

}  // namespace

uint32_t SwitchedOnFeatures(const StyleSettings& s) {
    const struct {
        int32_t on;
        uint32_t feature;
    } switches[] = {
        {s.boTVFlag, kFeatureTreeView},   {s.boLVFlag, kFeatureListView},
        {s.boTBFlag, kFeatureToolBar},    {s.boTCFlag, kFeatureTab},
        {s.boHDFlag, kFeatureHeader},     {s.boPBFlag, kFeatureProgressBar},
        {s.boTRFlag, kFeatureTrackBar},   {s.boSingleClk, kFeatureSingleClick},
        {s.boMenuHotTrack, kFeatureMenu}, {s.boLVFlag != 0 && s.iLVAutoWidth != 0, kFeatureAutoWidth},
    };
    uint32_t features = 0;
    for (const auto& row : switches) {
        if (row.on != 0) features |= row.feature;
    }
    return features;
}

std::vector<ProgramStatus> ReadProgramStatus(const StatusContext& context) {
    std::vector<WindowOfProcess> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    const std::map<DWORD, std::wstring> files = ProgramFilesByProcess();
    const std::wstring excluded = FoldedAsTheEngineFolds(context.excluded);
    const std::wstring rules = FoldedAsTheEngineFolds(context.rules);
    const DWORD ownIntegrity = IntegrityOf(GetCurrentProcess());
    const uint32_t switchedOn = SwitchedOnFeatures(context.settings);

    std::vector<ProgramStatus> rows;
    for (const WindowOfProcess& window : windows) {
        const auto file = files.find(window.processId);
        ProgramStatus row{
            file != files.end() ? file->second : std::wstring(), window.title, window.processId, false, {}};
        ReachFacts facts{};
        facts.paused = context.paused;
        facts.hostRunning = context.hostRunning;
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, window.processId);
        facts.opened = process != nullptr;
        if (process != nullptr) {
            row.is64Bit = Is64BitProcess(process);
            facts.otherBitness = row.is64Bit;
            facts.higherIntegrity = IntegrityOf(process) > ownIntegrity && ownIntegrity != 0;
            CloseHandle(process);
        }
        // The whole path, as the engine reads its own: the module snapshot holds 259
        // characters, and a path cut there may have lost its file name.
        const std::wstring path = ProgramPathOf(window.processId, row.file);
        if (!row.is64Bit) {
            const ModulePresence engine = ModuleLoadedIn(window.processId, context.enginePath);
            facts.modulesRead = engine.read;
            facts.engineLoaded = engine.loaded;
            if (!engine.read) facts.opened = false;
        } else if (facts.hostRunning) {
            const uintptr_t answer = context.hostEngineLoadedIn(window.processId);
            facts.modulesRead = answer != kEngineUnknown;
            facts.engineLoaded = answer == kEngineLoaded;
        }
        // The same decision the engine makes, the rule numbered as the editor shows it.
        const ProgramCheck check = CheckProgram(rules, excluded, FoldedAsTheEngineFolds(path));
        facts.excluded = check.excluded;
        facts.ruleFeatures = check.features;
        facts.decidingRule = check.rule;
        facts.switchedOn = switchedOn;
        row.verdict = JudgeReach(facts);
        rows.push_back(row);
    }
    return rows;
}
