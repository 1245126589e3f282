// The settings window: one top-level window with a tab strip, ten stacked pages and
// four buttons, built from the layout table.
#pragma once

#include <windows.h>

#include "common/zarvo.h"
#include "window/control_ids.h"
#include "window/program_events.h"

namespace settings_window {

// The settings window's class, by which a second start finds the running copy.
extern const wchar_t kMainClassName[];
// Its pages' class.
extern const wchar_t kPageClassName[];

// Broadcast by the shell to top-level windows when the taskbar starts.
UINT TaskbarCreatedMessage();

// Creates the window hidden, with the parts made at the start (window_parts) and its
// about page filled, reporting to `events`.
HWND Create(HINSTANCE instance, const ProgramEvents& events);

// The parts not made yet are made once the program's loop takes the message this
// posts: after the icon, before the user can ask for the window in most cases, so the
// first show finds them made.
void MakeTheRestSoon();

HWND Window();
// Also the pages: Control(PageId(i)). Makes the control's part if it is not made yet.
HWND Control(ControlId id);
HMENU PopupMenu();  // the items of IDM_POPUP

constexpr UINT kNoDefaultItem = static_cast<UINT>(-1);
// IDM_POPUP at the mouse pointer; the chosen item runs before it returns.
void ShowPopupMenu(UINT defaultItem);
// What choosing an item of IDM_POPUP runs.
void ChooseMenuItem(ControlId item);

// The dialog manager's keyboard handling; true when it took the message.
bool PreTranslate(MSG& msg);

// Check boxes and option buttons 0 or 1, IDC_TC_PLACE its index or -1. Setting
// IDC_LV_AUTO_WIDTH also applies the rule that enables its two options.
int GetControlValue(ControlId id);
void SetControlValue(ControlId id, int value);
void UpdateAutoWidthOptions();

// The language in use on every control made so far, the menu and the about page.
void Relabel();

}  // namespace settings_window
