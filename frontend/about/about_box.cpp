#include "about/about_box.h"

#include <string>

#include "about/about_text.h"
#include "about/version_info.h"
#include "ground/ansi_text.h"
#include "ground/product.h"
#include "ground/shell_calls.h"

int ShowAboutBox(HWND window) {
    const VersionInfo info = ReadOwnVersionInfo();
    const std::string application = ToAnsi(AboutApplicationText(L"" TOLVANI_TITLE, info.major, info.minor));
    const std::string copyright = ToAnsi(info.legalCopyright);
    HICON icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    return Shell().about(window, application.c_str(), copyright.c_str(), icon);
}
