// Builds the rules' editor or its dialog for one rule from its layout table.
#pragma once

#include <windows.h>

#include "program_rules/rules_layout.h"

struct RulesWindow {
    HWND window;
    HFONT font;  // the window's, deleted by whoever ends it
};

// Hidden, owned by `owner`, with every control of `layout` in its font; the class is
// registered on the way. `title` replaces the layout's when given.
RulesWindow CreateRulesWindow(HWND owner, const RulesWindowLayout& layout, const wchar_t* className,
                              WNDPROC procedure, const wchar_t* title = nullptr);
