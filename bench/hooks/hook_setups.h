// The four ways the benchmark runs each workload: no hooks, pass-through hooks,
// ZARVO's hooks with every feature on and a list of ten other excluded programs, and
// the same while another thread stores a new list every millisecond.
#pragma once

#include <string>

struct HookSetup {
    const char* name;
    void (*install)();
    void (*remove)();
};

// Loads both hook libraries: pass_through_hooks.dll from `benchFolder`, the engine
// of this program's bitness from `engineFolder`. False, with a reason in `error`, when one is missing.
bool loadHookSetups(const std::string& benchFolder, const std::string& engineFolder, std::string& error);

constexpr int kSetupCount = 4;
extern const HookSetup kSetups[kSetupCount];  // a, b, c, d
