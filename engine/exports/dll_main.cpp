#include <windows.h>

#include "state/shared_block.h"

// Runs under the loader lock in every process the hooks reach: store the handle
// that ZARVOSetHook names as the hooks' module, and nothing else.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
    g_moduleHandle = instance;
    return TRUE;
}
