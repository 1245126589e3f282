// A program's path in the form the engine reads its own (engine/program_path), so that
// what TOLVANI says of another process is matched as the engine in it will match it.
#pragma once

#include <string>

struct PathFormCalls {
    bool (*isLocalDrive)(wchar_t letter);
    // The long form of `path`, or empty when the system cannot give it.
    std::wstring (*longForm)(const std::wstring& path);
};

// `read` as the system gave it: a short (8.3) name expanded on a local drive only (a
// network drive may not answer), and that before the \\?\ prefix goes, since the
// system takes a long path only with it; then \\?\ dropped and \\?\UNC\ made \\.
// A failed expansion keeps the path as read.
std::wstring InTheEnginesForm(const std::wstring& read, const PathFormCalls& calls);
