// ZARVO64.dll as the host binds it: from the host's own folder by full path, as
// TOLVANI binds ZARVO.dll, so that no stray copy elsewhere is loaded into every
// 64-bit process.
#pragma once

#include "zarvo.h"

struct HostEngine {
    ZARVOSetHookProc setHook;
    ZARVOSetDataProc setData;
    ZARVOUnsetHookProc unsetHook;
};

// False, with nothing left loaded, when the library or one of the three functions
// is missing.
bool BindHostEngine(HostEngine& engine);
