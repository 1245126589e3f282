#include "hook_setups.h"

#include <windows.h>

#include "settings_text.h"
#include "zarvo.h"

namespace {

typedef void(WINAPI* PlainProc)();

PlainProc passThroughSet, passThroughUnset;
ZARVOSetHookProc zarvoSetHook;
ZARVOUnsetHookProc zarvoUnsetHook;

template <typename Proc>
Proc bind(HMODULE module, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

void installNothing() {}

void installZarvo() {
    StyleSettings settings = driver::everyFeatureOn();
    zarvoSetHook(&settings);
}

void removeZarvo() { zarvoUnsetHook(); }

void installPassThrough() { passThroughSet(); }
void removePassThrough() { passThroughUnset(); }

HMODULE loadFrom(const std::string& folder, const char* file, std::string& error) {
    std::string path = folder + "\\" + file;
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) error = "cannot load " + path;
    return module;
}

}  // namespace

const HookSetup kSetups[kSetupCount] = {
    {"a: no hook", installNothing, installNothing},
    {"b: pass-through", installPassThrough, removePassThrough},
    {"c: ZARVO", installZarvo, removeZarvo},
};

bool loadHookSetups(const std::string& benchFolder, const std::string& engineFolder, std::string& error) {
    HMODULE passThrough = loadFrom(benchFolder, "pass_through_hooks.dll", error);
    HMODULE zarvo = passThrough ? loadFrom(engineFolder, "ZARVO.dll", error) : nullptr;
    if (!zarvo) return false;
    passThroughSet = bind<PlainProc>(passThrough, "PassThroughSetHook");
    passThroughUnset = bind<PlainProc>(passThrough, "PassThroughUnsetHook");
    zarvoSetHook = bind<ZARVOSetHookProc>(zarvo, "ZARVOSetHook");
    zarvoUnsetHook = bind<ZARVOUnsetHookProc>(zarvo, "ZARVOUnsetHook");
    if (passThroughSet && passThroughUnset && zarvoSetHook && zarvoUnsetHook) return true;
    error = "a hook library lacks an export";
    return false;
}
