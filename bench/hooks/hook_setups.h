// The five ways the benchmark runs each workload: no hooks, pass-through hooks,
// ZARVO's hooks with every feature on and a list of ten other excluded programs, the
// same while another thread stores a new list every millisecond, and the same as the
// third with ten program rules, none of them for the benchmark's programs.
#pragma once

#include <string>
#include <vector>

struct HookSetup {
    const char* name;
    void (*install)();
    void (*remove)();
};

// Loads both hook libraries: pass_through_hooks.dll from `benchFolder`, the engine
// of this program's bitness from `engineFolder`. False, with a reason in `error`, when one is missing.
bool loadHookSetups(const std::string& benchFolder, const std::string& engineFolder, std::string& error);

constexpr int kSetupCount = 5;
extern const HookSetup kSetups[kSetupCount];  // a, b, c, d, e

// Milliseconds of each ZARVOSetProgramRules that e's installation made once its hooks
// were in: the sweep of every answering program that new rules cost.
const std::vector<double>& rulesCallTimes();
