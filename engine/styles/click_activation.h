// Single-click activation: a click that means "open" on an item of a list view or a
// tree view is followed by a double click, and opens the item once. It acts only on
// messages a thread takes from its queue, where the mouse's input comes from.
#pragma once

#include <cstdint>

#include "common/zarvo.h"
#include "platform/hook_records.h"
#include "styles/control_kind.h"

struct ClickPress {
    WindowHandle window;  // null: no press to open on
    ControlKind kind;
    intptr_t point;  // the press's lParam
    intptr_t item;   // list view: its index; tree view: its handle
};

// The double click the engine posted, told from the system's by its window and point:
// posted messages are taken before input, so the first double click taken for that
// window after the post is the engine's, unless its point differs.
struct ClickOpening {
    WindowHandle window;  // null: the engine opened nothing since the last press
    intptr_t point;
    bool taken;  // the engine's double click has been taken from the queue
};

// What the engine remembers between a press and its release: ordinary globals, one
// copy in each process, since the shared block is written by other processes. The
// left button is one for the desktop, so one press at a time; threads of a process
// share it unlocked, and a torn record can only decide one click wrongly.
struct ClickMemory {
    ClickPress press;
    ClickOpening opening;
};
extern ClickMemory g_clickMemory;

// A press, move, release or double click of the left button, as it is taken from the
// queue. A move with the button down out of the drag rectangle forgets the press.
// The system's double click that follows a click the engine opened becomes a press
// (`message` is changed): that click has opened the item already, and the control
// still gets a press and its release.
void TakeQueuedClick(const StyleSettings& settings, QueueMessageRecord& message);
