// The platform records that the hook procedures and the hit test read, mirrored
// field for field; platform_win32.cpp checks each against the real one.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct PointRecord {
    int32_t x;
    int32_t y;
};

struct CreateParamsRecord {  // CREATESTRUCTA
    void* lpCreateParams;
    void* hInstance;
    void* hMenu;
    WindowHandle hwndParent;
    int32_t cy;
    int32_t cx;
    int32_t y;
    int32_t x;
    int32_t style;
    const char* lpszName;
    const char* lpszClass;
    uint32_t dwExStyle;
};

struct CbtCreateWindowRecord {  // CBT_CREATEWND
    CreateParamsRecord* lpcs;
    WindowHandle hwndInsertAfter;
};

struct CallWndProcRecord {  // CWPSTRUCT
    intptr_t lParam;
    uintptr_t wParam;
    uint32_t message;
    WindowHandle hwnd;
};

struct QueueMessageRecord {  // MSG
    WindowHandle hwnd;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    uint32_t time;
    PointRecord pt;
};

// Has the group field of newer list views, which may fill it in.
struct ListViewHitTestRecord {  // LVHITTESTINFO
    PointRecord pt;
    uint32_t flags;
    int32_t iItem;
    int32_t iSubItem;
    int32_t iGroup;
};

struct TreeViewHitTestRecord {  // TVHITTESTINFO
    PointRecord pt;
    uint32_t flags;
    void* hItem;
};
