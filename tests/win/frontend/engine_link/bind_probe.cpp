// A program whose only job is the front end's engine calls in their run order, so a
// test can watch a start that cannot bind end with the report.
#include <windows.h>

#include "engine_link/engine_calls.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    StyleSettings settings{};
    settings.boExitFlag = 1;
    mdlDLL::ZARVOSetHook(&settings);
    mdlDLL::ZARVOSetData(&settings);
    mdlDLL::ZARVOUnsetHook();
    return 0;
}
