// The running programs the editor's menu offers, from the windows on the desktop: one
// item per program file, so a program with many windows does not fill the menu.
#pragma once

#include <string>
#include <vector>

struct RunningProgram {
    std::wstring title;    // of one of its visible top-level windows
    std::wstring exeFile;  // its program file's name, without the folder
    // Its program file's whole path where the system tells it; the name alone where it
    // does not (a process TOLVANI may not open).
    std::wstring path = std::wstring();
};

// `windows`: one for each visible top-level window of another process, in the
// desktop's order from the top. Untitled ones are passed over; each program file
// (ASCII case aside, as file names compare) comes once, with the title of its first
// titled window, and the programs are sorted by title, ASCII case aside, ties in
// desktop order.
std::vector<RunningProgram> ProgramChoices(const std::vector<RunningProgram>& windows);
