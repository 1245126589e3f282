// A program whose first window is a report list view: it shows it, handles what is
// queued until every paint is done, and ends. The start-up workload of the hook
// benchmark times it from start to exit.
#include <windows.h>
#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "first window", WS_OVERLAPPEDWINDOW | WS_VISIBLE | LVS_REPORT, 0, 0,
                                300, 200, nullptr, nullptr, instance, nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>("Name");
    column.cx = 120;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    // WM_PAINT comes only while part of a window is invalid, so an empty queue means
    // everything has painted, including what a hook's style change repainted.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(list);
    return 0;
}
