// ZARVO64.dll as the host binds it: from the host's own folder by full path, as
// TOLVANI binds ZARVO.dll.
#pragma once

#include "common/engine_binding.h"

// False, with nothing left loaded, when the library or one of the five functions
// is missing.
bool BindHostEngine(EngineProcs& engine);

// The full path BindHostEngine bound ZARVO64.dll from; null before it did.
const wchar_t* HostEnginePath();
