#include "random_lists.h"

#include <iterator>

namespace {

// Entries, each leaving the galleries out or not; joined by '|' and mixed with junk.
const wchar_t* const kEntries[] = {
    L"gallery.exe",
    L"GALLERY.EXE",
    L"g?ll*.exe",
    L"*",
    L"Z:\\*",
    L"C:\\*",
    L"notepad.exe",
    L"*a*a*a*a*a*a*a*a*a*a*a*a*b",
    L"",
    L"\\",
    L"?",
    L"*\\*\\*\\*.exe",
};

std::wstring junk(std::mt19937& random) {
    std::wstring text(random() % 64, L'\0');
    for (wchar_t& c : text) c = static_cast<wchar_t>(random() % 2 ? 1 + random() % 0xFFFF : L"*?|\\."[random() % 5]);
    return text;
}

}  // namespace

std::wstring randomExcludedPrograms(std::mt19937& random) {
    std::wstring list;
    const unsigned entries = random() % 12;
    for (unsigned i = 0; i < entries; ++i) {
        if (i > 0) list += L'|';
        list += random() % 4 ? kEntries[random() % std::size(kEntries)] : junk(random);
    }
    // Now and then longer than any reader takes: the bound cuts it.
    if (random() % 8 == 0) list += std::wstring(5000 + random() % 5000, L"x*|"[random() % 3]);
    return list;
}
