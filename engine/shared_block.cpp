#include "shared_block.h"

#if defined(_WIN64)
// Ours alone (ZARVO.dll's 88 bytes are a fixed interface): the record, four bytes
// of padding, then the three pointer-sized hook handles.
static_assert(sizeof(SharedBlock) == 104, "the 64-bit block is the record and three handles");
__attribute__((section(".MYDATA"), shared, aligned(8))) SharedBlock g_sharedBlock = {};
#elif defined(_WIN32)
static_assert(sizeof(SharedBlock) == 88, "the .MYDATA section is exactly the 88-byte block");
// One physical copy for every process; all zero in the file, so nothing acts
// until the front end stores settings. Word alignment keeps the section at 88 bytes
// (the compiler would pad a block this size to 32-byte alignment).
__attribute__((section(".MYDATA"), shared, aligned(4))) SharedBlock g_sharedBlock = {};
#else
SharedBlock g_sharedBlock = {};
#endif

ModuleHandle g_moduleHandle = nullptr;
InstalledHooks g_installedHooks = {};
