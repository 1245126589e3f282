#include "fake_platform.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

struct WindowState {
    FakeWindow model;
    bool alive = true;
    std::vector<int32_t> columnWidths;
};

struct FakeState {
    std::vector<WindowState> windows;
    std::vector<FakeCallRecord> calls;
    intptr_t nextHookResult = 0;
    FakeHitPoint lastHit = {};
    uint32_t now = 0;
    int32_t dragCx = 4;
    int32_t dragCy = 4;
    std::map<int32_t, HookProcedure> hooks;
    std::wstring programPath;
    void (*duringPathCall)() = nullptr;
    std::wstring longPath;
    std::wstring networkDrives;
    intptr_t nextImageList = 0x1A000;
    std::vector<intptr_t> destroyedImageLists;
    uint32_t currentThread = kFakeOwnThread;
};

FakeState g_fake;

constexpr uintptr_t kFirstHandle = 0x1000;
constexpr uintptr_t kHandleStep = 0x10;

WindowState* Find(WindowHandle window) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(window);
    if (value < kFirstHandle || (value - kFirstHandle) % kHandleStep != 0) return nullptr;
    const size_t index = (value - kFirstHandle) / kHandleStep;
    if (index >= g_fake.windows.size()) return nullptr;
    return &g_fake.windows[index];
}

// Logs the call and gives the window, or null when it is gone or never was.
WindowState* Touch(FakeCall call, WindowHandle window, uint32_t message = 0, uintptr_t wParam = 0,
                   intptr_t lParam = 0) {
    g_fake.calls.push_back({call, window, message, wParam, lParam});
    WindowState* state = Find(window);
    if (state == nullptr || !state->alive) return nullptr;
    if (state->model.callsUntilGone == 0) {
        state->alive = false;
        return nullptr;
    }
    if (state->model.callsUntilGone > 0) --state->model.callsUntilGone;
    return state;
}

void Record(FakeCall call) { g_fake.calls.push_back({call, nullptr, 0, 0, 0}); }

// The answer of the window's hit test at `point`, which is also remembered.
void HitTest(const FakeWindow& model, PointRecord point, intptr_t& item, uint32_t& flags) {
    g_fake.lastHit = {point.x, point.y};
    item = model.hitResult;
    flags = model.hitFlags;
    for (const FakeHitRegion& r : model.hitRegions) {
        if (point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom) {
            item = r.item;
            flags = r.flags;
            return;
        }
    }
}

intptr_t ListViewMessage(WindowState& state, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    FakeWindow& model = state.model;
    switch (message) {
        case kLvmGetExtendedListViewStyle: return static_cast<intptr_t>(model.extendedStyle);
        case kLvmSetExtendedListViewStyle: {
            const uint32_t old = model.extendedStyle;
            const uint32_t mask = wParam == 0 ? 0xFFFFFFFF : static_cast<uint32_t>(wParam);
            model.extendedStyle = (old & ~mask) | (static_cast<uint32_t>(lParam) & mask);
            return static_cast<intptr_t>(old);
        }
        case kLvmSetColumnWidth: {
            const uint32_t view = model.style & kLvsTypeMask;
            if (view == kLvsList) return wParam == static_cast<uintptr_t>(-1) || wParam == 0;
            if (view != kLvsReport || wParam >= static_cast<uintptr_t>(model.columns)) return 0;
            state.columnWidths[wParam] = static_cast<int16_t>(lParam & 0xFFFF);
            return 1;
        }
        case kLvmHitTest: {
            ListViewHitTestRecord* info = reinterpret_cast<ListViewHitTestRecord*>(lParam);
            intptr_t item = 0;
            HitTest(model, info->pt, item, info->flags);
            info->iItem = static_cast<int32_t>(item);
            return item;
        }
        default: return 0;
    }
}

intptr_t TreeViewMessage(WindowState& state, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == kTvmGetImageList) return wParam == kTvsilState ? state.model.stateImageList : 0;
    if (message == kTvmSetImageList) {
        if (wParam != kTvsilState) return 0;
        const intptr_t old = state.model.stateImageList;
        state.model.stateImageList = lParam;
        return old;
    }
    if (message != kTvmHitTest) return 0;
    TreeViewHitTestRecord* info = reinterpret_cast<TreeViewHitTestRecord*>(lParam);
    intptr_t item = 0;
    HitTest(state.model, info->pt, item, info->flags);
    info->hItem = reinterpret_cast<void*>(item);
    return item;
}

