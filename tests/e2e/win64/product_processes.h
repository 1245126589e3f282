// The processes of the product, found by where their program files lie: whatever
// TOLVANI starts comes from its own folder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Ids of the running processes whose program file lies in `folder`.
std::vector<DWORD> ProcessesStartedFrom(const std::wstring& folder);

// Ids of the running copies of one program file (a full path).
std::vector<DWORD> ProcessesOf(const std::wstring& programFile);
