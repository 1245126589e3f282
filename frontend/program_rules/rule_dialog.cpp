#include "program_rules/rule_dialog.h"

#include "ground/modeless_dialog.h"
#include "ground/shell_calls.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "ground/window_text.h"
#include "program_rules/rules_layout.h"
#include "program_rules/rules_window.h"
#include "running_programs/program_menu.h"
#include "settings/excluded_programs_file.h"
#include "settings/program_rules_value.h"

namespace {

const wchar_t kDialogClassName[] = L"TolvaniProgramRule";

struct DialogState {
    ModelessDialog dialog;
    HFONT font = nullptr;
    HWND owner = nullptr;
    TextId title = kNoText;
    void (*done)(const std::wstring& entry) = nullptr;
};
DialogState g_dialog;

HWND Item(int id) { return GetDlgItem(g_dialog.dialog.window, id); }

std::wstring TypedPattern() { return WindowText(Item(kRulePattern)); }

uint32_t CheckedFeatures() {
    uint32_t features = 0;
    for (int i = 0; i < kFeatureCount; ++i) {
        if (SendMessageW(Item(kRuleFirstFeature + i), BM_GETCHECK, 0, 0) == BST_CHECKED)
            features |= kFeatureNames[i].feature;
    }
    return features;
}

// Why the pattern cannot make a rule, as the message that says so; empty when it can.
std::wstring RefusalText(const std::wstring& pattern) {
    switch (CheckPattern(pattern)) {
        case PatternFault::Empty: return Text(IDS_NAME_EMPTY);
        case PatternFault::Separator: return FormatText(IDS_NAME_SEPARATOR_REFUSED, {pattern});
        case PatternFault::FeaturesMark: return FormatText(IDS_NAME_MARK_REFUSED, {pattern});
        case PatternFault::Quote: return FormatText(IDS_NAME_QUOTE_REFUSED, {pattern});
        case PatternFault::None: break;
    }
    if (!FitsSettingsCodePage(pattern)) return FormatText(IDS_NAME_CODE_PAGE_REFUSED, {pattern});
    return std::wstring();
}

// Closing gives the editor back its keys and the focus.
void Close() {
    EnableWindow(g_dialog.owner, TRUE);
    DestroyWindow(g_dialog.dialog.window);
}

void OnOk() {
    const std::wstring pattern = CleanedPattern(TypedPattern());
    const std::wstring refusal = RefusalText(pattern);
    if (!refusal.empty()) {
        wchar_t title[64] = {};
        GetWindowTextW(g_dialog.dialog.window, title, 64);
        Shell().messageBox(g_dialog.dialog.window, refusal.c_str(), title, MB_OK | MB_ICONWARNING);
        SetFocus(Item(kRulePattern));
        SendMessageW(Item(kRulePattern), EM_SETSEL, 0, -1);
        return;
    }
    const std::wstring entry = RuleEntryText(pattern, CheckedFeatures());
    void (*done)(const std::wstring& entry) = g_dialog.done;
    Close();
    done(entry);
}

void OnPick() {
    const std::wstring file = ChooseRunningProgram(g_dialog.dialog.window, Item(kRulePick)).exeFile;
    if (file.empty()) return;
    HWND edit = Item(kRulePattern);
    SetWindowTextW(edit, file.c_str());
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

// As in the settings window: the look of the default button follows the focus.
void OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kRulePick || id == kRulesCancel) FollowDefaultLook(g_dialog.dialog, wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) return;
    if (id == kRulesOk) OnOk();
    if (id == kRulesCancel) Close();
    if (id == kRulePick) OnPick();
}

constexpr DialogFrame kDialogFrame{kRulePattern, OnCommand, [](HWND) { Close(); }, [] { g_dialog = DialogState{}; }};

LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (HandleDialogFrame(g_dialog.dialog, g_dialog.font, kDialogFrame, window, message, wParam, lParam, answer))
        return answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

// One caption's height down and right of the editor, so that the rule it edits is not
// hidden under the dialog's title.
void CascadeOver(HWND owner, HWND dialog) {
    RECT placed;
    GetWindowRect(owner, &placed);
    const int step = GetSystemMetrics(SM_CYCAPTION);
    SetWindowPos(dialog, nullptr, placed.left + step, placed.top + step, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void OpenRuleDialog(HWND owner, const std::wstring& entry, bool adding, void (*done)(const std::wstring& entry)) {
    if (g_dialog.dialog.window == nullptr) {
        const RulesWindow made =
            CreateRulesWindow(owner, kRuleDialogLayout, kDialogClassName, DialogProc, adding ? kRuleAddTitle : kNoText);
        g_dialog.dialog = ModelessDialog{made.window, kRulesOk, nullptr};
        g_dialog.font = made.font;
        g_dialog.owner = owner;
        g_dialog.title = adding ? kRuleAddTitle : kNoText;
        CascadeOver(owner, made.window);
        const RuleToEdit rule = RuleToEditFrom(entry);
        SetWindowTextW(Item(kRulePattern), rule.pattern.c_str());
        for (int i = 0; i < kFeatureCount; ++i) {
            const bool on = (rule.features & kFeatureNames[i].feature) != 0;
            SendMessageW(Item(kRuleFirstFeature + i), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        SendMessageW(Item(kRulePattern), EM_SETSEL, 0, -1);
    }
    g_dialog.done = done;
    EnableWindow(owner, FALSE);
    ShowWindow(g_dialog.dialog.window, SW_SHOW);
    SetForegroundWindow(g_dialog.dialog.window);
    RestoreDialogFocus(g_dialog.dialog, Item(kRulePattern));
}

HWND RuleDialog() { return g_dialog.dialog.window; }

void RelabelRuleDialog() {
    g_dialog.font = RelabelRulesWindow(g_dialog.dialog.window, kRuleDialogLayout, g_dialog.font, g_dialog.title);
}

bool PreTranslateRuleDialog(MSG& msg) {
    return g_dialog.dialog.window != nullptr && IsDialogMessageW(g_dialog.dialog.window, &msg);
}
