// The engine's exports bound by name from a library given by full path, never
// through the wider search order, which would let a stray copy elsewhere be loaded
// into every process the hooks reach. Shared by TOLVANI, its 64-bit host and the
// fixtures; no C++ library, since the host uses none.
#pragma once

#include <windows.h>

#include "common/zarvo.h"

struct EngineProcs {
    ZARVOSetHookProc setHook;
    ZARVOSetDataProc setData;
    ZARVOUnsetHookProc unsetHook;
    ZARVOSetExcludedProgramsProc setExcludedPrograms;
    ZARVOSetProgramRulesProc setProgramRules;
};

// The loaded library with all five functions in `procs`, or null with nothing left
// loaded. `missing` (when given) gets the name of the first function not found, or
// null when the library itself could not be loaded.
HMODULE BindEngine(const wchar_t* libraryPath, EngineProcs& procs, const char** missing);
