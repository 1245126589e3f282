// What the program's version resource says about it (the Japanese string table).
#pragma once

#include <string>

struct VersionInfo {
    std::wstring productName;
    std::wstring legalCopyright;
    std::wstring fileDescription;
    int major = 0;     // first number of the file version
    int minor = 0;     // second
    int revision = 0;  // fourth
};

// Missing resources, tables or strings read as empty texts and zeros.
VersionInfo ReadVersionInfo(const std::wstring& file);

// The running program's own.
VersionInfo ReadOwnVersionInfo();
