#include "about/help_and_links.h"

#include <windows.h>

#include <string>

#include "ground/file_exists.h"
#include "ground/own_program_file.h"
#include "ground/product.h"
#include "ground/program_path.h"
#include "ground/shell_calls.h"

namespace {

void OpenWithShell(HWND owner, const std::wstring& file) {
    Shell().execute(owner, L"open", file.c_str(), nullptr, L"", SW_SHOW);
}

}  // namespace

void OpenHelpDocument(HWND owner) {
    const std::wstring path = SiblingPath(OwnProgramFile(), L".TXT");
    if (FileExists(path)) {
        OpenWithShell(owner, path);
        return;
    }
    Shell().messageBox(owner, L"ドキュメントファイルが見つかりません.", L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}

void OpenHomePage(HWND owner) { OpenWithShell(owner, L"" TOLVANI_HOME_PAGE); }

void OpenMailLink(HWND owner) { OpenWithShell(owner, L"mailto:" TOLVANI_MAIL_ADDRESS); }
