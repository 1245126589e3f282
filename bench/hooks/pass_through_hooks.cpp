// The cheapest hooks there can be, of the same three kinds as ZARVO's, so that the
// benchmark can tell the platform's cost of hooking from the engine's own.
#include <windows.h>

namespace {

HMODULE self;
HHOOK hooks[3];

// The handle argument of CallNextHookEx has been ignored since Windows NT, and
// Wine ignores it too.
LRESULT CALLBACK passOn(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
    self = instance;
    return TRUE;
}

void WINAPI PassThroughSetHook() {
    hooks[0] = SetWindowsHookExA(WH_CBT, passOn, self, 0);
    hooks[1] = SetWindowsHookExA(WH_CALLWNDPROC, passOn, self, 0);
    hooks[2] = SetWindowsHookExA(WH_GETMESSAGE, passOn, self, 0);
}

void WINAPI PassThroughUnsetHook() {
    for (int i = 2; i >= 0; --i) UnhookWindowsHookEx(hooks[i]);
}
}
