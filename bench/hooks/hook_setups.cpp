#include "hook_setups.h"

#include <windows.h>

#include "engine_library.h"
#include "settings_text.h"

namespace {

typedef void(WINAPI* PlainProc)();

PlainProc passThroughSet, passThroughUnset;
EngineProcs zarvo{};

template <typename Proc>
Proc bind(HMODULE module, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

void installNothing() {}

void installZarvo() {
    StyleSettings settings = driver::everyFeatureOn();
    zarvo.setHook(&settings);
}

void removeZarvo() { zarvo.unsetHook(); }

void installPassThrough() { passThroughSet(); }
void removePassThrough() { passThroughUnset(); }


}  // namespace

const HookSetup kSetups[kSetupCount] = {
    {"a: no hook", installNothing, installNothing},
    {"b: pass-through", installPassThrough, removePassThrough},
    {"c: ZARVO", installZarvo, removeZarvo},
};

bool loadHookSetups(const std::string& benchFolder, const std::string& engineFolder, std::string& error) {
    const std::string passThroughPath = benchFolder + "\\pass_through_hooks.dll";
    HMODULE passThrough = LoadLibraryA(passThroughPath.c_str());
    if (!passThrough) {
        error = "cannot load " + passThroughPath;
        return false;
    }
    passThroughSet = bind<PlainProc>(passThrough, "PassThroughSetHook");
    passThroughUnset = bind<PlainProc>(passThrough, "PassThroughUnsetHook");
    if (!passThroughSet || !passThroughUnset) {
        error = passThroughPath + " lacks an export";
        return false;
    }
    return driver::loadEngine(engineFolder, zarvo, error);
}
