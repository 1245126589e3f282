// The product's folder as dist/ holds it on 64-bit Windows.
#pragma once

#include <string>

#include "tolvani_run.h"

// Puts the 64-bit half next to the run's TOLVANI.exe and ZARVO.dll: ZARVO64.dll, and
// `host` as TOLVANI64.exe.
void AddSixtyFourBitHalf(TolvaniRun& run, const std::wstring& host);
