#include "hook_setups.h"

#include <windows.h>

#include "child_process.h"
#include "workloads.h"

namespace {

typedef void(WINAPI* PlainProc)();

PlainProc passThroughSet, passThroughUnset;

// ZARVO's exports are called in the driver's process, as TOLVANI calls them from its
// own: the engine leaves alone the process that calls them, which here is the one
// timed. ZARVOSetHook and a sweep wait on every window, this thread's among them.
e2e::ChildProcess zarvoDriver;
constexpr DWORD kAnswerMs = 15000;

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], size, nullptr, nullptr);
    result.resize(static_cast<size_t>(size - 1));
    return result;
}

// Back once the driver has made the call; `pumping` answers this thread's windows
// meanwhile.
void drive(const std::string& line, bool pumping = true) {
    std::string answer;
    zarvoDriver.writeLine(line);
    const ULONGLONG deadline = GetTickCount64() + kAnswerMs;
    while (!zarvoDriver.readLine(answer, pumping ? 0 : kAnswerMs) && GetTickCount64() < deadline) {
        drainMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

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
    drive("exclude " + utf8(kTenPrograms));
    drive("hook all");
}

void removeZarvo() { drive("unhook"); }

// A writer that never lets the list rest: every millisecond one of two lists, so that
// nearly every hooked message meets a generation its process has not decided for.
const wchar_t kTenOtherPrograms[] =
    L"notepad.exe|calc.exe|mspaint.exe|wordpad.exe|Games*.exe|setup?.exe|C:\\Games\\*|"
    L"C:\\Program Files\\Tools\\*\\viewer.exe|メモ帳.exe|winver.exe";
HANDLE churnThread = nullptr;
volatile LONG churning = 0;

DWORD WINAPI churnTheList(void*) {
    for (bool other = false; churning; other = !other) {
        drive("exclude " + utf8(other ? kTenOtherPrograms : kTenPrograms), false);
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

// The rules after the hooks, so that the call sweeps as a change of rules does; timed
// here, the round trip to the driver included.
void installZarvoWithRules() {
    installZarvo();
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    drive("rules " + utf8(kTenRules));
    QueryPerformanceCounter(&end);
    rulesCalls.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                         static_cast<double>(frequency.QuadPart));
}

void removeZarvoWithRules() {
    drive("rules none");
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
    if (!zarvoDriver.start("\"" + benchFolder + "\\zarvo_driver.exe\" \"" + engineFolder + "\"", true)) {
        error = "cannot start " + benchFolder + "\\zarvo_driver.exe";
        return false;
    }
    return true;
}
