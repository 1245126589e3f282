// Windows-facing helpers of the front end.
#pragma once

#include <string>

// The logon user's name, or the program title when there is none.
std::string GetLogonName();
