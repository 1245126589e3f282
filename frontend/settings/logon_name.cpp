#include "mdlWinAPI32.h"

#include <windows.h>

#include <cstring>

#include "about_text.h"
#include "mdlMain_settings.h"
#include "product.h"
#include "shell_calls.h"
#include "version_info.h"

std::string GetLogonName() {
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    if (GetUserNameA(buffer, &size)) {
        const void* end = memchr(buffer, 0, sizeof buffer);
        if (end != nullptr && end != buffer) return std::string(buffer, static_cast<const char*>(end) - buffer);
    }
    return TOLVANI_TITLE;
}

int ShowAboutBox(HWND window) {
    const VersionInfo info = ReadOwnVersionInfo();
    const std::string application = ToAnsi(AboutApplicationText(L"" TOLVANI_TITLE, info.major, info.minor));
    const std::string copyright = ToAnsi(info.legalCopyright);
    HICON icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    return Shell().about(window, application.c_str(), copyright.c_str(), icon);
}
