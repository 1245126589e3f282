#include "app/command_line.h"

#include <cwctype>

namespace {

struct SwitchRow {
    const wchar_t* name;
    StartCommand command;
};

const SwitchRow kSwitches[] = {
    {L"/settings", StartCommand::Settings}, {L"/pause", StartCommand::Pause},
    {L"/resume", StartCommand::Resume},     {L"/reload", StartCommand::Reload},
    {L"/exit", StartCommand::Exit},         {L"/?", StartCommand::Usage},
};

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

bool SameIgnoringCase(const std::wstring& a, const wchar_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return i == a.size() && b[i] == 0;
}

}  // namespace

const wchar_t kUsageText[] =
    L"使い方: TOLVANI.exe [/settings | /pause | /resume | /reload | /exit | /?]\n"
    L"\n"
    L"/settings\t設定画面を表示します\n"
    L"/pause\t一時停止します\n"
    L"/resume\t一時停止を解除します\n"
    L"/reload\t設定ファイルを読み直して適用します\n"
    L"/exit\t終了します\n"
    L"/?\tこの説明を表示します\n"
    L"\n"
    L"起動中の TOLVANI に送られます。起動していなければ /settings と /pause は TOLVANI を起動し、"
    L"ほかは何もせずに終わります。";

StartCommand ParseCommandLine(const std::wstring& arguments) {
    size_t begin = 0;
    size_t end = arguments.size();
    while (begin < end && IsBlank(arguments[begin])) ++begin;
    while (end > begin && IsBlank(arguments[end - 1])) --end;
    if (begin == end) return StartCommand::None;
    const std::wstring word = arguments.substr(begin, end - begin);
    for (const SwitchRow& row : kSwitches) {
        if (SameIgnoringCase(word, row.name)) return row.command;
    }
    return StartCommand::Unknown;
}
