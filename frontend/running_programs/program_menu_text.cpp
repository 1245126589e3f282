#include "running_programs/program_menu_text.h"

#include "ground/text_ids.h"
#include "ground/texts.h"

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
    const std::wstring shown =
        title.size() > kMenuTitleMaxLength ? title.substr(0, kMenuTitleMaxLength) + L"..." : title;
    // The file and the title apart in one column: a menu's right-hand column, after a
    // tab, ran into a long title where the menu is drawn without room between the two.
    return shown.empty() ? Escaped(exeFile) : FormatText(IDS_PROGRAM_MENU_ITEM, {Escaped(exeFile), Escaped(shown)});
}
