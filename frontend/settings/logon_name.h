// The settings file's section: one per logon user.
#pragma once

#include <string>

// The logon user's name, or the program title when there is none.
std::string GetLogonName();
