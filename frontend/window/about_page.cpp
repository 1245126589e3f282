#include "window/about_page.h"

#include <windows.h>

#include <string>

#include "about/about_text.h"
#include "about/version_info.h"
#include "window/settings_window.h"

namespace frmMain {
namespace {

void SetText(ControlId id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }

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

}  // namespace frmMain
