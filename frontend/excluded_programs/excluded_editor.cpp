#include "excluded_programs/excluded_editor.h"

#include <string>
#include <vector>

#include "excluded_programs/editor_layout.h"
#include "ground/modeless_dialog.h"
#include "ground/pixel_rect.h"
#include "ground/shell_calls.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "ground/window_font.h"
#include "ground/window_text.h"
#include "running_programs/program_menu.h"
#include "settings/excluded_programs_file.h"
#include "settings/excluded_programs_value.h"
#include "settings/settings_file.h"

namespace {

const wchar_t kEditorClassName[] = L"TolvaniExcludedPrograms";
// Not a pop-up: the owner's minimize, which hides its pop-ups, leaves it alone.
constexpr DWORD kEditorStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

struct EditorState {
    ModelessDialog dialog;
    HFONT font = nullptr;
    void (*saved)(const std::wstring& value) = nullptr;
    // As the file gave them: an OK that changes none writes nothing, so a value cut when
    // read keeps in the file what lies past the cut.
    std::vector<std::wstring> loaded;
};
EditorState g_editor;

HWND Item(EditorId id) { return GetDlgItem(g_editor.dialog.window, id); }

std::wstring ListText() { return WindowText(Item(kEditorList)); }

// Why the entries cannot be written, as the message that says so, and the entry at
// fault; no text when they can.
struct Refusal {
    std::wstring text;
    std::size_t entry;  // entries.size() for none: the whole list is too long
};

Refusal RefusalOf(const std::vector<std::wstring>& entries) {
    const ExcludedListCheck check = CheckExcludedEntries(entries);
    if (check.fault == ExcludedListFault::Separator)
        return {FormatText(IDS_NAME_SEPARATOR_REFUSED, {entries[check.entry]}), check.entry};
    if (check.fault == ExcludedListFault::Quote)
        return {FormatText(IDS_NAME_QUOTE_REFUSED, {entries[check.entry]}), check.entry};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!FitsSettingsCodePage(entries[i])) return {FormatText(IDS_NAME_CODE_PAGE_REFUSED, {entries[i]}), i};
    }
    if (check.fault == ExcludedListFault::TooLong)
        return {
            FormatText(IDS_LIST_TOO_LONG, {std::to_wstring(check.length), std::to_wstring(kExcludedProgramsCapacity)}),
            entries.size()};
    return {std::wstring(), entries.size()};
}

