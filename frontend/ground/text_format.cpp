#include "ground/texts.h"

#include <vector>

// A translator may put the values in any order; "%%" is a per cent sign.
std::wstring FormatText(TextId id, std::initializer_list<std::wstring> values) {
    const std::vector<std::wstring> given(values);
    const std::wstring& pattern = Text(id);
    std::wstring text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t next = i + 1 < pattern.size() ? pattern[i + 1] : L'\0';
        if (pattern[i] == L'%' && next >= L'1' && next <= L'9') {
            const std::size_t value = static_cast<std::size_t>(next - L'1');
            if (value < given.size()) text += given[value];
            ++i;
        } else if (pattern[i] == L'%' && next == L'%') {
            text += L'%';
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
