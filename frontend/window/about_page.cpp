/*
 * Reads the version information once and spreads it over the settings window's caption and about
 * page; the window must already have its big icon, because the page's icon is asked back from it.
 */
#include "window/about_page.h"

#include <windows.h>

#include <string>

#include "about/about_text.h"
#include "about/version_info.h"
#include "window/settings_window.h"

namespace settings_window {
namespace {

void SetText(ControlId id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }

}  // namespace

void FillAboutPage() {
    const VersionInfo info = ReadOwnVersionInfo();
    SetWindowTextW(Window(), info.productName.c_str());
    const LRESULT icon = SendMessageW(Window(), WM_GETICON, ICON_BIG, 0);
    SendMessageW(Control(IDC_ABOUT_ICON), STM_SETICON, static_cast<WPARAM>(icon), 0);
    SetText(IDC_ABOUT_NAME, info.productName);
    SetText(IDC_ABOUT_VERSION, VersionLabel(info.major, info.minor, info.revision));
    // The label is measured from the text it holds, so this must follow the SetText above.
    FitLabelToText(IDC_ABOUT_VERSION);
    SetText(IDC_ABOUT_COPYRIGHT, info.legalCopyright);
    SetText(IDC_ABOUT_DESCRIPTION, info.fileDescription);
}

}  // namespace settings_window
