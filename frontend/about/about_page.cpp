#include "about/about_page.h"

#include <windows.h>

#include <string>

#include "about/about_text.h"
#include "about/version_info.h"
#include "app/own_program_file.h"
#include "app/product.h"
#include "app/program_path.h"
#include "app/shell_calls.h"
#include "settings/settings_file.h"
#include "window/settings_window.h"

namespace frmMain {
namespace {

void SetText(ControlId id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }

void OpenWithShell(const std::wstring& file) {
    Shell().execute(Window(), L"open", file.c_str(), nullptr, L"", SW_SHOW);
}

}  // namespace

void FillAboutPage() {
    const VersionInfo info = ReadOwnVersionInfo();
    SetWindowTextW(Window(), info.productName.c_str());
    const LRESULT icon = SendMessageW(Window(), WM_GETICON, ICON_BIG, 0);
    SendMessageW(Control(imgIcon), STM_SETICON, static_cast<WPARAM>(icon), 0);
    SetText(lblApplication, info.productName);
    SetText(lblVersion, VersionLabel(info.major, info.minor, info.revision));
    FitLabelToText(lblVersion);
    SetText(lblCopyright, info.legalCopyright);
    SetText(lblDescription, info.fileDescription);
}

void OpenHelpDocument() {
    const std::wstring path = SiblingPath(OwnProgramFile(), L".TXT");
    if (FileExists(path)) {
        OpenWithShell(path);
        return;
    }
    Shell().messageBox(Window(), L"ドキュメントファイルが見つかりません.", L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}

void OpenHomePage() { OpenWithShell(L"" TOLVANI_HOME_PAGE); }

void OpenMailLink() { OpenWithShell(L"mailto:" TOLVANI_MAIL_ADDRESS); }

}  // namespace frmMain
