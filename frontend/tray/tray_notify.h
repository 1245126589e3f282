// The pure parts of the tray icon: its tip field and what a callback means.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// szTip of the first-generation wide tray record (cbSize 152, which every shell from
// the first wide one on takes): 64 UTF-16 units, so the tip reads the same whatever the
// system's code page.
constexpr std::size_t kTrayTipChars = 64;
using TrayTipField = std::array<wchar_t, kTrayTipChars>;

// The tip's text: the title, then the marks that apply (while elevated and while paused).
std::wstring TrayTipText(const std::wstring& title, bool elevated, bool paused);

// The text, one NUL, blanks to the end. A text over 63 units is cut so the NUL fits.
TrayTipField MakeTrayTip(const std::wstring& text);

// The icon's callback message, WM_APP + 1: a message of the program's own, so a real
// mouse move over the window is never taken for it.
constexpr uint32_t kTrayCallbackMessage = 0x8000 + 1;

// The callback carries the mouse message over the icon in lParam; its low word is the
// message itself, whatever the high word holds.
uint32_t TrayMessageFromLParam(uint32_t lParam);

enum class TrayAction { None, ShowWindow, PopupMenu };

// Hidden, a left double click shows the window; shown, a left click or double click
// brings it to the front. Right button down pops the menu up either way; the rest
// (moves, other presses and releases, right double click) do nothing.
TrayAction TrayActionFor(uint32_t trayMessage, bool windowShown);
