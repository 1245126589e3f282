#include "excluded_programs/editor_layout.h"

const wchar_t kEditorTitle[] = L"除外するプログラム";

// The label's two lines are broken where they should be: left to wrap, a Japanese
// system breaks between any two characters, inside a word. Each line fits the width.
const EditorRow kEditorLayout[kEditorRowCount] = {
    {kEditorLabel, EditorKind::Label, L"次のプログラムでは何も変えません\n(1 行に 1 つ。* と ? が使えます):",
     {120, 120, 5760, 480}},
    {kEditorList, EditorKind::ListEdit, L"", {120, 660, 5760, 3000}},
    {kEditorAdd, EditorKind::Button, L"実行中のプログラムから追加(&R)...", {120, 3900, 3120, 375}},
    {kEditorOk, EditorKind::DefaultButton, L"OK", {3600, 3900, 1080, 375}},
    {kEditorCancel, EditorKind::Button, L"キャンセル", {4800, 3900, 1080, 375}},
};
