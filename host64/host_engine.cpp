#include "host_engine.h"

#include <windows.h>

#include <cstddef>

#include "common/host_channel.h"

namespace {

// The longest path the system knows, so that no folder is too deep; it takes no
// room in the file.
wchar_t g_enginePath[32768];

const wchar_t* EnginePath() {
    const DWORD length = GetModuleFileNameW(nullptr, g_enginePath, ARRAYSIZE(g_enginePath));
    if (length == 0 || length >= ARRAYSIZE(g_enginePath)) return nullptr;
    wchar_t* name = g_enginePath + length;
    while (name > g_enginePath && name[-1] != L'\\') --name;
    const std::size_t room = ARRAYSIZE(g_enginePath) - static_cast<std::size_t>(name - g_enginePath);
    if (lstrlenW(kHostEngineFileName) >= static_cast<int>(room)) return nullptr;
    lstrcpyW(name, kHostEngineFileName);
    return g_enginePath;
}

bool g_bound = false;

}  // namespace

bool BindHostEngine(EngineProcs& engine) {
    const wchar_t* path = EnginePath();
    g_bound = path && BindEngine(path, engine, nullptr) != nullptr;
    return g_bound;
}

const wchar_t* HostEnginePath() { return g_bound ? g_enginePath : nullptr; }
