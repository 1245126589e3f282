#include "about/about_box.h"

#include <string>

#include "about/about_text.h"
#include "about/version_info.h"
#include "ground/product.h"
#include "ground/shell_calls.h"

int ShowAboutBox(HWND window) {
    const VersionInfo info = ReadOwnVersionInfo();
    // Wide, so the texts show whatever the code page; '#' parts the title from the line.
    const std::wstring application = AboutApplicationText(L"" TOLVANI_TITLE, info.major, info.minor);
    const std::wstring& copyright = info.legalCopyright;
    HICON icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    return Shell().about(window, application.c_str(), copyright.c_str(), icon);
}
