#include "settings/logon_name.h"

#include <windows.h>

#include <cstring>

#include "ground/product.h"

std::string GetLogonName() {
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    if (GetUserNameA(buffer, &size)) {
        const void* end = memchr(buffer, 0, sizeof buffer);
        if (end != nullptr && end != buffer) return std::string(buffer, static_cast<const char*>(end) - buffer);
    }
    return TOLVANI_TITLE;
}