intptr_t TabControlMessage(WindowState& state, uint32_t message, intptr_t lParam) {
    if (message == kTcmGetExtendedStyle) return static_cast<intptr_t>(state.model.extendedStyle);
    if (message != kTcmSetExtendedStyle) return 0;
    const uint32_t old = state.model.extendedStyle;
    state.model.extendedStyle = static_cast<uint32_t>(lParam);
    return static_cast<intptr_t>(old);
}

WindowHandle HandleAt(size_t index) { return reinterpret_cast<WindowHandle>(kFirstHandle + index * kHandleStep); }

// Depth first, each window before its children, as EnumChildWindows walks; false
// once a visit ended the walk.
bool VisitDescendants(WindowHandle parent, WindowVisitor visit, void* context) {
    for (size_t i = 0; i < g_fake.windows.size(); ++i) {
        const WindowState& state = g_fake.windows[i];
        if (!state.alive || state.model.parent != parent || parent == nullptr) continue;
        if (!visit(HandleAt(i), context) || !VisitDescendants(HandleAt(i), visit, context)) return false;
    }
    return true;
}

}  // namespace

void FakeReset() { g_fake = FakeState(); }

void FakeSetCurrentThread(uint32_t thread) { g_fake.currentThread = thread; }

WindowHandle FakeAddWindow(const FakeWindow& window) {
    WindowState state;
    state.model = window;
    state.columnWidths.assign(static_cast<size_t>(std::max(window.columns, 0)), 0);
    g_fake.windows.push_back(state);
    return HandleAt(g_fake.windows.size() - 1);
}

FakeWindow& FakeWindowAt(WindowHandle window) { return Find(window)->model; }

bool FakeIsAlive(WindowHandle window) {
    WindowState* state = Find(window);
    return state != nullptr && state->alive;
}

const std::vector<FakeCallRecord>& FakeCalls() { return g_fake.calls; }

int FakeCount(FakeCall call) {
    return static_cast<int>(std::count_if(g_fake.calls.begin(), g_fake.calls.end(),
                                          [call](const FakeCallRecord& r) { return r.call == call; }));
}

std::vector<FakeCallRecord> FakeMessages(uint32_t message) {
    std::vector<FakeCallRecord> found;
    for (const FakeCallRecord& record : g_fake.calls) {
        if ((record.call == FakeCall::kSend || record.call == FakeCall::kPost) && record.message == message) {
            found.push_back(record);
        }
    }
    return found;
}

const std::vector<int32_t>& FakeColumnWidths(WindowHandle window) { return Find(window)->columnWidths; }

FakeHitPoint FakeLastHitPoint() { return g_fake.lastHit; }

uint32_t FakeTickCount() { return g_fake.now; }

void FakeSetTickCount(uint32_t now) { g_fake.now = now; }

void FakeSetNextHookResult(intptr_t result) { g_fake.nextHookResult = result; }

const std::vector<intptr_t>& FakeDestroyedImageLists() { return g_fake.destroyedImageLists; }

void FakeSetDragSize(int32_t cx, int32_t cy) {
    g_fake.dragCx = cx;
    g_fake.dragCy = cy;
}

HookProcedure FakeInstalledProcedure(int32_t hookType) { return g_fake.hooks[hookType]; }

void FakeSetProgramPath(const std::wstring& path, void (*duringPathCall)()) {
    g_fake.programPath = path;
    g_fake.duringPathCall = duringPathCall;
}

wchar_t FakeFoldedCharacter(wchar_t c) {
    const bool latin = (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    if (latin || (c >= 0x410 && c <= 0x42F)) return static_cast<wchar_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F) return static_cast<wchar_t>(c + 0x50);
    return c;
}

