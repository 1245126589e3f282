#include "common/message_window.h"

HWND CreateMessageWindow(HINSTANCE instance, const wchar_t* className, WNDPROC procedure, void* createParam) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, className, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, createParam);
}
