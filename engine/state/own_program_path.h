// The program's own path as the lists match it: its long form, whatever form the
// system gave it in.
#pragma once

#include <cstdint>

// Reads this process's program file into `buffer` (`capacity` characters) and returns
// its length, 0 when it cannot be read whole. The \\?\ prefix goes and \\?\UNC\ becomes
// \\. A path with a short (8.3) name in it is expanded in place on a local drive only:
// a network drive or share may not answer, and the engine runs inside the program.
uint32_t ReadProgramPath(wchar_t* buffer, uint32_t capacity);
