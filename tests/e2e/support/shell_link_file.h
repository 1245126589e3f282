// Shortcut files read and written through the shell's link object, as Explorer
// makes them, to check what a program saved and to lay out what it finds.
#pragma once

#include <string>

namespace e2e {

struct ShortcutFields {
    bool loaded = false;  // false: no shortcut could be read there
    std::wstring target;
    std::wstring workingFolder;
};

ShortcutFields ReadShortcut(const std::wstring& path);
bool WriteShortcut(const std::wstring& path, const std::wstring& target, const std::wstring& workingFolder);

}  // namespace e2e
