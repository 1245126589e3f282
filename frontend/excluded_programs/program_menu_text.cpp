#include "excluded_programs/program_menu_text.h"

namespace {

// Apart by a dash and spaces in one column: a menu's right-hand column, after a tab,
// ran into a long title where the menu is drawn without room between the two.
constexpr wchar_t kMenuSeparator[] = L" — ";

std::wstring Escaped(const std::wstring& text) {
    std::wstring escaped;
    for (wchar_t c : text) {
        if (c == L'&') escaped += L'&';
        escaped += c == L'\t' ? L' ' : c;
    }
    return escaped;
}

}  // namespace

std::wstring ProgramMenuText(const std::wstring& title, const std::wstring& exeFile) {
    const std::wstring shown = title.size() > kMenuTitleMaxLength ? title.substr(0, kMenuTitleMaxLength) + L"..." : title;
    return shown.empty() ? Escaped(exeFile) : Escaped(exeFile) + kMenuSeparator + Escaped(shown);
}
