#include "about/help_and_links.h"

#include <windows.h>

#include <string>

#include "about/about_text.h"
#include "ground/file_exists.h"
#include "ground/own_program_file.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "ground/sibling_paths.h"
#include "ground/text_ids.h"
#include "ground/texts.h"

namespace {

// ShellExecute's answer: above 32 for success, else the reason.
int OpenWithShell(HWND owner, const std::wstring& file) {
    return static_cast<int>(
        reinterpret_cast<INT_PTR>(Shell().execute(owner, L"open", file.c_str(), nullptr, L"", SW_SHOW)));
}

// By its full path in the system folder: a notepad.exe that the search order would
// find first elsewhere is not ours to start.
void OpenInNotepad(HWND owner, const std::wstring& path) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring notepad = std::wstring(folder, length) + L"\\notepad.exe";
    const std::wstring parameters = L"\"" + path + L"\"";
    Shell().execute(owner, L"open", notepad.c_str(), parameters.c_str(), L"", SW_SHOW);
}

// As for the help: a link the shell cannot open is said, with the address.
void OpenLink(HWND owner, const std::wstring& address) {
    const int result = OpenWithShell(owner, address);
    if (result > 32) return;
    const std::wstring text = LinkFailureText(address, result);
    Shell().messageBox(owner, text.c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}

}  // namespace

void OpenHelpDocument(HWND owner) {
    const std::wstring path = SiblingPath(OwnProgramFile(), Text(IDS_HELP_FILE_SUFFIX));
    if (FileExists(path)) {
        const int result = OpenWithShell(owner, path);
        if (result > 32) return;
        const std::wstring text = HelpFailureText(path, result);
        if (Shell().messageBox(owner, text.c_str(), L"" TOLVANI_TITLE, MB_YESNO | MB_ICONWARNING) == IDYES)
            OpenInNotepad(owner, path);
        return;
    }
    Shell().messageBox(owner, Text(IDS_HELP_MISSING).c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}

void OpenHomePage(HWND owner) { OpenLink(owner, L"" TOLVANI_HOME_PAGE); }

void OpenMailLink(HWND owner) { OpenLink(owner, L"mailto:" TOLVANI_MAIL_ADDRESS); }
