#include "common/host_arguments.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

const wchar_t* SkipBlanks(const wchar_t* text) {
    while (IsBlank(*text)) ++text;
    return text;
}

// A non-zero number that fits 32 bits; null when there is none at `text`.
const wchar_t* ParseHandleValue(const wchar_t* text, uint32_t& value) {
    uint64_t number = 0;
    const wchar_t* digit = text;
    for (; *digit >= L'0' && *digit <= L'9'; ++digit) {
        number = number * 10 + static_cast<uint64_t>(*digit - L'0');
        if (number > UINT32_MAX) return nullptr;
    }
    if (digit == text || number == 0) return nullptr;
    value = static_cast<uint32_t>(number);
    return digit;
}

wchar_t* FormatDecimal(uint32_t value, wchar_t* text) {
    wchar_t digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *text++ = digits[--count];
    return text;
}

}  // namespace

void FormatHostArguments(const HostArguments& arguments, wchar_t (&text)[kHostArgumentsCapacity]) {
    wchar_t* end = FormatDecimal(arguments.tolvaniProcess, text);
    *end++ = L' ';
    *FormatDecimal(arguments.tolvaniWindow, end) = L'\0';
}

bool ParseHostArguments(const wchar_t* text, HostArguments& arguments) {
    HostArguments parsed{};
    text = ParseHandleValue(SkipBlanks(text), parsed.tolvaniProcess);
    if (!text || !IsBlank(*text)) return false;
    text = ParseHandleValue(SkipBlanks(text), parsed.tolvaniWindow);
    if (!text || *SkipBlanks(text) != L'\0') return false;
    arguments = parsed;
    return true;
}
