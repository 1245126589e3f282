// The programs running now with a window on the desktop, one a process, and what the
// engine does in each: found from the processes themselves (their modules, their
// tokens), never from what anything else wrote.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/zarvo.h"
#include "status/reach_verdict.h"

struct StatusContext {
    bool paused;
    bool hostRunning;
    StyleSettings settings;   // the file's: its switches decide which features are on
    std::wstring excluded;    // the ExcludedPrograms value
    std::wstring rules;       // the ProgramRules value
    std::wstring enginePath;  // ZARVO.dll beside TOLVANI
    // What the host answers for a 64-bit process (host_channel.h's kEngineQuery).
    uintptr_t (*hostEngineLoadedIn)(DWORD processId);
};

struct ProgramStatus {
    std::wstring file;   // the program file's name
    std::wstring title;  // of its first titled window from the top
    DWORD processId;
    bool is64Bit;
    ReachVerdict verdict;
};

std::vector<ProgramStatus> ReadProgramStatus(const StatusContext& context);

// The features the settings' switches turn on, as rule bits.
uint32_t SwitchedOnFeatures(const StyleSettings& settings);
