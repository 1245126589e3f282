// The kinds of control TOLVANI's editors are built of, as their layout tables name them;
// ControlClassOf (ground/modeless_dialog) gives each one's window class and styles.
#pragma once

enum class EditorControlKind {
    Label,
    LiteralLabel,  // an '&' shows as itself, as in a file name
    ListEdit,      // many lines, one entry a line
    List,
    Edit,
    CheckBox,
    Button,
    DefaultButton,
};
