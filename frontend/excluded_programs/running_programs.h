// The programs running now with a window on the desktop, for the editor to add one.
#pragma once

#include <string>
#include <vector>

struct RunningProgram {
    std::wstring title;    // of one of its visible top-level windows
    std::wstring exeFile;  // its program file's name, without the folder
};

// One entry for each visible top-level window with a title, of other processes than
// this one, in the desktop's order from the top. The program file comes from the
// process list, which XP and both bitnesses give alike.
std::vector<RunningProgram> RunningPrograms();
