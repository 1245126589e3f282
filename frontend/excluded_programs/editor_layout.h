// The editor of the excluded programs, as data: one row a control, in creation
// order, which is also the keyboard order.
#pragma once

#include <cstddef>

#include "ground/editor_control_kind.h"
#include "ground/texts.h"
#include "ground/twips.h"

// Control ids; OK and Cancel are the dialog manager's IDOK and IDCANCEL, so Enter
// and Esc land on them.
enum EditorId : int {
    kEditorOk = 1,
    kEditorCancel = 2,
    kEditorLabel,
    kEditorList,
    kEditorAdd,
};

struct EditorRow {
    EditorId id;
    EditorControlKind kind;
    TextId caption;  // kNoText: none
    TwipsRect rect;  // in the window's client area
};

constexpr std::size_t kEditorRowCount = 5;
extern const EditorRow kEditorLayout[kEditorRowCount];

extern const TextId kEditorTitle;

constexpr int kEditorClientWidthTwips = 6000;
constexpr int kEditorClientHeightTwips = 4440;