// The refused entry's line selected, so the user sees which one to mend.
void SelectLine(std::size_t line) {
    HWND list = Item(kEditorList);
    const LRESULT start = SendMessageW(list, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    if (start < 0) return;
    const LRESULT length = SendMessageW(list, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    SendMessageW(list, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    SendMessageW(list, EM_SCROLLCARET, 0, 0);
}

void Warn(const std::wstring& text) {
    Shell().messageBox(g_editor.dialog.window, text.c_str(), Text(kEditorTitle).c_str(), MB_OK | MB_ICONWARNING);
}

// The file first, the engine second, as for the settings. A list the file did not take
// would be gone at the next start, so the engine does not get it either and the editor
// stays open with it. A list as the file gave it is not written back.
void OnOk() {
    const std::wstring text = ListText();
    const std::vector<std::wstring> entries = SplitEditorLines(text);
    const bool changed = entries != g_editor.loaded;
    Refusal refusal = changed ? RefusalOf(entries) : Refusal{std::wstring(), entries.size()};
    if (refusal.text.empty() && changed && !SaveExcludedPrograms(entries))
        refusal.text = FormatText(IDS_LIST_NOT_SAVED, {GetIniPath()});
    if (!refusal.text.empty()) {
        Warn(refusal.text);
        SetFocus(Item(kEditorList));
        if (refusal.entry < entries.size()) SelectLine(EditorLineOfEntry(text, refusal.entry));
        return;
    }
    g_editor.saved(JoinExcludedValue(entries));
    DestroyWindow(g_editor.dialog.window);
}

void OnAdd() {
    const std::wstring file = ChooseRunningProgram(g_editor.dialog.window, Item(kEditorAdd)).exeFile;
    if (file.empty()) return;
    HWND list = Item(kEditorList);
    SetWindowTextW(list, EditorTextWithEntry(ListText(), file).c_str());
    SetFocus(list);
    const int end = GetWindowTextLengthW(list);
    SendMessageW(list, EM_SETSEL, end, end);
    SendMessageW(list, EM_SCROLLCARET, 0, 0);
}

// As in the settings window: the dialog manager gives Enter to a focused button that
// looks like the default, so the look follows the focus among the buttons.
void OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kEditorAdd || id == kEditorCancel) FollowDefaultLook(g_editor.dialog, wParam, lParam);
    if (code != BN_CLICKED) return;
    if (id == kEditorOk) OnOk();
    if (id == kEditorCancel) DestroyWindow(g_editor.dialog.window);
    if (id == kEditorAdd) OnAdd();
}

// Esc in the list, which takes every key, comes as a close.
constexpr DialogFrame kEditorFrame{kEditorList, OnCommand, [](HWND window) { DestroyWindow(window); },
                                   [] { g_editor = EditorState{}; }};

LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (HandleDialogFrame(g_editor.dialog, g_editor.font, kEditorFrame, window, message, wParam, lParam, answer))
        return answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

void CreateEditor(HWND owner, const std::vector<std::wstring>& entries) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    RegisterDialogClass(instance, kEditorClassName, EditorProc);
    const ScreenDpi dpi = ReadScreenDpi();
    RECT frame = ToPixels(TwipsRect{0, 0, kEditorClientWidthTwips, kEditorClientHeightTwips}, dpi.x, dpi.y);
    // Owned windows get no taskbar button; this one may be all of TOLVANI on the screen.
    AdjustWindowRectEx(&frame, kEditorStyle, FALSE, WS_EX_APPWINDOW);
    g_editor.font = CreateWindowFont(dpi.y, FW_NORMAL, false);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, kEditorClassName, Text(kEditorTitle).c_str(), kEditorStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  owner, nullptr, instance, nullptr);
    g_editor.dialog = ModelessDialog{window, kEditorOk, nullptr};
    for (const EditorRow& row : kEditorLayout) {
        const ControlClass control = ControlClassOf(row.kind);
        const RECT rect = ToPixels(row.rect, dpi.x, dpi.y);
        HWND created = CreateWindowExW(control.exStyle, control.name, Text(row.caption).c_str(), control.style,
                                       rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(g_editor.font), FALSE);
    }
    SetWindowTextW(Item(kEditorList), JoinEditorLines(entries).c_str());
}

// An OK after a change writes what the list shows, so the user hears of what it left out.
void SayValueWasCut() { Warn(FormatText(IDS_LIST_CUT, {std::to_wstring(kExcludedProgramsCapacity)})); }

}  // namespace

void OpenExcludedEditor(HWND owner, void (*saved)(const std::wstring& value)) {
    const bool opening = g_editor.dialog.window == nullptr;
    const StoredExcludedPrograms stored = opening ? LoadExcludedPrograms() : StoredExcludedPrograms{{}, false};
    if (opening) {
        CreateEditor(owner, stored.entries);
        g_editor.loaded = stored.entries;
    }
    g_editor.saved = saved;
    ShowWindow(g_editor.dialog.window, SW_SHOW);
    SetForegroundWindow(g_editor.dialog.window);
    RestoreDialogFocus(g_editor.dialog, Item(kEditorList));
    if (stored.cut) SayValueWasCut();
}

HWND ExcludedEditor() { return g_editor.dialog.window; }

void RelabelExcludedEditor() {
    HWND window = g_editor.dialog.window;
    if (window == nullptr) return;
    const HFONT old = g_editor.font;
    g_editor.font = CreateWindowFont(ReadScreenDpi().y, FW_NORMAL, false);
    SetWindowTextW(window, Text(kEditorTitle).c_str());
    for (const EditorRow& row : kEditorLayout) {
        SendMessageW(Item(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(g_editor.font), TRUE);
        if (row.caption != kNoText) SetWindowTextW(Item(row.id), Text(row.caption).c_str());
    }
    DeleteObject(old);
}

bool PreTranslateExcludedEditor(MSG& msg) {
    return g_editor.dialog.window != nullptr && IsDialogMessageW(g_editor.dialog.window, &msg);
}
