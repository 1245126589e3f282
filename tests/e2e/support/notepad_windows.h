// Notepad as the shell opens it for the help document, and the ".txt" association
// this machine's Wine prefix lacks.
#pragma once

#include <windows.h>

#include <vector>

std::vector<HWND> Notepads();
// A Notepad window that was not there before.
HWND NewNotepad(const std::vector<HWND>& before);
// Closes the window and waits for its process to end.
void CloseAndWait(HWND window);

// The association of ".txt" with Notepad that Windows has, for as long as it lives.
class TextFileAssociation {
public:
    TextFileAssociation();
    ~TextFileAssociation();
    TextFileAssociation(const TextFileAssociation&) = delete;
    TextFileAssociation& operator=(const TextFileAssociation&) = delete;

private:
    HKEY key_ = nullptr;
    bool created_ = false;
};
