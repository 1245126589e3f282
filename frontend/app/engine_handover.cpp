#include "app/engine_handover.h"

#include <string>

#include "app/engine_work.h"
#include "engine_link/engine_calls.h"
#include "settings/cleared_styles.h"
#include "settings/excluded_programs_file.h"
#include "settings/excluded_programs_value.h"
#include "settings/program_rules_file.h"
#include "settings/settings_file.h"

// The list and the rules always go before the hooks, so they never act in a program
// on the list or with a feature its rule leaves out.
void HandEngineTheFile(Handover what) {
    StyleSettings settings{};
    LoadSettings(settings);
    if (what == Handover::ClearedRecord) {
        const StyleSettings cleared = ClearedStyles(settings);
        HandEngine([cleared] { engine_calls::SendSettings(&cleared); });
        return;
    }
    const std::wstring excluded = JoinExcludedValue(LoadExcludedPrograms().entries);
    const std::wstring programRules = LoadProgramRules();
    HandEngine([what, settings, excluded, programRules] {
        engine_calls::SendExcludedPrograms(excluded.c_str());
        engine_calls::SendProgramRules(programRules.c_str());
        if (what == Handover::ListAndHooks) engine_calls::InstallHooks(&settings);
        if (what == Handover::ListAndRecord) engine_calls::SendSettings(&settings);
    });
}
