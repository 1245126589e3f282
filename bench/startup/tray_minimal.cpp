// The least a tray program does: a hidden window and one icon. The yardstick that
// TOLVANI's start-up time and memory are compared with. With a number on its command
// line it also starts that many threads that only wait, to show what a thread adds to
// the working set.
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <cstring>

namespace {

NOTIFYICONDATAA g_icon;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        Shell_NotifyIconA(NIM_DELETE, &g_icon);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI WaitForever(void*) {
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    for (int i = std::atoi(commandLine); i > 0; --i)
        CloseHandle(CreateThread(nullptr, 0, WaitForever, nullptr, 0, nullptr));
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "TrayMinimal";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("TrayMinimal", "TrayMinimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                nullptr, nullptr, instance, nullptr);

    g_icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    g_icon.hWnd = window;
    g_icon.uID = 1;
    g_icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_icon.uCallbackMessage = WM_MOUSEMOVE;
    g_icon.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    std::strcpy(g_icon.szTip, "TrayMinimal");
    Shell_NotifyIconA(NIM_ADD, &g_icon);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
