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

// Ten excluded programs, as a user might list them, none of them this benchmark or
// the program it starts: every hooked process decides once and then pays only the
// generation test.
const wchar_t kTenPrograms[] =
    L"notepad.exe|calc.exe|mspaint.exe|wordpad.exe|Games*.exe|setup?.exe|C:\\Games\\*|"
    L"C:\\Program Files\\Tools\\*\\viewer.exe|メモ帳.exe|explorer.exe";

void installZarvo() {
    StyleSettings settings = driver::everyFeatureOn();
    zarvo.setExcludedPrograms(kTenPrograms);
    zarvo.setHook(&settings);
}

void removeZarvo() { zarvo.unsetHook(); }

// A writer that never lets the list rest: every millisecond one of two lists, so that
// nearly every hooked message meets a generation its process has not decided for.
const wchar_t kTenOtherPrograms[] =
    L"notepad.exe|calc.exe|mspaint.exe|wordpad.exe|Games*.exe|setup?.exe|C:\\Games\\*|"
    L"C:\\Program Files\\Tools\\*\\viewer.exe|メモ帳.exe|winver.exe";
HANDLE churnThread = nullptr;
volatile LONG churning = 0;

DWORD WINAPI churnTheList(void*) {
    for (bool other = false; churning; other = !other) {
        zarvo.setExcludedPrograms(other ? kTenOtherPrograms : kTenPrograms);
        Sleep(1);
    }
    return 0;
}

void installChurnedZarvo() {
    installZarvo();
    churning = 1;
    churnThread = CreateThread(nullptr, 0, churnTheList, nullptr, 0, nullptr);
}

void removeChurnedZarvo() {
    churning = 0;
    WaitForSingleObject(churnThread, INFINITE);
    CloseHandle(churnThread);
    removeZarvo();
}

// Ten rules as a user might write them, none for this benchmark or the program it
// starts: every feature applies, and each hooked process pays one decision and then
// one bit test per feature.
const wchar_t kTenRules[] =
    L"notepad.exe>TV,LV|calc.exe>|mspaint.exe>TB,TC,HD|wordpad.exe>MENU|Games*.exe>|setup?.exe>PB,TR|"
    L"C:\\Games\\*>CLICK|C:\\Program Files\\Tools\\*\\viewer.exe>LV,WIDTH|メモ帳.exe>TV|explorer.exe>LV,CLICK";
std::vector<double> rulesCalls;

// The rules after the hooks, so that the call sweeps as a change of rules does.
void installZarvoWithRules() {
    installZarvo();
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    zarvo.setProgramRules(kTenRules);
    QueryPerformanceCounter(&end);
    rulesCalls.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                         static_cast<double>(frequency.QuadPart));
}

void removeZarvoWithRules() {
    zarvo.setProgramRules(nullptr);
    removeZarvo();
}

void installPassThrough() { passThroughSet(); }
void removePassThrough() { passThroughUnset(); }


}  // namespace

const HookSetup kSetups[kSetupCount] = {
    {"a: no hook", installNothing, installNothing},
    {"b: pass-through", installPassThrough, removePassThrough},
    {"c: ZARVO, ten excluded programs", installZarvo, removeZarvo},
    {"d: ZARVO, the list changed every ms", installChurnedZarvo, removeChurnedZarvo},
    {"e: ZARVO, ten excluded programs and ten rules", installZarvoWithRules, removeZarvoWithRules},
};

const std::vector<double>& rulesCallTimes() { return rulesCalls; }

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
