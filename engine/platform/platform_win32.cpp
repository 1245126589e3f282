// The window system behind the engine's seam.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>

#include "common/local_drive.h"
#include "platform/hook_records.h"
#include "platform/platform.h"
#include "platform/window_messages.h"

// The mirrors must match the real records byte for byte.
#define ZARVO_SAME_FIELD(mine, real, field) \
    static_assert(offsetof(mine, field) == offsetof(real, field), #real "." #field)
static_assert(sizeof(CreateParamsRecord) == sizeof(CREATESTRUCTA), "CREATESTRUCTA");
ZARVO_SAME_FIELD(CreateParamsRecord, CREATESTRUCTA, style);
ZARVO_SAME_FIELD(CreateParamsRecord, CREATESTRUCTA, dwExStyle);
static_assert(sizeof(CbtCreateWindowRecord) == sizeof(CBT_CREATEWNDA), "CBT_CREATEWNDA");
ZARVO_SAME_FIELD(CbtCreateWindowRecord, CBT_CREATEWNDA, lpcs);
static_assert(sizeof(CallWndProcRecord) == sizeof(CWPSTRUCT), "CWPSTRUCT");
ZARVO_SAME_FIELD(CallWndProcRecord, CWPSTRUCT, lParam);
ZARVO_SAME_FIELD(CallWndProcRecord, CWPSTRUCT, wParam);
ZARVO_SAME_FIELD(CallWndProcRecord, CWPSTRUCT, message);
ZARVO_SAME_FIELD(CallWndProcRecord, CWPSTRUCT, hwnd);
static_assert(sizeof(QueueMessageRecord) == sizeof(MSG), "MSG");
ZARVO_SAME_FIELD(QueueMessageRecord, MSG, hwnd);
ZARVO_SAME_FIELD(QueueMessageRecord, MSG, message);
ZARVO_SAME_FIELD(QueueMessageRecord, MSG, wParam);
ZARVO_SAME_FIELD(QueueMessageRecord, MSG, lParam);
ZARVO_SAME_FIELD(QueueMessageRecord, MSG, pt);
static_assert(sizeof(ListViewHitTestRecord) == sizeof(LVHITTESTINFO), "LVHITTESTINFO");
ZARVO_SAME_FIELD(ListViewHitTestRecord, LVHITTESTINFO, flags);
ZARVO_SAME_FIELD(ListViewHitTestRecord, LVHITTESTINFO, iItem);
static_assert(sizeof(TreeViewHitTestRecord) == sizeof(TVHITTESTINFO), "TVHITTESTINFO");
ZARVO_SAME_FIELD(TreeViewHitTestRecord, TVHITTESTINFO, flags);
ZARVO_SAME_FIELD(TreeViewHitTestRecord, TVHITTESTINFO, hItem);
#undef ZARVO_SAME_FIELD
static_assert(sizeof(HookProcedure) == sizeof(HOOKPROC) && sizeof(intptr_t) == sizeof(LRESULT) &&
                  sizeof(uintptr_t) == sizeof(WPARAM),
              "hook procedures have the platform's form");
static_assert(sizeof(wchar_t) == sizeof(WCHAR), "the list's characters are UTF-16");

// The engine's own numbers, which the merges, the recording fake and the host tests
// all use, are the platform's.
#define ZARVO_SAME_VALUE(mine, real) static_assert((mine) == (real), #mine " is " #real)
ZARVO_SAME_VALUE(kWmSetFocus, WM_SETFOCUS);
ZARVO_SAME_VALUE(kWmPaint, WM_PAINT);
ZARVO_SAME_VALUE(kWmNcMouseMove, WM_NCMOUSEMOVE);
ZARVO_SAME_VALUE(kWmSysCommand, WM_SYSCOMMAND);
ZARVO_SAME_VALUE(kWmMouseMove, WM_MOUSEMOVE);
ZARVO_SAME_VALUE(kWmLButtonDown, WM_LBUTTONDOWN);
ZARVO_SAME_VALUE(kWmLButtonUp, WM_LBUTTONUP);
ZARVO_SAME_VALUE(kWmLButtonDblClk, WM_LBUTTONDBLCLK);
ZARVO_SAME_VALUE(kHtMenu, HTMENU);
ZARVO_SAME_VALUE(kScKeyMenu, SC_KEYMENU);
ZARVO_SAME_VALUE(kMkLButton, MK_LBUTTON);
ZARVO_SAME_VALUE(kMkShift, MK_SHIFT);
ZARVO_SAME_VALUE(kMkControl, MK_CONTROL);
ZARVO_SAME_VALUE(kPmRemove, PM_REMOVE);
ZARVO_SAME_VALUE(kSmCxDrag, SM_CXDRAG);
ZARVO_SAME_VALUE(kSmCyDrag, SM_CYDRAG);
ZARVO_SAME_VALUE(kLvmHitTest, LVM_HITTEST);
ZARVO_SAME_VALUE(kLvmSetColumnWidth, LVM_SETCOLUMNWIDTH);
ZARVO_SAME_VALUE(kLvmSetExtendedListViewStyle, LVM_SETEXTENDEDLISTVIEWSTYLE);
ZARVO_SAME_VALUE(kLvmGetExtendedListViewStyle, LVM_GETEXTENDEDLISTVIEWSTYLE);
ZARVO_SAME_VALUE(kTvmHitTest, TVM_HITTEST);
ZARVO_SAME_VALUE(kTvmSetImageList, TVM_SETIMAGELIST);
ZARVO_SAME_VALUE(kTvmGetImageList, TVM_GETIMAGELIST);
ZARVO_SAME_VALUE(kTvsilState, TVSIL_STATE);
ZARVO_SAME_VALUE(kTvsCheckBoxes, TVS_CHECKBOXES);
ZARVO_SAME_VALUE(kTcmSetExtendedStyle, TCM_SETEXTENDEDSTYLE);
ZARVO_SAME_VALUE(kTcmGetExtendedStyle, TCM_GETEXTENDEDSTYLE);
ZARVO_SAME_VALUE(kLvhtOnIconOrLabel, LVHT_ONITEMICON | LVHT_ONITEMLABEL);
ZARVO_SAME_VALUE(kTvhtOnIconOrLabel, TVHT_ONITEMICON | TVHT_ONITEMLABEL);
ZARVO_SAME_VALUE(kLvsTypeMask, LVS_TYPEMASK);
ZARVO_SAME_VALUE(kLvsIcon, LVS_ICON);
ZARVO_SAME_VALUE(kLvsReport, LVS_REPORT);
ZARVO_SAME_VALUE(kLvsSmallIcon, LVS_SMALLICON);
ZARVO_SAME_VALUE(kLvsList, LVS_LIST);
ZARVO_SAME_VALUE(kTcsButtons, TCS_BUTTONS);
ZARVO_SAME_VALUE(kTvsTrackSelect, TVS_TRACKSELECT);
ZARVO_SAME_VALUE(kTvsFullRowSelect, TVS_FULLROWSELECT);
ZARVO_SAME_VALUE(kTbstyleFlat, TBSTYLE_FLAT);
ZARVO_SAME_VALUE(kTcsBottom, TCS_BOTTOM);
ZARVO_SAME_VALUE(kTcsFlatButtons, TCS_FLATBUTTONS);
ZARVO_SAME_VALUE(kTcsHotTrack, TCS_HOTTRACK);
ZARVO_SAME_VALUE(kTcsVertical, TCS_VERTICAL);
ZARVO_SAME_VALUE(kTcsExFlatSeparators, TCS_EX_FLATSEPARATORS);
ZARVO_SAME_VALUE(kHdsHotTrack, HDS_HOTTRACK);
ZARVO_SAME_VALUE(kPbsSmooth, PBS_SMOOTH);
ZARVO_SAME_VALUE(kTbsToolTips, TBS_TOOLTIPS);
ZARVO_SAME_VALUE(kWhGetMessage, WH_GETMESSAGE);
ZARVO_SAME_VALUE(kWhCallWndProc, WH_CALLWNDPROC);
ZARVO_SAME_VALUE(kWhCbt, WH_CBT);
ZARVO_SAME_VALUE(kHcbtCreateWnd, HCBT_CREATEWND);
#undef ZARVO_SAME_VALUE

namespace {

HWND AsWindow(WindowHandle window) { return static_cast<HWND>(window); }

// A hung top-level window is skipped at once and a slow one bounds the wait,
// so the front end never freezes on someone else's program.
constexpr UINT kBroadcastSendFlags = SMTO_ABORTIFHUNG;
constexpr UINT kBroadcastSendTimeoutMs = 200;

constexpr char kSweepMessageName[] = "ZARVO.SweepControls";
// Per process; a constant initial value, so no guarded static (the library has no
// run-time to guard one). Two threads registering at once store the same number.
UINT g_sweepMessage = 0;

// The property that marks a tree view whose check boxes the engine gave: an atom of
// its own, so that setting the property adds no reference to a string atom.
constexpr char kGivenCheckBoxesName[] = "ZARVO.GivenCheckBoxes";
ATOM g_givenCheckBoxesAtom = 0;

ATOM GivenCheckBoxesAtom() {
    if (g_givenCheckBoxesAtom == 0) g_givenCheckBoxesAtom = GlobalAddAtomA(kGivenCheckBoxesName);
    return g_givenCheckBoxesAtom;
}

typedef BOOL(WINAPI* ImageListDestroyProcedure)(HANDLE imageList);

struct Visit {
    WindowVisitor visit;
    void* context;
};

BOOL CALLBACK VisitWindow(HWND window, LPARAM lParam) {
    const Visit* visit = reinterpret_cast<const Visit*>(lParam);
    return visit->visit(window, visit->context) ? TRUE : FALSE;
}

}  // namespace

int PlatformGetClassName(WindowHandle window, char* buffer) {
    return GetClassNameA(AsWindow(window), buffer, kClassNameBufferSize - 1);
}

int PlatformCompareNames(const char* left, const char* right) { return lstrcmpA(left, right); }

bool PlatformIsOwnThreadWindow(WindowHandle window) {
    return GetWindowThreadProcessId(AsWindow(window), nullptr) == GetCurrentThreadId();
}

bool PlatformIsOwnProcessWindow(WindowHandle window) {
    DWORD process = 0;
    GetWindowThreadProcessId(AsWindow(window), &process);
    return process == GetCurrentProcessId();
}

uint32_t PlatformCurrentThread() { return GetCurrentThreadId(); }

int32_t PlatformGetSystemMetrics(int32_t index) { return GetSystemMetrics(index); }

bool PlatformIsVisible(WindowHandle window) { return IsWindowVisible(AsWindow(window)) != FALSE; }

uint32_t PlatformGetStyle(WindowHandle window) {
    return static_cast<uint32_t>(GetWindowLongA(AsWindow(window), GWL_STYLE));
}

void PlatformSetStyle(WindowHandle window, uint32_t style) {
    SetWindowLongA(AsWindow(window), GWL_STYLE, static_cast<LONG>(style));
}

intptr_t PlatformSend(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return SendMessageA(AsWindow(window), message, wParam, lParam);
}

void PlatformPost(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    PostMessageA(AsWindow(window), message, wParam, lParam);
}

uint32_t PlatformSweepMessage() {
    if (g_sweepMessage == 0) g_sweepMessage = RegisterWindowMessageA(kSweepMessageName);
    return g_sweepMessage;
}

intptr_t PlatformGivenCheckBoxes(WindowHandle window) {
    const ATOM atom = GivenCheckBoxesAtom();
    if (atom == 0) return 0;
    return reinterpret_cast<intptr_t>(GetPropA(AsWindow(window), MAKEINTATOM(atom)));
}

void PlatformSetGivenCheckBoxes(WindowHandle window, intptr_t imageList) {
    const ATOM atom = GivenCheckBoxesAtom();
    if (atom == 0) return;
    if (imageList != 0) {
        SetPropA(AsWindow(window), MAKEINTATOM(atom), reinterpret_cast<HANDLE>(imageList));
    } else {
        RemovePropA(AsWindow(window), MAKEINTATOM(atom));
    }
}

// With the function of the common controls whose window procedure the control's class
// has: a program may have two versions loaded side by side, and an image list belongs
// to the one that made it. The engine imports nothing from either.
void PlatformDestroyImageList(WindowHandle window, intptr_t imageList) {
    const LONG_PTR procedure = GetClassLongPtrW(AsWindow(window), GCLP_WNDPROC);
    HMODULE controls = nullptr;
    if (procedure == 0 ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(procedure), &controls)) {
        return;
    }
    const auto destroy = reinterpret_cast<ImageListDestroyProcedure>(
        reinterpret_cast<void*>(GetProcAddress(controls, "ImageList_Destroy")));
    if (destroy != nullptr) destroy(reinterpret_cast<HANDLE>(imageList));
}

