#include "shared_block.h"

#include <cstddef>

#if defined(_WIN64)
// Ours alone (ZARVO.dll's 88 bytes are a fixed interface): the record, four bytes
// of padding, then the three pointer-sized hook handles.
static_assert(sizeof(SharedBlock) == 104, "the 64-bit block is the record and three handles");
static_assert(offsetof(SharedBlock, hooks) == 80, "the 64-bit handles start on an 8-byte boundary");
__attribute__((section(".MYDATA"), shared, aligned(8))) SharedBlock g_sharedBlock = {};
#elif defined(_WIN32)
static_assert(sizeof(SharedBlock) == 88, "the .MYDATA section is exactly the 88-byte block");
static_assert(offsetof(SharedBlock, hooks) == 76, "the handles follow the record directly");
// One physical copy for every process; all zero in the file, so nothing acts
// until the front end stores settings. Word alignment keeps the section at 88 bytes
// (the compiler would pad a block this size to 32-byte alignment).
__attribute__((section(".MYDATA"), shared, aligned(4))) SharedBlock g_sharedBlock = {};
#else
SharedBlock g_sharedBlock = {};
#endif
static_assert(offsetof(SharedBlock, settings) == 0, "the block starts with the record");
static_assert(sizeof(HookHandles) == 3 * sizeof(HookHandle) &&
                  offsetof(HookHandles, hCallWndProcHook) == sizeof(HookHandle) &&
                  offsetof(HookHandles, hGetMessageHook) == 2 * sizeof(HookHandle),
              "the handles in the order CBT, call-window-procedure, get-message");

ModuleHandle g_moduleHandle = nullptr;
HookHandles g_installedHooks = {};
int32_t g_boundByExports = 0;
