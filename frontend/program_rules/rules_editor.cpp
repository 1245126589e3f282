#include "program_rules/rules_editor.h"

#include <string>
#include <vector>

#include "common/program_rules.h"
#include "ground/engine_case.h"
#include "ground/modeless_dialog.h"
#include "ground/shell_calls.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "program_rules/rule_dialog.h"
#include "program_rules/rule_texts.h"
#include "program_rules/rules_layout.h"
#include "program_rules/rules_window.h"
#include "running_programs/program_menu.h"
#include "settings/excluded_programs_file.h"
#include "settings/excluded_programs_value.h"
#include "settings/program_check.h"
#include "settings/program_rules_file.h"
#include "settings/program_rules_value.h"
#include "settings/settings_file.h"

namespace {

const wchar_t kEditorClassName[] = L"TolvaniProgramRules";

struct EditorState {
    ModelessDialog dialog;
    HFONT font = nullptr;
    void (*saved)(const std::wstring& value) = nullptr;
    std::vector<std::wstring> entries;
    // As the file gave them: an OK that changes nothing writes nothing, so a value cut
    // when read keeps in the file what lies past the cut.
    std::vector<std::wstring> loaded;
    RunningProgram checked;  // the program the check line is about; none yet when its file is empty
};
EditorState g_editor;

HWND Item(int id) { return GetDlgItem(g_editor.dialog.window, id); }

int Selected() { return static_cast<int>(SendMessageW(Item(kRulesList), LB_GETCURSEL, 0, 0)); }

// Against the rules as they stand in the list, not as the file has them, and the
// file's excluded programs, which the rules do not change.
void ShowCheck() {
    if (g_editor.checked.exeFile.empty()) return;
    const ProgramCheck check = CheckProgram(FoldedAsTheEngineFolds(JoinRulesValue(g_editor.entries)),
                                            FoldedAsTheEngineFolds(JoinExcludedValue(LoadExcludedPrograms().entries)),
                                            FoldedAsTheEngineFolds(g_editor.checked.path));
    SetWindowTextW(Item(kRulesCheckLine), CheckLineText(g_editor.checked.exeFile, check).c_str());
}

// The list anew from the entries, `selected` (or the last one) selected, and the
// check line for them.
void ShowEntries(int selected) {
    HWND list = Item(kRulesList);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& entry : g_editor.entries)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RuleRowText(entry).c_str()));
    const int count = static_cast<int>(g_editor.entries.size());
    if (selected >= count) selected = count - 1;
    SendMessageW(list, LB_SETCURSEL, selected, 0);
    ShowCheck();
}

void Warn(const std::wstring& text) {
    Shell().messageBox(g_editor.dialog.window, text.c_str(), Text(kRulesEditorLayout.title).c_str(),
                       MB_OK | MB_ICONWARNING);
}

// A value the file did not take would be gone at the next start: the editor stays
// open with it, and the engine does not get it. Rules as the file gave them are not
// written back: the file's value may go on past the cut.
void OnOk() {
    const std::wstring value = JoinRulesValue(g_editor.entries);
    const bool changed = g_editor.entries != g_editor.loaded;
    std::wstring failure;
    if (changed && value.size() > static_cast<size_t>(kProgramRulesCapacity)) {
        failure =
            FormatText(IDS_RULES_TOO_LONG, {std::to_wstring(value.size()), std::to_wstring(kProgramRulesCapacity)});
    } else if (changed && !SaveProgramRules(value)) {
        failure = FormatText(IDS_RULES_NOT_SAVED, {GetIniPath()});
    }
    if (!failure.empty()) {
        Warn(failure);
        SetFocus(Item(kRulesList));
        return;
    }
    g_editor.saved(value);
    DestroyWindow(g_editor.dialog.window);
}

// An OK after a change writes what the list shows, so the user hears of what it left out.
void SayValueWasCut() { Warn(FormatText(IDS_RULES_CUT, {std::to_wstring(kProgramRulesCapacity)})); }

void AddEntry(const std::wstring& entry) {
    g_editor.entries.push_back(entry);
    ShowEntries(static_cast<int>(g_editor.entries.size()) - 1);
    SetFocus(Item(kRulesList));
}

void ReplaceEntry(const std::wstring& entry) {
    const int selected = Selected();
    if (selected < 0) return;
    g_editor.entries[static_cast<size_t>(selected)] = entry;
    ShowEntries(selected);
    SetFocus(Item(kRulesList));
}