uint32_t PlatformGetProgramPath(wchar_t* buffer, uint32_t capacity) {
    Record(FakeCall::kGetProgramPath);
    if (g_fake.duringPathCall != nullptr) g_fake.duringPathCall();
    const std::wstring& path = g_fake.programPath;
    const uint32_t length = static_cast<uint32_t>(std::min<size_t>(path.size(), capacity));
    std::copy(path.begin(), path.begin() + length, buffer);
    if (length < capacity) buffer[length] = L'\0';
    return length;
}

void FakeSetLongPath(const std::wstring& longPath) { g_fake.longPath = longPath; }
void FakeSetNetworkDrives(const std::wstring& letters) { g_fake.networkDrives = letters; }

bool PlatformIsLocalDrive(wchar_t letter) {
    g_fake.calls.push_back({FakeCall::kIsLocalDrive, nullptr, 0, 0, static_cast<intptr_t>(letter)});
    return g_fake.networkDrives.find(letter) == std::wstring::npos;
}

uint32_t PlatformGetLongPath(wchar_t* path, uint32_t capacity) {
    g_fake.calls.push_back({FakeCall::kGetLongPath, nullptr, 0, 0, static_cast<intptr_t>(capacity)});
    if (g_fake.longPath.empty()) {
        std::fill(path, path + capacity, L'#');
        return 0;
    }
    const uint32_t length = static_cast<uint32_t>(g_fake.longPath.size());
    if (length >= capacity) return length + 1;
    std::copy(g_fake.longPath.begin(), g_fake.longPath.end(), path);
    path[length] = L'\0';
    return length;
}

void PlatformFoldCase(wchar_t* text, uint32_t length) {
    g_fake.calls.push_back({FakeCall::kFoldCase, nullptr, 0, 0, static_cast<intptr_t>(length)});
    for (uint32_t i = 0; i < length; ++i) text[i] = FakeFoldedCharacter(text[i]);
}

int PlatformGetClassName(WindowHandle window, char* buffer) {
    WindowState* state = Touch(FakeCall::kGetClassName, window);
    if (state == nullptr) return 0;
    // As GetClassNameA with a count of 79: at most 78 characters and the zero.
    const size_t length = std::min<size_t>(state->model.className.size(), kClassNameBufferSize - 2);
    std::memcpy(buffer, state->model.className.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int PlatformCompareNames(const char* left, const char* right) {
    Record(FakeCall::kCompareNames);
    return std::strcmp(left, right);
}

bool PlatformIsOwnThreadWindow(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kIsOwnThread, window);
    return state != nullptr && state->model.thread == g_fake.currentThread;
}

bool PlatformIsOwnProcessWindow(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kIsOwnProcess, window);
    return state != nullptr && state->model.process == kFakeOwnProcess;
}

uint32_t PlatformCurrentThread() {
    Record(FakeCall::kCurrentThread);
    return g_fake.currentThread;
}

int32_t PlatformGetSystemMetrics(int32_t index) {
    g_fake.calls.push_back({FakeCall::kGetSystemMetrics, nullptr, static_cast<uint32_t>(index), 0, 0});
    if (index == kSmCxDrag) return g_fake.dragCx;
    if (index == kSmCyDrag) return g_fake.dragCy;
    return 0;
}

bool PlatformIsVisible(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kIsVisible, window);
    while (state != nullptr && state->alive && state->model.visible) {
        if (state->model.parent == nullptr) return true;
        state = Find(state->model.parent);
    }
    return false;
}

uint32_t PlatformGetStyle(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kGetStyle, window);
    return state == nullptr ? 0 : state->model.style;
}

void PlatformSetStyle(WindowHandle window, uint32_t style) {
    WindowState* state = Touch(FakeCall::kSetStyle, window, 0, 0, static_cast<intptr_t>(style));
    if (state == nullptr) return;
    state->model.style = style;
    if (state->model.className == "SysTreeView32" && (style & kTvsCheckBoxes) != 0 &&
        state->model.stateImageList == 0) {
        state->model.stateImageList = g_fake.nextImageList++;
    }
}

intptr_t PlatformGivenCheckBoxes(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kGivenCheckBoxes, window);
    return state == nullptr ? 0 : state->model.givenCheckBoxes;
}

