// "動作状況": a window of TOLVANI's own listing the programs running now and what the
// engine does in each (program_status.h). Filled when opened and on 最新の情報に更新;
// never polled in the background. It can be sized: the list takes what the summary and
// the buttons at the bottom right leave; a cell whose column cuts its text shows the
// whole as a tip.
#pragma once

#include <windows.h>

#include "ground/modeless_dialog.h"
#include "status/program_status.h"

// Opens the window over `owner`, or brings the open one to the front and fills it
// again; `context` says what the program knows of itself at that moment. A new window
// is laid out for `dpi`, the screen's unless a test asks for another.
void OpenStatusWindow(HWND owner, StatusContext (*context)(), ScreenDpi dpi = ReadScreenDpi());

HWND StatusWindow();
// In the language in use, if it is open.
void RelabelStatusWindow();

// The dialog manager's keyboard handling for the window; true when it took the message.
bool PreTranslateStatusWindow(MSG& msg);
