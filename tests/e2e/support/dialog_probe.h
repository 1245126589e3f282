// Dialogs and message boxes of another process: found by thread, read by WM_GETTEXT,
// closed by their OK command.
#pragma once

#include <windows.h>

#include <string>

// A visible dialog (class #32770) of the thread, once there; null when none comes in time.
HWND WaitForDialog(DWORD threadId, DWORD timeoutMs);
bool DialogOpen(DWORD threadId);

std::wstring TextOf(HWND window);
// The caption and every child's text, one per line.
std::wstring AllTextsOf(HWND dialog);
// The message text of a standard message box.
std::wstring MessageBoxText(HWND box);

// Presses OK and waits until the dialog is gone.
bool CloseDialog(HWND dialog);
