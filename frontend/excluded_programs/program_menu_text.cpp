#include "excluded_programs/program_menu_text.h"

namespace {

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
    return Escaped(shown) + L'\t' + Escaped(exeFile);
}
