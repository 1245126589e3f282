#include "app/command_line.h"

#include <cwctype>

#include "ground/text_ids.h"
#include "ground/texts.h"

namespace {

struct SwitchRow {
    const wchar_t* name;
    StartCommand command;
};

const SwitchRow kSwitches[] = {
    {L"/settings", StartCommand::Settings}, {L"/pause", StartCommand::Pause}, {L"/resume", StartCommand::Resume},
    {L"/reload", StartCommand::Reload},     {L"/exit", StartCommand::Exit},   {L"/?", StartCommand::Usage},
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

std::wstring UnknownArgumentText(const std::wstring& arguments) {
    size_t begin = 0;
    size_t end = arguments.size();
    while (begin < end && IsBlank(arguments[begin])) ++begin;
    while (end > begin && IsBlank(arguments[end - 1])) --end;
    return FormatText(IDS_UNKNOWN_ARGUMENT, {arguments.substr(begin, end - begin)}) + L"\n\n" + Text(IDS_USAGE);
}

// Decimal digits only, no sign, above 0 and within 32 bits.
bool ParseProcessId(const std::wstring& digits, uint32_t& processId) {
    if (digits.empty() || digits.size() > 10) return false;
    uint64_t value = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') return false;
        value = value * 10 + static_cast<uint64_t>(c - L'0');
    }
    if (value == 0 || value > 0xFFFFFFFFu) return false;
    processId = static_cast<uint32_t>(value);
    return true;
}

CommandLine ParseCommandLine(const std::wstring& arguments) {
    size_t begin = 0;
    size_t end = arguments.size();
    while (begin < end && IsBlank(arguments[begin])) ++begin;
    while (end > begin && IsBlank(arguments[end - 1])) --end;
    if (begin == end) return CommandLine{StartCommand::None, 0};
    const std::wstring word = arguments.substr(begin, end - begin);
    for (const SwitchRow& row : kSwitches) {
        if (SameIgnoringCase(word, row.name)) return CommandLine{row.command, 0};
    }
    const std::wstring kTakeOver = L"/takeover ";
    uint32_t processId = 0;
    if (word.size() > kTakeOver.size() && SameIgnoringCase(word.substr(0, kTakeOver.size()), kTakeOver.c_str()) &&
        ParseProcessId(word.substr(kTakeOver.size()), processId))
        return CommandLine{StartCommand::TakeOver, processId};
    return CommandLine{StartCommand::Unknown, 0};
}

std::wstring TakeOverArguments(uint32_t processId) { return L"/takeover " + std::to_wstring(processId); }
