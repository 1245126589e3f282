#include "excluded_programs/excluded_editor.h"

#include <string>
#include <vector>

#include "excluded_programs/editor_layout.h"
#include "excluded_programs/program_menu.h"
#include "ground/modeless_dialog.h"
#include "ground/pixel_rect.h"
#include "ground/shell_calls.h"
#include "ground/window_font.h"
#include "settings/excluded_programs_value.h"
#include "settings/excluded_programs.h"
#include "settings/settings_file.h"

namespace {

const wchar_t kEditorClassName[] = L"TolvaniExcludedPrograms";
// Not a pop-up: the owner's minimize, which hides its pop-ups, leaves it alone.
constexpr DWORD kEditorStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

struct EditorState {
    ModelessDialog dialog;
    HFONT font = nullptr;
    void (*saved)(const std::wstring& value) = nullptr;
};
EditorState g_editor;

HWND Item(EditorId id) { return GetDlgItem(g_editor.dialog.window, id); }

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

ControlClass ClassOf(EditorKind kind) {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case EditorKind::Label: return {L"STATIC", child | SS_LEFT, 0};
        case EditorKind::ListEdit:
            return {L"EDIT",
                    child | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                        ES_AUTOHSCROLL,
                    WS_EX_CLIENTEDGE};
        case EditorKind::Button: return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
        case EditorKind::DefaultButton: return {L"BUTTON", child | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0};
    }
    return {L"STATIC", child, 0};
}

std::wstring ListText() {
    HWND list = Item(kEditorList);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(list)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(list, &text[0], static_cast<int>(text.size()))));
    return text;
}

// Why the entries cannot be written, as the message that says so; empty when they can.
std::wstring RefusalText(const std::vector<std::wstring>& entries) {
    const ExcludedListCheck check = CheckExcludedEntries(entries);
    if (check.fault == ExcludedListFault::Separator)
        return L"名前に「|」は使えません:\n" + entries[check.entry];
    if (check.fault == ExcludedListFault::Quote) return L"名前の途中に「\"」は使えません:\n" + entries[check.entry];
    for (const std::wstring& entry : entries) {
        if (!FitsSettingsCodePage(entry))
            return L"この名前には設定ファイルの文字コードで書けない文字があるため、保存できません:\n" + entry;
    }
    if (check.fault == ExcludedListFault::TooLong)
        return L"一覧が長すぎます (" + std::to_wstring(check.length) + L" 文字)。全体で " +
               std::to_wstring(kExcludedProgramsCapacity) + L" 文字までにしてください。";
    return std::wstring();
}

void Warn(const std::wstring& text) {
    Shell().messageBox(g_editor.dialog.window, text.c_str(), kEditorTitle, MB_OK | MB_ICONWARNING);
}

// The file first, the engine second, as for the settings. A list the file did not take
// would be gone at the next start, so the engine does not get it either and the editor
// stays open with it.
void OnOk() {
    const std::vector<std::wstring> entries = SplitEditorLines(ListText());
    std::wstring failure = RefusalText(entries);
    if (failure.empty() && !SaveExcludedPrograms(entries))
        failure = L"一覧を設定ファイルに保存できませんでした:\n" + GetIniPath();
    if (!failure.empty()) {
        Warn(failure);
        SetFocus(Item(kEditorList));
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

LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (g_editor.dialog.window == window &&
        HandleDialogMessage(g_editor.dialog, message, wParam, lParam, Item(kEditorList), answer)) {
        return answer;
    }
    switch (message) {
        case WM_COMMAND: if (FromOwnControl(window, lParam)) OnCommand(wParam, lParam); return 0;
        // Esc in the list, which takes every key, comes as a close.
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_NCDESTROY:
            DeleteObject(g_editor.font);
            g_editor = EditorState{};
            return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void CreateEditor(HWND owner, const std::vector<std::wstring>& entries) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    RegisterDialogClass(instance, kEditorClassName, EditorProc);
    const ScreenDpi dpi = ReadScreenDpi();
    RECT frame = ToPixels(TwipsRect{0, 0, kEditorClientWidthTwips, kEditorClientHeightTwips}, dpi.x, dpi.y);
    // Owned windows get no taskbar button; this one may be all of TOLVANI on the screen.
    AdjustWindowRectEx(&frame, kEditorStyle, FALSE, WS_EX_APPWINDOW);
    g_editor.font = CreateWindowFont(dpi.y, FW_NORMAL, false);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, kEditorClassName, kEditorTitle, kEditorStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                  instance, nullptr);
    g_editor.dialog = ModelessDialog{window, kEditorOk, nullptr};
    for (const EditorRow& row : kEditorLayout) {
        const ControlClass control = ClassOf(row.kind);
        const RECT rect = ToPixels(row.rect, dpi.x, dpi.y);
        HWND created = CreateWindowExW(control.exStyle, control.name, row.caption, control.style, rect.left, rect.top,
                                       rect.right - rect.left, rect.bottom - rect.top, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(g_editor.font), FALSE);
    }
    SetWindowTextW(Item(kEditorList), JoinEditorLines(entries).c_str());
}

// OK writes what the list shows, so the user hears of what it left out.
void SayValueWasCut() {
    Warn(L"設定ファイルの一覧が " + std::to_wstring(kExcludedProgramsCapacity) +
         L" 文字を超えているため、収まる名前だけを読み込みました。");
}

}  // namespace

void OpenExcludedEditor(HWND owner, void (*saved)(const std::wstring& value)) {
    const bool opening = g_editor.dialog.window == nullptr;
    const StoredExcludedPrograms stored = opening ? LoadExcludedPrograms() : StoredExcludedPrograms{{}, false};
    if (opening) CreateEditor(owner, stored.entries);
    g_editor.saved = saved;
    ShowWindow(g_editor.dialog.window, SW_SHOW);
    SetForegroundWindow(g_editor.dialog.window);
    RestoreDialogFocus(g_editor.dialog, Item(kEditorList));
    if (stored.cut) SayValueWasCut();
}

HWND ExcludedEditor() { return g_editor.dialog.window; }

bool PreTranslateExcludedEditor(MSG& msg) {
    return g_editor.dialog.window != nullptr && IsDialogMessageW(g_editor.dialog.window, &msg);
}
