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
RulesWindow CreateRulesWindow(HWND owner, const RulesWindowLayout& layout, const wchar_t* className, WNDPROC procedure,
                              TextId title = kNoText);

// The window's title and captions in the language in use, in a new font; the new font,
// the old one deleted. Nothing for no window.
HFONT RelabelRulesWindow(HWND window, const RulesWindowLayout& layout, HFONT font, TextId title = kNoText);
