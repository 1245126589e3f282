// Where the built programs are, as given on the command line.
#pragma once

#include <string>

struct SystemPaths {
    std::wstring tolvani;       // TOLVANI.exe
    std::wstring doubleFolder;  // holds the double's folders full and without_<Name>
    std::wstring engineFolder;  // the real ZARVO.dll
    std::wstring gallery;       // gallery.exe
    std::wstring help;          // TOLVANI.TXT as shipped
    std::wstring englishHelp;   // TOLVANI.EN.TXT as shipped
};

const SystemPaths& Paths();
void SetPaths(const SystemPaths& paths);
