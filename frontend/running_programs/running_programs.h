// The programs running now with a window on the desktop, for the editor to add one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "running_programs/program_choices.h"

// One entry per program file of other processes than this one with a visible titled
// top-level window (program_choices.h). The program file comes from the process list,
// which XP and both bitnesses give alike; its whole path, where there is one, from the
// process itself.
std::vector<RunningProgram> RunningPrograms();

// Every process's program file name, by process id, from the process list.
std::map<unsigned long, std::wstring> ProgramFilesByProcess();
// A process's program file in full, in the engine's form (ground/process_files.h), where
// the system tells it; `file` otherwise.
std::wstring ProgramPathOf(unsigned long processId, const std::wstring& file);
