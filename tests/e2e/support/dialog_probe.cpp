#include "dialog_probe.h"

#include "find_window.h"
#include "wait_until.h"

namespace {

// A standard message box's text is the static control of this ID.
constexpr int kMessageBoxTextId = 0xFFFF;

HWND FindDialog(DWORD threadId) { return e2e::visibleTopWindow(threadId, "#32770"); }

BOOL CALLBACK AppendText(HWND child, LPARAM texts) {
    *reinterpret_cast<std::wstring*>(texts) += L"\n" + TextOf(child);
    return TRUE;
}

}  // namespace

HWND WaitForDialog(DWORD threadId, DWORD timeoutMs) {
    HWND dialog = nullptr;
    e2e::waitUntil([&] { return (dialog = FindDialog(threadId)) != nullptr; }, timeoutMs);
    return dialog;
}

bool DialogOpen(DWORD threadId) { return FindDialog(threadId) != nullptr; }

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = L"";
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, e2e::kDefaultTimeoutMs,
                        &copied);
    return std::wstring(text, copied);
}

std::wstring AllTextsOf(HWND dialog) {
    std::wstring texts = TextOf(dialog);
    EnumChildWindows(dialog, AppendText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::wstring MessageBoxText(HWND box) { return TextOf(GetDlgItem(box, kMessageBoxTextId)); }

bool CloseDialog(HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return e2e::waitUntil([&] { return !IsWindow(dialog); });
}
