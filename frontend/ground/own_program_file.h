#pragma once

#include <string>

// The full path of the running program's file, however long.
std::wstring OwnProgramFile();
