// A program whose only job is the front end's engine calls in their run order, so a
// test can watch a start that cannot bind end with the report.
#include <windows.h>

#include "engine_link/engine_calls.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    StyleSettings settings{};
    settings.boExitFlag = 1;
    engine_calls::InstallHooks(&settings);
    engine_calls::SendSettings(&settings);
    engine_calls::RemoveHooks();
    return 0;
}
