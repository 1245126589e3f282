// What the program's version resource says about it, in the string table of a language.
#pragma once

#include <string>

#include "ground/texts.h"

struct VersionInfo {
    std::wstring productName;
    std::wstring legalCopyright;
    std::wstring fileDescription;
    int major = 0;     // first number of the file version
    int minor = 0;     // second
    int revision = 0;  // fourth
};

// Missing resources, tables or strings read as empty texts and zeros.
VersionInfo ReadVersionInfo(const std::wstring& file, LanguageId language);

// The running program's own, in the language in use.
VersionInfo ReadOwnVersionInfo();
