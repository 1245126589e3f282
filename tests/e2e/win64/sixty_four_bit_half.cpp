#include "sixty_four_bit_half.h"

#include "suite_paths.h"

void AddSixtyFourBitHalf(TolvaniRun& run, const std::wstring& host) {
    CopyFileW(SuitePaths().engine64.c_str(), run.file(L"ZARVO64.dll").c_str(), FALSE);
    CopyFileW(host.c_str(), run.file(L"TOLVANI64.exe").c_str(), FALSE);
}
