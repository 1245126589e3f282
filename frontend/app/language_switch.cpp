#include "app/language_switch.h"

#include "app/program_state.h"
#include "excluded_programs/excluded_editor.h"
#include "ground/language_choice.h"
#include "ground/shell_calls.h"
#include "program_rules/rules_editor.h"
#include "settings/language_key.h"
#include "status/status_window.h"
#include "tray/tray_icon.h"
#include "window/settings_window.h"

namespace {

void RelabelTrayTip() { ShowTrayIconPaused(Program().paused); }

// Each relabels its window if it is open.
void (*const kRelabels[])() = {
    settings_window::Relabel, RelabelStatusWindow, RelabelExcludedEditor, RelabelProgramRulesEditor, RelabelTrayTip,
};

}  // namespace

void ShowFileLanguage() { settings_window::SetControlValue(IDC_LANGUAGE, LanguageItemOf(LoadLanguageKey())); }

// A file that cannot be written does not stop the change, as the engine still gets
// the record that the file did not take.
void ApplyLanguageChoice() {
    const int item = settings_window::GetControlValue(IDC_LANGUAGE);
    const std::wstring value = kLanguageItems[item > 0 && item < kLanguageItemCount ? item : 0].keyValue;
    SaveLanguageKey(value);
    const LanguageId language = ChosenLanguage(value, Shell().userUiLanguage());
    if (language == CurrentLanguage()) return;
    UseLanguage(language);
    for (void (*relabel)() : kRelabels) relabel();
}
