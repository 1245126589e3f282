#include "excluded_programs/editor_layout.h"

#include "ground/text_ids.h"

const TextId kEditorTitle = IDS_EDITOR_TITLE;

// The label's two lines are broken where they should be: left to wrap, a Japanese
// system breaks between any two characters, inside a word. Each line fits the width.
const EditorRow kEditorLayout[kEditorRowCount] = {
    {kEditorLabel, EditorControlKind::Label, IDS_EDITOR_LABEL, {120, 120, 5760, 480}},
    {kEditorList, EditorControlKind::ListEdit, kNoText, {120, 660, 5760, 3000}},
    {kEditorAdd, EditorControlKind::Button, IDS_EDITOR_ADD, {120, 3900, 3120, 375}},
    {kEditorOk, EditorControlKind::DefaultButton, IDS_OK, {3600, 3900, 1080, 375}},
    {kEditorCancel, EditorControlKind::Button, IDS_CANCEL, {4800, 3900, 1080, 375}},
};
