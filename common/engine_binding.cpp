#include "common/engine_binding.h"

namespace {

// Through the generic function type, which any function pointer converts to quietly.
template <typename Proc>
Proc Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

HMODULE BindEngine(const wchar_t* libraryPath, EngineProcs& procs, const char** missing) {
    if (missing) *missing = nullptr;
    HMODULE module = LoadLibraryW(libraryPath);
    if (!module) return nullptr;
    EngineProcs bound{Lookup<ZARVOSetHookProc>(module, "ZARVOSetHook"),
                      Lookup<ZARVOSetDataProc>(module, "ZARVOSetData"),
                      Lookup<ZARVOUnsetHookProc>(module, "ZARVOUnsetHook"),
                      Lookup<ZARVOSetExcludedProgramsProc>(module, "ZARVOSetExcludedPrograms"),
                      Lookup<ZARVOSetProgramRulesProc>(module, "ZARVOSetProgramRules")};
    const char* const absent = !bound.setHook               ? "ZARVOSetHook"
                               : !bound.setData             ? "ZARVOSetData"
                               : !bound.unsetHook           ? "ZARVOUnsetHook"
                               : !bound.setExcludedPrograms ? "ZARVOSetExcludedPrograms"
                               : !bound.setProgramRules     ? "ZARVOSetProgramRules"
                                                            : nullptr;
    if (absent) {
        FreeLibrary(module);
        if (missing) *missing = absent;
        return nullptr;
    }
    procs = bound;
    return module;
}
