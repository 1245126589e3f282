#include "excluded_programs/editor_layout.h"

#include "ground/text_ids.h"

const TextId kEditorTitle = IDS_EDITOR_TITLE;

// The label's two lines are broken where they should be: left to wrap, a Japanese
// system breaks between any two characters, inside a word. Each line fits the width.
const EditorRow kEditorLayout[kEditorRowCount] = {
    {kEditorLabel, EditorKind::Label, IDS_EDITOR_LABEL, {120, 120, 5760, 480}},
    {kEditorList, EditorKind::ListEdit, kNoText, {120, 660, 5760, 3000}},
    {kEditorAdd, EditorKind::Button, IDS_EDITOR_ADD, {120, 3900, 3120, 375}},
    {kEditorOk, EditorKind::DefaultButton, IDS_OK, {3600, 3900, 1080, 375}},
    {kEditorCancel, EditorKind::Button, IDS_CANCEL, {4800, 3900, 1080, 375}},
};