void PlatformSetGivenCheckBoxes(WindowHandle window, intptr_t imageList) {
    WindowState* state = Touch(FakeCall::kSetGivenCheckBoxes, window, 0, 0, imageList);
    if (state != nullptr) state->model.givenCheckBoxes = imageList;
}

void PlatformDestroyImageList(WindowHandle window, intptr_t imageList) {
    Touch(FakeCall::kDestroyImageList, window, 0, 0, imageList);
    g_fake.destroyedImageLists.push_back(imageList);
}

intptr_t PlatformSend(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    WindowState* state = Touch(FakeCall::kSend, window, message, wParam, lParam);
    if (state == nullptr) return 0;
    const std::string& name = state->model.className;
    if (name == "SysListView32") return ListViewMessage(*state, message, wParam, lParam);
    if (name == "SysTreeView32") return TreeViewMessage(*state, message, wParam, lParam);
    if (name == "SysTabControl32") return TabControlMessage(*state, message, lParam);
    return 0;
}

void PlatformPost(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    Touch(FakeCall::kPost, window, message, wParam, lParam);
}

uint32_t PlatformSweepMessage() {
    Record(FakeCall::kSweepMessage);
    return kFakeSweepMessage;
}

void PlatformForEachTopLevel(WindowVisitor visit, void* context) {
    Record(FakeCall::kForEachTopLevel);
    for (size_t i = 0; i < g_fake.windows.size(); ++i) {
        const WindowState& state = g_fake.windows[i];
        if (state.alive && state.model.parent == nullptr && !visit(HandleAt(i), context)) return;
    }
}

void PlatformForEachDescendant(WindowHandle parent, WindowVisitor visit, void* context) {
    Touch(FakeCall::kForEachDescendant, parent);
    VisitDescendants(parent, visit, context);
}

uint32_t PlatformWindowThread(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kWindowThread, window);
    return state == nullptr ? 0 : state->model.thread;
}

WindowHandle PlatformParent(WindowHandle window) {
    WindowState* state = Touch(FakeCall::kParent, window);
    return state == nullptr ? nullptr : state->model.parent;
}

bool PlatformSendBounded(WindowHandle window, uint32_t message, uintptr_t wParam, uint32_t timeoutMs) {
    WindowState* state = Touch(FakeCall::kSendBounded, window, message, wParam, static_cast<intptr_t>(timeoutMs));
    if (state == nullptr) return false;
    const int answerMs = state->model.answerMs;
    const bool answered = answerMs >= 0 && static_cast<uint32_t>(answerMs) <= timeoutMs;
    g_fake.now += answered ? static_cast<uint32_t>(answerMs) : timeoutMs;
    return answered;
}

uint32_t PlatformTickCount() {
    Record(FakeCall::kTickCount);
    return g_fake.now;
}

void PlatformInvalidateAllWindows() { Record(FakeCall::kInvalidateAll); }

void PlatformPostToAllTopLevel(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    g_fake.calls.push_back({FakeCall::kPostToAll, nullptr, message, wParam, lParam});
}

void PlatformSendToAllTopLevel(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    g_fake.calls.push_back({FakeCall::kSendToAll, nullptr, message, wParam, lParam});
}

HookHandle PlatformSetHook(int32_t hookType, HookProcedure procedure, ModuleHandle module) {
    g_fake.calls.push_back(
        {FakeCall::kSetHook, nullptr, static_cast<uint32_t>(hookType), 0, reinterpret_cast<intptr_t>(module)});
    g_fake.hooks[hookType] = procedure;
    return reinterpret_cast<HookHandle>(static_cast<uintptr_t>(0x7700 + hookType));
}

void PlatformUnsetHook(HookHandle hook) {
    g_fake.calls.push_back({FakeCall::kUnsetHook, nullptr, 0, 0, reinterpret_cast<intptr_t>(hook)});
}

intptr_t PlatformCallNextHook(HookHandle hook, int32_t code, uintptr_t wParam, intptr_t lParam) {
    // The hook handle travels in `window`, the code in `message`.
    g_fake.calls.push_back({FakeCall::kCallNextHook, hook, static_cast<uint32_t>(code), wParam, lParam});
    return g_fake.nextHookResult;
}