void PlatformForEachTopLevel(WindowVisitor visit, void* context) {
    Visit state{visit, context};
    EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&state));
}

void PlatformForEachDescendant(WindowHandle parent, WindowVisitor visit, void* context) {
    Visit state{visit, context};
    EnumChildWindows(AsWindow(parent), VisitWindow, reinterpret_cast<LPARAM>(&state));
}

uint32_t PlatformWindowThread(WindowHandle window) { return GetWindowThreadProcessId(AsWindow(window), nullptr); }

WindowHandle PlatformParent(WindowHandle window) { return GetParent(AsWindow(window)); }

bool PlatformSendBounded(WindowHandle window, uint32_t message, uintptr_t wParam, uint32_t timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(AsWindow(window), message, wParam, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

uint32_t PlatformTickCount() { return GetTickCount(); }

uint32_t PlatformGetProgramPath(wchar_t* buffer, uint32_t capacity) {
    return GetModuleFileNameW(nullptr, buffer, capacity);
}

void PlatformFoldCase(wchar_t* text, uint32_t length) { CharLowerBuffW(text, length); }

bool PlatformIsLocalDrive(wchar_t letter) { return IsLocalDrive(letter); }

// The system takes the same buffer for both.
uint32_t PlatformGetLongPath(wchar_t* path, uint32_t capacity) { return GetLongPathNameW(path, path, capacity); }

// Invalidation alone: InvalidateRect with no window also sends every window on the
// desktop its WM_NCPAINT and WM_ERASEBKGND before returning, with no time limit, so
// one hung program hangs the caller. Each window erases at its own next paint instead.
void PlatformInvalidateAllWindows() {
    RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void PlatformPostToAllTopLevel(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    PostMessageA(HWND_BROADCAST, message, wParam, lParam);
}

void PlatformSendToAllTopLevel(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(HWND_BROADCAST, message, wParam, lParam, kBroadcastSendFlags, kBroadcastSendTimeoutMs, &result);
}

HookHandle PlatformSetHook(int32_t hookType, HookProcedure procedure, ModuleHandle module) {
    return SetWindowsHookExA(hookType, reinterpret_cast<HOOKPROC>(procedure), static_cast<HINSTANCE>(module), 0);
}

void PlatformUnsetHook(HookHandle hook) { UnhookWindowsHookEx(static_cast<HHOOK>(hook)); }

intptr_t PlatformCallNextHook(HookHandle hook, int32_t code, uintptr_t wParam, intptr_t lParam) {
    return CallNextHookEx(static_cast<HHOOK>(hook), code, wParam, lParam);
}
