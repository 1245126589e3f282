#include "ground/engine_path_form.h"

namespace {

constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
    return text.compare(0, std::char_traits<wchar_t>::length(prefix), prefix) == 0;
}

// Where the path proper starts: past \\?\ (the UNC form is a network path).
std::size_t DriveAt(const std::wstring& path) {
    return StartsWith(path, kLongPrefix) && !StartsWith(path, kLongUncPrefix) ? 4 : 0;
}

bool OnLocalDrive(const std::wstring& path, const PathFormCalls& calls) {
    const std::size_t at = DriveAt(path);
    if (path.size() < at + 3 || path[at + 1] != L':' || path[at + 2] != L'\\') return false;
    const wchar_t letter = path[at];
    const bool isLetter = (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
    return isLetter && calls.isLocalDrive(letter);
}

}  // namespace

std::wstring InTheEnginesForm(const std::wstring& read, const PathFormCalls& calls) {
    std::wstring path = read;
    // A short name always holds a tilde; a path without one needs no question.
    if (path.find(L'~') != std::wstring::npos && OnLocalDrive(path, calls)) {
        const std::wstring expanded = calls.longForm(path);
        if (!expanded.empty()) path = expanded;
    }
    if (StartsWith(path, kLongUncPrefix)) return L"\\\\" + path.substr(8);
    if (StartsWith(path, kLongPrefix)) return path.substr(4);
    return path;
}
