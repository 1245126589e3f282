// Where the built programs are, as given on the command line (TOLVANI.exe and the
// 32-bit engine go to the TOLVANI helpers' Paths()).
#pragma once

#include <string>

struct Win64SuitePaths {
    std::string gallery32;         // gallery.exe, 32-bit
    std::string gallery64;         // gallery.exe, 64-bit
    std::wstring engine64;         // ZARVO64.dll
    std::wstring host;             // TOLVANI64.exe
    std::wstring unansweringHost;  // the stand-in for TOLVANI64.exe that stops reading
};

const Win64SuitePaths& SuitePaths();
