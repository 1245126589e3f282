#include "window/about_page.h"

#include <windows.h>

#include <string>

#include "about/about_text.h"
#include "about/version_info.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "window/settings_window.h"
#include "window/window_build.h"
#include "window/window_state.h"

namespace settings_window {
namespace {

std::wstring& ProductName() {
    static std::wstring name;
    return name;
}

void SetText(ControlId id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }

}  // namespace

// The caption says the program is paused, as the tray tip does.
void ShowCaption(bool paused) {
    SetWindowTextW(Window(), (ProductName() + (paused ? Text(IDS_CAPTION_PAUSED) : L"")).c_str());
}

void FillAboutPage() {
    const VersionInfo info = ReadOwnVersionInfo();
    ProductName() = info.productName;
    ShowCaption(State().pausedShown);
    const LRESULT icon = SendMessageW(Window(), WM_GETICON, ICON_BIG, 0);
    SendMessageW(Control(IDC_ABOUT_ICON), STM_SETICON, static_cast<WPARAM>(icon), 0);
    SetText(IDC_ABOUT_NAME, info.productName);
    SetText(IDC_ABOUT_VERSION, VersionLabel(info.major, info.minor, info.revision));
    FitLabelToText(IDC_ABOUT_VERSION);
    SetText(IDC_ABOUT_COPYRIGHT, info.legalCopyright);
    SetText(IDC_ABOUT_DESCRIPTION, info.fileDescription);
}

}  // namespace settings_window