void OnEdit() {
    const int selected = Selected();
    if (selected >= 0)
        OpenRuleDialog(g_editor.dialog.window, g_editor.entries[static_cast<size_t>(selected)], false, ReplaceEntry);
}

void OnDelete() {
    const int selected = Selected();
    if (selected < 0) return;
    g_editor.entries.erase(g_editor.entries.begin() + selected);
    ShowEntries(selected);
}

// The selected rule one place earlier (`step` -1) or later (+1), staying selected.
void Move(int step) {
    const int selected = Selected();
    const int to = selected + step;
    if (selected < 0 || to < 0 || to >= static_cast<int>(g_editor.entries.size())) return;
    std::swap(g_editor.entries[static_cast<size_t>(selected)], g_editor.entries[static_cast<size_t>(to)]);
    ShowEntries(to);
}

void OnCheck() {
    const RunningProgram chosen = ChooseRunningProgram(g_editor.dialog.window, Item(kRulesCheck));
    if (chosen.exeFile.empty()) return;
    g_editor.checked = chosen;
    ShowCheck();
}

bool IsPushButton(int id) { return id >= kRulesAdd && id <= kRulesCheck; }

// As in the settings window: the dialog manager gives Enter to a focused button that
// looks like the default, so the look follows the focus among the buttons.
void OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (IsPushButton(id) || id == kRulesCancel) FollowDefaultLook(g_editor.dialog, wParam, lParam);
    if (id == kRulesList && code == LBN_DBLCLK) OnEdit();
    if (code != BN_CLICKED || id == kRulesList) return;
    switch (id) {
        case kRulesOk: OnOk(); break;
        case kRulesCancel: DestroyWindow(g_editor.dialog.window); break;
        case kRulesAdd: OpenRuleDialog(g_editor.dialog.window, std::wstring(), true, AddEntry); break;
        case kRulesEdit: OnEdit(); break;
        case kRulesDelete: OnDelete(); break;
        case kRulesUp: Move(-1); break;
        case kRulesDown: Move(+1); break;
        case kRulesCheck: OnCheck(); break;
        default: break;
    }
}

constexpr DialogFrame kEditorFrame{kRulesList, OnCommand, [](HWND window) { DestroyWindow(window); },
                                   [] { g_editor = EditorState{}; }};

LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (HandleDialogFrame(g_editor.dialog, g_editor.font, kEditorFrame, window, message, wParam, lParam, answer))
        return answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void OpenProgramRulesEditor(HWND owner, void (*saved)(const std::wstring& value)) {
    bool cut = false;
    if (g_editor.dialog.window == nullptr) {
        const RulesWindow made = CreateRulesWindow(owner, kRulesEditorLayout, kEditorClassName, EditorProc);
        g_editor.dialog = ModelessDialog{made.window, kRulesOk, nullptr};
        g_editor.font = made.font;
        const StoredProgramRules stored = LoadStoredProgramRules();
        cut = stored.cut;
        g_editor.loaded = SplitRulesValue(stored.value);
        g_editor.entries = g_editor.loaded;
        ShowEntries(g_editor.entries.empty() ? -1 : 0);
    }
    g_editor.saved = saved;
    ShowWindow(g_editor.dialog.window, SW_SHOW);
    if (RuleDialog() != nullptr) {
        SetForegroundWindow(RuleDialog());
        return;
    }
    SetForegroundWindow(g_editor.dialog.window);
    RestoreDialogFocus(g_editor.dialog, Item(kRulesList));
    if (cut) SayValueWasCut();
}

HWND ProgramRulesEditor() { return g_editor.dialog.window; }

// The rows and the check line are texts too: they are shown anew.
void RelabelProgramRulesEditor() {
    if (g_editor.dialog.window == nullptr) return;
    g_editor.font = RelabelRulesWindow(g_editor.dialog.window, kRulesEditorLayout, g_editor.font);
    ShowEntries(Selected());
    RelabelRuleDialog();
}

bool PreTranslateProgramRulesEditor(MSG& msg) {
    if (PreTranslateRuleDialog(msg)) return true;
    return g_editor.dialog.window != nullptr && IsDialogMessageW(g_editor.dialog.window, &msg);
}
