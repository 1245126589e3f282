// A tip over a report list's cell whose column cuts its text, with the whole text: the
// status window's titles and verdicts are long, and the user may narrow any column.
#pragma once

#include <windows.h>

#include <string>

// A tip window owned by `owner` for `list`, following the pointer from cell to cell;
// it goes with the list. One list at a time.
void AttachCellTips(HWND list, HWND owner);

// After the cells or their columns change: the tip is taken down, and the next pointer
// move finds its cell anew.
void CellsChanged();

// The tip window of the list, or null.
HWND CellTipWindow();

// The whole text of the cell at `point` (the list's client coordinates) when its column
// shows only part of it; empty for a cell shown whole or no cell.
std::wstring CutCellText(HWND list, POINT point);
