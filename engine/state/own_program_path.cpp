#include "state/own_program_path.h"

#include "platform/platform.h"

namespace {

bool StartsWith(const wchar_t* text, uint32_t length, const wchar_t* prefix) {
    uint32_t i = 0;
    for (; prefix[i] != L'\0'; ++i) {
        if (i >= length || text[i] != prefix[i]) return false;
    }
    return true;
}

// Characters from `from` on move to `to` (to < from), the terminating zero with them.
uint32_t MoveDown(wchar_t* text, uint32_t length, uint32_t to, uint32_t from) {
    for (uint32_t i = from; i <= length; ++i) text[to + i - from] = text[i];
    return length - (from - to);
}

// Where the path proper starts: past \\?\ (the UNC form is a network path).
uint32_t DriveAt(const wchar_t* path, uint32_t length) {
    return StartsWith(path, length, L"\\\\?\\") && !StartsWith(path, length, L"\\\\?\\UNC\\") ? 4 : 0;
}

bool OnLocalDrive(const wchar_t* path, uint32_t length) {
    const uint32_t at = DriveAt(path, length);
    if (length < at + 3 || path[at + 1] != L':' || path[at + 2] != L'\\') return false;
    const wchar_t letter = path[at];
    const bool isLetter = (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
    return isLetter && PlatformIsLocalDrive(letter);
}

// A short name always holds a tilde; a path without one needs no question.
bool MayHoldShortName(const wchar_t* path, uint32_t length) {
    for (uint32_t i = 0; i < length; ++i) {
        if (path[i] == L'~') return true;
    }
    return false;
}

}  // namespace

uint32_t ReadProgramPath(wchar_t* buffer, uint32_t capacity) {
    uint32_t length = PlatformGetProgramPath(buffer, capacity);
    if (length == 0 || length >= capacity) return 0;
    buffer[length] = L'\0';
    // Before the prefix goes: the system takes a long path only with it.
    if (MayHoldShortName(buffer, length) && OnLocalDrive(buffer, length)) {
        const uint32_t expanded = PlatformGetLongPath(buffer, capacity);
        // A failed expansion may have written over the buffer: the path is read again.
        length = expanded != 0 && expanded < capacity ? expanded : PlatformGetProgramPath(buffer, capacity);
        if (length == 0 || length >= capacity) return 0;
        buffer[length] = L'\0';
    }
    if (StartsWith(buffer, length, L"\\\\?\\UNC\\")) return MoveDown(buffer, length, 2, 8);
    if (StartsWith(buffer, length, L"\\\\?\\")) return MoveDown(buffer, length, 0, 4);
    return length;
}
