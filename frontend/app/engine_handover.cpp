#include "app/engine_handover.h"

#include "engine_link/engine_calls.h"
#include "settings/cleared_styles.h"
#include "settings/excluded_programs.h"
#include "settings/excluded_programs_value.h"
#include "settings/settings_file.h"

// The list always goes before the hooks, so they never act in a program on it.
void HandEngineTheFile(Handover what) {
    StyleSettings settings{};
    LoadSettings(settings);
    if (what == Handover::ClearedRecord) {
        const StyleSettings cleared = ClearedStyles(settings);
        engine_calls::SendSettings(&cleared);
        return;
    }
    engine_calls::SendExcludedPrograms(JoinExcludedValue(LoadExcludedPrograms().entries).c_str());
    if (what == Handover::ListAndHooks) engine_calls::InstallHooks(&settings);
    if (what == Handover::ListAndRecord) engine_calls::SendSettings(&settings);
}
